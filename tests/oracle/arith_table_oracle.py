#!/usr/bin/env python3
"""arith-table against PARI/GP: windows of 500 consecutive n from random places up
to 10^9 printed, and the page on the screen, each row compared with gp's omega,
bigomega, moebius, numdiv, eulerphi and sigma."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import Checker, bad_rows, gp, options, run_printing  # noqa: E402

TOP_N = 10**9
LAST_FIRST = TOP_N - 19
TITLE = " " * 29 + "ARITHMETIC FUNCTIONS"
HEADING = "         n    omega(n)   OMEGA(n)    mu(n)     d(n)" + "       phi(n)       sigma(n)"


def main():
    bin_dir, rng = options(20261214)

    starts = [1, 2, LAST_FIRST, TOP_N - 500, TOP_N - 499, 31607**2 - 250, 735134400 - 100]
    for i in range(100):
        kind = i % 5
        if kind == 0:
            starts.append(rng.randint(1, 10**4))
        elif kind == 1:
            starts.append(rng.randint(TOP_N - 10**5, TOP_N))
        elif kind == 2:
            starts.append(int(10 ** rng.uniform(4, 9)))
        else:
            starts.append(rng.randint(1, TOP_N))
    cases = []  # (typed n, first n of the page, printed count)
    for n in starts:
        first = min(n, LAST_FIRST)
        cases.append((n, first, min(500, TOP_N - first)))

    script = ['f(n) = print(n, " ", omega(n), " ", bigomega(n), " ", moebius(n), " ", numdiv(n), " ",'
              ' eulerphi(n), " ", sigma(n));']
    for _, first, count in cases:
        script.append(f"for(n = {first}, {first + max(count, 20) - 1}, f(n))")
    lines = iter(a for a in gp("\n".join(script) + "\n") if a)

    c = Checker()
    for typed, first, count in cases:
        rows = []
        for _ in range(max(count, 20)):
            n, o, b, m, d, ph, s = (int(v) for v in next(lines).split(" "))
            rows.append(f"{n:>10}{o:>8}{b:>11}{m:>12}{d:>9}{ph:>14}{s:>15}")
        code, out, printed = run_printing(bin_dir, "arith-table", keys=f"j{typed}\rp\x1b")
        printed = printed.split("\n")
        want = [TITLE, "", f"for n from {first} to {first + count - 1}", "", HEADING] + rows[:count] + ["", ""]
        c.check(f"arith-table print from {first}", (code, bad_rows(printed, want)), (0, ""))
        page = out.split("\f\n")[-2].split("\n")
        c.check(f"arith-table page from {first}", (code, bad_rows(page[:23], [TITLE, "", HEADING] + rows[:20])),
                (0, ""))
    print(f"{c.runs // 2} windows (up to 500 printed and 20 shown), {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
