#!/usr/bin/env python3
"""The calculators next-prime, square-root, least-root and congruence-solve run with
random arguments up to 10^18 and checked against PARI/GP: a few hundred runs of the
real executables, their answer lines parsed and compared with what gp computes."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, Checker, gp, options, run, screen_rows, sizes  # noqa: E402


def check_next_prime(bin_dir, rng, c):
    xs = sizes(rng, 80) + [0, 1, 2, 10**9, 10**9 + 1, 999999999999999988]
    answers = gp("\n".join(f"print(nextprime({x}+1))" for x in xs) + "\n")
    for x, want in zip(xs, answers):
        code, out = run(bin_dir, "next-prime", x)
        m = re.search(r"The least prime p > (\d+) is (\d+)\.|is probably +(\d+)\.", out)
        got = (m.group(2) or m.group(3)) if m else out
        c.check(f"next-prime {x}", (code, got), (0, want))


def check_square_root(bin_dir, rng, c):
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


def check_least_root(bin_dir, rng, c):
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
    script = ["first(p, a) = {if(!isprime(p), return(-1)); my(g = a + 1);"
              " while(g % p == 0 || znorder(Mod(g, p)) != p - 1, g++); g};"]
    script += [f"print(first({p}, {a}))" for p, a in cases]
    answers = gp("\n".join(script) + "\n")
    for (p, a), want in zip(cases, answers):
        code, out = run(bin_dir, "least-root", p, a)
        g = int(want)
        if g == -1:
            expected = f"{p} is not prime.\n"
        elif a == 0 or (a == 1 and p > 2):
            expected = f"The least positive primitive root of {p} is {g}.\n"
        else:
            expected = f"The least primitive root g of {p}, g > {a}, is {g}.\n"
        c.check(f"least-root {p} {a}", (code, out), (0, expected))


def check_congruence_solve(bin_dir, rng, c):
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
    script = [f"my(a={a}, b={b}, m={m}, g=gcd(a, m)); if(b % g, print(\"none \", g),"
              f" my(n = m / g); print(\"sol \", if(n == 1, 0, lift(Mod(b / g, n) / Mod(a / g, n))), \" \", n))"
              for a, b, m in cases]
    answers = gp("\n".join(script) + "\n")
    for (a, b, m), want in zip(cases, answers):
        code, out = run(bin_dir, "congruence-solve", a, b, m)
        parts = want.split(" ")
        if parts[0] == "none":
            expected = (f"The linear congruence {a}x ≡ {b} (mod {m})\nhas no solution, because\n"
                        f"({a}, {m}) = {parts[1]} does not divide {b}.\n")
        else:
            expected = f"{a}x ≡ {b} (mod {m}) if and only if\nx ≡ {parts[1]} (mod {parts[2]}).\n"
        c.check(f"congruence-solve {a} {b} {m}", (code, out), (0, expected))


def main():
    bin_dir, rng = options(20261212)
    c = Checker()
    check_next_prime(bin_dir, rng, c)
    check_square_root(bin_dir, rng, c)
    check_least_root(bin_dir, rng, c)
    check_congruence_solve(bin_dir, rng, c)
    print(f"{c.runs} runs, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
