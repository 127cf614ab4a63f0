#!/usr/bin/env python3
"""A signal while a print-out goes to a printer command: the command is ended
(SIGTERM, and SIGKILL after a second for one that ignores SIGTERM) before its
input is closed, so that it never takes the part it has read for a whole
print-out, nothing of its process group is left behind, and the program ends
with 128 + the signal's number. So also when standard output is a pipe whose
reader has gone (Ctrl-C on "program | cat" ends both): the last transcript that
the program writes as it ends is lost, and the exit code is still 128 + the
signal's, never that of SIGPIPE.

arith-table in script mode prints its first 500 values (P) into a command that
notes its process group and waits before it reads; the keys come through a pipe
that stays open, so the program is still waiting for the command when the signal
comes. A command that took the print-out as whole would write "delivered".
"""
import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time


def wait_for(path, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if os.path.exists(path) and os.path.getsize(path) > 0:
            return True
        time.sleep(0.02)
    return False


def living_members(group):
    """The processes of the group that still run (an ended one waiting to be
    reaped by init does not)."""
    living = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            stat = open(f"/proc/{name}/stat").read()
        except OSError:
            continue
        fields = stat[stat.rindex(")") + 2:].split()
        if int(fields[2]) == group and fields[0] != "Z":
            living.append(int(name))
    return living


def group_gone(group, seconds=2):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not living_members(group):
            return True
        time.sleep(0.02)
    return False


def run(bin_dir, sig, ignores_term=False, broken_stdout=False):
    label = signal.Signals(sig).name + (" (the command ignores SIGTERM)" if ignores_term else "") + \
        (" (standard output a broken pipe)" if broken_stdout else "")
    with tempfile.TemporaryDirectory() as tmp:
        group_file = os.path.join(tmp, "group")
        command = ("trap '' TERM; " if ignores_term else "") + \
            f"echo $$ >'{group_file}'; sleep 30; cat >/dev/null; echo delivered >'{tmp}/delivered'"
        env = dict(os.environ, NT_CONSOLE="script", NT_PRINTER="|" + command)
        out = subprocess.DEVNULL
        if broken_stdout:
            reader, out = os.pipe()
            os.close(reader)
        proc = subprocess.Popen([os.path.join(bin_dir, "arith-table")], stdin=subprocess.PIPE,
                                stdout=out, stderr=subprocess.PIPE, env=env, cwd=tmp)
        if broken_stdout:
            os.close(out)
        proc.stdin.write(b"p")
        proc.stdin.flush()
        if not wait_for(group_file):
            proc.kill()
            print(f"{label}: the printer command never started")
            return False
        group = int(open(group_file).read())
        time.sleep(0.3)  # the print-out is in the pipe; the program waits for the command
        start = time.monotonic()
        proc.send_signal(sig)
        try:
            code = proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            print(f"{label}: the program did not end")
            return False
        took = time.monotonic() - start
        proc.stdin.close()
        err = proc.stderr.read().decode("utf-8", errors="replace")
        ok = True
        if code != 128 + sig:
            print(f"{label}: exit code {code}, expected {128 + sig}")
            ok = False
        if not group_gone(group):
            print(f"{label}: the printer command's processes {living_members(group)} are still there")
            os.killpg(group, signal.SIGKILL)
            ok = False
        time.sleep(0.2)
        if os.path.exists(os.path.join(tmp, "delivered")):
            print(f"{label}: the command took the print-out as whole")
            ok = False
        if ignores_term and not 0.9 <= took < 5:
            print(f"{label}: the program ended after {took:.2f} s, not a second or a little more")
            ok = False
        if not ignores_term and took >= 0.9:
            print(f"{label}: the program took {took:.2f} s to end")
            ok = False
        if err:
            print(f"{label}: standard error: {err}")
            ok = False
        return ok


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    opts = ap.parse_args()
    bin_dir = os.path.abspath(opts.bin)
    cases = [(signal.SIGTERM, False, False), (signal.SIGHUP, False, False), (signal.SIGINT, False, False),
             (signal.SIGTERM, True, False), (signal.SIGINT, False, True)]
    failed = [c for c in cases if not run(bin_dir, *c)]
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
