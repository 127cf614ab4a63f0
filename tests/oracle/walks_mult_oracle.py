#!/usr/bin/env python3
"""The multiplication and powering walkthroughs (product-walk-1, -2, -3,
power-walk-up, power-walk-down) run with random numbers over their whole domain,
each final "≡ r (mod m)" checked against PARI/GP: a few hundred runs of the real
executables in script mode, every pause answered by the end of the input."""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, Checker, gp, options, run, screen_rows, sizes  # noqa: E402

FINAL = re.compile(r"≡ (-?\d+) \(mod (\d+)\)\.?$")


def tail(out, count):
    """The last rows of a transcript, each with its line end."""
    rows = out.split("\n")[:-1]
    return "".join(r + "\n" for r in rows[-count:])


def last_row_residue(out):
    """"r (mod m)" from a last row ending in "≡ r (mod m)" or "≡ r (mod m).", else the row.
    A result line too long for one row ends "≡ r" and goes on with "(mod m)" two
    rows below: the two rows are read as one."""
    rows = [r for r in out.split("\n") if r.strip()]
    found = FINAL.search(rows[-1]) if rows else None
    if not found and len(rows) > 1 and rows[-1].strip().startswith("(mod "):
        found = FINAL.search(rows[-2].rstrip() + " " + rows[-1].strip())
    return f"{found.group(1)} (mod {found.group(2)})" if found else (rows[-1] if rows else "")


def factor(rng, top):
    """A factor with |x| <= top: small, near top, or anywhere."""
    kind = rng.randrange(4)
    if kind == 0:
        return rng.randint(-50, 50)
    if kind == 1:
        return rng.choice([-1, 1]) * (top - rng.randint(0, min(1000, top)))
    return rng.randint(-top, top)


def modulus(rng, top, base):
    """A modulus in 1..top: uniform, log-uniform, near 10^9, 10^12 and 10^18, or
    at an edge (1, the base B and B - 1, the ranges' ends, the top)."""
    kind = rng.randrange(4)
    if kind == 0:
        m = rng.randint(1, top)
    elif kind == 1:
        m = int(10 ** rng.uniform(0, len(str(top))))
    elif kind == 2:
        m = rng.choice(sizes(rng, 5))
    else:
        m = rng.choice([1, 2, base - 1, base, 10**9, 10**9 + 1, 10**12, 10**12 + 1, 4 * 10**17 - 1,
                        4 * 10**17, top - 1, top])
    return max(1, min(m, top))


def products(bin_dir, rng, c):
    """product-walk-1, -2 and -3; the closing line (or, in product-walk-2, the
    last line) must show the residue of a*b in [0, m)."""
    runs = []
    for i in range(240):
        program = ("product-walk-1", "product-walk-2", "product-walk-3")[i % 3]
        d = 9 if program == "product-walk-3" or i % 2 else rng.randint(1, 9)
        word = 10 ** (2 * d)
        top = (word + 1) // 3 if program == "product-walk-1" else word  # round(D/3)
        a, b, m = factor(rng, word), factor(rng, word), modulus(rng, top, 10**d)
        if program == "product-walk-3" and i % 12 == 2:
            # both nearest residues m/2 in the middle range: b = m/2, a = g + 1
            m = 2 * rng.randint(5 * 10**8 + 1, 5 * 10**11)
            g = 10**18 // m
            a, b = g + 1, m // 2
        keys = f" {a}\r{b}\r{m}\r" if program == "product-walk-3" else f" {d}\r{a}\r{b}\r{m}\r"
        runs.append((program, a, b, m, keys))
    answers = gp("\n".join(f"print(lift(Mod({a},{m})*{b}))" for _, a, b, m, _ in runs) + "\n")
    for (program, a, b, m, keys), want in zip(runs, answers):
        code, out = run(bin_dir, program, keys=keys)
        if program == "product-walk-2":
            c.check(f"{program} {keys!r}", (code, last_row_residue(out)), (0, f"{want} (mod {m})"))
        else:
            b_text = f"({b})" if b < 0 else str(b)  # a negative factor after "*" in parentheses
            closing = f"{a}*{b_text} ≡ {want} (mod {m})\n"  # the checker lays it out in rows
            rows = screen_rows(closing).count("\n")
            c.check(f"{program} {keys!r}", (code, tail(out, rows)), (0, closing))


def powers(bin_dir, rng, c):
    """power-walk-up and power-walk-down: the result line a^k ≡ r (mod m), k raised
    above it; power-walk-down refuses moduli from 4*10^17 on at the first product."""
    runs = []
    for i in range(180):
        program = "power-walk-up" if i % 2 == 0 else "power-walk-down"
        a = factor(rng, TOP)
        k = rng.choice([0, 1, 2, rng.randint(0, 1000), rng.randint(0, TOP), TOP - rng.randint(0, 10)])
        m = modulus(rng, TOP, 10**9)
        if program == "power-walk-down" and i % 6 != 5 and m >= 4 * 10**17:
            m = rng.randint(1, 4 * 10**17 - 1)
        runs.append((program, a, k, m))
    answers = gp("\n".join(f"print(if({k}==0, 1, lift(Mod({a},{m})^{k})))" for _, a, k, m in runs) + "\n")
    for (program, a, k, m), want in zip(runs, answers):
        code, out = run(bin_dir, program, a, k, m)
        if program == "power-walk-down" and k > 0 and m >= 4 * 10**17:
            expected = (0, f"The modulus m = {m} is too large\nfor convenient multiplication of residue classes.\n")
            c.check(f"{program} {a} {k} {m}", (code, tail(out, 2)), expected)
            continue
        a_text = f"({a})" if a < 0 else str(a)  # a negative base in parentheses
        head = " " * len(a_text) + f"{k}\n" + a_text + " " * len(str(k)) + f" ≡ {want}"
        if len(a_text) + len(str(k)) + len(f" ≡ {want} (mod {m})") <= 80:
            result = head + f" (mod {m})\n"
        else:  # " (mod m)" two rows below, under the " ≡ "
            result = head + "\n\n" + " " * (len(a_text) + len(str(k))) + f" (mod {m})\n"
        rows = screen_rows(result).count("\n")
        c.check(f"{program} {a} {k} {m}", (code, tail(out, rows)), (0, result))


def main():
    bin_dir, rng = options(20261215)
    c = Checker()
    start = time.monotonic()
    products(bin_dir, rng, c)
    powers(bin_dir, rng, c)
    print(f"{c.runs} runs, {c.failures} mismatches, {time.monotonic() - start:.1f} s")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
