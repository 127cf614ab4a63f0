#!/usr/bin/env python3
"""certify run on random numbers up to 10^18 and checked against PARI/GP: the
verdict against isprime, with every divisor, product and power that certify shows
as its reason checked too; after "probably composite", the least base of the
strong test that shows p composite against the one gp finds."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import Checker, gp, gp_numbers, options, run, sizes  # noqa: E402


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


def inputs(rng):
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
    # Carmichael numbers with every a^((p-1)/2) = 1 for the 201 bases, each failing
    # the strong test first at another base.
    ps += [1944739341509761, 3900319470922801, 524758302666024001, 916571792029099321]
    return ps


def check_certify(bin_dir, ps, c):
    script = ["strong(b, n) = {my(d = n - 1, s = valuation(d, 2), x); d >>= s; x = Mod(b, n)^d;"
              " if(x == 1 || x == -1, return(1)); for(i = 1, s - 1, x = x^2; if(x == -1, return(1))); 0};",
              "witness(n) = {forprime(b = 2, 37, if(!strong(b, n), return(b))); 0};"]
    script += [f"print(isprime({p}), \" \", witness({p}))" for p in ps]
    answers = [line.split() for line in gp("\n".join(script) + "\n") if line.strip()]
    for p, (want, witness) in zip(ps, answers):
        code, out = run(bin_dir, "certify", p)
        if "is probably" in out:
            c.check(f"certify {p}: the strong test", out.rstrip("\n").split("\n")[-1],
                    f"{p} is composite: it fails the strong pseudoprime test to base {witness}.")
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
    check_certify(bin_dir, inputs(rng), c)
    print(f"{c.runs} runs, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
