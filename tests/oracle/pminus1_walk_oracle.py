#!/usr/bin/env python3
"""pminus1-walk run on random numbers up to 10^18 and checked against PARI/GP: the
step and the divisor where the walk stops (the same iteration carried out in gp),
or the line that says why none is found."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import PAUSE_KEYS, TOP, Checker, Formula, gp, gp_numbers, options, run  # noqa: E402


def inputs(rng):
    # n = p·q with p - 1 built from primes up to a small bound B, so that the walk
    # stops within some dozens of steps; the base is random, often near 10^18.
    script = []
    for i in range(60):
        B = 5 + i % 40
        script.append(
            f"my(p, q, t); until(isprime(p) && p < 10^12, t = 2; while(t < 10^{4 + i % 7}, t *= "
            f"prime(random(primepi({B})) + 1)); p = t + 1); q = randomprime([2, max(3, 10^18 \\ p)]);"
            f" print(p * q)")
    ns = gp_numbers("\n".join(script) + "\n", rng)
    cases = [(n, rng.choice([2, 3, rng.randint(2, 1000), rng.randint(2, TOP)])) for n in ns]
    cases += [(rng.randint(2, 10**6), 2) for _ in range(15)]
    cases += [(4, 2), (6, 6), (7, 2), (12, 6), (2**59, 2), (10**18, 10), (8051, 2), (1403, 3), (15, 2)]
    return cases


def check_pminus1(bin_dir, cases, c):
    pm = ("pm(n, a) = my(b = a, k = 0, g); while(1, k++; b = lift(Mod(b, n)^k); "
          "if(b == 0, return([k, 0, gcd(a, n)])); g = gcd(b - 1, n); if(g > 1, return([k, g, 0])));\n")
    answers = gp(pm + "\n".join(f"print(pm({n}, {a}))" for n, a in cases) + "\n")
    for (n, a), want in zip(cases, answers):
        k, g, common = (int(v) for v in want.strip("[]").split(","))
        # The last line in the screen's rows: a long one breaks between words or terms.
        if g == 0:
            last = Formula().words("Every prime of n divides a, so no later step finds a divisor")
            if common < n:
                last.words(f"; ({a},").add(f" {n}) = {common}.")
            else:
                last.words(".")
            last_rows = last.text()
        elif g == n:
            last_rows = "No proper divisor found.\n"
        else:
            last_rows = f"{n} = {g}∙{n // g}\n"
        code, out = run(bin_dir, "pminus1-walk", n, a, keys=PAUSE_KEYS)
        steps = re.findall(r"^ +(\d+)!$", out, re.M)  # the raised k! of each step
        tail = "".join(row + "\n" for row in out.split("\n")[:-1][-last_rows.count("\n"):])
        got = (code, f"k = {steps[-1] if steps else '?'}", tail)
        c.check(f"pminus1-walk {n} {a}", got, (0, f"k = {k}", last_rows), laid_out=True)


def main():
    bin_dir, rng = options(20261213)
    c = Checker()
    check_pminus1(bin_dir, inputs(rng), c)
    print(f"{c.runs} runs, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
