#!/usr/bin/env python3
"""det-menu run on random matrices and checked against PARI/GP: det(A) (mod m)
against matdet."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import Checker, gp, gp_matrix, options, run  # noqa: E402
import det_walk_oracle  # noqa: E402


def check_determinants(bin_dir, cases, c):
    want = gp("\n".join(f"print(lift(Mod(matdet({gp_matrix(a, n)}), {m})))" for n, m, a in cases) + "\n")
    for (n, m, a), d in zip(cases, want):
        entries = "".join(f"{x}\r" for r in a for x in r)
        code, out = run(bin_dir, "det-menu", keys=f"a{n}\rb{entries}c{m}\rd\r")
        got = re.findall(r"^ *det\(A\) ≡ (\d+) \(mod (\d+)\)$", out, re.M)
        c.check(f"det-menu n={n} m={m} a={a}", (code, repr(got)), (0, repr([(d, str(m))])))
    print(f"det-menu: {len(cases)} matrices")


def main():
    bin_dir, rng = options(20261216)
    c = Checker()
    check_determinants(bin_dir, det_walk_oracle.inputs(rng), c)
    print(f"{c.runs} checks, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
