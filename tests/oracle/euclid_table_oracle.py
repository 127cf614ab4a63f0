#!/usr/bin/env python3
"""euclid-table and euclid-table-alt checked against PARI/GP, by the same checks
on the same pairs: random pairs b, c over the whole range up to 10^18 (and pairs
with large common factors, equal pairs, 1, Fibonacci pairs); the whole run is
printed (P) and every row checked: b*x(i) + c*y(i) = r(i) and
r(i) = r(i-2) - q(i)*r(i-1). euclid-table's quotients are the continued fraction
of b/c (contfrac), its g, x, y those of gcdext; euclid-table-alt's quotients are
the nearest integers with ties to even, computed in gp, its |g| the gcd and its
x congruent to gcdext's modulo c/g."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, Checker, cleared_screens, gp, options, run_printing, same, sizes  # noqa: E402


def inputs(rng):
    """The pairs (b, c)."""
    out = []
    bs, cs = sizes(rng, 70), sizes(rng, 70)
    rng.shuffle(cs)
    out += list(zip(bs, cs))
    for _ in range(20):  # large common factors
        g = rng.randint(2, 10**9)
        out.append((g * rng.randint(1, TOP // g - 1), g * rng.randint(1, TOP // g - 1)))
    out += [(1, 1), (TOP - 1, TOP - 1), (1, TOP - 1), (TOP - 1, 1), (2, TOP - 2), (5, 3), (7, 2), (5, 7), (3, 5)]
    fib = [0, 1]
    while fib[-1] < TOP:
        fib.append(fib[-1] + fib[-2])
    out += [(fib[87], fib[86]), (fib[86], fib[87]), (fib[60], fib[59])]
    for _ in range(15):
        b = rng.randint(1, TOP - 1)
        out.append((b, rng.choice([b // 2 + 1, (b + 1) // 2, 2 * b % TOP or 1, b - 1 or 1])))
    return out


def parse_print(printed):
    """Rows (i, q or None, r, x, y) and the two closing lines of a print-out."""
    lines = printed.split("\n")
    rows = []
    for line in lines[3:]:
        if not line:
            break
        if len(line) != 80:
            raise ValueError(f"a row of {len(line)} columns: {line!r}")
        q = line[2:21].strip()
        rows.append((int(line[:2]), int(q) if q else None, int(line[21:40]), int(line[40:60]), int(line[60:80])))
    tail = [l for l in lines[3 + len(rows):] if l.strip()]
    return rows, [t.strip() for t in tail]


def check_euclid(bin_dir, cases, c):
    script = ["nearest(a, d) = my(f = floor(a / d), t = a / d - f); if(t > 1/2 || (t == 1/2 && f % 2), f + 1, f);",
              "alt(b, c) = my(r0 = b, r1 = c, L = List()); while(r1, my(q = nearest(r0, r1)); listput(L, q); "
              "[r0, r1] = [r1, r0 - q * r1]); Vec(L);"]
    for b, cc in cases:
        script.append(f"print(contfrac({b}/{cc}))")
        script.append(f"print(gcdext({b}, {cc}))")
        script.append(f"print(alt({b}, {cc}))")
    answers = [a for a in gp("\n".join(script) + "\n") if a]
    runs = 0
    for k, (b, cc) in enumerate(cases):
        floor_q = [int(v) for v in answers[3 * k].strip("[]").split(",")]
        u, v, d = [int(t) for t in answers[3 * k + 1].strip("[]").split(",")]
        alt_q = [int(t) for t in answers[3 * k + 2].strip("[]").split(",")]
        for program, want_q in (("euclid-table", floor_q), ("euclid-table-alt", alt_q)):
            runs += 1
            label = f"{program} {b} {cc}"
            code, out, printed = run_printing(bin_dir, program, keys=f"{b}\r{cc}\rp\x1b")
            same(c, f"{label}: exit code", code, 0)
            rows, closing = parse_print(printed)
            n = rows[-1][0]
            by_i = {i: (q, r, x, y) for i, q, r, x, y in rows}
            same(c, f"{label}: rows", [i for i, *_ in rows], list(range(-1, n + 1)))
            same(c, f"{label}: quotients", [by_i[i][0] for i in range(0, n)], want_q)
            for i in range(-1, n + 1):
                q, r, x, y = by_i[i]
                same(c, f"{label}: row {i}: b*x + c*y", b * x + cc * y, r)
                if i >= 1:  # q(i) stands on row i - 1
                    same(c, f"{label}: row {i}: remainder", r, by_i[i - 2][1] - by_i[i - 1][0] * by_i[i - 1][1])
            same(c, f"{label}: last remainder", by_i[n][1], 0)
            g, x, y = by_i[n - 1][1], by_i[n - 1][2], by_i[n - 1][3]
            if program == "euclid-table":
                same(c, f"{label}: g, x, y", (g, x, y), (d, u, v))
            else:
                same(c, f"{label}: |g|", abs(g), d)
                same(c, f"{label}: x against gcdext", (x * (1 if g > 0 else -1) - u) % (cc // d), 0)
            same(c, f"{label}: closing lines", closing, [f"({b}, {cc}) = {g}", f"({x})∙{b} + ({y})∙{cc} = {g}"])
            # When the run fits on one page, the screen shows the same closing lines
            # on rows 22 and 23, the second, when it is longer than the row, broken
            # before its " + " and continued on row 24.
            if n <= 16:
                page = cleared_screens(out)[-1]
                second = page[22].strip()
                if len(closing[1]) > 80:
                    second += " " + page[23].strip()
                same(c, f"{label}: closing lines on the screen", [page[21].strip(), second], closing)
    return runs


def main():
    bin_dir, rng = options(20261212)
    c = Checker()
    runs = check_euclid(bin_dir, inputs(rng), c)
    print(f"{runs} Euclid runs, {c.runs} checks, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
