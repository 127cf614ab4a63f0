#!/usr/bin/env python3
"""rho-walk, pminus1-walk and certify run on random numbers up to 10^18 and checked
against PARI/GP: the step and the divisor where the rho and p - 1 walks stop (the
same iterations carried out in gp), and certify's verdict against isprime, with
every divisor, product and power that certify shows as its reason checked too."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, Checker, gp, options, run, screen_rows, sizes  # noqa: E402

# Enough keys for every pause of a run: the walks stop long before they run out.
PAUSE_KEYS = " " * 4000


def gp_numbers(script, rng):
    return [int(x) for x in gp("setrand(%d)\n" % rng.randint(1, 10**9) + script) if x.strip()]


def check_rho(bin_dir, rng, c):
    # Composites whose least prime factor is at most about 10^6, so that the walk
    # (about the square root of that factor in steps) stays short.
    script = "\n".join(
        f"my(p = randomprime([2, {top}]), q = randomprime([2, max(3, 10^18 \\ p)])); print(p * q)"
        for top in [10, 10**2, 10**3, 10**4, 10**5, 10**6] * 10) + "\n"
    ns = gp_numbers(script, rng)
    ns += [rng.randint(4, 10**6) * rng.randint(2, 10**6) for _ in range(12)]
    # Squares of primes restart often (the gcd n itself).
    ns += gp_numbers("\n".join(["print(randomprime([3, 10^4])^2)"] * 12) + "\n", rng)
    ns += [8051, 91, 25, 9, 24881, 10**18]
    ns = [n for n in ns if 4 < n <= TOP]
    # (A walk that would need more than 20000 steps in all is left out.)
    rho = ("rho(n) = my(c = 1, x = 0, y = 0, k = 0, g, t = 0); while(t++ < 20000, x = x^2 % n + c; "
           "y = y^2 % n + c; y = y^2 % n + c; k++; g = gcd(x - y, n); "
           "if(g == n, c++; x = 0; y = 0; k = 0, if(g > 1, return([k, g, c])))); [0, 0, 0];\n")
    answers = gp(rho + "\n".join(f"print(rho({n}))" for n in ns) + "\n")
    for n, want in zip(ns, answers):
        k, g, cc = (int(v) for v in want.strip("[]").split(","))
        if k == 0:
            continue
        code, out = run(bin_dir, "rho-walk", n, keys=PAUSE_KEYS)
        rows = out.rstrip("\n").split("\n")
        got_k = re.findall(r"^     gcd\(u\((\d+)\) - u\(\d+\), n\) ?$", out, re.M)
        headings = re.findall(r"u\(k\)² \+ (-?\d+) \(mod", out)
        got = (code, f"k = {got_k[-1] if got_k else '?'}, c = {headings[-1] if headings else '?'}", rows[-1])
        c.check(f"rho-walk {n}", got, (0, f"k = {k}, c = {cc}", f"{n} = {g}∙{n // g}"))


def check_pminus1(bin_dir, rng, c):
    # n = p·q with p - 1 built from primes up to a small bound B, so that the walk
    # stops within some dozens of steps; the base is random, often near 10^18.
    script = []
    for i in range(60):
        B = 5 + i % 40
        script.append(
            f"my(p, q, t); until(isprime(p) && p < 10^12, t = 2; while(t < 10^{4 + i % 7}, t *= "
            f"prime(random(primepi({B})) + 1)); p = t + 1); q = randomprime([2, max(3, 10^18 \\ p)]);"
            f" print(p * q)")
    ns = gp_numbers("\n".join(script) + "\n", rng)
    cases = [(n, rng.choice([2, 3, rng.randint(2, 1000), rng.randint(2, TOP)])) for n in ns]
    cases += [(rng.randint(2, 10**6), 2) for _ in range(15)]
    cases += [(4, 2), (6, 6), (7, 2), (12, 6), (2**59, 2), (10**18, 10), (8051, 2), (1403, 3), (15, 2)]
    pm = ("pm(n, a) = my(b = a, k = 0, g); while(1, k++; b = lift(Mod(b, n)^k); "
          "if(b == 0, return([k, 0, gcd(a, n)])); g = gcd(b - 1, n); if(g > 1, return([k, g, 0])));\n")
    answers = gp(pm + "\n".join(f"print(pm({n}, {a}))" for n, a in cases) + "\n")
    for (n, a), want in zip(cases, answers):
        k, g, common = (int(v) for v in want.strip("[]").split(","))
        if g == 0:
            last = "Every prime of n divides a, so no later step finds a divisor"
            last += f"; ({a}, {n}) = {common}." if common < n else "."
        elif g == n:
            last = "No proper divisor found."
        else:
            last = f"{n} = {g}∙{n // g}"
        code, out = run(bin_dir, "pminus1-walk", n, a, keys=PAUSE_KEYS)
        steps = re.findall(r"^ +(\d+)!$", out, re.M)  # the raised k! of each step
        # The last line as the 80-column screen shows it (a long one wraps).
        last_rows = screen_rows(last + "\n")
        tail = "".join(row + "\n" for row in out.split("\n")[:-1][-last_rows.count("\n"):])
        got = (code, f"k = {steps[-1] if steps else '?'}", tail)
        c.check(f"pminus1-walk {n} {a}", got, (0, f"k = {k}", last_rows))


def certify_reason_holds(p, out):
    """Whether the reason certify gives for its verdict is true arithmetic."""
    m = re.search(r"because it has the proper divisor (\d+)\.", out)
    if m:
        d = int(m.group(1))
        return 1 < d < p and p % d == 0
    m = re.search(r"because (\d+) = (\d+)∙(\d+)\.", out)
    if m:
        return int(m.group(1)) == p and int(m.group(2)) * int(m.group(3)) == p and int(m.group(2)) > 1
    m = re.search(r"because (\d+)\^(\d+) ≡ (\d+) \(mod (\d+)\)\.", out)
    if m:
        a, e, r, mod = (int(v) for v in m.groups())
        return mod == p and e == p - 1 and pow(a, e, p) == r != 1
    m = re.search(r"Unable to find a such that a\^(\d+) is not ≡ 1", out)
    if m:
        e = int(m.group(1))
        return all(pow(a, e, p) == 1 for a in range(10001, 10202))
    return True  # the proofs of primality: the verdict itself is checked


def check_certify(bin_dir, rng, c):
    script = []
    for top in [10**3, 10**6, 10**9, 10**12, 10**15, 10**18]:
        script += [f"print(randomprime([3, {top}]))"] * 14
        script += [f"my(p = randomprime([3, sqrtint({top})]), q = randomprime([3, max(4, {top} \\ p)]));"
                   f" print(p * q)"] * 3
    # Primes p = 2q + 1 and p = 4q + 1: the factoring runs to the square root of q.
    script += ["my(q); until(isprime(2 * q + 1), q = randomprime([10^16, 5 * 10^17])); print(2 * q + 1)"] * 4
    script += ["my(q); until(isprime(4 * q + 1), q = randomprime([10^16, 2 * 10^17])); print(4 * q + 1)"] * 2
    ps = gp_numbers("\n".join(script) + "\n", rng)
    ps += [x | 1 for x in sizes(rng, 40)]
    ps += [2, 10, 3, 5, 9, 27, 18769, 32609, 36469, 25247, 1000003, 393427, 555771961, 1132657,
           561, 1729, 7622722964881, 999999999999999863, 999999999999999989, 10**18, 3215031751]
    answers = gp("\n".join(f"print(isprime({p}))" for p in ps) + "\n")
    for p, want in zip(ps, answers):
        code, out = run(bin_dir, "certify", p)
        if f"{p} is PRIME" in out or out.endswith("p = 2 is PRIME.\n"):
            verdict = "prime"
        elif "is COMPOSITE" in out or "is probably" in out:
            verdict = "composite"
        else:
            verdict = "no verdict"
        reason = "reason holds" if certify_reason_holds(p, out) else "false reason"
        c.check(f"certify {p}", (code, verdict, reason), (0, "prime" if want == "1" else "composite", "reason holds"))


def main():
    bin_dir, rng = options(20261213)
    c = Checker()
    check_rho(bin_dir, rng, c)
    check_pminus1(bin_dir, rng, c)
    check_certify(bin_dir, rng, c)
    print(f"{c.runs} runs, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
