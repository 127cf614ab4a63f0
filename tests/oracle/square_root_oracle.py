#!/usr/bin/env python3
"""square-root run with random arguments up to 10^18 and checked against PARI/GP:
primes of every size, some with a large power of 2 in p - 1, and a random a; the
real executable's answer (the smaller root, or a nonresidue) against gp's."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, Checker, gp, options, run  # noqa: E402


def inputs(rng):
    # Primes of every size, some with a large power of 2 in p - 1 (long reduction loops).
    prime_script = []
    for i in range(90):
        kind = i % 6
        if kind == 0:
            prime_script.append("print(randomprime([3, 10^4]))")
        elif kind == 1:
            prime_script.append("print(randomprime([10^9 - 10^6, 10^9 + 10^6]))")
        elif kind == 2:
            prime_script.append("print(randomprime([10^12 - 10^9, 10^12]))")
        elif kind == 3:
            prime_script.append("print(randomprime([10^18 - 10^15, 10^18]))")
        elif kind == 4:
            prime_script.append("my(p); until(isprime(p) && p <= 10^18, p = random(2^(58-40)) * 2^40 + 1); print(p)")
        else:
            prime_script.append("my(p); until(isprime(p), p = random(2^(20)) * 2^30 + 1); print(p)")
    primes = [int(p) for p in gp("setrand(%d)\n" % rng.randint(1, 10**9) + "\n".join(prime_script) + "\n") if p]
    cases = []
    for p in primes:
        a = rng.choice([rng.randint(-TOP, TOP), rng.randint(-p, p), rng.randint(0, 50)])
        cases.append((a, p))
    return cases


def check_square_root(bin_dir, cases, c):
    script = []
    for a, p in cases:
        script.append(f"my(a={a}%{p}, p={p}); if(a==0, print(\"root 0\"), if(kronecker(a,p)==-1, print(\"non \", a),"
                      f" my(r=lift(sqrt(Mod(a,p)))); print(\"root \", min(r, p-r))))")
    answers = gp("\n".join(script) + "\n")
    for (a, p), want in zip(cases, answers):
        code, out = run(bin_dir, "square-root", a, p)
        kind, value = want.split(" ")
        if kind == "root":
            expected = f"{value}² ≡ {a} (mod {p})\n"
        else:
            expected = f"{value} is a quadratic nonresidue of {p}\n(assuming that {p} really is prime).\n"
        c.check(f"square-root {a} {p}", (code, out), (0, expected))


def main():
    bin_dir, rng = options(20261212)
    c = Checker()
    check_square_root(bin_dir, inputs(rng), c)
    print(f"{c.runs} runs, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
