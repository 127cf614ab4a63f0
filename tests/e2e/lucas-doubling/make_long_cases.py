#!/usr/bin/env python3
"""Writes the cases of lucas-doubling whose transcripts are too long to type:
n = 10^18 with m = 10^18 and with the largest a, b. The lines are written from
the walk's rules, step by step, with the values U(k), V(k) modulo m computed
independently (by powers of the 2x2 matrix of the recurrence, in Python's exact
integers), then cut into 80-column screen rows. Run it again after a change to
the rules; it is not part of the tests.

A formula longer than 80 columns breaks between terms: before " = ", " ≡ ",
" + ", " - " or between factors side by side (before "U(" after a coefficient or
another factor; a power term such as " - 3(-5)" with its exponent stays whole), at the last break point that keeps the row within 80 columns.
A continuation row starts under the formula's "=" when the rest of the formula
fits there, otherwise after 4 blanks; a piece wider than that (a power term
with a long exponent) starts in column 1, its exponent ending in column 80 when
it does not fit after the term. A continuation row that holds an exponent has
an empty row above it for the exponent. A formula whose last row ends in column
80 (text or exponent) leaves no empty row after it: the cursor has gone on to
the next row already. The congruence under a formula starts at the column of
its " = " and is laid out the same way.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "oracle"))
from ntoracle import Formula  # noqa: E402  (the rule's layout of long formulas)


def mat_mul(x, y, m):
    return [[(x[0][0] * y[0][0] + x[0][1] * y[1][0]) % m, (x[0][0] * y[0][1] + x[0][1] * y[1][1]) % m],
            [(x[1][0] * y[0][0] + x[1][1] * y[1][0]) % m, (x[1][0] * y[0][1] + x[1][1] * y[1][1]) % m]]


def mat_pow(x, k, m):
    r = [[1 % m, 0], [0, 1 % m]]
    while k:
        if k & 1:
            r = mat_mul(r, x, m)
        x = mat_mul(x, x, m)
        k >>= 1
    return r


def lucas(k, a, b, m):
    """(U(k) mod m, V(k) mod m): (X(k+1), X(k)) = M^k (X(1), X(0)) with M = [[a, b], [1, 0]]."""
    p = mat_pow([[a % m, b % m], [1, 0]], k, m)
    u = p[1][0] % m                          # U(1) = 1, U(0) = 0
    v = (p[1][0] * a + p[1][1] * 2) % m      # V(1) = a, V(0) = 2
    return u, v


def binary(j):
    return bin(j)[2:]


class Screen:
    """Logical lines in, 80-column rows out (a line of exactly 80 columns leaves
    an empty row after it, since the cursor has already moved on)."""

    def __init__(self):
        self.rows = []

    def line(self, text=""):
        chunks = [text[i:i + 80] for i in range(0, len(text), 80)] or [""]
        if text and len(text) % 80 == 0:
            chunks.append("")
        self.rows += chunks

    def transcript(self):
        return "\n".join(r.rstrip(" ") for r in self.rows) + "\n"


def coefficient(c):
    return (" + " if c > 0 else " - ") + (str(abs(c)) if abs(c) > 1 else "")


def term(sign_and_coefficient, factor):
    """A term's pieces: the row may break before its sign (not before the first
    term after " = ", which has none) and, after a coefficient, before the factor."""
    brk = sign_and_coefficient.startswith(" ")
    if sign_and_coefficient.strip(" +-"):
        return [(sign_and_coefficient, "", brk), (factor, "", True)]
    return [(sign_and_coefficient + factor, "", brk)]


def formula(s, pieces, start=1):
    """A formula line laid out by the rule (ntoracle.Formula); the row above it is
    the last row written, empty where an exponent of its first row goes. pieces:
    (text, exponent, break before). Returns the column of its " = "."""
    f = Formula()
    f.pieces = [list(p) for p in pieces]
    rows, column = f.lay_out(start)
    for index, (raised, placed) in enumerate(rows):
        if index > 0 and raised:
            s.rows.append("")
        line = [" "] * 80
        for col, text, ecol, exponent in placed:
            line[col - 1:col - 1 + len(text)] = text
            if exponent:
                above = list(s.rows[-1].ljust(80))
                above[ecol - 1:ecol - 1 + len(exponent)] = exponent
                s.rows[-1] = "".join(above).rstrip(" ")
        s.rows.append("".join(line).rstrip(" "))
    return column


def congruence(s, column, value, m, end):
    formula(s, [(f" ≡ {value}", "", False), (f" (mod {m}){end}", "", True)], column)


def intro(s, letter_prompt, letter, n):
    s.line(f"Choose between {letter_prompt} : {letter}")
    s.line()
    s.line("     For clarity, as the calculation is performed, all indices")
    s.line("are displayed in binary.  The desired index is")
    s.line(f"      n = {n} (decimal)")
    s.line(f"        = {binary(n)} (binary)")
    s.line()


def u_walk(n, a, b, m, letter):
    s = Screen()
    intro(s, "F(n) and L(n)" if letter == "F" else "U(n) and V(n)", letter, n)
    L = letter
    T = lambda j: f"{L}({binary(j)})"
    s.line("We begin with")
    s.line(f"   {L}(0) = 0,")
    s.line(f"   {L}(1) = 1.")
    t = (n & -n).bit_length() - 1
    o = n >> t
    k = 1

    def double():
        nonlocal k
        s.line("We now double the index:")
        pieces = [(f"   {T(2 * k - 1)}", "", False), (f" = {T(k)}²", "", True)]
        if b:
            pieces += term(coefficient(b), f"{T(k - 1)}²")
        congruence(s, formula(s, pieces), lucas(2 * k - 1, a, b, m)[0], m, ",")
        pieces = [(f"   {T(2 * k)}", "", False), (" = " + (str(2 * b) if b else ""), "", True)]
        if b:
            pieces += [(T(k - 1), "", True), (T(k), "", True)]
        if a:
            pieces += term(coefficient(a), f"{T(k)}²")
        congruence(s, formula(s, pieces), lucas(2 * k, a, b, m)[0], m, ".")
        k *= 2

    for bit in binary(o)[1:]:
        double()
        if bit == "1":
            s.line('We now increase the index by 1 ("sidestep"):')
            formula(s, [(f"   {T(k)}", "", False), (f" ≡ {lucas(k, a, b, m)[0]}", "", True),
                        (f" (mod {m}),", "", True)])
            pieces = [(f"   {T(k + 1)}", "", False), (" = ", "", True)]
            if a:
                pieces += term((" - " if a < 0 else "") + (str(abs(a)) if abs(a) > 1 else ""), T(k))
            if b:
                pieces += term(coefficient(b), T(k - 1))
            congruence(s, formula(s, pieces), lucas(k + 1, a, b, m)[0], m, ".")
            k += 1
    for _ in range(t):
        double()
    assert k == n
    s.line()
    s.line("That is, in decimal notation,")
    if L == "F":
        s.line(f"   {L}({n}) ≡ {lucas(n, a, b, m)[0]} (mod {m}).")
    else:
        s.line(f"   {L}({n}) ≡ {lucas(n, a, b, m)[0]} (mod {m})")
        s.line(f"when a = {a} and b = {b}.")
    return s.transcript()


def v_walk(n, a, b, m, letter):
    s = Screen()
    intro(s, "F(n) and L(n)" if letter == "L" else "U(n) and V(n)", letter, n)
    L = letter
    T = lambda j: f"{L}({binary(j)})"
    V = lambda j: lucas(j, a, b, m)[1]
    power = (" - " if a > 0 else " + ") + (str(abs(a)) if abs(a) > 1 else "") + f"({-b})"
    twice = f" - 2({-b})"
    s.line("We begin with")
    s.line(f"   {L}(0) = 2,")
    s.line(f"   {L}(1) = {a}.")
    t = (n & -n).bit_length() - 1
    o = n >> t
    k = 0

    def even(j, end):
        pieces = [(f"   {T(2 * j)}", "", False), (f" = {T(j)}²", "", True), (twice, binary(j), True)]
        congruence(s, formula(s, pieces), V(2 * j), m, end)

    def odd(j, shown, end):
        pieces = [(f"   {T(2 * j + 1)}", "", False), (f" = {T(j)}", "", True), (T(j + 1), "", True)]
        if shown:
            pieces.append((power, binary(j), True))
        congruence(s, formula(s, pieces), V(2 * j + 1), m, end)

    for bit in binary(o):
        if bit == "1":
            s.line("Next we replace the index k by 2k+1 (double with sidestep):")
            s.line()
            odd(k, a != 0 and (b != 0 or k == 0), ",")
            s.line()
            even(k + 1, ".")
            k = 2 * k + 1
        else:
            s.line("Next we double the index:")
            s.line()
            even(k, ",")
            s.line()
            odd(k, a != 0, ".")
            k = 2 * k
    if t > 0:
        s.line("It remains to double the index" + (f" {t} times.  Since" if t > 1 else ".  Since"))
        s.line(f"{L}(2k) is expressed in terms of {L}(k), we can")
        s.line(f"dispense with {L}(k+1) and {L}(2k+1).")
        s.line()
        for _ in range(t):
            even(k, ".")
            s.line()
            k *= 2
    else:
        s.line()
    assert k == n
    s.line("That is, in decimal notation,")
    if L == "L":
        s.line(f"   {L}({n}) ≡ {V(n)} (mod {m}).")
    else:
        s.line(f"   {L}({n}) ≡ {V(n)} (mod {m})")
        s.line(f"with a = {a} and b = {b}.")
    return s.transcript()


def write(name, comment, args, key, text):
    presses = text.count("\n")  # more than enough keys for every pause
    with open(os.path.join(HERE, name + ".case"), "w", encoding="utf-8") as f:
        f.write("".join("# " + c + "\n" for c in comment))
        f.write(f"# Written by make_long_cases.py.\nargs: {args}\n")
        f.write(f'keys: "{key}" "{"x" * presses}"\n--- stdout\n' if False else f'keys: "{key}{"x" * presses}"\n--- stdout\n')
        f.write(text)


if __name__ == "__main__":
    N = 10**18
    write("top-f", ["n = m = 10^18: every index is its exact binary numeral (up to 60 digits);",
                    "formula lines longer than 80 columns break between terms or factors."],
          f"{N} {N}", "f", u_walk(N, 1, 1, N, "F"))
    write("top-l", ["n = m = 10^18 in the V-walk: once a formula and its raised exponent pass",
                    "column 80 the formula breaks between its terms, a continuation row that",
                    "holds an exponent having an empty row above it, so that no exponent is",
                    "written over the formula's own digits."],
          f"{N} {N}", "l", v_walk(N, 1, 1, N, "L"))
    write("top-extreme-v", ["The longest terms: a = 10^18, b = -10^18, a modulus near 10^18 and a large",
                            "index whose power term and exponent do not fit in one row even alone."],
          f"{N - 1} {N} {-N} {N - 11}", "v", v_walk(N - 1, N, -N, N - 11, "V"))
    write("exponent-to-column-80", ["Two lines whose exponent ends exactly in column 80 stay whole, and their",
                                    "congruences follow on the next row, as under every other formula: writing",
                                    "column 80 has moved the cursor on to it. So the last single doubling's",
                                    "   V(100000000000010) = V(10000000000001)² - 2(100000000000000000) with the",
                                    "exponent 10000000000001 in columns 67 to 80 of the row above. The next two",
                                    "formulas would pass column 80: the power term goes on a row of its own under",
                                    "the \"=\", after an empty row for its exponent."],
          "16386 3 -100000000000000000 1000", "v", v_walk(16386, 3, -10**17, 1000, "V"))
    write("top-extreme-u", ["The U-walk with the largest a and b: long coefficients, values near 10^18."],
          f"{N - 1} {-N} {N} {N - 11}", "u", u_walk(N - 1, -N, N, N - 11, "U"))
