#!/usr/bin/env python3
"""The script-mode side of the browser tests: reads an end-to-end case
(tests/e2e/run.py's format), runs the native program on its first parameter
line with its keys and the keys given with --then, and prints as JSON what the
page must match:

    {"program", "args", "keys": [bytes], "exit", "transcript", "ends_by_itself"}

ends_by_itself: the program ended while its input was still open, so the keys
end it (by itself or by Esc), not the end of the input.
"""
import argparse
import ast
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import run as e2e  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--case", required=True)
    ap.add_argument("--then", default="''", help="a Python string literal: keys after the case's")
    opts = ap.parse_args()
    case = e2e.parse(opts.case)
    program = case["program"] or os.path.basename(os.path.dirname(os.path.abspath(opts.case)))
    args, each_env = case["runs"][0]
    keys = case["keys"] + ast.literal_eval(opts.then).encode("utf-8")
    binary = os.path.join(os.path.abspath(opts.bin), program)
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, NT_CONSOLE="script", NT_PRINTER=os.path.join(tmp, "printer.txt"))
        for name, val in list(case["env"].items()) + ([each_env] if each_env else []):
            env[name] = val.replace("{printer}", env["NT_PRINTER"]).replace("{tmp}", tmp)
        key_file = os.path.join(tmp, "keys")
        with open(key_file, "wb") as f:
            f.write(keys)
        with open(key_file, "rb") as stdin:
            done = subprocess.run([binary] + args, stdin=stdin, capture_output=True, env=env, cwd=tmp, timeout=120)
        # The same keys through a pipe that stays open: the program must end by itself.
        proc = subprocess.Popen([binary] + args, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, env=env, cwd=tmp)
        proc.stdin.write(keys)
        proc.stdin.flush()
        try:
            proc.wait(timeout=30)
            ends = True
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            ends = False
        proc.stdin.close()
    json.dump({"program": program, "args": args, "keys": list(keys), "exit": done.returncode,
               "transcript": done.stdout.decode("utf-8"), "ends_by_itself": ends}, sys.stdout)


if __name__ == "__main__":
    main()
