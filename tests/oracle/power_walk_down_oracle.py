#!/usr/bin/env python3
"""power-walk-down run with random numbers over its whole domain, its result line
a^k ≡ r (mod m), k raised above it, checked against PARI/GP, and its refusal of
moduli from 4*10^17 on at the first product: runs of the
real executable in script mode, every pause answered by the end of the input."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import check_power_result, power_walk_runs, oracle_main, walk_runs  # noqa: E402


def check(bin_dir, rng, c):
    check_power_result(bin_dir, "power-walk-down", walk_runs(power_walk_runs(rng), "power-walk-down"), c)


if __name__ == "__main__":
    sys.exit(oracle_main(20261215, check))
