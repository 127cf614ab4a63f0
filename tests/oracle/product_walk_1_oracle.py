#!/usr/bin/env python3
"""product-walk-1 run with random numbers over its whole domain, its closing line
a*b ≡ r (mod m) checked against PARI/GP: runs of the real executable in script
mode, every pause answered by the end of the input."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import Checker, gp, options, product_walk_runs, run, screen_rows, tail  # noqa: E402


def inputs(rng):
    """(a, b, m, keys) of its runs among those of the three product walks."""
    return [(a, b, m, keys) for program, a, b, m, keys in product_walk_runs(rng) if program == "product-walk-1"]


def check_products(bin_dir, runs, c):
    """The closing line must show the residue of a*b in [0, m)."""
    answers = gp("\n".join(f"print(lift(Mod({a},{m})*{b}))" for a, b, m, _ in runs) + "\n")
    for (a, b, m, keys), want in zip(runs, answers):
        code, out = run(bin_dir, "product-walk-1", keys=keys)
        b_text = f"({b})" if b < 0 else str(b)  # a negative factor after "*" in parentheses
        closing = f"{a}*{b_text} ≡ {want} (mod {m})\n"  # the checker lays it out in rows
        rows = screen_rows(closing).count("\n")
        c.check(f"product-walk-1 {keys!r}", (code, tail(out, rows)), (0, closing))


def main():
    bin_dir, rng = options(20261215)
    c = Checker()
    start = time.monotonic()
    check_products(bin_dir, inputs(rng), c)
    print(f"{c.runs} runs, {c.failures} mismatches, {time.monotonic() - start:.1f} s")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
