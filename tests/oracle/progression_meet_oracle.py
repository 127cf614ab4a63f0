#!/usr/bin/env python3
"""progression-meet run with random arguments over its whole domain and checked
against PARI/GP: the solutions of the pair of congruences (chinese), parsed from
the transcript, whose rows are joined (and blanks dropped) first, since long
result lines wrap at column 80."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, big, gp, joined, oracle_main, run, sizes  # noqa: E402


def inputs(rng):
    cases = []
    for i in range(500):
        if i % 2 == 0:  # moduli with a common factor g, compatible half of the time
            g = rng.choice([2, 6, rng.randint(2, 10**4), rng.randint(2, 10**9)])
            m1 = g * rng.randint(1, TOP // g)
            m2 = g * rng.choice([1, rng.randint(1, 1000), rng.randint(1, TOP // g)])
            a1 = big(rng)
            a2 = a1 + g * rng.randint(-10**6, 10**6) if i % 4 == 0 else big(rng)
            a2 = max(-TOP, min(TOP, a2))
        else:
            m1, m2 = rng.choice(sizes(rng, 5)), rng.choice(sizes(rng, 5))
            a1, a2 = big(rng), big(rng)
        cases.append((a1, m1, a2, m2))
    cases += [(5, 1, -3, 1), (1, 4, 2, 6), (100, 3, 0, 2), (7, TOP, 7, TOP), (0, TOP, 1, 3),
              (TOP, 999999999, -TOP, 1000000001), (-TOP, TOP, TOP, TOP - 1)]
    return cases


def check_progression_meet(bin_dir, cases, c):
    script = [f"my(a1={a1}, m1={m1}, a2={a2}, m2={m2}, g=gcd(m1, m2)); if((a2 - a1) % g, print(\"none \", g),"
              f" my(M = lcm(m1, m2)); print(\"sol \", lift(chinese(Mod(a1, m1), Mod(a2, m2))), \" \", M))"
              for a1, m1, a2, m2 in cases]
    answers = gp("\n".join(script) + "\n")
    for (a1, m1, a2, m2), want in zip(cases, answers):
        code, out = run(bin_dir, "progression-meet", a1, m1, a2, m2)
        text = joined(out)
        kind, *values = want.split(" ")
        label = f"progression-meet {a1} {m1} {a2} {m2}"
        if kind == "none":
            found = re.search(r"havenosolutionbecause(\d+)│", text)
            c.check(label, (code, str(("none", found.group(1)) if found else text)), (0, str(("none", values[0]))))
            continue
        x, M = int(values[0]), int(values[1])
        j = re.search(r"theuniquesolutionj≡(\d+)\(mod(\d+)\)\.", text)
        if M > TOP:
            found = re.search(r"a=(-?\d+)∙(\d+)\+(-?\d+),m=(\d+)∙(\d+)\.", text)
            if found and j:
                A = int(found.group(1)) * int(found.group(2)) + int(found.group(3))
                got = ("unevaluated", A % M, int(found.group(4)) * int(found.group(5)),
                       text.endswith("x≡a(modm)."))
            else:
                got = text
            c.check(label, (code, str(got)), (0, str(("unevaluated", x, M, True))))
        else:
            found = re.search(r"aresatisfiedbypreciselythosexforwhichx≡(-?\d+)\(mod(\d+)\)\.$", text)
            if found and j:
                A, MM, j0, mm = int(found.group(1)), int(found.group(2)), int(j.group(1)), int(j.group(2))
                # A is m1*j0 + a1 as it stands, not reduced modulo M.
                got = (A % MM, MM, A == m1 * j0 + a1 and 0 <= j0 < mm and mm * m1 == MM)
            else:
                got = text
            c.check(label, (code, str(got)), (0, str((x, M, True))))


if __name__ == "__main__":
    sys.exit(oracle_main(20261213, lambda bin_dir, rng, c: check_progression_meet(bin_dir, inputs(rng), c)))
