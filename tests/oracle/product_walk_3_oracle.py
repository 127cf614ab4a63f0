#!/usr/bin/env python3
"""product-walk-3 run with random numbers over its whole domain, its closing line
a*b ≡ r (mod m) checked against PARI/GP: runs of the real executable in script
mode, every pause answered by the end of the input."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import check_product_closing, product_walk_runs, oracle_main, walk_runs  # noqa: E402


def check(bin_dir, rng, c):
    check_product_closing(bin_dir, "product-walk-3", walk_runs(product_walk_runs(rng), "product-walk-3"), c)


if __name__ == "__main__":
    sys.exit(oracle_main(20261215, check))
