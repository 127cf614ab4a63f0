#!/usr/bin/env python3
"""lucas-table run with random parameters and checked against PARI/GP: the page
after a jump and after paging on, and the print-out, every value of U or V modulo
m from powers of the companion matrix."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import gp, grid_rows, last_page, oracle_main, run_printing, same  # noqa: E402


def inputs(rng):
    cases = []
    for i in range(60):
        v = rng.random() < 0.5
        a = rng.choice([1, -1, 0, rng.randint(-999999, 999999), rng.randint(-50, 50)])
        b = rng.choice([1, -1, 0, rng.randint(-999999, 999999), rng.randint(-50, 50)])
        m = rng.choice([1, 2, 3, rng.randint(1, 999999), rng.randint(2, 1000), 999983, 999999])
        n = rng.choice([0, rng.randint(0, 999900), rng.randint(0, 2000), 999900])
        downs = rng.choice([0, 1, 3])
        cases.append((v, a, b, m, n, downs))
    return cases


def check_lucas(bin_dir, cases, c):
    script = ["X(v, a, b, m, n) = {my(M = Mod([a, b; 1, 0], m), x = if(v, [a; 2], [1; 0]) * Mod(1, m));"
              " lift((M^n * x)[2, 1])};"]
    for v, a, b, m, n, downs in cases:
        r = n // 10 + 10 * downs
        script.append(f"print(vector(100, i, X({int(v)}, {a}, {b}, {m}, {10 * r} + i - 1)))")
        script.append(f"print(vector(600, i, X({int(v)}, {a}, {b}, {m}, i - 1)))")
    answers = [x for x in gp("\n".join(script) + "\n") if x]
    for i, (v, a, b, m, n, downs) in enumerate(cases):
        page, printed_values = eval(answers[2 * i]), eval(answers[2 * i + 1])
        keys = ("v" if v else "u") + f"{a}\r{b}\r{m}\rn{n}\r" + "\x1b[6~" * downs + "p"
        code, out, printed = run_printing(bin_dir, "lucas-table", keys=keys)
        r = n // 10 + 10 * downs
        want = {r + j: page[10 * j:10 * j + 10] for j in range(10)}
        got = grid_rows(last_page(out))
        want_print = {j: printed_values[10 * j:10 * j + 10] for j in range(60)}
        label = f"lucas-table {'V' if v else 'U'} a={a} b={b} m={m} n={n} +{downs} pages"
        same(c, label, (code, got, grid_rows(printed.split("\n"))), (0, want, want_print))


if __name__ == "__main__":
    sys.exit(oracle_main(20261213, lambda bin_dir, rng, c: check_lucas(bin_dir, inputs(rng), c)))
