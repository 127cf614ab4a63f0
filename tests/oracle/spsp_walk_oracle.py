#!/usr/bin/env python3
"""spsp-walk run with random arguments over its whole domain and checked against
PARI/GP: the verdict of the strong test and its bonus divisor, parsed from the
transcript, whose rows are joined (and blanks dropped) first, since long result
lines wrap at column 80."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, big, gp, joined, oracle_main, run, sizes  # noqa: E402


def inputs(rng):
    """(a, m, the arguments given: m alone for half of the runs with a = 2)."""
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
    return [(a, m, (m,) if a == 2 and rng.random() < 0.5 else (a, m)) for a, m in cases]


def check_spsp(bin_dir, cases, c):
    script = ["sp(a, m) = {if(a % m == 0, return(\"trivial\")); if(m % 2 == 0, return(\"even\"));"
              " my(s = valuation(m - 1, 2), x = Mod(a, m)^((m - 1) >> s), y);"
              " if(x == 1 || x == -1, return(\"prp\"));"
              " for(j = 1, s - 1, y = x; x = x^2; if(x == -1, return(\"prp\")); if(x == 1, return(Str(\"bonus \", gcd(lift(y) - 1, m)))));"
              " \"composite\"};"]
    script += [f"print(sp({a}, {m}))" for a, m, _ in cases]
    answers = [x for x in gp("\n".join(script) + "\n") if x]
    verdicts = {}
    for (a, m, args), want in zip(cases, answers):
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


if __name__ == "__main__":
    sys.exit(oracle_main(20261213, lambda bin_dir, rng, c: check_spsp(bin_dir, inputs(rng), c)))
