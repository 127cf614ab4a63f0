#!/usr/bin/env python3
"""The walkthroughs lucas-doubling, congruence-walk, progression-meet and spsp-walk
run with random arguments over their whole domain and checked against PARI/GP:
U and V modulo m (by powers of the recurrence's matrix), the solutions of the
linear congruence and of the pair of congruences (chinese), the verdict of the
strong test and its bonus divisor. Each answer is parsed from the transcript,
whose rows are joined (and blanks dropped) first, since long result lines wrap
at column 80."""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, Checker, gp, options, run, sizes  # noqa: E402


def joined(out):
    """The transcript as one line without blanks: a result line that wraps at
    column 80 may lose a blank at the end of a row (rows have no trailing blanks)."""
    return re.sub(r"\s", "", out)


def big(rng):
    """A parameter anywhere in [-10^18, 10^18], small ones and the ends included."""
    return rng.choice([rng.randint(-TOP, TOP), rng.randint(-10, 10), rng.choice([TOP, -TOP, 0, 1, -1]),
                       rng.randint(-10**9, 10**9)])


def check_lucas(bin_dir, rng, c):
    cases = []
    for i, n in enumerate(sizes(rng, 400)):
        n = max(n, 2)
        m = rng.choice([rng.choice(sizes(rng, 5)), 1, TOP, TOP - 11])
        a, b = (1, 1) if i % 7 == 0 else (big(rng), big(rng))
        cases.append((n, a, b, m))
    cases += [(TOP, 1, 1, TOP), (TOP, -TOP, TOP, TOP), (2, 0, 0, 5), (3, 5, 0, 7), (2**59, 3, -2, TOP - 1)]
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


def check_congruence_walk(bin_dir, rng, c):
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


def check_progression_meet(bin_dir, rng, c):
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


def check_spsp(bin_dir, rng, c):
    script = ["setrand(%d)" % rng.randint(1, 10**9),
              "carm(top) = {my(k, n); until(isprime(6*k+1) && isprime(12*k+1) && isprime(18*k+1) && n <= 10^18,"
              " k = random(top); n = (6*k+1)*(12*k+1)*(18*k+1)); n};"]
    for i in range(60):
        script.append("print(carm(%d))" % [100, 10**4, 91000][i % 3])
    for i in range(80):
        script.append("print(randomprime([3, %d]))" % [10**4, 10**9, 10**12, 10**18][i % 4])
    for i in range(80):  # products of two primes: semiprimes of every size
        script.append("print(randomprime([3, 10^%d]) * randomprime([3, 10^%d]))" % (1 + i % 9, 1 + i % 9))
    ms = [int(x) for x in gp("\n".join(script) + "\n") if x]
    ms += [x | 1 for x in sizes(rng, 150) if x > 2]
    ms += [2047, 561, 15, 17, 2**59 + 1, 999211956328352449, 3, TOP - 1, 3215031751, 2152302898747]
    cases = []
    for i, m in enumerate(ms):
        a = [2, 2, big(rng), rng.randint(-m, m), m * rng.randint(-3, 3)][i % 5]
        if abs(a) > TOP:
            a = 2
        cases.append((a, m))
    cases += [(10, 5), (0, 7), (2, 100), (-1, 7)]
    script = ["sp(a, m) = {if(a % m == 0, return(\"trivial\")); if(m % 2 == 0, return(\"even\"));"
              " my(s = valuation(m - 1, 2), x = Mod(a, m)^((m - 1) >> s), y);"
              " if(x == 1 || x == -1, return(\"prp\"));"
              " for(j = 1, s - 1, y = x; x = x^2; if(x == -1, return(\"prp\")); if(x == 1, return(Str(\"bonus \", gcd(lift(y) - 1, m)))));"
              " \"composite\"};"]
    script += [f"print(sp({a}, {m}))" for a, m in cases]
    answers = [x for x in gp("\n".join(script) + "\n") if x]
    verdicts = {}
    for (a, m), want in zip(cases, answers):
        args = (m,) if a == 2 and rng.random() < 0.5 else (a, m)
        code, out = run(bin_dir, "spsp-walk", *args)
        text = joined(out)
        if text.endswith("isprimeorcomposite."):
            got = "trivial"
        elif text.endswith(f"iscompositebecause2│{m}."):
            got = "even"
        elif text.endswith(f"{m}isastrongprobableprimebase{a}."):
            got = "prp"
        elif text.endswith("isnot≡±1(modm)."):
            got = "composite"
        else:
            found = re.search(r"BONUS:\((\d+),(\d+)\)=(\d+),andhence(\d+)isaproperdivisorof", text)
            got = f"bonus {found.group(3)}" if found and found.group(3) == found.group(4) else text
            if found:  # a proper divisor indeed
                g = int(found.group(3))
                if not (1 < g < m and m % g == 0):
                    got = f"not a proper divisor: {g}"
        c.check(f"spsp-walk {' '.join(map(str, args))}", (code, got), (0, want))
        verdicts[want.split(" ")[0]] = verdicts.get(want.split(" ")[0], 0) + 1
    print("spsp-walk verdicts:", ", ".join(f"{k} {v}" for k, v in sorted(verdicts.items())))


def main():
    bin_dir, rng = options(20261213)
    c = Checker()
    start = time.monotonic()
    check_lucas(bin_dir, rng, c)
    check_congruence_walk(bin_dir, rng, c)
    check_progression_meet(bin_dir, rng, c)
    check_spsp(bin_dir, rng, c)
    print(f"{c.runs} runs, {c.failures} mismatches, {time.monotonic() - start:.1f} s")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
