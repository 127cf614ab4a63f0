#!/usr/bin/env python3
"""Writes the cases of lucas-doubling whose transcripts are too long to type:
n = 10^18 with m = 10^18 and with the largest a, b. The lines are written from
the walk's rules, step by step, with the values U(k), V(k) modulo m computed
independently (by powers of the 2x2 matrix of the recurrence, in Python's exact
integers), then cut into 80-column screen rows. Run it again after a change to
the rules; it is not part of the tests.

The layout of a line with a raised exponent that would not fit in 80 columns
(its text wraps, or its exponent passes column 80): the power term moves to a
row of its own after one more empty row; it starts at column C or as far left
as it must for term and exponent to fit, and the exponent stands after the term,
or ends in column 80 when it is too long for that.

A line whose exponent ends exactly in column 80 fits: the cursor moves on to
column 1 of the formula's row, and the step down after the exponent leaves an
empty row before the congruence, unless the formula is on the bottom row (the
cursor cannot go below row 25). Once the screen is full every formula line is
written on the bottom row, except a single doubling's, which follows a pause
and so stands on row 24.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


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

    def at(self, column, text):
        self.line(" " * (column - 1) + text)

    def exponent_row(self, column, exponent):
        """A row that holds only an exponent; one that ends in column 80 is one row."""
        assert column - 1 + len(exponent) <= 80
        self.rows.append(" " * (column - 1) + exponent)

    def transcript(self):
        return "\n".join(r.rstrip(" ") for r in self.rows) + "\n"


def coefficient(c):
    return (" + " if c > 0 else " - ") + (str(abs(c)) if abs(c) > 1 else "")


def formula(s, head, body, power="", exponent="", after_pause=False):
    """A formula line; the row above it is empty. Returns C."""
    column = len(head) + 1
    if not power:
        s.line(head + body)
        return column
    width = len(head) + len(body) + len(power)
    if width + len(exponent) <= 80:
        s.raise_pending(width + 1, exponent)
        s.line(head + body + power)
        if width + len(exponent) == 80:
            assert len(s.rows) > 25, "the screen is not full yet: the rows are not known here"
            if after_pause:
                s.line()
        return column
    s.line(head + body)
    x = max(1, min(column, 81 - len(power) - len(exponent)))
    e = min(x + len(power), 81 - len(exponent))
    s.exponent_row(e, exponent)
    s.at(x, power)
    return column


class WalkScreen(Screen):
    """The row above every formula line is the last row written, kept empty."""

    def raise_pending(self, column, exponent):
        assert self.rows[-1] == ""
        self.rows[-1] = " " * (column - 1) + exponent


def intro(s, letter_prompt, letter, n):
    s.line(f"Choose between {letter_prompt} : {letter}")
    s.line()
    s.line("     For clarity, as the calculation is performed, all indices")
    s.line("are displayed in binary.  The desired index is")
    s.line(f"      n = {n} (decimal)")
    s.line(f"        = {binary(n)} (binary)")
    s.line()


def u_walk(n, a, b, m, letter):
    s = WalkScreen()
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
        body = f" = {T(k)}²" + (coefficient(b) + f"{T(k - 1)}²" if b else "")
        c = formula(s, f"   {T(2 * k - 1)}", body)
        s.at(c, f" ≡ {lucas(2 * k - 1, a, b, m)[0]} (mod {m}),")
        body = " = " + (f"{2 * b}{T(k - 1)}{T(k)}" if b else "") + (coefficient(a) + f"{T(k)}²" if a else "")
        c = formula(s, f"   {T(2 * k)}", body)
        s.at(c, f" ≡ {lucas(2 * k, a, b, m)[0]} (mod {m}).")
        k *= 2

    for bit in binary(o)[1:]:
        double()
        if bit == "1":
            s.line('We now increase the index by 1 ("sidestep"):')
            s.line(f"   {T(k)} ≡ {lucas(k, a, b, m)[0]} (mod {m}),")
            body = " = " + ((" - " if a < 0 else "") + (str(abs(a)) if abs(a) > 1 else "") + T(k) if a else "")
            body += coefficient(b) + T(k - 1) if b else ""
            c = formula(s, f"   {T(k + 1)}", body)
            s.at(c, f" ≡ {lucas(k + 1, a, b, m)[0]} (mod {m}).")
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
    s = WalkScreen()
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
    for bit in binary(o):
        if bit == "1":
            s.line("Next we replace the index k by 2k+1 (double with sidestep):")
            s.line()
            shown = a != 0 and (b != 0 or k == 0)
            c = formula(s, f"   {T(2 * k + 1)}", f" = {T(k)}{T(k + 1)}", power if shown else "", binary(k))
            s.at(c, f" ≡ {V(2 * k + 1)} (mod {m}),")
            s.line()
            c = formula(s, f"   {T(2 * k + 2)}", f" = {T(k + 1)}²", twice, binary(k + 1))
            s.at(c, f" ≡ {V(2 * k + 2)} (mod {m}).")
            k = 2 * k + 1
        else:
            s.line("Next we double the index:")
            s.line()
            c = formula(s, f"   {T(2 * k)}", f" = {T(k)}²", twice, binary(k))
            s.at(c, f" ≡ {V(2 * k)} (mod {m}),")
            s.line()
            c = formula(s, f"   {T(2 * k + 1)}", f" = {T(k)}{T(k + 1)}", power if a != 0 else "", binary(k))
            s.at(c, f" ≡ {V(2 * k + 1)} (mod {m}).")
            k = 2 * k
    if t > 0:
        s.line("It remains to double the index" + (f" {t} times.  Since" if t > 1 else ".  Since"))
        s.line(f"{L}(2k) is expressed in terms of {L}(k), we can")
        s.line(f"dispense with {L}(k+1) and {L}(2k+1).")
        s.line()
        for _ in range(t):
            c = formula(s, f"   {T(2 * k)}", f" = {T(k)}²", twice, binary(k), after_pause=True)
            s.at(c, f" ≡ {V(2 * k)} (mod {m}).")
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
                    "formula lines longer than 80 columns wrap onto the next row."],
          f"{N} {N}", "f", u_walk(N, 1, 1, N, "F"))
    write("top-l", ["n = m = 10^18 in the V-walk: once a formula and its raised exponent pass",
                    "column 80 the power term takes a row of its own, so that no exponent is",
                    "written over the formula's own digits."],
          f"{N} {N}", "l", v_walk(N, 1, 1, N, "L"))
    write("top-extreme-v", ["The longest terms: a = 10^18, b = -10^18, a modulus near 10^18 and a large",
                            "index whose power term and exponent do not fit in one row even alone."],
          f"{N - 1} {N} {-N} {N - 11}", "v", v_walk(N - 1, N, -N, N - 11, "V"))
    write("exponent-to-column-80", ["Two lines whose exponent ends exactly in column 80 stay whole. The line of",
                                    "V(10000000001), on the bottom row, has its congruence on the next row; the",
                                    "last single doubling's line, on row 24 after its pause,",
                                    "   V(100000000000010) = V(10000000000001)² - 2(100000000000000000) with the",
                                    "exponent 10000000000001 in columns 67 to 80 of the row above, is followed by",
                                    "an empty row: the cursor has moved on to the formula's row, and the step down",
                                    "after the exponent takes it one row further."],
          "16386 3 -100000000000000000 1000", "v", v_walk(16386, 3, -10**17, 1000, "V"))
    write("top-extreme-u", ["The U-walk with the largest a and b: long coefficients, values near 10^18."],
          f"{N - 1} {-N} {N} {N - 11}", "u", u_walk(N - 1, -N, N, N - 11, "U"))
