#!/usr/bin/env python3
"""order-walk run with random arguments up to 10^18 and checked against PARI/GP:
the order against znorder, and the explanation too: every multiple of the order
and every power of a prime kept that order-walk states."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, Checker, Formula, gp, joined, logical_lines, options, run, same, sizes  # noqa: E402


def valuation(n, p):
    e = 0
    while n % p == 0:
        n //= p
        e += 1
    return e


def inputs(rng):
    """(a, m, the arguments given, the order or "undefined", phi(m)): gp finds the
    order, since a multiple of it may be given as c."""
    # Moduli of every size. A c given on the command line is a multiple of the
    # order (times a small factor), phi(m), or a random number (then replaced by
    # phi(m) after the factoring of m, kept to m <= 10^13 there).
    cases = []
    for i, m in enumerate(sizes(rng, 150) + [1, 1, 1, 2, 999999999999999989]):
        a = rng.choice([rng.randint(-TOP, TOP), rng.randint(-50, 50), rng.randint(0, m)])
        kind = i % 4
        if kind == 3 and m > 10**13:
            kind = 0
        cases.append((a, m, kind))
    script = []
    for a, m, kind in cases:
        script.append(f"my(a={a}, m={m}); if(gcd(a, m) > 1, print(\"undefined 0 0\"),"
                      f" my(t = znorder(Mod(a, m))); print(t, \" \", eulerphi(m), \" \", t * {rng.randint(1, 500)}))")
    answers = gp("\n".join(script) + "\n")
    out = []
    for (a, m, kind), want in zip(cases, answers):
        order, phi, multiple = want.split(" ")
        args = [a, m]
        if order != "undefined":
            order, phi, multiple = int(order), int(phi), int(multiple)
            if kind == 0 and multiple <= TOP:
                args.append(multiple)
            elif kind == 1:
                args.append(phi)
            elif kind == 3:
                args.append(rng.randint(1, TOP))
        out.append((a, m, args, order, phi))
    return out


def check_order_walk(bin_dir, cases, c):
    for a, m, args, order, phi in cases:
        code, out = run(bin_dir, "order-walk", *args)
        label = "order-walk " + " ".join(map(str, args))
        lines = logical_lines(out)
        if order == "undefined":
            c.check(label, (code, lines[0]), (0, f"The order of {a} (mod {m}) is undefined"))
            continue
        # The last line in the screen's rows: too long for one, it breaks (Formula).
        last = Formula().words(f"The order of {a}").add(f" (mod {m})").words(f" is {order}.").text()
        tail = "".join(row + "\n" for row in out.split("\n")[:-1][-last.count("\n"):])
        c.check(label, (code, tail), (0, last), laid_out=True)
        if len(args) == 3:
            # A given c is declared no multiple of the order exactly when it is none.
            same(c, label + " given c", "provided is not a multiple of" in out, args[2] % order != 0)
        for line in lines:
            if line.startswith("φ("):
                same(c, label + " phi", line, f"φ({m}) = {phi}.")
        # Every d stated as a multiple of the order is one; every power of p
        # said to stay is that of the order.
        for line in lines:
            found = re.fullmatch(r"     (\d+) is a multiple of order\(-?\d+\)\.", line)
            if found:
                same(c, label + " multiple", int(found.group(1)) % order, 0)
        # The sentence on a power kept may break between words: the rows joined,
        # the blanks dropped.
        for found in re.finditer(r"itfollowsthatthepowerof(\d+)dividing\d+\(namely(\d+)\)", joined(out)):
            p = int(found.group(1))
            same(c, label + f" power of {p}", int(found.group(2)), valuation(order, p))


def main():
    bin_dir, rng = options(20261213)
    c = Checker()
    cases = inputs(rng)
    check_order_walk(bin_dir, cases, c)
    print(f"{len(cases)} runs, {c.runs} checks, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
