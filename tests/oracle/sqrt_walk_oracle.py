#!/usr/bin/env python3
"""sqrt-walk run with random arguments up to 10^18 and checked against PARI/GP:
the root against a square root modulo p, and the explanation too: every
congruence R² ≡ t∙a that sqrt-walk states and the congruence behind each of its
verdicts."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, Checker, gp, joined, logical_lines, options, run, same  # noqa: E402

# Enough keys for every pause of a walk (unused keys do no harm; sqrt-walk ends
# at a pause when the input has ended).
KEYS = "x" * 400


def inputs(rng):
    # Primes of every size, some with a large power of 2 in p - 1 (many passes),
    # and odd composites, some of them Carmichael numbers or prime powers.
    script = ["setrand(%d)" % rng.randint(1, 10**9)]
    for i in range(60):
        kind = i % 5
        if kind == 0:
            script.append("print(randomprime([3, 10^4]))")
        elif kind == 1:
            script.append("print(randomprime([10^9 - 10^6, 10^9 + 10^6]))")
        elif kind == 2:
            script.append("print(randomprime([10^18 - 10^15, 10^18]))")
        elif kind == 3:
            script.append("my(p); until(isprime(p) && p <= 10^18, p = random(2^(58-40)) * 2^40 + 1); print(p)")
        else:
            script.append("my(p); until(isprime(p), p = random(2^20) * 2^24 + 1); print(p)")
    primes = [int(p) for p in gp("\n".join(script) + "\n") if p]
    composites = [561, 1105, 1729, 2465, 5176153, 25, 9, 21, 49, 3**20, 1000000007 * 998244353]
    composites += [rng.randint(3, 10**9) | 1 for _ in range(15)]
    cases = []
    for p in primes:
        a = rng.choice([rng.randint(-TOP, TOP), rng.randint(-p, p), rng.randint(0, 50)])
        cases.append((a, p))
    for n in composites:
        cases.append((rng.choice([rng.randint(1, n - 1), pow(rng.randint(2, n - 1), 2, n)]), n))
    return cases


def check_sqrt_walk(bin_dir, cases, c):
    script = []
    for a, p in cases:
        script.append(f"my(a={a}%{p}, p={p}); if(!isprime(p), print(\"composite\"), if(a==0, print(\"root 0\"),"
                      f" if(kronecker(a,p)==-1, print(\"non \", a),"
                      f" my(r=lift(sqrt(Mod(a,p)))); print(\"root \", min(r, p-r)))))")
    answers = gp("\n".join(script) + "\n")
    for (a, p), want in zip(cases, answers):
        code, out = run(bin_dir, "sqrt-walk", a, p, keys=KEYS)
        label = f"sqrt-walk {a} {p}"
        lines = logical_lines(out)
        ar = a % p
        # Every congruence "That is, R² ≡ t∙a (mod p)." stated holds; the rows are
        # joined and the blanks dropped first, since a long one breaks between
        # its terms.
        for found in re.finditer(r"Thatis,(\d+)²≡(\d+)∙(\d+)\(mod(\d+)\)\.", joined(out)):
            r, t, aa, pp = map(int, found.groups())
            same(c, label + " " + found.group(0), (r * r - t * aa) % pp, 0)
        if want == "composite":
            # A composite p: either a verdict whose congruence holds, or a root
            # that is one.
            text = "\n".join(lines)
            verdict = (re.search(r"because (\d+)\^\(\(p-1\)/2\) ≡ (\d+) \(mod p\),", text)
                       or re.search(r"because (\d+)\^\(p-1\) ≡ (\d+) \(mod p\),", text))
            root_of_one = (re.search(r"because (\d+)² ≡ 1 \(mod p\)\nbut \1 is not", text)
                           or re.search(r"ERROR!  \d+ is composite, because\n(\d+)² ≡ 1 \(mod \d+\), but", text))
            answer = re.search(r"^(\d+)² ≡ -?\d+ \(mod \d+\)$", lines[-1])
            if verdict and "((p-1)/2)" in verdict.group(0):
                z, v = map(int, verdict.groups())
                same(c, label + " verdict", (pow(z, (p - 1) // 2, p), 1 < v < p - 1), (v, True))
            elif verdict:
                b, v = map(int, verdict.groups())
                same(c, label + " verdict", (pow(b, p - 1, p), v != 1), (v, True))
            elif root_of_one:
                u = int(root_of_one.group(1))
                same(c, label + " verdict", (u * u % p, 1 < u < p - 1), (1, True))
            elif answer:
                x = int(answer.group(1))
                same(c, label + " root", x * x % p, ar)
            elif "The algorithm produced an incorrect answer." in text:
                same(c, label, lines[-1], f"Are you SURE that {p} is prime?")
            else:
                same(c, label + " some verdict", lines[-2:], ["(a verdict)"])
            continue
        kind, value = want.split(" ")
        if kind == "root":
            c.check(label, (code, lines[-1]), (0, f"{value}² ≡ {a} (mod {p})"))
        else:
            c.check(label, (code, "\n".join(lines[-2:])),
                    (0, f"{value} is a quadratic nonresidue of {p}\n(assuming that {p} really is prime)."))


def main():
    bin_dir, rng = options(20261213)
    c = Checker()
    cases = inputs(rng)
    check_sqrt_walk(bin_dir, cases, c)
    print(f"{len(cases)} runs, {c.runs} checks, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
