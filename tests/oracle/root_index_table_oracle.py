#!/usr/bin/env python3
"""root-index-table run with random primes and checked against PARI/GP: the least
primitive root it starts with, a residue that is no primitive root refused, and
every row of the printed tables of indices and powers for another root (znlog and
powers of Mod)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import gp, grid_rows, oracle_main, run_printing, same  # noqa: E402


def inputs(rng):
    """(p, v, pick) for each prime p: v where the search for a primitive root
    starts, pick the choice of a residue that is none."""
    primes = [int(p) for p in gp("setrand(%d)\n" % rng.randint(1, 10**9) +
                                 "\n".join("print(randomprime([3, %d]))" % top
                                           for top in [80] * 6 + [200] * 6 + [10**4] * 18) + "\n") if p]
    primes += [2, 3, 79, 83, 199, 211, 9973]
    cases = []
    for p in primes:
        v = rng.randint(-9999, 9000)  # the first root from v on stays within the bounds
        cases.append((p, v, rng.randint(0, 10**6)))
    return cases


def check_root_index(bin_dir, cases, c):
    # For each prime: its least primitive root above 1, a residue that is no
    # primitive root (to be refused), and one that is, with the tables for it.
    script = ["least(p) = {if(p == 2, return(1)); my(g = 2); while(znorder(Mod(g, p)) != p - 1, g++); g};"]
    for p, v, pick in cases:
        script.append(f"my(p = {p}, v = {v}, g0 = least(p)); print(g0);"
                      f" my(r = [n | n <- [1 .. p - 1], znorder(Mod(n, p)) != p - 1], b = v);"
                      f" print(if(p > 2, r[1 + {pick} % #r], 0));"
                      f" while(b % p == 0 || znorder(Mod(b, p)) != p - 1, b++); print(b);"
                      f" print(vector(p - 1, n, znlog(n, Mod(b, p))));"
                      f" print(vector(p, n, lift(Mod(b, p)^(n - 1))))")
    answers = [a for a in gp("\n".join(script) + "\n") if a]
    for i, (p, v, _) in enumerate(cases):
        g0, bad, root = int(answers[5 * i]), int(answers[5 * i + 1]), int(answers[5 * i + 2])
        indices = eval(answers[5 * i + 3])
        powers = eval(answers[5 * i + 4])
        # the start: the table of the least root; B refuses bad (except p = 2,
        # where bad = 0), then takes root; P prints (both tables below 80, else
        # the indices; E and P the powers).
        keys = f"{p}\rb{bad}\r{root}\rp" + ("" if p < 80 else "ep")
        code, out, printed = run_printing(bin_dir, "root-index-table", keys=keys)
        refused = f"{bad % p} is not a primitive root (mod {p}).  Try again." in out
        title_i = f"INDICES WITH RESPECT TO THE PRIMITIVE ROOT {g0} (MOD {p})"
        same(c, f"root-index-table {p}: least root and refusal", (code, title_i in out, refused), (0, True, True))
        shown = root % p if p > 2 else 1
        got_i, got_p = {}, {}
        table = got_i
        for line in printed.split("\n"):
            if "INDICES WITH" in line:
                table = got_i
            elif "POWERS OF" in line:
                table = got_p
            table.update(grid_rows([line]))
        want_i = {j: [indices[n - 1] if 1 <= n < p else None for n in range(10 * j, 10 * j + 10)]
                  for j in range((p - 1) // 10 + 1)}
        want_p = {j: [powers[n] if n < p else None for n in range(10 * j, 10 * j + 10)]
                  for j in range((p - 1) // 10 + 1)}
        titles = (f"INDICES WITH RESPECT TO THE PRIMITIVE ROOT {shown} (MOD {p})" in printed,
                  f"POWERS OF THE PRIMITIVE ROOT {shown} (MOD {p})" in printed)
        same(c, f"root-index-table {p} root {root}", (titles, got_i, got_p), ((True, True), want_i, want_p))


if __name__ == "__main__":
    sys.exit(oracle_main(20261213, lambda bin_dir, rng, c: check_root_index(bin_dir, inputs(rng), c)))
