#!/usr/bin/env python3
"""Makes the documents of the Debian package, installed in share/doc/nt-suite:

    package_docs.py copyright --license LICENSE --out copyright
    package_docs.py changelog --package nt-suite --version V --maintainer "Name <address>"
                              --out changelog.gz

- copyright: LICENSE in the machine-readable form Debian reads: one Files
  paragraph for the whole package, with the Copyright line of LICENSE and its
  text under "License: Expat" (the MIT license as that form names it).
- changelog.gz: a Debian changelog of one entry, for the version, by the
  maintainer. It is dated SOURCE_DATE_EPOCH when that is set (so that a build
  can be repeated exactly), otherwise at the time it is made; gzipped at the
  highest compression and without a time stamp of its own.
"""
import argparse
import gzip
import os
import sys
import time

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
DAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def copyright_text(license_text):
    """The machine-readable copyright file of a LICENSE file: a title line, then
    "Copyright YEAR HOLDER" (after blank lines), then the license's text."""
    lines = license_text.rstrip("\n").split("\n")
    holder = [i for i, line in enumerate(lines) if line.startswith("Copyright ")]
    if not lines[0].startswith("MIT") or not holder:
        raise SystemExit("package_docs: LICENSE must be the MIT license with a line 'Copyright YEAR HOLDER'")
    body = lines[holder[0] + 1:]
    while body and not body[0].strip():
        body.pop(0)
    out = [f"Format: {FORMAT}", "Upstream-Name: NT Suite", "",
           "Files: *", "Copyright: " + lines[holder[0]][len("Copyright "):], "License: Expat"]
    out += [" " + line if line.strip() else " ." for line in body]
    return "\n".join(out) + "\n"


def changelog_text(package, version, maintainer, when):
    """A Debian changelog of one entry."""
    t = time.gmtime(when)
    date = (f"{DAYS[t.tm_wday]}, {t.tm_mday:02d} {MONTHS[t.tm_mon - 1]} {t.tm_year} "
            f"{t.tm_hour:02d}:{t.tm_min:02d}:{t.tm_sec:02d} +0000")
    return (f"{package} ({version}) unstable; urgency=medium\n\n"
            f"  * NT Suite {version}.\n\n"
            f" -- {maintainer}  {date}\n")


def write(path, data, gzipped):
    tmp = path + ".tmp"
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(tmp, "wb") as raw:
        if gzipped:
            with gzip.GzipFile(filename="", mode="wb", fileobj=raw, mtime=0, compresslevel=9) as f:
                f.write(data)
        else:
            raw.write(data)
    os.replace(tmp, path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("what", choices=["copyright", "changelog"])
    ap.add_argument("--license")
    ap.add_argument("--package", default="nt-suite")
    ap.add_argument("--version")
    ap.add_argument("--maintainer")
    ap.add_argument("--out", required=True)
    opts = ap.parse_args()
    if opts.what == "copyright":
        if not opts.license:
            ap.error("copyright needs --license")
        with open(opts.license, encoding="utf-8") as f:
            write(opts.out, copyright_text(f.read()).encode("utf-8"), gzipped=False)
    else:
        if not opts.version or not opts.maintainer:
            ap.error("changelog needs --version and --maintainer")
        when = int(os.environ.get("SOURCE_DATE_EPOCH", time.time()))
        text = changelog_text(opts.package, opts.version, opts.maintainer, when)
        write(opts.out, text.encode("utf-8"), gzipped=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
