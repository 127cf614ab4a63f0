#!/usr/bin/env python3
"""det-walk run on random matrices and checked against PARI/GP: det(A) (mod m)
against matdet."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import Checker, gp, gp_matrix, options, run  # noqa: E402

MATRICES = 150


def random_matrix(rng):
    n = rng.choice([1, 2, 2, 3, 3, 4, 5, 6, 9, 9])
    kind = rng.randrange(4)
    if kind == 0:
        m, top = rng.choice([1, 2, 4, 6, 12, 97, 360]), 50
    elif kind == 1:
        m, top = rng.randint(1, 999999999), 999999999
    elif kind == 2:
        m, top = rng.choice([999999999, 999999937, 536870912]), 999999999
    else:
        m, top = rng.randint(2, 1000), rng.choice([5, 10**6])
    a = [[rng.randint(-top, top) for _ in range(n)] for _ in range(n)]
    if n > 1 and rng.random() < 0.2:  # singular
        a[-1] = list(a[0])
    if n > 1 and rng.random() < 0.15:  # column k is 0 (mod m) from the diagonal down
        k = rng.randrange(n - 1)
        q = min(3, 999999999 // m)
        for i in range(k, n):
            a[i][k] = m * rng.randint(-q, q)
    return n, m, a


def inputs(rng):
    """The matrices of det-walk and det-menu (n, m, A)."""
    return [random_matrix(rng) for _ in range(MATRICES)]


def check_determinants(bin_dir, cases, c):
    want = gp("\n".join(f"print(lift(Mod(matdet({gp_matrix(a, n)}), {m})))" for n, m, a in cases) + "\n")
    for (n, m, a), d in zip(cases, want):
        entries = "".join(f"{x}\r" for r in a for x in r)
        code, out = run(bin_dir, "det-walk", keys=f"{m}\r{n}\r{entries}")
        got = re.findall(r"^det\(A\) ≡ (\d+) \(mod (\d+)\)\.$", out, re.M)
        c.check(f"det-walk n={n} m={m} a={a}", (code, repr(got)), (0, repr([(d, str(m))])))
    print(f"det-walk: {len(cases)} matrices")


def main():
    # det-menu checks the same matrices.
    bin_dir, rng = options(20261216)
    c = Checker()
    check_determinants(bin_dir, inputs(rng), c)
    print(f"{c.runs} checks, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
