#!/usr/bin/env python3
"""The help of every program: --help, -h and --version; the help texts
(programs/<name>/help) in their layout, each naming the parameters its program
takes and saying what a bad one does, its usage and examples written as the
installed suite runs them (nt PROGRAM ...); every Example: line run as written,
through the launcher nt; and an option that no program knows.

    help.py --bin build/bin --launcher build/tools/nt --root .

The examples run with nt on PATH: the installed launcher that the build makes,
in a temporary prefix laid out as the install lays it out, its programs those
of --bin and its texts those of programs/.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

# What each program takes on its command line and what a bad parameter does:
# "stop" is a usage error, "ask" falls back to the keyboard. The programs not
# named here take no parameters.
PARAMETERS = {
    "power-mod": ("[a k m]", "stop"),
    "next-prime": ("[x]", "stop"),
    "square-root": ("[a p]", "stop"),
    "least-root": ("[p [a]]", "ask"),
    "congruence-solve": ("[a b m]", "stop"),
    "power-walk-up": ("[a k m]", "stop"),
    "power-walk-down": ("[a k m]", "stop"),
    "lucas-doubling": ("[n m | n a b m]", "ask"),
    "congruence-walk": ("[a b m]", "stop"),
    "progression-meet": ("[a1 m1 a2 m2]", "stop"),
    "spsp-walk": ("[[a] m]", "ask"),
    "rho-walk": ("[n]", "ask"),
    "pminus1-walk": ("[n [a]]", "ask"),
    "certify": ("[p]", "stop"),
    "order-walk": ("[a m [c]]", "stop"),
    "sqrt-walk": ("[a p]", "stop"),
    "jacobi-walk": ("[P Q]", "stop"),
}
# The programs that print, and those with keys of their own (tables, menus and
# walkthroughs that take more than "any key").
PRINTING = {"root-index-table", "lucas-table", "farey-table", "jacobi-table", "arith-table", "factorial-table",
            "euclid-table", "euclid-table-alt", "discscan", "class-number-table"}
KEYS = PRINTING | {"binomial-table", "det-menu", "det-walk", "diophantine-system", "lucas-doubling", "rho-walk",
                   "pminus1-walk", "sqrt-walk", "certify"}
SECTIONS = ["Parameters:", "Keys:", "Example:", "Printing:"]
# The tables that ask for nothing at start: their only prompt is J's, where Esc
# goes back to the table.
ASK_ONLY_IN_THE_LOOP = {"arith-table", "class-number-table"}

failures = []


def fail(program, what):
    failures.append(f"{program}: {what}")


def run(path_dir, argv, tmp, keys=None, shell=False):
    env = dict(os.environ)
    env["PATH"] = os.path.abspath(path_dir) + os.pathsep + env.get("PATH", "")
    env["NT_CONSOLE"] = "script"
    env["NT_PRINTER"] = os.path.join(tmp, "printer.txt")
    return subprocess.run(argv, input=keys, stdin=None if keys is not None else subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, cwd=tmp, shell=shell,
                          timeout=100)


def suite_version(root):
    text = open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8").read()
    match = re.search(r"project\(nt_suite VERSION (\d+\.\d+\.\d+)", text)
    if not match:
        raise SystemExit("no project(nt_suite VERSION x.y.z) in CMakeLists.txt")
    return match.group(1)


def sections(program, text):
    """The help's layout checked; its sections by heading, their lines."""
    if not text.endswith("\n") or text.endswith("\n\n"):
        fail(program, "the help must end in exactly one line end")
    lines = text.rstrip("\n").split("\n")
    for number, line in enumerate(lines, 1):
        if len(line) > 80:
            fail(program, f"line {number} is {len(line)} columns wide")
        if line != line.rstrip():
            fail(program, f"line {number} has trailing blanks")
    synopsis, _ = PARAMETERS.get(program, ("", ""))
    usage = f"Usage: nt {program} {synopsis}".rstrip()
    if lines[0] != usage:
        fail(program, f"line 1 is {lines[0]!r}, expected {usage!r}")
    # Blocks separated by one blank line: the synopsis, the description (one
    # paragraph, no heading), then the sections.
    blocks = "\n".join(lines).split("\n\n")
    if any(not block or block.startswith("\n") for block in blocks):
        fail(program, "two blank lines in a row")
    if len(blocks) < 3 or blocks[0] != lines[0] or blocks[1].split("\n")[0] in SECTIONS:
        fail(program, "the synopsis, a blank line and the description must come first")
    found = {}
    for block in blocks[2:]:
        heading, *body = block.split("\n")
        if heading not in SECTIONS:
            fail(program, f"{heading!r} where a section heading should be")
        if not body or any(not line.startswith("  ") for line in body):
            fail(program, f"{heading} must hold lines indented by two blanks")
        found[heading] = body
    order = list(found)
    if order != [s for s in SECTIONS if s in order] or len(order) != len(blocks) - 2:
        fail(program, f"sections out of order or repeated: {[b.split(chr(10))[0] for b in blocks[2:]]}")
    return found


def installed_prefix(launcher, bin_dir, root, prefix):
    """A prefix laid out as the install lays it out: bin/nt, the programs in
    lib/nt-suite, their texts in share/nt-suite."""
    os.makedirs(os.path.join(prefix, "bin"))
    shutil.copy(launcher, os.path.join(prefix, "bin", "nt"))
    os.makedirs(os.path.join(prefix, "lib"))
    os.symlink(bin_dir, os.path.join(prefix, "lib", "nt-suite"))
    os.makedirs(os.path.join(prefix, "share"))
    os.symlink(os.path.join(root, "programs"), os.path.join(prefix, "share", "nt-suite"))
    return os.path.join(prefix, "bin")


def check_program(bin_dir, nt_dir, root, program, version, tmp):
    path = os.path.join(root, "programs", program, "help")
    with open(path, "rb") as f:
        raw = f.read()
    text = raw.decode("utf-8")
    parts = sections(program, text)

    # The description says that numbers may be integer expressions, and that Esc
    # at a prompt leaves the program.
    description = " ".join(text.split("\n\n")[1].split())
    if "integer expression" not in description:
        fail(program, "the description does not say that numbers may be integer expressions")
    if program not in ASK_ONLY_IN_THE_LOOP and "Esc at a prompt leaves the program" not in description:
        fail(program, "the description does not say that Esc at a prompt leaves the program")

    # The parameters: every one named as an entry, and what a bad one does.
    synopsis, on_bad = PARAMETERS.get(program, ("", ""))
    names = sorted(set(re.findall(r"[A-Za-z]\w*", synopsis)))
    if names:
        entries = parts.get("Parameters:", [])
        for name in names:
            if not any(re.match(rf"  {re.escape(name)} +\S", line) for line in entries):
                fail(program, f"the parameter {name} has no entry under Parameters:")
        said = " ".join(line.strip() for line in entries)
        if "Without parameters" not in said:
            fail(program, "Parameters: does not say that without parameters the program asks")
        if on_bad == "stop" and "A bad parameter is an error" not in said:
            fail(program, "Parameters: does not say that a bad parameter is an error")
        if on_bad == "ask" and "A bad parameter makes it ask" not in said:
            fail(program, "Parameters: does not say that a bad parameter makes it ask")
    elif "Parameters:" in parts:
        fail(program, "a Parameters: section for a program that takes none")
    if (program in KEYS) != ("Keys:" in parts):
        fail(program, "Keys: present where it should not be, or missing")
    if program in PRINTING:
        said = " ".join(parts.get("Printing:", []))
        if "lpt1.txt" not in said or "NT_PRINTER" not in said:
            fail(program, "Printing: must name lpt1.txt and NT_PRINTER")
    elif "Printing:" in parts:
        fail(program, "a Printing: section for a program that does not print")

    # --help and -h print the text as it stands, whatever else is on the command
    # line; --version the suite's version. Nothing else happens: keys waiting on
    # standard input are not read.
    for argv in (["--help"], ["-h"], ["3", "--help"], ["-h", "--version"]):
        proc = run(bin_dir, [os.path.join(bin_dir, program)] + argv, tmp, keys=b"3\r5\r7\r")
        if proc.returncode != 0 or proc.stdout != raw or proc.stderr:
            fail(program, f"{' '.join(argv)}: exit {proc.returncode}, stderr {proc.stderr!r}, "
                          f"stdout {'the help' if proc.stdout == raw else repr(proc.stdout[:200])}")
    proc = run(bin_dir, [os.path.join(bin_dir, program), "--version"], tmp)
    if proc.returncode != 0 or proc.stdout != f"NT Suite {version}\n".encode() or proc.stderr:
        fail(program, f"--version: exit {proc.returncode}, stdout {proc.stdout!r}, stderr {proc.stderr!r}")
    if os.path.exists(os.path.join(tmp, "printer.txt")):
        fail(program, "--help or --version opened the printer")

    # An option the program does not know is a usage error.
    proc = run(bin_dir, [os.path.join(bin_dir, program), "--frobnicate"], tmp)
    expected = f'{program}: unknown option "--frobnicate"; run {program} --help for the usage\n'
    if proc.returncode != 2 or proc.stdout or proc.stderr.decode() != expected:
        fail(program, f"--frobnicate: exit {proc.returncode}, stdout {proc.stdout!r}, stderr {proc.stderr!r}")

    # Every example runs as written, through nt, in script mode with no input of
    # its own.
    examples = parts.get("Example:", [])
    if not examples:
        fail(program, "no Example:")
    for line in examples:
        command = line.strip()
        if not re.search(rf"(^|\| *)nt {re.escape(program)}( |$)", command):
            fail(program, f"the example {command!r} does not run nt {program}")
        proc = run(nt_dir, command, tmp, shell=True)
        if proc.returncode != 0 or not proc.stdout.strip() or proc.stderr:
            fail(program, f"the example {command!r}: exit {proc.returncode}, stderr {proc.stderr!r}, "
                          f"{len(proc.stdout)} bytes of transcript")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--launcher", required=True, help="the installed launcher the build makes")
    ap.add_argument("--root", required=True)
    opts = ap.parse_args()
    version = suite_version(opts.root)
    opts.bin = os.path.abspath(opts.bin)
    opts.root = os.path.abspath(opts.root)
    programs = sorted(d for d in os.listdir(os.path.join(opts.root, "programs"))
                      if os.path.isfile(os.path.join(opts.root, "programs", d, "main.cpp")))
    for program in PARAMETERS:
        if program not in programs:
            fail(program, "no such program")
    with tempfile.TemporaryDirectory() as prefix:
        nt_dir = installed_prefix(opts.launcher, opts.bin, opts.root, os.path.join(prefix, "nt"))
        for program in programs:
            with tempfile.TemporaryDirectory() as tmp:
                check_program(opts.bin, nt_dir, opts.root, program, version, tmp)
    for line in failures:
        print("FAIL", line)
    print(f"{len(programs)} programs, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
