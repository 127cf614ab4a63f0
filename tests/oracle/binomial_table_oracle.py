#!/usr/bin/env python3
"""binomial-table checked against PARI/GP: walks over the triangle with the arrow
keys (two of them the whole way down to N = 9980 and back up, across the columns;
T and new moduli; m = 1 and m = 2 among the moduli); every entry of every window
drawn is compared with binomial(n, k) % m from gp, and every blank with n < k."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ntoracle import Checker, cleared_screens, gp, options, run_printing, same  # noqa: E402

UP, DOWN, RIGHT, LEFT = "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D"


def walk(rng, m_first, length, descend):
    """Keys for a walk: the modulus; when descend, the whole way down with a step
    right now and then; a random walk; T, a new modulus and another random walk;
    when descend, the whole way up again."""
    keys = [f"{m_first}\r"]
    if descend:
        for i in range(499):
            keys.append(DOWN)
            if i % 60 == 59:
                keys.append(RIGHT)
    for _ in range(length):
        keys.append(rng.choice([UP, DOWN, DOWN, LEFT, RIGHT, RIGHT, RIGHT]))
    keys.append("t")
    keys.append(f"m{rng.randint(1, 999)}\r")
    for _ in range(length // 2):
        keys.append(rng.choice([UP, DOWN, DOWN, DOWN, LEFT, RIGHT, RIGHT]))
    if descend:
        keys += [UP] * 520
    return "".join(keys)


def parse_window(rows):
    """(m, K, [(n, [field or None] * 18)]) of a window screen, or None."""
    if not rows or "BINOMIAL COEFFICIENTS (MOD " not in rows[0]:
        return None
    m = int(rows[0].split("(MOD ")[1].rstrip(")"))
    head = rows[2].ljust(77)
    if not head.startswith("    k"):
        return None
    K = int(head[5:9])
    cols = [int(head[5 + 4 * j:9 + 4 * j]) for j in range(18)]
    if cols != list(range(K, K + 18)):
        raise ValueError(f"column numbers {cols}")
    out = []
    for line in rows[4:24]:
        if not line[:4].strip().isdigit() or line[4:5] not in ("", " "):
            break  # the command prompt on row 24
        line = line.ljust(77)
        fields = [line[5 + 4 * j:9 + 4 * j].strip() for j in range(18)]
        out.append((int(line[:4]), [int(f) if f else None for f in fields]))
    return m, K, out


def inputs(rng):
    """(m, keys) of each walk."""
    walks = [(999, True), (rng.randint(3, 998), True), (1, False), (2, False), (rng.randint(3, 998), False)]
    return [(m, walk(rng, m, 200, descend)) for m, descend in walks]


def check_binomial(bin_dir, walks, c):
    windows = []
    for m, keys in walks:
        code, out = run_printing(bin_dir, "binomial-table", keys=keys)[:2]
        same(c, f"binomial-table m = {m}: exit code", code, 0)
        for rows in cleared_screens(out):
            w = parse_window(rows)
            if w:
                windows.append(w)
    # gp writes each window as 20 rows of 18 entries, -1 for a blank (k > n).
    script = ["win(m, N, K) = for(i = 0, 19, my(n = N + i); "
              "print(vector(18, j, my(k = K + j - 1); if(k > n, -1, binomial(n, k) % m))));"]
    for m, K, rows in windows:
        script.append(f"win({m}, {rows[0][0]}, {K})")
    answers = [a for a in gp("\n".join(script) + "\n") if a]
    for w, (m, K, rows) in enumerate(windows):
        N = rows[0][0]
        # Twenty rows; nineteen on the screen that holds the M prompt on row 24.
        same(c, f"binomial-table m = {m}, N = {N}: rows", [n for n, _ in rows], list(range(N, N + len(rows))))
        if len(rows) < 19:
            same(c, f"binomial-table m = {m}, N = {N}: row count", len(rows), 20)
        for i, (n, fields) in enumerate(rows):
            want = [int(v) for v in answers[20 * w + i].strip("[]").split(",")]
            got = [-1 if f is None else f for f in fields]
            same(c, f"binomial-table m = {m}, n = {n}, k = {K}..{K + 17}", got, want)
    return len(windows)


def main():
    bin_dir, rng = options(20261212)
    c = Checker()
    windows = check_binomial(bin_dir, inputs(rng), c)
    print(f"{windows} binomial windows, {c.runs} checks, {c.failures} mismatches")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
