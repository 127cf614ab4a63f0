#!/usr/bin/env python3
"""rho-walk run on random composites up to 10^18 and checked against PARI/GP: the
step and the divisor where the walk stops, the same iterations carried out in gp."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import PAUSE_KEYS, TOP, Checker, gp, gp_numbers, options, run  # noqa: E402


def inputs(rng):
    # Composites whose least prime factor is at most about 10^6, so that the walk
    # (about the square root of that factor in steps) stays short.
    script = "\n".join(
        f"my(p = randomprime([2, {top}]), q = randomprime([2, max(3, 10^18 \\ p)])); print(p * q)"
        for top in [10, 10**2, 10**3, 10**4, 10**5, 10**6] * 10) + "\n"
    ns = gp_numbers(script, rng)
    ns += [rng.randint(4, 10**6) * rng.randint(2, 10**6) for _ in range(12)]
    # Squares of primes restart often (the gcd n itself).
    ns += gp_numbers("\n".join(["print(randomprime([3, 10^4])^2)"] * 12) + "\n", rng)
    ns += [8051, 91, 25, 9, 24881, 10**18]
    return [n for n in ns if 4 < n <= TOP]


def check_rho(bin_dir, ns, c):
    # (A walk that would need more than 20000 steps in all is left out.)
    rho = ("rho(n) = my(c = 1, x = 0, y = 0, k = 0, g, t = 0); while(t++ < 20000, x = x^2 % n + c; "
           "y = y^2 % n + c; y = y^2 % n + c; k++; g = gcd(x - y, n); "
           "if(g == n, c++; x = 0; y = 0; k = 0, if(g > 1, return([k, g, c])))); [0, 0, 0];\n")
    answers = gp(rho + "\n".join(f"print(rho({n}))" for n in ns) + "\n")
    for n, want in zip(ns, answers):
        k, g, cc = (int(v) for v in want.strip("[]").split(","))
        if k == 0:
            continue
        code, out = run(bin_dir, "rho-walk", n, keys=PAUSE_KEYS)
        rows = out.rstrip("\n").split("\n")
        got_k = re.findall(r"^     gcd\(u\((\d+)\) - u\(\d+\), n\) ?$", out, re.M)
        headings = re.findall(r"u\(k\)² \+ (-?\d+) \(mod", out)
        got = (code, f"k = {got_k[-1] if got_k else '?'}, c = {headings[-1] if headings else '?'}", rows[-1])
        c.check(f"rho-walk {n}", got, (0, f"k = {k}, c = {cc}", f"{n} = {g}∙{n // g}"))


def main():
    bin_dir, rng = options(20261213)
    c = Checker()
    check_rho(bin_dir, inputs(rng), c)
    print(f"{c.runs} runs, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
