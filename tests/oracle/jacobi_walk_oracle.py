#!/usr/bin/env python3
"""jacobi-walk run with random arguments up to 10^18 and checked against PARI/GP:
the symbol against kronecker, and the value of every line "= ± (P/Q)" of the
walk too."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import TOP, Checker, gp, logical_lines, options, run, same, sizes  # noqa: E402


def inputs(rng):
    cases = []
    for q in sizes(rng, 150):
        q |= 1
        p = rng.choice([rng.randint(-TOP, TOP), rng.randint(-q, q), rng.randint(-20, 20), 2 ** rng.randint(1, 59)])
        cases.append((p, q))
    cases += [(0, 1), (5, 1), (-5, 1), (0, 9), (TOP, 999999999999999999), (-TOP, 1)]
    return cases


def check_jacobi_walk(bin_dir, cases, c):
    # Every line of the walk is an equality: gp evaluates each symbol on it.
    runs = []
    for p, q in cases:
        code, out = run(bin_dir, "jacobi-walk", p, q)
        runs.append((p, q, code, logical_lines(out)))
    script = []
    for p, q, code, lines in runs:
        script.append(f"print(kronecker({p}, {q}))")
        for line in lines:
            step = re.fullmatch(r"= (- )?\((-?\d+)/(\d+)\)(?:\((\d+)/(\d+)\))?(?: *\(since .*)?", line)
            if step:
                sign = -1 if step.group(1) else 1
                value = f"{sign} * kronecker({step.group(2)}, {step.group(3)})"
                if step.group(4):
                    value += f" * kronecker({step.group(4)}, {step.group(5)})"
                script.append(f"print({value})")
    answers = iter(gp("\n".join(script) + "\n"))
    for p, q, code, lines in runs:
        want = next(answers)
        label = f"jacobi-walk {p} {q}"
        c.check(label, (code, lines[-1]), (0, f"({p}/{q}) = {want}"))
        for line in lines:
            if re.fullmatch(r"= (- )?\((-?\d+)/(\d+)\)(?:\((\d+)/(\d+)\))?(?: *\(since .*)?", line):
                same(c, label + " " + line.split("  ")[0], next(answers), want)


def main():
    bin_dir, rng = options(20261213)
    c = Checker()
    cases = inputs(rng)
    check_jacobi_walk(bin_dir, cases, c)
    print(f"{len(cases)} runs, {c.runs} checks, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
