#!/usr/bin/env python3
"""product-walk-2 run with random numbers over its whole domain, its last line
"≡ r (mod m)" checked against PARI/GP: runs of the real executable in script
mode, every pause answered by the end of the input."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import gp, oracle_main, product_walk_runs, run  # noqa: E402

FINAL = re.compile(r"≡ (-?\d+) \(mod (\d+)\)\.?$")


def last_row_residue(out):
    """"r (mod m)" from a last row ending in "≡ r (mod m)" or "≡ r (mod m).", else the row.
    A result line too long for one row ends "≡ r" and goes on with "(mod m)" two
    rows below: the two rows are read as one."""
    rows = [r for r in out.split("\n") if r.strip()]
    found = FINAL.search(rows[-1]) if rows else None
    if not found and len(rows) > 1 and rows[-1].strip().startswith("(mod "):
        found = FINAL.search(rows[-2].rstrip() + " " + rows[-1].strip())
    return f"{found.group(1)} (mod {found.group(2)})" if found else (rows[-1] if rows else "")


def inputs(rng):
    """(a, b, m, keys) of its runs among those of the three product walks."""
    return [(a, b, m, keys) for program, a, b, m, keys in product_walk_runs(rng) if program == "product-walk-2"]


def check_products(bin_dir, runs, c):
    """The last line must show the residue of a*b in [0, m)."""
    answers = gp("\n".join(f"print(lift(Mod({a},{m})*{b}))" for a, b, m, _ in runs) + "\n")
    for (a, b, m, keys), want in zip(runs, answers):
        code, out = run(bin_dir, "product-walk-2", keys=keys)
        c.check(f"product-walk-2 {keys!r}", (code, last_row_residue(out)), (0, f"{want} (mod {m})"))


if __name__ == "__main__":
    sys.exit(oracle_main(20261215, lambda bin_dir, rng, c: check_products(bin_dir, inputs(rng), c)))
