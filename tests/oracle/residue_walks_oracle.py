#!/usr/bin/env python3
"""The walkthroughs order-walk, sqrt-walk and jacobi-walk run with random arguments
up to 10^18 and checked against PARI/GP: the order against znorder, the root
against a square root modulo p, the symbol against kronecker. The explanations are
checked too: every multiple of the order and every power of a prime kept that
order-walk states, every congruence R² ≡ t∙a that sqrt-walk states and the
congruence behind each of its verdicts, and the value of every line
"= ± (P/Q)" of jacobi-walk."""
import os
import re
import sys
from math import gcd

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, Checker, gp, options, run, sizes  # noqa: E402

# Enough keys for every pause of a walk (unused keys do no harm; sqrt-walk ends
# at a pause when the input has ended).
KEYS = "x" * 400


def logical_lines(transcript):
    """The transcript's rows with the rows that filled all 80 columns joined to
    the row they wrapped onto."""
    lines, current = [], ""
    for row in transcript.rstrip("\n").split("\n"):
        current += row
        if len(row) < 80:
            lines.append(current)
            current = ""
    if current:
        lines.append(current)
    return lines


RUNS = [0]


def walk(bin_dir, program, *args, keys=None):
    """Runs a program (and counts the runs)."""
    RUNS[0] += 1
    return run(bin_dir, program, *args, keys=keys)


def same(c, label, got, want):
    """One check of a value (Checker compares pairs, the second a text)."""
    c.check(label, (0, repr(got)), (0, repr(want)))


def valuation(n, p):
    e = 0
    while n % p == 0:
        n //= p
        e += 1
    return e


def check_order_walk(bin_dir, rng, c):
    # Moduli of every size. A c given on the command line is a multiple of the
    # order (times a small factor), phi(m), or a random number (then replaced by
    # phi(m) after the factoring of m, kept to m <= 10^13 there).
    cases = []
    for i, m in enumerate(sizes(rng, 150) + [1, 1, 1, 2, 999999999999999989]):
        a = rng.choice([rng.randint(-TOP, TOP), rng.randint(-50, 50), rng.randint(0, m)])
        kind = i % 4
        if kind == 3 and m > 10**13:
            kind = 0
        cases.append((a, m, kind))
    script = []
    for a, m, kind in cases:
        script.append(f"my(a={a}, m={m}); if(gcd(a, m) > 1, print(\"undefined 0 0\"),"
                      f" my(t = znorder(Mod(a, m))); print(t, \" \", eulerphi(m), \" \", t * {rng.randint(1, 500)}))")
    answers = gp("\n".join(script) + "\n")
    for (a, m, kind), want in zip(cases, answers):
        order, phi, multiple = want.split(" ")
        args = [a, m]
        if order != "undefined":
            order, phi, multiple = int(order), int(phi), int(multiple)
            if kind == 0 and multiple <= TOP:
                args.append(multiple)
            elif kind == 1:
                args.append(phi)
            elif kind == 3:
                args.append(rng.randint(1, TOP))
        code, out = walk(bin_dir, "order-walk", *args)
        label = "order-walk " + " ".join(map(str, args))
        lines = logical_lines(out)
        if order == "undefined":
            c.check(label, (code, lines[0]), (0, f"The order of {a} (mod {m}) is undefined"))
            continue
        c.check(label, (code, lines[-1]), (0, f"The order of {a} (mod {m}) is {order}."))
        if len(args) == 3:
            # A given c is declared no multiple of the order exactly when it is none.
            same(c, label + " given c", "provided is not a multiple of" in out, args[2] % order != 0)
        for line in lines:
            if line.startswith("φ("):
                same(c, label + " phi", line, f"φ({m}) = {phi}.")
        # Every d stated as a multiple of the order is one; every power of p
        # said to stay is that of the order.
        for i, line in enumerate(lines):
            found = re.fullmatch(r"     (\d+) is a multiple of order\(-?\d+\)\.", line)
            if found:
                same(c, label + " multiple", int(found.group(1)) % order, 0)
            found = re.fullmatch(r"     it follows that the power of (\d+) dividing (\d+)", line)
            if found:
                p = int(found.group(1))
                kept = re.fullmatch(r"     \(namely (\d+)\) is the same as the power of \d+", lines[i + 1])
                same(c, label + f" power of {p}", int(kept.group(1)) if kept else None, valuation(order, p))


def check_sqrt_walk(bin_dir, rng, c):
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
    script = []
    for a, p in cases:
        script.append(f"my(a={a}%{p}, p={p}); if(!isprime(p), print(\"composite\"), if(a==0, print(\"root 0\"),"
                      f" if(kronecker(a,p)==-1, print(\"non \", a),"
                      f" my(r=lift(sqrt(Mod(a,p)))); print(\"root \", min(r, p-r)))))")
    answers = gp("\n".join(script) + "\n")
    for (a, p), want in zip(cases, answers):
        code, out = walk(bin_dir, "sqrt-walk", a, p, keys=KEYS)
        label = f"sqrt-walk {a} {p}"
        lines = logical_lines(out)
        ar = a % p
        # Every congruence R² ≡ t∙a (mod p) stated holds.
        for line in lines:
            found = re.fullmatch(r"(?:That is, |     )(\d+)² ≡ (\d+)∙(\d+) \(mod (\d+)\)\.", line)
            if found:
                r, t, aa, pp = map(int, found.groups())
                same(c, label + " " + line.strip(), (r * r - t * aa) % pp, 0)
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


def check_jacobi_walk(bin_dir, rng, c):
    cases = []
    for q in sizes(rng, 150):
        q |= 1
        p = rng.choice([rng.randint(-TOP, TOP), rng.randint(-q, q), rng.randint(-20, 20), 2 ** rng.randint(1, 59)])
        cases.append((p, q))
    cases += [(0, 1), (5, 1), (-5, 1), (0, 9), (TOP, 999999999999999999), (-TOP, 1)]
    # Every line of the walk is an equality: gp evaluates each symbol on it.
    runs = []
    for p, q in cases:
        code, out = walk(bin_dir, "jacobi-walk", p, q)
        runs.append((p, q, code, logical_lines(out)))
    script = []
    for p, q, code, lines in runs:
        script.append(f"print(kronecker({p}, {q}))")
        for line in lines:
            step = re.fullmatch(r"= (- )?\((-?\d+)/(\d+)\)(?:\((\d+)/(\d+)\))?(?: *\(since .*)?", line)
            if step:
                sign = -1 if step.group(1) else 1
                value = f"{sign} * kronecker({step.group(2)}, {step.group(3)})"
                if step.group(4):
                    value += f" * kronecker({step.group(4)}, {step.group(5)})"
                script.append(f"print({value})")
    answers = iter(gp("\n".join(script) + "\n"))
    for p, q, code, lines in runs:
        want = next(answers)
        label = f"jacobi-walk {p} {q}"
        c.check(label, (code, lines[-1]), (0, f"({p}/{q}) = {want}"))
        for line in lines:
            if re.fullmatch(r"= (- )?\((-?\d+)/(\d+)\)(?:\((\d+)/(\d+)\))?(?: *\(since .*)?", line):
                same(c, label + " " + line.split("  ")[0], next(answers), want)


def main():
    bin_dir, rng = options(20261213)
    c = Checker()
    check_order_walk(bin_dir, rng, c)
    check_sqrt_walk(bin_dir, rng, c)
    check_jacobi_walk(bin_dir, rng, c)
    print(f"{RUNS[0]} runs, {c.runs} checks, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
