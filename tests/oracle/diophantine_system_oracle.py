#!/usr/bin/env python3
"""diophantine-system run on random systems and checked against PARI/GP: its
outcome (no real solution, no integral solution, the unique solution, or a
particular solution plus free columns that span the whole integral kernel)."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import Checker, gp, gp_matrix, options, run  # noqa: E402

SYSTEMS = 300


def gp_column(values):
    return "[" + ",".join(str(x) for x in values) + "]~"


def answer_lines(text):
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
    lines = answer_lines(out)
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


def inputs(rng):
    return [random_system(rng) for _ in range(SYSTEMS)]


def check_diophantine(bin_dir, systems, c):
    count = len(systems)
    cases, facts = [], []
    for m, n, a, b in systems:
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


def main():
    bin_dir, rng = options(20261216)
    c = Checker()
    check_diophantine(bin_dir, inputs(rng), c)
    print(f"{c.runs} checks, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
