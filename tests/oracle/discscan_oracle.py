#!/usr/bin/env python3
"""discscan against PARI/GP: the counts on the first page for a few hundred random
discriminants of both signs up to 10^9 in size; for d < 0 h(d) and H(d) (h from
quadclassunit, which takes any size, H the sum of h(d/f^2) over the f with f^2 | d
and d/f^2 a discriminant), for d > 0 the number of reduced forms and of primitive
ones counted by gp in another way than the program's: for each b, the divisors a
of (d - b^2)/4 with b <= a <= |c|. Then every page of two long lists, paged from
the first form to the last: h(-999967799) = 67393 forms and the 49864 forms of
10^9, each page compared with the forms gp finds that way, drawn as the program
should."""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import Checker, gp, options, pages, run, same  # noqa: E402

PGUP = "\x1b[5~"
PGDN = "\x1b[6~"

# h and H of a discriminant d < 0 from gp's class numbers of orders.
GP_CLASS_NUMBERS = ("h(d) = quadclassunit(d).no;\n"
                    "H(d) = {my(s = 0); fordiv(core(d, 1)[2], f, if((d / f^2) % 4 < 2, s += h(d / f^2))); s};\n")


def is_discriminant(d):
    return d != 0 and d % 4 in (0, 1) and not (d > 0 and math.isqrt(d) ** 2 == d)


def random_discriminants(rng, count):
    out = []
    while len(out) < count:
        kind = len(out) % 4
        if kind == 0:
            size = rng.randint(3, 10**4)
        elif kind == 1:
            size = rng.randint(10**9 - 10**6, 10**9)
        else:
            size = int(10 ** rng.uniform(1, 9))
        d = size * rng.choice((-1, 1))
        if is_discriminant(d):
            out.append(d)
    return out


def inputs(rng):
    return random_discriminants(rng, 300)


# The forms (a, b, c) with 0 <= b <= a <= |c| and b^2 - 4ac = d, c of the sign
# opposite to d's: for each b of d's parity, a runs over the divisors of
# |b^2 - d|/4 up to its square root. b <= a <= |c| bounds b^2 by |d|/3 (d < 0) or
# d/5 (d > 0).
GP_FORMS = ("forms(d) = {my(m); forstep(b = d % 2, sqrtint(abs(d) \\ if(d < 0, 3, 5)), 2, m = abs(b^2 - d) / 4;"
            " fordiv(m, a, if(m / a < a, break); if(a >= b && a > 0, print(a, \" \", b, \" \", -sign(d) * m / a))))};\n"
            "counts(d) = {my(n = 0, h = 0, m, c, w); forstep(b = d % 2, sqrtint(abs(d) \\ if(d < 0, 3, 5)), 2,"
            " m = abs(b^2 - d) / 4; fordiv(m, a, c = m / a; if(c < a, break); if(a >= b && a > 0,"
            " w = if(b > 0 && b < a && a < c, 2, 1); n += w; if(gcd([a, b, c]) == 1, h += w))));"
            " if(d > 0, [2 * n, 2 * h], [n, h])};\n")


def listed_forms(d):
    """The forms in the order the list should have: a, then b; (a, -b, c) after
    (a, b, c) when it is reduced too; for d > 0 each form followed by (-a, b, -c)."""
    out = gp(GP_FORMS + f"forms({d})\n")
    forms = []
    for a, b, c in sorted(tuple(map(int, line.split())) for line in out if line.strip()):
        g = math.gcd(a, b, c)
        mirrored = 0 < b < a < abs(c)
        if d < 0:
            forms.append((a, b, c, g))
            if mirrored:
                forms.append((a, -b, c, g))
        else:
            forms += [(a, b, c, g), (-a, b, -c, g)]
            if mirrored:
                forms += [(a, -b, c, g), (-a, -b, -c, g)]
    return forms


COUNTS_NEGATIVE = re.compile(r"^ *h\((-\d+)\) = (\d+) {10}H\((-\d+)\) = (\d+)$")
COUNTS_POSITIVE = re.compile(r"^ *There are (\d+) reduced forms,"
                             r" (?:(both|all) of them primitive\.|of which (\d+) are primitive\.)$")


def shown_counts(d, screen):
    """(N, h) from row 2 of a page of discscan."""
    if d < 0:
        m = COUNTS_NEGATIVE.match(screen[1])
        return (int(m.group(4)), int(m.group(2))) if m and int(m.group(1)) == d else screen[1]
    m = COUNTS_POSITIVE.match(screen[1])
    if not m:
        return screen[1]
    n = int(m.group(1))
    return n, n if m.group(2) else int(m.group(3))


def check_discscan_counts(bin_dir, ds, c):
    out = gp(GP_CLASS_NUMBERS + GP_FORMS + "\n".join(
        f"print(H({d}), \" \", h({d}))" if d < 0 else f"v = counts({d}); print(v[1], \" \", v[2])" for d in ds) + "\n")
    answers = [tuple(map(int, line.split())) for line in out if line.strip()]
    for d, want in zip(ds, answers):
        code, transcript = run(bin_dir, "discscan", keys=f"{d}\r")
        screens = pages(transcript)
        got = shown_counts(d, screens[1]) if code == 0 and len(screens) > 1 else (code, transcript[-300:])
        same(c, f"discscan {d}: N and h", got, want)


def w(x, n):
    return str(x).rjust(n)


def expected_page(d, forms, h, first):
    """A page as discscan draws it, from the layout of its table, rows without
    trailing blanks down to the last non-blank row; h is the number of primitive
    forms."""
    n = len(forms)
    rows = [" " * ((15 - len(str(d))) // 2 + (3 if d > 0 else 0)) + "REDUCED "
            + ("POSITIVE DEFINITE " if d < 0 else "INDEFINITE ") + f"BINARY QUADRATIC FORMS OF DISCRIMINANT {d}"]
    if d < 0:
        width = 2 * len(str(d)) + len(str(h)) + len(str(n))
        rows += [" " * ((56 - width) // 2) + f"h({d}) = {h}" + " " * 10 + f"H({d}) = {n}", ""]
    else:
        s = f"There are {n} reduced forms," + (
            (" both" if n == 2 else " all") + " of them primitive." if h == n else f" of which {h} are primitive.")
        rows += [" " * ((78 - len(s)) // 2) + s, " " * 12 + "These reduced forms are not necessarily inequivalent."]
    rows.append("    a         b          c   content" + ("        a         b          c   content" if n > 1 else ""))
    for left in range(first, min(first + 40, n + 1), 2):
        a, b, c, g = forms[left - 1]
        row = w(a, 5) + w(b, 10) + w(c, 11) + w(g, 7)
        if left + 1 <= n:
            a, b, c, g = forms[left]
            row += w(a, 12) + w(b, 10) + w(c, 11) + w(g, 7)
        rows.append(row)
    rows += [""] * (24 - len(rows))
    rows.append(("       PgUp" if first > 1 else " " * 11) + ("            PgDn" if first + 39 < n else " " * 16)
                + "            d            Print            Esc")
    return [r.rstrip(" ") for r in rows]


def check_discscan_deep_paging(bin_dir, c, d):
    """PgDn from the first form to the last page, a few more PgDn that do
    nothing, and one PgUp: every page as it should be."""
    forms = listed_forms(d)
    n = len(forms)
    h = sum(1 for f in forms if f[3] == 1)
    firsts = [1]
    while firsts[-1] + 39 < n:
        firsts.append(min(firsts[-1] + 40, n - 39))
    presses = len(firsts) - 1
    firsts.append(max(firsts[-1] - 40, 1))
    code, transcript = run(bin_dir, "discscan", keys=f"{d}\r" + PGDN * (presses + 5) + PGUP)
    same(c, f"discscan {d} paging: exit code", code, 0)
    screens = pages(transcript)[1:]
    same(c, f"discscan {d} paging: pages drawn", len(screens), len(firsts))
    for first, screen in zip(firsts, screens):
        same(c, f"discscan {d} page from form {first} of {n}", screen, expected_page(d, forms, h, first))
    same(c, f"discscan {d}: last page offers PgUp, not PgDn", screens[len(firsts) - 2][-1],
            " " * 7 + "PgUp" + " " * 28 + "d            Print            Esc")


def main():
    bin_dir, rng = options(20261214)
    c = Checker()
    check_discscan_counts(bin_dir, inputs(rng), c)
    for d in (-999967799, 1000000000):
        check_discscan_deep_paging(bin_dir, c, d)
    print(f"{c.runs} checks, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
