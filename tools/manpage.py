#!/usr/bin/env python3
"""Makes a man page from a help text (programs/<name>/help), gzipped.

    manpage.py --program NAME --help FILE --about FILE --version V --out nt-NAME.1.gz
    manpage.py --launcher --help FILE --data DIR --version V --out nt.1.gz

A help text is: line 1 "Usage: " and the synopsis, the command as the installed
suite runs it ("nt NAME ..."; more usage lines may follow it); a blank line; the
description, in paragraphs; then sections, each a heading at column 1 ending in
":" with its lines indented by two blanks. The page maps the synopsis to
SYNOPSIS, the description to DESCRIPTION and each section to a section of its
name in capitals, its lines kept as they stand (the examples run nt too). A program's page is named after the command that runs it,
nt-NAME(1), and its NAME line is the program's about line. The launcher's page
nt(1) adds the programs by kind, from DIR/catalogue and each program's about.
"""
import argparse
import gzip
import os
import re
import sys

HEADING = re.compile(r"^[A-Z][A-Za-z ]*:$")


def escape(text):
    """Text as roff takes it: backslashes and hyphens escaped, and a line that
    starts with a control character protected."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    if text.startswith((".", "'")):
        text = "\\&" + text
    return text


def parse_help(text, name, command):
    """The synopsis lines, the description paragraphs and the sections of a
    help text, as (synopsis, paragraphs, [(heading, lines)]). Its first line is
    "Usage: " and the command that runs it."""
    lines = text.rstrip("\n").split("\n")
    usage = f"Usage: {command}"
    if not lines or not (lines[0] == usage or lines[0].startswith(usage + " ")):
        raise SystemExit(f"manpage: the help of {name} must start with '{usage}'")
    synopsis = []
    i = 0
    while i < len(lines) and lines[i].strip():
        synopsis.append(lines[i][len("Usage: "):] if lines[i].startswith("Usage: ") else lines[i].strip())
        i += 1
    paragraphs, current = [], []
    while i < len(lines) and not HEADING.match(lines[i]):
        if lines[i].strip():
            current.append(lines[i].strip())
        elif current:
            paragraphs.append(current)
            current = []
        i += 1
    if current:
        paragraphs.append(current)
    sections = []
    while i < len(lines):
        heading = lines[i][:-1]
        i += 1
        body = []
        while i < len(lines) and not HEADING.match(lines[i]):
            body.append(lines[i][2:] if lines[i].startswith("  ") else lines[i])
            i += 1
        while body and not body[-1].strip():
            body.pop()
        sections.append((heading, body))
    return synopsis, paragraphs, sections


ITEM = re.compile(r"^(\S(?:.*?\S)?)\s{2,}(\S.*)$")


def section_body(heading, body):
    """The roff of a section. An example stays as it stands, one command a line.
    Elsewhere a line "term  text" (two blanks or more between them) starts a
    tagged item, lines indented under it continue its text, and other lines are
    paragraphs; all of them filled to the reader's width."""
    if heading.lower().startswith("example"):
        return [".nf"] + [escape(line) if line.strip() else "" for line in body] + [".fi"]
    blocks = []  # ("item", term, [text]) or ("text", None, [text])
    for line in body:
        if not line.strip():
            blocks.append(("gap", None, []))
            continue
        item = ITEM.match(line)
        if line[0] == " " and blocks and blocks[-1][0] in ("item", "text"):
            blocks[-1][2].append(line.strip())
        elif item:
            blocks.append(("item", item.group(1), [item.group(2)]))
        elif blocks and blocks[-1][0] == "text":
            blocks[-1][2].append(line.strip())
        else:
            blocks.append(("text", None, [line.strip()]))
    width = max([len(term) for kind, term, _ in blocks if kind == "item"], default=0) + 2
    out = []
    in_items = False  # items follow one another without a blank line between them
    for kind, term, text in blocks:
        if kind == "gap":
            continue
        if kind == "item" and not in_items:
            out.append(".PD 0")
        if kind != "item" and in_items:
            out.append(".PD")
        in_items = kind == "item"
        if kind == "item":
            out += [f".TP {width}", escape(term)] + [escape(t) for t in text]
        else:
            out += [".PP"] + [escape(t) for t in text]
    if in_items:
        out.append(".PD")
    return out


def page(title, version, name_line, synopsis, paragraphs, sections, extra=(), see_also=()):
    out = [
        "'\\\" -*- coding: UTF-8 -*-",
        ".\\\" Made from a help text by tools/manpage.py; change the help text, not this.",
        f'.TH {title.upper()} 1 "" "NT Suite {version}" "NT Suite"',
        ".nh",
        ".ad l",
        ".SH NAME",
        escape(name_line),
        ".SH SYNOPSIS",
    ]
    for i, line in enumerate(synopsis):
        if i:
            out.append(".br")
        out.append(escape(line))
    if paragraphs:
        out.append(".SH DESCRIPTION")
        for i, paragraph in enumerate(paragraphs):
            if i:
                out.append(".PP")
            out.extend(escape(line) for line in paragraph)
    for heading, body in sections:
        out.append(".SH " + escape(heading.upper()))
        out.extend(section_body(heading, body))
    out.extend(extra)
    if see_also:
        out.append(".SH SEE ALSO")
        out.append(",\n".join(f".BR {escape(page_name)} (1)" for page_name in see_also))
    return "\n".join(out) + "\n"


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def first_line(path):
    lines = read(path).split("\n")
    return lines[0].strip() if lines else ""


def catalogue(data):
    """[(kind, [(name, about)])] from DIR/catalogue and each program's about."""
    groups = []
    for line in read(os.path.join(data, "catalogue")).split("\n"):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            groups.append((line[1:-1], []))
        else:
            groups[-1][1].append((line, first_line(os.path.join(data, line, "about"))))
    return groups


def program_page(opts):
    about = first_line(opts.about)
    synopsis, paragraphs, sections = parse_help(read(opts.help), opts.program, f"nt {opts.program}")
    return page(f"nt-{opts.program}", opts.version, f"nt-{opts.program} - {about}", synopsis, paragraphs,
                sections, see_also=["nt"])


def launcher_page(opts):
    synopsis, paragraphs, sections = parse_help(read(opts.help), "nt", "nt")
    groups = catalogue(opts.data)
    width = max(len(name) for _, entries in groups for name, _ in entries) + 2
    programs = [".SH PROGRAMS", "Each runs as \\fBnt\\fR \\fIPROGRAM\\fR; its page is \\fBnt\\-\\fR\\fIPROGRAM\\fR(1)."]
    for kind, entries in groups:
        programs += [".SS " + escape(kind), ".PD 0"]
        for name, about in entries:
            programs += [f".TP {width}", escape(name), escape(about)]
        programs.append(".PD")
    names = [name for _, entries in groups for name, _ in entries]
    return page("nt", opts.version, f"nt - run the {len(names)} programs of NT Suite, for elementary number theory",
                synopsis, paragraphs, sections, extra=programs, see_also=[f"nt-{name}" for name in names])


def main():
    ap = argparse.ArgumentParser(add_help=False)
    ap.add_argument("--program")
    ap.add_argument("--launcher", action="store_true")
    ap.add_argument("--help-text", "--help", dest="help")
    ap.add_argument("--about")
    ap.add_argument("--data")
    ap.add_argument("--version", required=True)
    ap.add_argument("--out", required=True)
    opts = ap.parse_args()
    if opts.launcher:
        if not opts.help or not opts.data:
            ap.error("--launcher needs --help and --data")
        text = launcher_page(opts)
    else:
        if not opts.program or not opts.help or not opts.about:
            ap.error("a program's page needs --program, --help and --about")
        text = program_page(opts)
    tmp = opts.out + ".tmp"
    os.makedirs(os.path.dirname(os.path.abspath(opts.out)), exist_ok=True)
    if opts.out.endswith(".gz"):
        with open(tmp, "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw, mtime=0, compresslevel=9) as f:
            f.write(text.encode("utf-8"))
    else:
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(text)
    os.replace(tmp, opts.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
