#!/usr/bin/env python3
"""The integer-matrix programs run on random systems and matrices and checked
against PARI/GP: diophantine-system's outcome (no real solution, no integral
solution, the unique solution, or a particular solution plus free columns that
span the whole integral kernel), and det(A) (mod m) of det-walk and det-menu
against matdet."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import Checker, gp, options, run  # noqa: E402


def gp_matrix(rows, cols):
    if not rows:
        return f"matrix(0, {cols})"
    return "Mat([" + ";".join(",".join(str(x) for x in r) for r in rows) + "])"  # one row: not a vector


def gp_column(values):
    return "[" + ",".join(str(x) for x in values) + "]~"


def logical_lines(text):
    """Transcript rows with the continuation rows of a long answer line (four
    blanks, then its next terms) joined to the line again."""
    out = []
    for row in text.split("\n"):
        if out and row.startswith("     + "):
            out[-1] += row[4:]
        else:
            out.append(row)
    return out


def random_system(rng):
    kind = rng.randrange(7)
    if kind == 5:  # the largest size, small entries
        m, n, top = 10, 10, 3
    elif kind == 6:  # few equations in many unknowns: long answer lines
        m, n = rng.randint(1, 3), rng.randint(8, 10)
        top = rng.choice([30, 200, 10**4])
    else:
        m, n = rng.randint(1, 6), rng.randint(1, 6)
        top = rng.choice([1, 3, 9, 30, 200])
    a = [[rng.randint(-top, top) for _ in range(n)] for _ in range(m)]
    if m > 1 and rng.random() < 0.3:  # a dependent row: rank below m
        i, j = rng.sample(range(m), 2)
        c = rng.randint(-3, 3)
        a[i] = [x + c * y for x, y in zip(a[i], a[j])]
    if rng.random() < 0.2:  # a zero column
        j = rng.randrange(n)
        for r in a:
            r[j] = 0
    a = [[max(-999999999, min(999999999, x)) for x in r] for r in a]
    if rng.random() < 0.6:  # solvable by construction
        x = [rng.randint(-20, 20) for _ in range(n)]
        b = [sum(p * q for p, q in zip(r, x)) for r in a]
    else:
        b = [rng.randint(-50, 50) for _ in range(m)]
    b = [max(-999999999, min(999999999, v)) for v in b]
    return m, n, a, b


def parse_solution(out, n):
    """(x0, free columns) from the answer lines; None when they do not parse."""
    lines = logical_lines(out)
    try:
        start = next(i for i, l in enumerate(lines) if "integral solution" in l)
    except StopIteration:
        return None
    x0, free = [None] * n, []
    for l in lines[start + 1:]:
        mt = re.fullmatch(r"x(\d+) = (-?\d+)((?: \+ -?\d+k(?:\(\d+\))?)*)", l)
        if not mt:
            continue
        i = int(mt.group(1)) - 1
        x0[i] = int(mt.group(2))
        terms = re.findall(r" \+ (-?\d+)k(?:\((\d+)\))?", mt.group(3))
        while len(free) < len(terms):
            free.append([None] * n)
        for t, (coef, _) in enumerate(terms):
            free[t][i] = int(coef)
    if any(v is None for v in x0) or any(v is None for col in free for v in col):
        return None
    return x0, free


def check_diophantine(bin_dir, rng, c, count):
    cases, facts = [], []
    for _ in range(count):
        m, n, a, b = random_system(rng)
        keys = f"{m}\r{n}\r" + "".join("".join(f"{x}\r" for x in r) + f"{v}\r" for r, v in zip(a, b)) + "n"
        code, out = run(bin_dir, "diophantine-system", keys=keys)
        cases.append((m, n, a, b, code, out))
        A, B = gp_matrix(a, n), gp_column(b)
        facts.append(f"A = {A}; B = {B}; print(matrank(A), \" \", matrank(matconcat([A, B])), \" \","
                     # matsolvemod finds no solution of 0x = 0: that case is decided apart
                     f" if(A == 0, B == 0, type(matsolvemod(A, vector({m}, i, 0)~, B, 1)) != \"t_INT\"))")
    answers = gp("\n".join(facts) + "\n")
    kernels = []
    guards = 0
    kinds = {"no real solution": 0, "no integral solution": 0, "exactly one": 0, "infinitely many": 0}
    for (m, n, a, b, code, out), fact in zip(cases, answers):
        label = f"diophantine-system m={m} n={n} a={a} b={b}"
        rank, rank_b, solvable = (int(v) for v in fact.split())
        solvable = solvable == 1
        if "Entry larger than 1E18 encountered -- calculation aborted." in out:
            guards += 1  # an entry grew past the guard: nothing to compare
            c.check(label + " guard", (code, "guard"), (0, "guard"))
            continue
        for kind in ("exactly one", "infinitely many"):
            kinds[kind] += f"has {kind} integral solution" in out
        if "no solution in real variables" in out:
            kinds["no real solution"] += 1
            c.check(label, (code, "no real solution"), (0, "no real solution" if rank_b > rank else "a real solution"))
            continue
        if "no solution as a congruence" in out:
            kinds["no integral solution"] += 1
            c.check(label, (code, "no integral solution"),
                    (0, "no integral solution" if rank_b == rank and not solvable else "solvable"))
            continue
        parsed = parse_solution(out, n)
        if parsed is None or code != 0:
            c.check(label, (code, "unparsed: " + out[-400:]), (0, "parsed"))
            continue
        x0, free = parsed
        # A x0 = b exactly; A k = 0 for every free column; their number is n - rank.
        ok = all(sum(p * q for p, q in zip(r, x0)) == v for r, v in zip(a, b))
        ok &= all(sum(p * q for p, q in zip(r, col)) == 0 for r in a for col in free)
        c.check(label + " solution", (code, f"solves {ok}, {len(free)} free, solvable {solvable}"),
                (0, f"solves True, {n - rank} free, solvable True"))
        if free:
            kernels.append((label, n, a, free))
    # The free columns span the whole integral kernel: the same lattice as matkerint.
    script = [f"K = {gp_matrix([list(r) for r in zip(*free)], len(free))}; A = {gp_matrix(a, n)};"
              f" print(matrank(K) == {len(free)} && mathnf(K) == mathnf(matkerint(A)))"
              for label, n, a, free in kernels]
    if script:
        for (label, *_), same in zip(kernels, gp("\n".join(script) + "\n")):
            c.check(label + " kernel", (0, same), (0, "1"))
    print(f"diophantine-system: {count} systems: " + ", ".join(f"{v} {k}" for k, v in kinds.items())
          + f", {guards} stopped by the guard")
    if guards > count // 4:  # the guard is the rare way out, not the usual one
        c.check("diophantine-system guard share", (0, f"{guards} guards"), (0, f"at most {count // 4}"))


def random_matrix(rng):
    n = rng.choice([1, 2, 2, 3, 3, 4, 5, 6, 9, 9])
    kind = rng.randrange(4)
    if kind == 0:
        m, top = rng.choice([1, 2, 4, 6, 12, 97, 360]), 50
    elif kind == 1:
        m, top = rng.randint(1, 999999999), 999999999
    elif kind == 2:
        m, top = rng.choice([999999999, 999999937, 536870912]), 999999999
    else:
        m, top = rng.randint(2, 1000), rng.choice([5, 10**6])
    a = [[rng.randint(-top, top) for _ in range(n)] for _ in range(n)]
    if n > 1 and rng.random() < 0.2:  # singular
        a[-1] = list(a[0])
    if n > 1 and rng.random() < 0.15:  # column k is 0 (mod m) from the diagonal down
        k = rng.randrange(n - 1)
        q = min(3, 999999999 // m)
        for i in range(k, n):
            a[i][k] = m * rng.randint(-q, q)
    return n, m, a


def check_determinants(bin_dir, rng, c, count):
    cases = [random_matrix(rng) for _ in range(count)]
    want = gp("\n".join(f"print(lift(Mod(matdet({gp_matrix(a, n)}), {m})))" for n, m, a in cases) + "\n")
    for (n, m, a), d in zip(cases, want):
        entries = "".join(f"{x}\r" for r in a for x in r)
        code, out = run(bin_dir, "det-walk", keys=f"{m}\r{n}\r{entries}")
        got = re.findall(r"^det\(A\) ≡ (\d+) \(mod (\d+)\)\.$", out, re.M)
        c.check(f"det-walk n={n} m={m} a={a}", (code, repr(got)), (0, repr([(d, str(m))])))
        code, out = run(bin_dir, "det-menu", keys=f"a{n}\rb{entries}c{m}\rd\r")
        got = re.findall(r"^ *det\(A\) ≡ (\d+) \(mod (\d+)\)$", out, re.M)
        c.check(f"det-menu n={n} m={m} a={a}", (code, repr(got)), (0, repr([(d, str(m))])))
    print(f"det-walk and det-menu: {count} matrices each")


def main():
    bin_dir, rng = options(20261216)
    c = Checker()
    check_diophantine(bin_dir, rng, c, 300)
    check_determinants(bin_dir, rng, c, 150)
    print(f"{c.runs} checks, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
