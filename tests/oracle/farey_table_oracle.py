#!/usr/bin/env python3
"""farey-table run with random orders and centres and checked against PARI/GP: the
page around each centre (the centre from gp's convergents, every pair of
neighbours with determinant 1 and a denominator sum above Q, every value to 18
decimals rounded in gp, a half to the even digit)."""
import os
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import gp, last_page, oracle_main, run_printing, same  # noqa: E402


def farey_neighbours_ok(fracs, q):
    """Consecutive fractions of order q: b c - a d = 1 and b + d > q."""
    return all(f.denominator <= q for f in fracs) and all(
        f.denominator * g.numerator - f.numerator * g.denominator == 1 and f.denominator + g.denominator > q
        for f, g in zip(fracs, fracs[1:]))


def inputs(rng):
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
    return cases


def check_farey(bin_dir, cases, c):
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
        same(c, label, (code, pos >= 0, first_slot >= 1 and stops, farey_neighbours_ok(fracs, q), values),
             (0, True, True, True, want_values))


if __name__ == "__main__":
    sys.exit(oracle_main(20261213, lambda bin_dir, rng, c: check_farey(bin_dir, inputs(rng), c)))
