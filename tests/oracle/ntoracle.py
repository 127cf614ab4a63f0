"""What the oracle scripts share: gp, the real executables in script mode, the
80-column screen, the reading of transcripts, random numbers over the whole range
and the inputs that several scripts draw together. Imported by the *_oracle.py
scripts of this folder (not a test itself)."""
import argparse
import os
import random
import re
import subprocess
import tempfile
import time

TOP = 10**18


def options(default_seed):
    """The command line of an oracle script: --bin, the folder of the programs, and
    --seed; returns the folder (absolute) and a random source seeded with it. A
    fixed default seed makes every run of the test check the same inputs."""
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--seed", type=int, default=default_seed)
    opts = ap.parse_args()
    rng = random.Random(opts.seed)
    return os.path.abspath(opts.bin), rng


def gp(script):
    """Runs a gp script and returns its output lines."""
    proc = subprocess.run(["gp", "-q", "-f", "--default", "parisize=64000000"], input=script,
                          capture_output=True, text=True, timeout=300)
    if proc.returncode != 0 or proc.stderr.strip():
        raise SystemExit("gp failed: " + proc.stderr)
    return proc.stdout.split("\n")


def gp_numbers(script, rng):
    """The numbers a gp script prints, its random generator seeded from rng."""
    return [int(x) for x in gp("setrand(%d)\n" % rng.randint(1, 10**9) + script) if x.strip()]


def gp_matrix(rows, cols):
    """A matrix written for gp."""
    if not rows:
        return f"matrix(0, {cols})"
    return "Mat([" + ";".join(",".join(str(x) for x in r) for r in rows) + "])"  # one row: not a vector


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


# Enough keys for every pause of a run of rho-walk or pminus1-walk: the walks stop
# long before they run out.
PAUSE_KEYS = " " * 4000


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

    def check(self, label, got, expected, laid_out=False):
        """laid_out: the expected transcript is in screen rows already (formulas
        laid out by Formula), else its lines are cut into rows as the console
        wraps them."""
        self.runs += 1
        if expected[1].endswith("\n") and not laid_out:  # a whole transcript, not a parsed answer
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


def same(c, label, got, want):
    """One check of a value that is not a transcript: the one the program showed
    against the one expected."""
    c.check(label, (got, ""), (want, ""))


# ---------------------------------------------------------------------------
# The layout of long formulas

# The row may break before these, and after a comma.
BREAK_BEFORE = (" = ", " ≡ ", " + ", " - ", "∙", "*", " (mod ")


class Formula:
    """A walkthrough's formula as the rule lays it out on the 80-column screen: a
    line that fits stays whole; a longer one breaks at the last break point that
    keeps the row within 80 columns, never inside a piece. A continuation row
    starts with its first non-blank character under the formula's first "=" or
    "≡" when all the rest fits from there, else after 4 blanks, else (a piece
    too wide for that) in column 1, an exponent too long to follow its base
    ending in column 80. A continuation row holding an exponent (every one, when
    spaced) has a row for exponents above it. Pieces are [text, exponent, break
    before]."""

    def __init__(self):
        self.pieces = []

    def _piece(self, text, brk):
        if text:
            after_comma = bool(self.pieces) and self.pieces[-1][0].endswith(",")
            self.pieces.append([text, "", bool(self.pieces) and (brk or after_comma)])
        return self

    def add(self, *parts):
        """Text that may break before the tokens and after a comma."""
        text = "".join(str(p) for p in parts)
        cuts = [0] + [i for i in range(1, len(text)) if text[i - 1] == "," or text.startswith(BREAK_BEFORE, i)]
        for k, start in enumerate(cuts):
            end = cuts[k + 1] if k + 1 < len(cuts) else len(text)
            self._piece(text[start:end], k > 0 or text.startswith(BREAK_BEFORE))
        return self

    def atom(self, *parts):
        """A piece that never breaks (the row may break before it as before text
        that starts as it does)."""
        text = "".join(str(p) for p in parts)
        return self._piece(text, text.startswith(BREAK_BEFORE))

    def factor(self, *parts):
        """A factor side by side with the one before it: the row may break before it."""
        return self._piece("".join(str(p) for p in parts), True)

    def words(self, *parts):
        """Words: the row may break at every blank."""
        for piece in re.findall(r" *[^ ]+| +$", "".join(str(p) for p in parts)):
            self._piece(piece, piece.startswith(" "))
        return self

    def raise_(self, *parts):
        if not self.pieces:
            self.pieces.append(["", "", False])
        self.pieces[-1][1] += "".join(str(p) for p in parts)
        return self

    def lay_out(self, start=1, free=True, spaced=False):
        """([(exponent row before it, [(column, text, exponent column, exponent)])
        for every row], the column for lines that go on under the formula: that
        of its " = " or " ≡ ", or 4 when a row had to start after 4 blanks, else
        start). free: the start row is blank left of the start column."""
        runs = []
        for text, exponent, brk in self.pieces:
            if not runs or brk:
                runs.append([])
            runs[-1].append((text, exponent))
        width = lambda run: sum(len(t) + len(e) for t, e in run)
        rows = [[False, []]]
        x, sign, indented = start, 0, False
        for i, run in enumerate(runs):
            w = width(run)
            if x + w - 1 > 80:
                if rows[-1][1] or (len(rows) == 1 and not free):
                    rows.append([spaced, []])
                lead = len(run[0][0]) - len(run[0][0].lstrip(" "))
                rest = sum(width(r) for r in runs[i:])
                if sign and sign - lead >= 1 and sign - lead + rest - 1 <= 80:
                    x = sign - lead
                elif max(1, 5 - lead) + w - 1 <= 80:
                    x = max(1, 5 - lead)
                    indented = True
                else:
                    assert len(run) == 1 and len(run[0][0]) <= 80, "not modelled"
                    x = 1
            for text, exponent in run:
                ecol = x + len(text)
                if exponent and ecol + len(exponent) - 1 > 80:
                    ecol = 81 - len(exponent)
                rows[-1][1].append((x, text, ecol, exponent))
                if exponent and len(rows) > 1:
                    rows[-1][0] = True
                if not sign and text.startswith((" = ", " ≡ ")):
                    sign = x + 1
                x = max(x + len(text), ecol + len(exponent) if exponent else 0)
        return rows, (4 if indented else sign - 1 if sign else start)

    def rows(self, start=1, before="", spaced=False):
        """The screen rows of the formula written from the start column of a row
        that holds before (its text left of the start column), the row above it
        empty: the rows from that one on, without trailing blanks, the first only
        when it holds an exponent."""
        laid, _ = self.lay_out(start, not before.strip(), spaced)
        out = [[" "] * 80 for _ in range(1)]
        above = out[0]
        current = list(before.ljust(80))
        for index, (raised, placed) in enumerate(laid):
            if index > 0:
                out.append(current)
                if raised:
                    out.append([" "] * 80)
                current = [" "] * 80
            above = out[-1]
            for col, text, ecol, exponent in placed:
                current[col - 1:col - 1 + len(text)] = text
                if exponent:
                    above[ecol - 1:ecol - 1 + len(exponent)] = exponent
        out.append(current)
        rows = ["".join(r).rstrip(" ") for r in out]
        return rows if rows[0] else rows[1:]

    def text(self, start=1, before="", spaced=False):
        """The rows as a transcript's lines, each with its line end."""
        return "".join(r + "\n" for r in self.rows(start, before, spaced))


# ---------------------------------------------------------------------------
# Reading transcripts

def pages(transcript):
    """The screens of a transcript, each a list of rows: every screen cleared and
    the final one."""
    return [p.rstrip("\n").split("\n") for p in transcript.split("\f\n") if p.strip("\n")]


def cleared_screens(transcript):
    """The screens of a transcript that were cleared: the rows before each
    form-feed line."""
    out, rows = [], []
    for line in transcript.split("\n"):
        if line == "\f":
            out.append(rows)
            rows = []
        else:
            rows.append(line)
    return out


def last_page(transcript):
    """The rows of the last page: the screen cleared last of all (by the end of the
    program) stood between the last two form feeds."""
    screens = transcript.split("\f\n")
    return screens[-2].split("\n") if len(screens) >= 2 else []


def grid_rows(lines):
    """The rows of the ten-column grid among the lines: {row label: [ten entries
    or None]}."""
    rows = {}
    for line in lines:
        label = line[:6].strip()
        if not label.isdigit() or line[6:8] != "  ":
            continue
        line = line.ljust(78)
        rows[int(label)] = [line[8 + 7 * k:15 + 7 * k].strip() or None for k in range(10)]
        rows[int(label)] = [int(e) if e is not None else None for e in rows[int(label)]]
    return rows


def logical_lines(transcript):
    """The transcript's rows with the rows that filled all 80 columns joined to
    the row they wrapped onto."""
    lines, current = [], ""
    for row in transcript.rstrip("\n").split("\n"):
        current += row
        if len(row) < 80:
            lines.append(current)
            current = ""
    if current:
        lines.append(current)
    return lines


def joined(out):
    """The transcript as one line without blanks: a result line that wraps at
    column 80 may lose a blank at the end of a row (rows have no trailing blanks)."""
    return re.sub(r"\s", "", out)


def tail(out, count):
    """The last rows of a transcript, each with its line end."""
    rows = out.split("\n")[:-1]
    return "".join(r + "\n" for r in rows[-count:])


# ---------------------------------------------------------------------------
# Random inputs

def big(rng):
    """A parameter anywhere in [-10^18, 10^18], small ones and the ends included."""
    return rng.choice([rng.randint(-TOP, TOP), rng.randint(-10, 10), rng.choice([TOP, -TOP, 0, 1, -1]),
                       rng.randint(-10**9, 10**9)])


# The multiplication and powering walkthroughs draw their numbers together, from
# one stream: the runs of product-walk-1, -2 and -3 in turn, then those of
# power-walk-up and power-walk-down in turn. Each program's script draws them all
# and runs its own.

def factor(rng, top):
    """A factor with |x| <= top: small, near top, or anywhere."""
    kind = rng.randrange(4)
    if kind == 0:
        return rng.randint(-50, 50)
    if kind == 1:
        return rng.choice([-1, 1]) * (top - rng.randint(0, min(1000, top)))
    return rng.randint(-top, top)


def modulus(rng, top, base):
    """A modulus in 1..top: uniform, log-uniform, near 10^9, 10^12 and 10^18, or
    at an edge (1, the base B and B - 1, the ranges' ends, the top)."""
    kind = rng.randrange(4)
    if kind == 0:
        m = rng.randint(1, top)
    elif kind == 1:
        m = int(10 ** rng.uniform(0, len(str(top))))
    elif kind == 2:
        m = rng.choice(sizes(rng, 5))
    else:
        m = rng.choice([1, 2, base - 1, base, 10**9, 10**9 + 1, 10**12, 10**12 + 1, 4 * 10**17 - 1,
                        4 * 10**17, top - 1, top])
    return max(1, min(m, top))


def product_walk_runs(rng):
    """240 runs (program, a, b, m, keys) of product-walk-1, -2 and -3 in turn."""
    runs = []
    for i in range(240):
        program = ("product-walk-1", "product-walk-2", "product-walk-3")[i % 3]
        d = 9 if program == "product-walk-3" or i % 2 else rng.randint(1, 9)
        word = 10 ** (2 * d)
        top = (word + 1) // 3 if program == "product-walk-1" else word  # round(D/3)
        a, b, m = factor(rng, word), factor(rng, word), modulus(rng, top, 10**d)
        if program == "product-walk-3" and i % 12 == 2:
            # both nearest residues m/2 in the middle range: b = m/2, a = g + 1
            m = 2 * rng.randint(5 * 10**8 + 1, 5 * 10**11)
            g = 10**18 // m
            a, b = g + 1, m // 2
        keys = f" {a}\r{b}\r{m}\r" if program == "product-walk-3" else f" {d}\r{a}\r{b}\r{m}\r"
        runs.append((program, a, b, m, keys))
    return runs


def power_walk_runs(rng):
    """180 runs (program, a, k, m) of power-walk-up and power-walk-down in turn.
    power-walk-down refuses moduli from 4*10^17 on: such a modulus is kept in one
    of its runs in three and drawn again below that in the others."""
    runs = []
    for i in range(180):
        program = "power-walk-up" if i % 2 == 0 else "power-walk-down"
        a = factor(rng, TOP)
        k = rng.choice([0, 1, 2, rng.randint(0, 1000), rng.randint(0, TOP), TOP - rng.randint(0, 10)])
        m = modulus(rng, TOP, 10**9)
        if program == "power-walk-down" and i % 6 != 5 and m >= 4 * 10**17:
            m = rng.randint(1, 4 * 10**17 - 1)
        runs.append((program, a, k, m))
    return runs


def walk_runs(runs, program):
    """The runs of one program among those of product_walk_runs or power_walk_runs,
    without the program's name."""
    return [run_[1:] for run_ in runs if run_[0] == program]


def check_product_closing(bin_dir, program, runs, c):
    """product-walk-1 and -3 end with the closing line a*b ≡ r (mod m): r must be the
    residue of a*b in [0, m), a negative factor after "*" in parentheses, the line
    broken between its terms when too long for the row."""
    answers = gp("\n".join(f"print(lift(Mod({a},{m})*{b}))" for a, b, m, _ in runs) + "\n")
    for (a, b, m, keys), want in zip(runs, answers):
        code, out = run(bin_dir, program, keys=keys)
        b_text = f"({b})" if b < 0 else str(b)
        closing = Formula().add(f"{a}*{b_text} ≡ {want} (mod {m})").text()
        rows = closing.count("\n")
        c.check(f"{program} {keys!r}", (code, tail(out, rows)), (0, closing), laid_out=True)


def check_power_result(bin_dir, program, runs, c):
    """The power walks end with a^k ≡ r (mod m), k raised above it, a negative base in
    parentheses, " (mod m)" two rows below under the " ≡ " when the line is too long
    for the row; power-walk-down refuses a modulus from 4*10^17 on at its first
    product."""
    answers = gp("\n".join(f"print(if({k}==0, 1, lift(Mod({a},{m})^{k})))" for a, k, m in runs) + "\n")
    for (a, k, m), want in zip(runs, answers):
        code, out = run(bin_dir, program, a, k, m)
        if program == "power-walk-down" and k > 0 and m >= 4 * 10**17:
            expected = (0, f"The modulus m = {m} is too large\nfor convenient multiplication of residue classes.\n")
            c.check(f"{program} {a} {k} {m}", (code, tail(out, 2)), expected)
            continue
        a_text = f"({a})" if a < 0 else str(a)
        head = " " * len(a_text) + f"{k}\n" + a_text + " " * len(str(k)) + f" ≡ {want}"
        if len(a_text) + len(str(k)) + len(f" ≡ {want} (mod {m})") <= 80:
            result = head + f" (mod {m})\n"
        else:
            result = head + "\n\n" + " " * (len(a_text) + len(str(k))) + f" (mod {m})\n"
        rows = screen_rows(result).count("\n")
        c.check(f"{program} {a} {k} {m}", (code, tail(out, rows)), (0, result))


def oracle_main(seed, check):
    """The main routine of an oracle script that runs check(bin_dir, rng, c): the
    options, the count of runs and mismatches, the exit code."""
    bin_dir, rng = options(seed)
    c = Checker()
    start = time.monotonic()
    check(bin_dir, rng, c)
    print(f"{c.runs} runs, {c.failures} mismatches, {time.monotonic() - start:.1f} s")
    return 1 if c.failures else 0
