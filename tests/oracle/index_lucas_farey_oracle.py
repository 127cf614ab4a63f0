#!/usr/bin/env python3
"""The tables root-index-table, lucas-table and farey-table run with random
parameters and checked against PARI/GP: the printed tables of indices and powers
(znlog and powers of Mod), pages and print-outs of Lucas sequences modulo m
(powers of the companion matrix), and pages of Farey fractions (the centre from
gp's convergents, every pair of neighbours with determinant 1 and a denominator
sum above Q, every value to 18 decimals rounded in gp, a half to the even digit)."""
import os
import sys
import time
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import Checker, gp, options, run_printing  # noqa: E402


def check(c, label, got, want):
    """Checker.check for values that are not a transcript."""
    c.check(label, (got, ""), (want, ""))


def last_page(transcript):
    """The rows of the last page: the screen cleared last of all (by the end of the
    program) stood between the last two form feeds."""
    screens = transcript.split("\f\n")
    return screens[-2].split("\n") if len(screens) >= 2 else []


def grid_rows(lines):
    """The rows of the ten-column grid among the lines: {row label: [ten entries
    or None]}."""
    rows = {}
    for line in lines:
        label = line[:6].strip()
        if not label.isdigit() or line[6:8] != "  ":
            continue
        line = line.ljust(78)
        rows[int(label)] = [line[8 + 7 * k:15 + 7 * k].strip() or None for k in range(10)]
        rows[int(label)] = [int(e) if e is not None else None for e in rows[int(label)]]
    return rows


# ---------------------------------------------------------------------------
# root-index-table: every row of both tables, from the print-outs.

def check_root_index(bin_dir, rng, c):
    primes = [int(p) for p in gp("setrand(%d)\n" % rng.randint(1, 10**9) +
                                 "\n".join("print(randomprime([3, %d]))" % top
                                           for top in [80] * 6 + [200] * 6 + [10**4] * 18) + "\n") if p]
    primes += [2, 3, 79, 83, 199, 211, 9973]
    # For each prime: its least primitive root above 1, a residue that is no
    # primitive root (to be refused), and one that is, with the tables for it.
    script = ["least(p) = {if(p == 2, return(1)); my(g = 2); while(znorder(Mod(g, p)) != p - 1, g++); g};"]
    cases = []
    for p in primes:
        v = rng.randint(-9999, 9000)  # the first root from v on stays within the bounds
        cases.append((p, v))
        script.append(f"my(p = {p}, v = {v}, g0 = least(p)); print(g0);"
                      f" my(r = [n | n <- [1 .. p - 1], znorder(Mod(n, p)) != p - 1], b = v);"
                      f" print(if(p > 2, r[1 + {rng.randint(0, 10**6)} % #r], 0));"
                      f" while(b % p == 0 || znorder(Mod(b, p)) != p - 1, b++); print(b);"
                      f" print(vector(p - 1, n, znlog(n, Mod(b, p))));"
                      f" print(vector(p, n, lift(Mod(b, p)^(n - 1))))")
    answers = [a for a in gp("\n".join(script) + "\n") if a]
    for i, (p, v) in enumerate(cases):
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
        check(c, f"root-index-table {p}: least root and refusal", (code, title_i in out, refused), (0, True, True))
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
        check(c, f"root-index-table {p} root {root}", (titles, got_i, got_p), ((True, True), want_i, want_p))


# ---------------------------------------------------------------------------
# lucas-table: pages after a jump and after paging on, and the print-out.

def check_lucas(bin_dir, rng, c):
    cases = []
    for i in range(60):
        v = rng.random() < 0.5
        a = rng.choice([1, -1, 0, rng.randint(-999999, 999999), rng.randint(-50, 50)])
        b = rng.choice([1, -1, 0, rng.randint(-999999, 999999), rng.randint(-50, 50)])
        m = rng.choice([1, 2, 3, rng.randint(1, 999999), rng.randint(2, 1000), 999983, 999999])
        n = rng.choice([0, rng.randint(0, 999900), rng.randint(0, 2000), 999900])
        downs = rng.choice([0, 1, 3])
        cases.append((v, a, b, m, n, downs))
    script = ["X(v, a, b, m, n) = {my(M = Mod([a, b; 1, 0], m), x = if(v, [a; 2], [1; 0]) * Mod(1, m));"
              " lift((M^n * x)[2, 1])};"]
    for v, a, b, m, n, downs in cases:
        r = n // 10 + 10 * downs
        script.append(f"print(vector(100, i, X({int(v)}, {a}, {b}, {m}, {10 * r} + i - 1)))")
        script.append(f"print(vector(600, i, X({int(v)}, {a}, {b}, {m}, i - 1)))")
    answers = [x for x in gp("\n".join(script) + "\n") if x]
    for i, (v, a, b, m, n, downs) in enumerate(cases):
        page, printed_values = eval(answers[2 * i]), eval(answers[2 * i + 1])
        keys = ("v" if v else "u") + f"{a}\r{b}\r{m}\rn{n}\r" + "\x1b[6~" * downs + "p"
        code, out, printed = run_printing(bin_dir, "lucas-table", keys=keys)
        r = n // 10 + 10 * downs
        want = {r + j: page[10 * j:10 * j + 10] for j in range(10)}
        got = grid_rows(last_page(out))
        want_print = {j: printed_values[10 * j:10 * j + 10] for j in range(60)}
        label = f"lucas-table {'V' if v else 'U'} a={a} b={b} m={m} n={n} +{downs} pages"
        check(c, label, (code, got, grid_rows(printed.split("\n"))), (0, want, want_print))


# ---------------------------------------------------------------------------
# farey-table: pages around random centres.

def farey_neighbours_ok(fracs, q):
    """Consecutive fractions of order q: b c - a d = 1 and b + d > q."""
    return all(f.denominator <= q for f in fracs) and all(
        f.denominator * g.numerator - f.numerator * g.denominator == 1 and f.denominator + g.denominator > q
        for f, g in zip(fracs, fracs[1:]))


def check_farey(bin_dir, rng, c):
    cases = []
    for i in range(150):
        q = rng.choice([rng.randint(8, 50), rng.randint(8, 10**4), rng.randint(10**8, 10**9 - 1), 999999999,
                        int(10 ** rng.uniform(1, 9)) + 8])
        q = min(q, 999999999)
        if i % 2 == 0:
            den = rng.randint(1, 2**31 - 1)
            num = rng.randint(0, min(2**31 - 1, 3 * den))
            cases.append((q, "r", f"{num}\r{den}", Fraction(num, den)))
        else:
            digits = rng.randint(1, 30)
            text = "0." + "".join(rng.choice("0123456789") for _ in range(digits))
            if i % 7 == 1:
                text = str(rng.randint(1, 5)) + text[1:]
            cases.append((q, "d", text, Fraction(text)))
    # Centres whose decimals end at the 19th place in a 5 (denominators 2^19 5^j):
    # the 18th decimal is a tie, rounded to the even digit.
    for j in range(5):
        den = 2**19 * 5**j
        num = rng.randrange(1, den, 2)
        while num % 5 == 0:
            num = rng.randrange(1, den, 2)
        cases.append((rng.randint(den, 999999999), "r", f"{num}\r{den}", Fraction(num, den)))
    # the centre: the last convergent of frac(x) with a denominator up to q (1/1
    # for x = 1); every value on a page to 18 decimals, rounded in gp (a half to
    # the even digit).
    script = ["centre(x, q) = {if(x == 1, return(1)); x = frac(x); if(x == 0, return(0));"
              " my(c = contfrac(x), pq = contfracpnqn(c, #c - 1), best = 0);"
              " for(k = 1, #c, if(pq[2, k] <= q, best = pq[1, k] / pq[2, k])); best};"]
    for q, _, _, x in cases:
        script.append(f"print(centre({x.numerator}/{x.denominator}, {q}))")
    centres = [Fraction(s) for s in gp("\n".join(script) + "\n") if s]
    runs = []
    for (q, kind, text, x), z in zip(cases, centres):
        keys = f"{q}\r{kind}{text}\r"
        code, out, _ = run_printing(bin_dir, "farey-table", keys=keys)
        rows = [l for l in last_page(out) if l.startswith(" " * 16 + "║")]
        fracs, values = [], []
        for line in rows:
            fraction, value = line[17:62].split()
            num, den = fraction.split("/")
            fracs.append(Fraction(int(num), int(den)))
            values.append(value)
        runs.append((q, kind, text, x, z, code, fracs, values))
    script = []
    for run in runs:
        for f in run[6]:
            # to nearest, a half to the even last digit
            script.append(f"my(y = {f.numerator} * 10^18 / {f.denominator}, v = floor(y));"
                          f" if(y - v > 1/2 || (y - v == 1/2 && v % 2), v++);"
                          f" print(v \\ 10^18, \".\", Strprintf(\"%018d\", v % 10^18))")
    rounded = [s for s in gp("\n".join(script) + "\n") if s]
    k = 0
    for q, kind, text, x, z, code, fracs, values in runs:
        want_values, k = rounded[k:k + len(fracs)], k + len(fracs)
        slot = (11 if x <= z else 10) if kind == "d" else 10
        # where the centre stands on the page: its slot counted from the first
        # row, which is slot 1 unless the page stops at 0/1 first
        pos = fracs.index(z) if z in fracs else -1
        first_slot = slot - pos
        stops = (fracs[0] == 0 or first_slot == 1) and (fracs[-1] == 1 or first_slot + len(fracs) - 1 == 20)
        label = f"farey-table Q={q} x={text.replace(chr(13), '/')}"
        check(c, label, (code, pos >= 0, first_slot >= 1 and stops, farey_neighbours_ok(fracs, q), values),
                (0, True, True, True, want_values))


def main():
    bin_dir, rng = options(20261213)
    c = Checker()
    start = time.monotonic()
    check_root_index(bin_dir, rng, c)
    check_lucas(bin_dir, rng, c)
    check_farey(bin_dir, rng, c)
    print(f"{c.runs} runs, {c.failures} mismatches, {time.monotonic() - start:.1f} s")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
