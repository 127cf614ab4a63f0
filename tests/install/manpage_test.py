#!/usr/bin/env python3
"""The man page generator, tools/manpage.py, on the help texts of
tests/install/fixture: what each part of a help text becomes, and the pages as
man -l renders them, without a warning."""
import gzip
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIXTURE = os.path.join(ROOT, "tests", "install", "fixture")
GENERATOR = os.path.join(ROOT, "tools", "manpage.py")


def make(*args):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "page.1.gz")
        subprocess.run([sys.executable, GENERATOR, *args, "--version", "9.8.7", "--out", out], check=True)
        with gzip.open(out, "rt", encoding="utf-8") as f:
            roff = f.read()
        env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
        shown = subprocess.run(["man", "--warnings", "-l", out], env=env, capture_output=True, text=True)
        return roff, shown


def program_page(name):
    return make("--program", name, "--about", os.path.join(FIXTURE, name, "about"), "--help",
                os.path.join(FIXTURE, name, "help"))


class ProgramPage(unittest.TestCase):
    def rendered(self, name):
        roff, shown = program_page(name)
        self.assertEqual(shown.returncode, 0, shown.stderr)
        self.assertEqual(shown.stderr, "")
        return roff, [line.rstrip() for line in shown.stdout.split("\n")]

    def test_power_mod(self):
        roff, lines = self.rendered("power-mod")
        self.assertIn('.TH NT-POWER-MOD 1 "" "NT Suite 9.8.7" "NT Suite"', roff)
        # Every line of the rendered page, header and footer aside.
        self.assertEqual(lines[2:-3], [
            "NAME",
            "       nt-power-mod - a^k (mod m) as a chain of squarings, one step at a time",
            "",
            "SYNOPSIS",
            "       nt power-mod [a k m]",
            "",
            "DESCRIPTION",
            "       Finds a^k (mod m) by right-to-left binary powering and shows the chain",
            "       of squarings one line at a time, a pause after each line.",
            "",
            "PARAMETERS",
            "       a  the base, |a| ≤ 10^18",
            "       k  the exponent, 0 ≤ k ≤ 10^18",
            "       m  the modulus, 0 < m ≤ 10^18",
            "",
            "       Without parameters the program asks for the numbers. A bad parameter is",
            "       a usage error: one line on standard error, exit code 2.",
            "",
            "EXAMPLE",
            "       nt power-mod 3 5 7",
            "",
            "SEE ALSO",
            "       nt(1)",
        ])
        self.assertTrue(lines[0].startswith("NT-POWER-MOD(1)"), lines[0])
        self.assertTrue(lines[-2].startswith("NT Suite 9.8.7"), lines[-2])

    def test_keys_printing_and_an_example_through_a_pipe(self):
        roff, lines = self.rendered("factorial-table")
        text = "\n".join(lines)
        self.assertIn("SYNOPSIS\n       nt factorial-table\n", text)
        self.assertIn("KEYS\n       PgUp, PgDn  page back and forward by ten rows\n"
                      "       J           jump to a row\n", text)
        # The backslashes of the example stay as typed; the program runs through nt.
        self.assertIn("EXAMPLE\n       printf '1000003\\r\\e' | nt factorial-table\n", text)
        self.assertIn("PRINTING\n       The print-out is appended to lpt1.txt in the current directory, or to\n"
                      "       the file or command that NT_PRINTER names (NT_PRINTER='|lp' prints).\n", text)
        # Hyphens are the ASCII ones, so that names can be copied.
        self.assertIn("nt\\-factorial\\-table \\-", roff)

    def test_a_page_needs_a_help_text_that_starts_with_usage(self):
        about = os.path.join(FIXTURE, "power-mod", "about")
        with tempfile.TemporaryDirectory() as tmp:
            bad = os.path.join(tmp, "help")
            with open(bad, "w") as f:
                f.write("power-mod does things\n")
            for help_args, said in (([], "needs --program, --help and --about"),
                                    (["--help", bad], "must start with 'Usage: nt power-mod'")):
                with self.subTest(help_args=help_args):
                    out = os.path.join(tmp, "x.1.gz")
                    run = subprocess.run([sys.executable, GENERATOR, "--program", "power-mod", *help_args, "--about",
                                          about, "--version", "1", "--out", out], capture_output=True, text=True)
                    self.assertNotEqual(run.returncode, 0)
                    self.assertIn(said, run.stderr)
                    self.assertFalse(os.path.exists(out))


class LauncherPage(unittest.TestCase):
    def test_nt_lists_the_programs_by_kind(self):
        roff, shown = make("--launcher", "--help", os.path.join(ROOT, "tools", "launcher", "help"),
                           "--data", FIXTURE)
        self.assertEqual(shown.stderr, "")
        lines = [line.rstrip() for line in shown.stdout.split("\n")]
        self.assertIn("       nt - run the 3 programs of NT Suite, for elementary number theory", lines)
        start = lines.index("PROGRAMS")
        self.assertEqual(lines[start + 1:start + 12], [
            "       Each runs as nt PROGRAM; its page is nt-PROGRAM(1).",
            "",
            "   Calculators",
            "       power-mod        a^k (mod m) as a chain of squarings, one step at a",
            "                        time",
            "       least-root       the least primitive root of a prime p above a given a",
            "",
            "   Tables",
            "       factorial-table  j! (mod m) for j up to 10099, with a modulus below",
            "                        10^6, as a paged table",
            "",
        ])
        self.assertIn("       nt-power-mod(1), nt-least-root(1), nt-factorial-table(1)", lines)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
