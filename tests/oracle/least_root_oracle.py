#!/usr/bin/env python3
"""least-root run with random arguments up to 10^18 and checked against PARI/GP:
primes whose p - 1 has only small prime factors and small composites, with a
random a; the real executable's answer against the least primitive root above a
that gp finds by znorder; and Carmichael numbers, which pass Fermat's test with
every candidate, against the least base of the strong test that gp finds."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, Checker, Formula, gp, options, run  # noqa: E402


def inputs(rng):
    # Primes whose p - 1 has only small prime factors keep the trial division short.
    script = ["setrand(%d)" % rng.randint(1, 10**9),
              "smooth(top) = {my(n, p); until(isprime(p) && p <= 10^18, n = 2;"
              " while(n * 10^6 < top, n *= randomprime([2, 10^6])); p = n * random(10^3) + 1); p};"]
    tops = [10**4, 10**9, 10**12, 10**18]
    for i in range(60):
        script.append(f"print(smooth({tops[i % 4]}))")
    primes = [int(p) for p in gp("\n".join(script) + "\n") if p]
    cases = [(p, rng.choice([0, 0, 1, rng.randint(-1000, 1000), rng.randint(-TOP, TOP)])) for p in primes]
    # Some small composites: the Fermat test inside reports them.
    for _ in range(15):
        n = rng.randint(2, 10**5) * rng.randint(2, 10**5)
        cases.append((n | 1, 0))
    return cases


# Carmichael numbers whose prime factors are all above 202, so that every
# candidate passes Fermat's test and no primitive root is found (2152302898747
# and 3474749660383 are strong pseudoprimes to the bases up to 11 and 13 too).
CARMICHAEL = [56052361, 2152302898747, 3474749660383, 7622722964881, 1944739341509761, 3900319470922801,
              524758302666024001, 916571792029099321, 999211956328352449]


def check_carmichael(bin_dir, c):
    script = ["strong(b, n) = {my(d = n - 1, s = valuation(d, 2), x); d >>= s; x = Mod(b, n)^d;"
              " if(x == 1 || x == -1, return(1)); for(i = 1, s - 1, x = x^2; if(x == -1, return(1))); 0};",
              "witness(n) = {if(isprime(n), return(0)); forprime(b = 2, 37, if(!strong(b, n), return(b))); 0};"]
    script += [f"print(witness({n}))" for n in CARMICHAEL]
    for n, base in zip(CARMICHAEL, gp("\n".join(script) + "\n")):
        code, out = run(bin_dir, "least-root", n)
        expected = (f"The number {n} has no primitive root g for which 0 < g ≤ 200.\n"
                    f"{n} is not prime: it fails the strong pseudoprime test to base {base}.\n")
        c.check(f"least-root {n}", (code, out), (0, expected))


def check_least_root(bin_dir, cases, c):
    script = ["first(p, a) = {if(!isprime(p), return(-1)); my(g = a + 1);"
              " while(g % p == 0 || znorder(Mod(g, p)) != p - 1, g++); g};"]
    script += [f"print(first({p}, {a}))" for p, a in cases]
    answers = gp("\n".join(script) + "\n")
    for (p, a), want in zip(cases, answers):
        code, out = run(bin_dir, "least-root", p, a)
        g = int(want)
        # A sentence too long for the row breaks after a comma or between words.
        if g == -1:
            expected = f"{p} is not prime.\n"
        elif a == 0 or (a == 1 and p > 2):
            expected = Formula().words(f"The least positive primitive root of {p} is {g}.").text()
        else:
            expected = Formula().words("The least primitive root g of ").add(f"{p}, g > {a}, is {g}.").text()
        c.check(f"least-root {p} {a}", (code, out), (0, expected), laid_out=True)


def main():
    bin_dir, rng = options(20261212)
    c = Checker()
    check_least_root(bin_dir, inputs(rng), c)
    check_carmichael(bin_dir, c)
    print(f"{c.runs} runs, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
