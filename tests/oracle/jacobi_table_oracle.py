#!/usr/bin/env python3
"""jacobi-table against PARI/GP: for odd Q over the whole range and anchors from
-10^18 to 10^18, the 500 printed rows (5000 symbols) and the 20 rows of the page
on the screen, each symbol compared with kronecker(P, Q)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, Checker, bad_rows, gp, options, run_printing, sizes  # noqa: E402

HIGHEST_ANCHOR = 999999999999999800


def rows_of(anchor, count):
    """(label, [P ...]) for the rows of a page or print-out from the anchor."""
    r = -((-anchor) // 10) if anchor < 0 else anchor // 10  # truncated toward zero
    negative = anchor < 0
    out = []
    for _ in range(count):
        if r != 0:
            label = f"{r:>18}   "
        elif negative:
            label = " " * 17 + "-   "
        else:
            label = " " * 21
        out.append((label, [10 * r - k if negative else 10 * r + k for k in range(10)]))
        if r == 0 and negative:
            negative = False
        else:
            r += 1
    return out


def expected_lines(rows, symbols):
    return [label + "".join(f"{symbols[p]:>5}" for p in ps) for label, ps in rows]


def main():
    bin_dir, rng = options(20261213)

    qs = [1, 3, 15, TOP - 1] + [min(q | 1, TOP - 1) for q in sizes(rng, 50)]
    cases = []  # (Q, typed jump P, extra keys, anchor)
    for i, q in enumerate(qs):
        kind = i % 4
        if kind == 0:
            p = rng.randint(-TOP + 1, TOP - 1)
        elif kind == 1:
            p = rng.randint(-3000, 3000)
        elif kind == 2:
            p = rng.choice([rng.randint(TOP - 5000, TOP - 1), rng.randint(-TOP + 1, -TOP + 5000)])
        else:
            p = rng.randint(-10**9, 10**9)
        cases.append((q, p, "", min(p, HIGHEST_ANCHOR)))
    # PgUp below -(10^18 - 1) stops at -10^18; PgDn across zero moves 199.
    cases.append((TOP - 1, -TOP + 1, "\x1b[5~", -TOP))
    cases.append((999999999999999989, -5, "\x1b[6~", 194))

    script = []
    for q, _, _, anchor in cases:
        ps = [p for _, row in rows_of(anchor, 500) for p in row]
        script.append(f"print(vector({max(ps) - min(ps) + 1}, i, kronecker({min(ps)} + i - 1, {q})))")
    answers = [a for a in gp("\n".join(script) + "\n") if a]

    c = Checker()
    for (q, p, extra, anchor), answer in zip(cases, answers):
        values = [int(v) for v in answer.strip("[]").split(",")]
        rows = rows_of(anchor, 500)
        low = min(p for _, row in rows for p in row)
        symbols = {low + i: v for i, v in enumerate(values)}
        code, out, printed = run_printing(bin_dir, "jacobi-table", keys=f"{q}\rj{p}\r{extra}p\x1b")
        printed = printed.split("\n")
        title = " " * ((62 - len(str(q))) // 2) + f"JACOBI SYMBOL (P/{q})"
        before = (36 - len(str(abs(anchor)))) // 2
        heading = (" " * before + "P" + " " * (19 - before) + "     0    1    2    3    4    5"
                   + "    6    7    8    9")
        want = [title, "", heading, ""] + expected_lines(rows, symbols) + ["", ""]
        c.check(f"jacobi-table Q={q} P={p} print-out", (code, bad_rows(printed, want)), (0, ""))
        # The last page on the screen, drawn again after printing.
        page = out.split("\f\n")[-2].split("\n")
        c.check(f"jacobi-table Q={q} P={p} page", (code, bad_rows(page[:24], want[:24])), (0, ""))
    print(f"{c.runs // 2} runs of 5200 symbols (500 rows printed, 20 shown), {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
