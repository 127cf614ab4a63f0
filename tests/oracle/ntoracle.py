"""What the oracle scripts share: gp, the real executables in script mode, the
80-column screen and random numbers over the whole range. Imported by the
*_oracle.py scripts of this folder (not a test itself)."""
import argparse
import os
import random
import subprocess
import tempfile

TOP = 10**18


def options(default_seed):
    """The command line of an oracle script: --bin, the folder of the programs, and
    --seed; returns the folder (absolute) and a random source seeded with it. A
    fixed default seed makes every run of the test check the same inputs."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--seed", type=int, default=default_seed)
    opts = ap.parse_args()
    return os.path.abspath(opts.bin), random.Random(opts.seed)


def gp(script):
    """Runs a gp script and returns its output lines."""
    proc = subprocess.run(["gp", "-q", "-f", "--default", "parisize=64000000"], input=script,
                          capture_output=True, text=True, timeout=300)
    if proc.returncode != 0 or proc.stderr.strip():
        raise SystemExit("gp failed: " + proc.stderr)
    return proc.stdout.split("\n")


def screen_rows(text):
    """Lines as the 80-column console shows them: a longer line wraps, and a line of
    exactly 80 (or 160 ...) characters leaves an empty row after it, since writing in
    column 80 already moved the cursor to the next row."""
    rows = []
    for line in text.split("\n")[:-1]:
        chunks = [line[i:i + 80] for i in range(0, len(line), 80)] or [""]
        if line and len(line) % 80 == 0:
            chunks.append("")
        rows += chunks
    while rows and not rows[-1].strip(" "):
        rows.pop()  # the transcript ends with the last non-blank row
    return "".join(r.rstrip(" ") + "\n" for r in rows)  # rows have no trailing blanks


def run(bin_dir, program, *args, keys=None):
    """Runs a program in script mode with the arguments and, if given, the keys
    (a str or bytes) on standard input; returns (exit code, transcript)."""
    env = dict(os.environ, NT_CONSOLE="script")
    if isinstance(keys, str):
        keys = keys.encode("utf-8")
    proc = subprocess.run([os.path.join(bin_dir, program)] + [str(a) for a in args],
                          input=keys if keys is not None else b"", capture_output=True, env=env, timeout=120)
    return proc.returncode, proc.stdout.decode("utf-8")


def sizes(rng, count):
    """Numbers spread over the whole range: small, near 10^9, 10^12, 10^18, and log-uniform."""
    out = []
    for i in range(count):
        kind = i % 5
        if kind == 0:
            out.append(rng.randint(2, 10**4))
        elif kind == 1:
            out.append(rng.randint(10**9 - 10**6, 10**9 + 10**6))
        elif kind == 2:
            out.append(rng.randint(10**12 - 10**9, 10**12 + 10**9))
        elif kind == 3:
            out.append(rng.randint(TOP - 10**15, TOP - 100))
        else:
            out.append(int(10 ** rng.uniform(1, 18)))
    return out


class Checker:
    def __init__(self):
        self.failures = 0
        self.runs = 0

    def check(self, label, got, expected):
        self.runs += 1
        if expected[1].endswith("\n"):  # a whole transcript, not a parsed answer
            expected = (expected[0], screen_rows(expected[1]))
        if got != expected:
            self.failures += 1
            print(f"MISMATCH {label}:\n  got      {got!r}\n  expected {expected!r}")


def run_printing(bin_dir, program, *args, keys=None):
    """As run, with the printer a file of a fresh folder (also the current
    folder); returns (exit code, transcript, what was printed)."""
    with tempfile.TemporaryDirectory() as tmp:
        printer = os.path.join(tmp, "printer.txt")
        env = dict(os.environ, NT_CONSOLE="script", NT_PRINTER=printer)
        if isinstance(keys, str):
            keys = keys.encode("utf-8")
        proc = subprocess.run([os.path.join(os.path.abspath(bin_dir), program)] + [str(a) for a in args],
                              input=keys if keys is not None else b"", capture_output=True, env=env, cwd=tmp,
                              timeout=120)
        printed = open(printer, encoding="utf-8").read() if os.path.exists(printer) else ""
    return proc.returncode, proc.stdout.decode("utf-8"), printed


def bad_rows(got, want):
    """The first five differing rows of two lists of rows ("" when they agree)."""
    out = []
    for i in range(max(len(got), len(want))):
        g = got[i] if i < len(got) else "<none>"
        w = want[i] if i < len(want) else "<none>"
        if g != w:
            out.append(f"row {i}: {g!r} != {w!r}")
    return "\n".join(out[:5])
