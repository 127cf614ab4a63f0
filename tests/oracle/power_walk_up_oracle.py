#!/usr/bin/env python3
"""power-walk-up run with random numbers over its whole domain, its result line
a^k ≡ r (mod m), k raised above it, checked against PARI/GP: runs of the real
executable in script mode, every pause answered by the end of the input."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import Checker, gp, options, power_walk_runs, product_walk_runs, run, screen_rows, tail  # noqa: E402


def inputs(rng):
    """(a, k, m) of its runs among those of the two power walks."""
    return [(a, k, m) for program, a, k, m in power_walk_runs(rng) if program == "power-walk-up"]


def check_powers(bin_dir, runs, c):
    answers = gp("\n".join(f"print(if({k}==0, 1, lift(Mod({a},{m})^{k})))" for a, k, m in runs) + "\n")
    for (a, k, m), want in zip(runs, answers):
        code, out = run(bin_dir, "power-walk-up", a, k, m)
        a_text = f"({a})" if a < 0 else str(a)  # a negative base in parentheses
        head = " " * len(a_text) + f"{k}\n" + a_text + " " * len(str(k)) + f" ≡ {want}"
        if len(a_text) + len(str(k)) + len(f" ≡ {want} (mod {m})") <= 80:
            result = head + f" (mod {m})\n"
        else:  # " (mod m)" two rows below, under the " ≡ "
            result = head + "\n\n" + " " * (len(a_text) + len(str(k))) + f" (mod {m})\n"
        rows = screen_rows(result).count("\n")
        c.check(f"power-walk-up {a} {k} {m}", (code, tail(out, rows)), (0, result))


def main():
    # The power walks' numbers follow the product walks' on the stream of their seed.
    bin_dir, rng = options(20261215)
    c = Checker()
    start = time.monotonic()
    check_powers(bin_dir, inputs(rng), c)
    print(f"{c.runs} runs, {c.failures} mismatches, {time.monotonic() - start:.1f} s")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
