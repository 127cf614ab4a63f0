#!/usr/bin/env python3
"""congruence-walk run with random arguments over its whole domain and checked
against PARI/GP: the solutions of the linear congruence, parsed from the
transcript, whose rows are joined (and blanks dropped) first, since long result
lines wrap at column 80."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, big, gp, joined, oracle_main, run, sizes  # noqa: E402


def inputs(rng):
    cases = []
    for i in range(500):
        m = rng.choice(sizes(rng, 5))
        if i % 3 == 0:  # a common factor with m
            g = rng.choice([2, 3, rng.randint(2, 10**6), rng.randint(2, 10**9)])
            m = max(g, m - m % g)
            a = g * rng.randint(-(TOP // g), TOP // g)
            b = g * rng.randint(-(TOP // g), TOP // g) if i % 2 else big(rng)
        else:
            a, b = big(rng), big(rng)
        cases.append((a, b, m))
    cases += [(0, 0, 9), (0, 5, 9), (-1, 1, TOP), (6, 4, 10), (5, 7, 1), (TOP, TOP, TOP),
              (345869461223138161, TOP, 835002744095575440)]
    return cases


def check_congruence_walk(bin_dir, cases, c):
    script = [f"my(a={a}, b={b}, m={m}, g=gcd(a, m)); if(b % g, print(\"none \", g),"
              f" my(n = m / g); print(\"sol \", if(n == 1, 0, lift(Mod(b / g, n) / Mod(a / g, n))), \" \", n))"
              for a, b, m in cases]
    answers = gp("\n".join(script) + "\n")
    for (a, b, m), want in zip(cases, answers):
        code, out = run(bin_dir, "congruence-walk", a, b, m)
        text = joined(out)
        kind, *values = want.split(" ")
        if kind == "none":
            found = re.search(r"TheprocedureLinConreturnsthevalues(\d+),0\.$", text)
            got = ("none", found.group(1)) if found else text
            expected = ("none", values[0])
        else:
            found = re.search(r"TheprocedureLinConreturnsthetwovalues(\d+),(\d+)\.$", text)
            got = ("sol", found.group(1), found.group(2)) if found else text
            expected = ("sol", values[0], values[1])
        c.check(f"congruence-walk {a} {b} {m}", (code, str(got)), (0, str(expected)))


if __name__ == "__main__":
    sys.exit(oracle_main(20261213, lambda bin_dir, rng, c: check_congruence_walk(bin_dir, inputs(rng), c)))
