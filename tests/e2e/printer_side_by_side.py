#!/usr/bin/env python3
"""Eight table programs printing into one printer file at once: every print-out
reaches the file whole, never split by another program's lines.

Each program is first run alone with one P into a file of its own: that is its
print-out. Then all eight start together with the same NT_PRINTER, each printing
ten times, and the shared file must be made of exactly those print-outs, ten of
each, one after another in any order.
"""
import argparse
import os
import subprocess
import sys
import tempfile

ROUNDS = 10

# The program, the keys that bring it to its page, its print key.
PROGRAMS = [
    ("arith-table", "", "p"),
    ("jacobi-table", "15\r", "p"),
    ("factorial-table", "7\r", "P"),
    ("class-number-table", "", "p"),
    ("discscan", "-503711\r", "P"),
    ("euclid-table", "240\r46\r", "p"),
    ("lucas-table", "u-1\r0\r7\r", "P"),
    ("farey-table", "10\rr1\r3\r", "p"),
]


def start(bin_dir, name, keys, printer, cwd):
    env = dict(os.environ, NT_CONSOLE="script", NT_PRINTER=printer)
    keys_file = os.path.join(cwd, name + ".keys")
    with open(keys_file, "wb") as f:
        f.write(keys.encode())
    with open(keys_file, "rb") as stdin:
        return subprocess.Popen([os.path.join(bin_dir, name)], stdin=stdin, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, env=env, cwd=cwd)


def finish(name, proc):
    _, err = proc.communicate(timeout=300)
    if proc.returncode != 0 or err:
        print(f"{name}: exit code {proc.returncode}, standard error {err!r}")
        return False
    return True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    opts = ap.parse_args()
    bin_dir = os.path.abspath(opts.bin)
    with tempfile.TemporaryDirectory() as tmp:
        alone = {}
        for name, setup, key in PROGRAMS:
            printer = os.path.join(tmp, name + ".alone")
            if not finish(name, start(bin_dir, name, setup + key + "\x1b", printer, tmp)):
                return 1
            alone[name] = open(printer, encoding="utf-8").read()
            if not alone[name]:
                print(f"{name}: printed nothing")
                return 1
        shared = os.path.join(tmp, "lpt1.txt")
        procs = [(name, start(bin_dir, name, setup + key * ROUNDS + "\x1b", shared, tmp))
                 for name, setup, key in PROGRAMS]
        if not all([finish(name, proc) for name, proc in procs]):
            return 1
        text = open(shared, encoding="utf-8").read()
        counts = {name: 0 for name in alone}
        at = 0
        while at < len(text):
            for name, print_out in alone.items():
                if text.startswith(print_out, at):
                    counts[name] += 1
                    at += len(print_out)
                    break
            else:
                line = text.count("\n", 0, at) + 1
                print(f"line {line} of the shared file starts no whole print-out: "
                      f"{text[at:at + 200]!r}")
                return 1
        if any(count != ROUNDS for count in counts.values()):
            print(f"print-outs found: {counts}, expected {ROUNDS} of each")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
