#!/usr/bin/env python3
"""next-prime run with random arguments up to 10^18 and checked against PARI/GP:
the real executable run for each x (up to 10^18, the fixed answer's range
included), its answer line parsed and compared with nextprime."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import Checker, gp, options, run, sizes  # noqa: E402

def inputs(rng):
    return sizes(rng, 80) + [0, 1, 2, 10**9, 10**9 + 1, 999999999999999988, 999999999999999989, 10**18]


def check_next_prime(bin_dir, xs, c):
    answers = gp("\n".join(f"print(nextprime({x}+1))" for x in xs) + "\n")
    for x, want in zip(xs, answers):
        code, out = run(bin_dir, "next-prime", x)
        m = re.search(r"The least prime p > (\d+) is (\d+)\.|is probably +(\d+)\.|^ +is +(\d+)\.", out, re.M)
        got = (m.group(2) or m.group(3) or m.group(4)) if m else out
        c.check(f"next-prime {x}", (code, got), (0, want))


def main():
    bin_dir, rng = options(20261212)
    c = Checker()
    check_next_prime(bin_dir, inputs(rng), c)
    print(f"{c.runs} runs, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
