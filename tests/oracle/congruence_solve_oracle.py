#!/usr/bin/env python3
"""congruence-solve run with random arguments up to 10^18 and checked against
PARI/GP: ax ≡ b (mod m), a third of the time with a common factor of a and m; the
real executable's answer (x ≡ x0 (mod n), or why there is none) against gp's."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, Checker, Formula, gp, options, run, sizes  # noqa: E402


def inputs(rng):
    cases = []
    for i in range(100):
        m = rng.choice(sizes(rng, 5))
        if i % 3 == 0:
            g = rng.randint(2, 1000)
            m = max(g, m - m % g)
            a = g * rng.randint(-(TOP // g), TOP // g)
            b = g * rng.randint(-(TOP // g), TOP // g) if i % 2 else rng.randint(-TOP, TOP)
        else:
            a, b = rng.randint(-TOP, TOP), rng.randint(-TOP, TOP)
        cases.append((a, b, m))
    cases += [(0, 0, 9), (0, 5, 9), (-1, 1, TOP), (6, 4, 9), (5, 7, 1)]
    return cases


def check_congruence_solve(bin_dir, cases, c):
    script = [f"my(a={a}, b={b}, m={m}, g=gcd(a, m)); if(b % g, print(\"none \", g),"
              f" my(n = m / g); print(\"sol \", if(n == 1, 0, lift(Mod(b / g, n) / Mod(a / g, n))), \" \", n))"
              for a, b, m in cases]
    answers = gp("\n".join(script) + "\n")
    for (a, b, m), want in zip(cases, answers):
        code, out = run(bin_dir, "congruence-solve", a, b, m)
        parts = want.split(" ")
        # Lines too long for the row break between terms or words (Formula).
        if parts[0] == "none":
            expected = (Formula().words("The linear congruence ").add(f"{a}x ≡ {b} (mod {m})").text()
                        + "has no solution, because\n"
                        + Formula().add(f"({a}, {m}) = {parts[1]}").words(f" does not divide {b}.").text())
        else:
            expected = (Formula().add(f"{a}x ≡ {b} (mod {m})").words(" if and only if").text()
                        + f"x ≡ {parts[1]} (mod {parts[2]}).\n")
        c.check(f"congruence-solve {a} {b} {m}", (code, out), (0, expected), laid_out=True)


def main():
    bin_dir, rng = options(20261212)
    c = Checker()
    check_congruence_solve(bin_dir, inputs(rng), c)
    print(f"{c.runs} runs, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
