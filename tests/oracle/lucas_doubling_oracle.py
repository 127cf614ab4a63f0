#!/usr/bin/env python3
"""lucas-doubling run with random arguments over its whole domain and checked
against PARI/GP: U and V modulo m (by powers of the recurrence's matrix), each
answer parsed from the transcript, whose rows are joined (and blanks dropped)
first, since long result lines wrap at column 80."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, big, gp, joined, oracle_main, run, sizes  # noqa: E402


def inputs(rng):
    cases = []
    for i, n in enumerate(sizes(rng, 400)):
        n = max(n, 2)
        m = rng.choice([rng.choice(sizes(rng, 5)), 1, TOP, TOP - 11])
        a, b = (1, 1) if i % 7 == 0 else (big(rng), big(rng))
        cases.append((n, a, b, m))
    cases += [(TOP, 1, 1, TOP), (TOP, -TOP, TOP, TOP), (2, 0, 0, 5), (3, 5, 0, 7), (2**59, 3, -2, TOP - 1)]
    return cases


def check_lucas(bin_dir, cases, c):
    script = ["M(a, b) = [a, b; 1, 0];",
              "UV(n, a, b, m) = my(P = Mod(M(a, b), m)^n); print(lift(P[2, 1]), \" \", lift(P[2, 1] * a + P[2, 2] * 2));"]
    script += [f"UV({n}, {a}, {b}, {m})" for n, a, b, m in cases]
    answers = [line for line in gp("\n".join(script) + "\n") if line]
    for (n, a, b, m), want in zip(cases, answers):
        u, v = want.split(" ")
        fib = a == 1 and b == 1
        for key, letter, value in (("f" if fib else "u", "F" if fib else "U", u), ("l" if fib else "v", "L" if fib else "V", v)):
            code, out = run(bin_dir, "lucas-doubling", n, a, b, m, keys=key)
            found = re.search(rf"Thatis,indecimalnotation,{letter}\({n}\)≡(\d+)\(mod{m}\)", joined(out))
            c.check(f"lucas-doubling {n} {a} {b} {m} {letter}", (code, found.group(1) if found else out), (0, value))


if __name__ == "__main__":
    sys.exit(oracle_main(20261213, lambda bin_dir, rng, c: check_lucas(bin_dir, inputs(rng), c)))
