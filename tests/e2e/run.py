#!/usr/bin/env python3
"""Runs end-to-end cases: a program in script mode with arguments and keys, its
transcript, exit code and printer output compared with what the case expects.

A case file (tests/e2e/<program>/<name>.case):

    # free text: what the case shows
    args: 3 5 7                 shell-like words (optional; several args lines make a
                                table: one run for each, all with the same expectations)
    keys: "3\\r5\\r\\x1b[6~"      a Python string literal: the bytes of standard input
    env: NAME=value             more environment (repeatable; {printer} is a temp file,
                                {tmp} the run's own folder, also its current directory)
    each-env: NAME=value        one run for each each-env line (times each args line),
                                all with the same expectations
    stdout: closed              the program starts with standard output closed (the
                                case then has no transcript block)
    program: euclid-table-alt   another program than the folder's name (optional)
    exit: 0                     the expected exit code (default 0)
    --- stdout                  the transcript, row by row, exactly
    --- stdout-regex            the same, each line a regular expression for its row
    --- stdout-tail             the last lines of the transcript, exactly (for runs of
                                many hundred screens, whose end is what the case shows)
    --- printer                 what the printer received, exactly
    --- stderr                  standard error, exactly (the same for every run)
    --- stderr-by-run           a table of runs, each writing one line on standard
                                error: line i is that line for the i-th run (args
                                lines in order, each times the each-env lines)

Without a stderr block, standard error must stay empty. Every run has
NT_CHECK_FORMULAS set, so that a walkthrough's formula that writes over a cell
of the screen holding other text says so on standard error.

In the expected blocks a line holding only <FF> stands for the form-feed line that
follows every cleared screen. A block runs up to the next "--- " line or the end of
the file (the file's last line end is not part of it).
"""
import argparse
import ast
import difflib
import os
import re
import shlex
import subprocess
import sys
import tempfile


def parse(path):
    case = {"args": [], "runs": [], "keys": b"", "env": {}, "each_env": [], "exit": 0, "program": None,
            "stdout_closed": False, "blocks": {}}
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if text.endswith("\n"):
        text = text[:-1]
    lines = text.split("\n")
    i = 0
    while i < len(lines) and not lines[i].startswith("--- "):
        line = lines[i]
        i += 1
        if not line.strip() or line.startswith("#"):
            continue
        key, _, value = line.partition(":")
        key, value = key.strip(), value.strip()
        if key == "args":
            case["runs"].append(shlex.split(value))
        elif key == "keys":
            case["keys"] = ast.literal_eval(value).encode("utf-8")
        elif key == "env":
            name, _, val = value.partition("=")
            case["env"][name] = val
        elif key == "each-env":
            name, _, val = value.partition("=")
            case["each_env"].append((name, val))
        elif key == "stdout":
            if value != "closed":
                raise SystemExit(f"{path}: stdout: {value!r} (only 'closed')")
            case["stdout_closed"] = True
        elif key == "exit":
            case["exit"] = int(value)
        elif key == "program":
            case["program"] = value
        else:
            raise SystemExit(f"{path}: unknown header {key!r}")
    while i < len(lines):
        name = lines[i][4:].strip()
        i += 1
        block = []
        while i < len(lines) and not lines[i].startswith("--- "):
            block.append("\f" if lines[i] == "<FF>" else lines[i])
            i += 1
        case["blocks"][name] = block
    if not case["runs"]:
        case["runs"].append([])
    case["runs"] = [(args, each) for args in case["runs"] for each in (case["each_env"] or [None])]
    return case


def show(lines):
    return ["<FF>" if l == "\f" else l for l in lines]


def compare(label, expected, actual_text, regex=False, tail=False):
    actual = actual_text.split("\n")
    if actual and actual[-1] == "":
        actual.pop()
    if tail:
        actual = actual[-len(expected):] if expected else []
    if regex:
        ok = len(expected) == len(actual) and all(re.fullmatch(e, a) for e, a in zip(expected, actual))
    else:
        ok = expected == actual
    if ok:
        return True
    print(f"{label} differs:")
    for line in difflib.unified_diff(show(expected), show(actual), "expected", "actual", lineterm=""):
        print("  " + line.replace(" ", "·") if line[:1] in "+- " and not line.startswith(("+++", "---")) else "  " + line)
    return False


def run_case(bin_dir, path, case, args, each_env=None, run_index=0):
    program = case["program"] or os.path.basename(os.path.dirname(os.path.abspath(path)))
    label = f"{path} {' '.join(args)}".rstrip()
    if each_env:
        label += f" [{each_env[0]}={each_env[1]}]"
    with tempfile.TemporaryDirectory() as tmp:
        printer = os.path.join(tmp, "printer.txt")
        env = dict(os.environ)
        env["NT_CONSOLE"] = "script"
        env["NT_PRINTER"] = printer
        env["NT_CHECK_FORMULAS"] = "1"
        more = list(case["env"].items()) + ([each_env] if each_env else [])
        for name, val in more:
            env[name] = val.replace("{printer}", printer).replace("{tmp}", tmp)
        # The keys come from a file, so they are all waiting before the program
        # starts (through a pipe they could arrive after its first key poll).
        keys = os.path.join(tmp, "keys")
        with open(keys, "wb") as f:
            f.write(case["keys"])
        # With "stdout: closed" the child closes its standard output before the
        # program starts.
        closed = case["stdout_closed"]
        with open(keys, "rb") as stdin:
            proc = subprocess.run([os.path.join(os.path.abspath(bin_dir), program)] + args, stdin=stdin,
                                  stdout=None if closed else subprocess.PIPE, stderr=subprocess.PIPE,
                                  preexec_fn=(lambda: os.close(1)) if closed else None,
                                  env=env, cwd=tmp, timeout=100)
        if closed and any(name.startswith("stdout") for name in case["blocks"]):
            raise SystemExit(f"{path}: a transcript block with stdout: closed")
        out = "" if closed else proc.stdout.decode("utf-8", errors="replace")
        err = proc.stderr.decode("utf-8", errors="replace")
        ok = True
        if proc.returncode != case["exit"]:
            print(f"{label}: exit code {proc.returncode}, expected {case['exit']}")
            ok = False
        for name, block in case["blocks"].items():
            if name == "stdout":
                ok &= compare(f"{label}: transcript", block, out)
            elif name == "stdout-regex":
                ok &= compare(f"{label}: transcript", block, out, regex=True)
            elif name == "stdout-tail":
                ok &= compare(f"{label}: end of the transcript", block, out, tail=True)
            elif name == "printer":
                got = open(printer, encoding="utf-8").read() if os.path.exists(printer) else ""
                ok &= compare(f"{label}: printer output", block, got)
            elif name == "stderr":
                ok &= compare(f"{label}: standard error", block, err)
            elif name == "stderr-by-run":
                if len(block) != len(case["runs"]):
                    raise SystemExit(f"{path}: {len(block)} stderr-by-run lines for {len(case['runs'])} runs")
                ok &= compare(f"{label}: standard error", [block[run_index]], err)
            else:
                raise SystemExit(f"{path}: unknown block {name!r}")
        if err and not any(name.startswith("stderr") for name in case["blocks"]):
            print(f"{label}: unexpected standard error: {err}")
            ok = False
        return ok


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("cases", nargs="+")
    opts = ap.parse_args()
    failed = 0
    for path in opts.cases:
        case = parse(path)
        for run_index, (args, each_env) in enumerate(case["runs"]):
            if not run_case(opts.bin, path, case, args, each_env, run_index):
                failed += 1
                print(f"FAILED {path} {' '.join(args)}" + (f" [{each_env[0]}={each_env[1]}]" if each_env else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
