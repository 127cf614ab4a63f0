#!/usr/bin/env python3
"""class-number-table against PARI/GP: every line of the table, paged through from
the first page to the last, for all d = 1 - 4i and -4i with -10000 <= d < 0. h(d)
is gp's qfbclassno(d), the class number of primitive forms; H(d) is the sum of
h(d/f^2) over the f with f^2 | d and d/f^2 a discriminant (0 or 1 mod 4), since a
form of content f is f times a primitive form of discriminant d/f^2."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import Checker, gp, options, pages, run, same  # noqa: E402

PGDN = "\x1b[6~"
TABLE_LINES = 2500
TABLE_ROW = re.compile(r"^ *(-\d+) +(\d+) +(\d+) +(-\d+) +(\d+) +(\d+)$")


def check_class_number_table(bin_dir, c):
    out = gp("H(d) = {my(s = 0); for(f = 1, sqrtint(-d), if(d % f^2 == 0 && (d / f^2) % 4 < 2,"
             " s += qfbclassno(d / f^2))); s};\n"
             f"for(i = 1, {TABLE_LINES}, my(d1 = 1 - 4 * i, d0 = -4 * i);"
             " print(d1, \" \", qfbclassno(d1), \" \", H(d1), \" \", d0, \" \", qfbclassno(d0), \" \", H(d0)))\n")
    want = {}
    for line in out:
        if line.strip():
            d1, h1, big1, d0, h0, big0 = map(int, line.split())
            want[d1] = (h1, big1)
            want[d0] = (h0, big0)

    # 124 PgDn from the first line: the first lines 1, 21, ..., 2461 and the last
    # page 2481; one PgDn more draws the last page again.
    code, out = run(bin_dir, "class-number-table", keys=PGDN * 125)
    same(c, "class-number-table exit code", code, 0)
    got = {}
    firsts = []
    for page in pages(out):
        rows = [m for m in map(TABLE_ROW.match, page) if m]
        if not rows:
            continue
        firsts.append((1 - int(rows[0].group(1))) // 4)
        same(c, f"lines on the page from {rows[0].group(1)}", len(rows), 20)
        for m in rows:
            d1, h1, big1, d0, h0, big0 = map(int, m.groups())
            same(c, f"pair of lines {d1} {d0}", d0, d1 - 1)
            got.setdefault(d1, (h1, big1))
            got.setdefault(d0, (h0, big0))
    same(c, "first lines of the pages", firsts, list(range(1, 2462, 20)) + [2481, 2481])
    same(c, "discriminants shown", sorted(got), sorted(want))
    for d in sorted(want):
        same(c, f"h and H of {d}", got.get(d), want[d])


def main():
    bin_dir, _ = options(20261214)
    c = Checker()
    check_class_number_table(bin_dir, c)
    print(f"{c.runs} checks, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
