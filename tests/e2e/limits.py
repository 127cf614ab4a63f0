#!/usr/bin/env python3
"""The property of every walkthrough's long lines, over the cases at the limits of
the programs' domains (tests/e2e/<program>/limits*.case): run as the case says,
the transcript has no number cut in two by the end of a row, and no formula
writes a cell of the screen over other text.

A number cut by the end of a row shows as a digit or ")" in column 80 and a digit
or ")" in column 1 of the next row. Two kinds of rows look the same and are not
cuts: a raised exponent that ends in column 80 over the row of its base (the
base ends in the column just before the exponent begins, and its row is blank
under the exponent), and the rows of a table that fill their 80 columns one
after another (euclid-table's): a row of 80 columns followed by another of 80 is
taken for a table's. A line cut twice still shows at its second cut, whose
next row is shorter.

A formula that writes over a cell reports it on standard error (the programs do
when NT_CHECK_FORMULAS is set), so standard error must stay as the case expects.
The transcripts themselves are the cases' own business (run.py)."""
import argparse
import glob
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run as cases  # noqa: E402  (the case format)

ENDS_A_NUMBER = "0123456789)"


def over_its_base(row, below):
    """Whether the run of text that ends row in column 80 is an exponent raised
    over its base on the row below."""
    start = len(row) - len(row.split(" ")[-1]) + 1  # the column where the run begins
    below = below.ljust(80)
    return start > 1 and below[start - 2] != " " and not below[start - 1:80].strip()


def cut_numbers(transcript):
    """The pairs of rows where a number goes on from column 80 to the next row."""
    rows = transcript.split("\n")
    found = []
    for row, below in zip(rows, rows[1:]):
        if len(row) == 80 and row[79] in ENDS_A_NUMBER and below[:1] and below[0] in ENDS_A_NUMBER \
                and not over_its_base(row, below) and len(below) < 80:
            found.append((row, below))
    return found


def check(bin_dir, path):
    case = cases.parse(path)
    program = case["program"] or os.path.basename(os.path.dirname(os.path.abspath(path)))
    failures = 0
    for args, each_env in case["runs"]:
        label = f"{path} {' '.join(args)}".rstrip()
        with tempfile.TemporaryDirectory() as tmp:
            env = dict(os.environ, NT_CONSOLE="script", NT_CHECK_FORMULAS="1",
                       NT_PRINTER=os.path.join(tmp, "printer.txt"))
            for name, value in list(case["env"].items()) + ([each_env] if each_env else []):
                env[name] = value.replace("{printer}", env["NT_PRINTER"]).replace("{tmp}", tmp)
            proc = subprocess.run([os.path.join(bin_dir, program)] + args, input=case["keys"], capture_output=True,
                                  env=env, cwd=tmp, timeout=100)
        out = proc.stdout.decode("utf-8", errors="replace")
        err = proc.stderr.decode("utf-8", errors="replace")
        for row, below in cut_numbers(out):
            print(f"{label}: a number cut at the end of a row:\n  {row}\n  {below}")
            failures += 1
        if "formula:" in err:
            print(f"{label}: a formula wrote over the screen:\n{err}")
            failures += 1
    return failures


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--cases", default=os.path.dirname(os.path.abspath(__file__)))
    opts = ap.parse_args()
    paths = sorted(glob.glob(os.path.join(opts.cases, "*", "limits*.case")))
    if not paths:
        raise SystemExit("no limits cases found")
    failures = sum(check(os.path.abspath(opts.bin), path) for path in paths)
    print(f"{len(paths)} limits cases, {failures} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
