#!/usr/bin/env python3
"""Puts the static site of the web build together (./nt web):

    make_site.py --root REPO --module DIR --xterm DIR --out build/web

- index.html: the catalogue, grouped as programs/catalogue groups the programs,
  each with its about line and its help text (programs/<name>/help);
- <name>.html: one page per program, which runs it in the browser, with its
  help text; in both, each example that gives the program parameters
  (nt certify 32609) links to the program's page with them
  (certify.html?args=32609);
- page.js, worker.js, site.css from web/site; nt-suite.js and nt-suite.wasm, the
  one module of the suite; xterm/ with xterm.js and its stylesheet and licence.

Every page carries the same Content-Security-Policy: scripts only from the site
itself, and the compiling of its WebAssembly ('wasm-unsafe-eval'); nothing from
other hosts. Styles may be inline, since xterm.js sets the terminal's colours in
style elements of its own.
"""
import argparse
import html
import os
import re
import shutil
import sys
import urllib.parse

CSP = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; worker-src 'self'; "
       "style-src 'self' 'unsafe-inline'; img-src 'self' data: blob:; connect-src 'self'; "
       "object-src 'none'; base-uri 'none'; form-action 'self'")
CSP_META = f'<meta http-equiv="Content-Security-Policy" content="{CSP}">'


def read_catalogue(root):
    """[(kind, [name, ...]), ...] from programs/catalogue."""
    groups = []
    with open(os.path.join(root, "programs", "catalogue"), encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                groups.append((line[1:-1], []))
            elif groups:
                groups[-1][1].append(line)
            else:
                sys.exit(f"make_site: programs/catalogue names {line} before any [Kind]")
    return groups


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def program_texts(root, name):
    folder = os.path.join(root, "programs", name)
    about_path = os.path.join(folder, "about")
    help_path = os.path.join(folder, "help")
    if not all(os.path.isfile(path) for path in (os.path.join(folder, "main.cpp"), about_path, help_path)):
        sys.exit(f"make_site: programs/catalogue names {name}, which has no main.cpp, about and help")
    about = read_text(about_path).strip().splitlines()[0]
    help_text = read_text(help_path).rstrip("\n")
    return about, help_text


# An example that gives the program parameters: the command (nt NAME ARGS) at
# the end of its line, maybe after a pipe; its words plain numbers and
# expressions, nothing a shell would take apart.
EXAMPLE = re.compile(r"^(.*?)(nt ([a-z0-9-]+) ([-+*/^().0-9A-Za-z]+(?: [-+*/^().0-9A-Za-z]+)*))$")


def help_html(name, help_text):
    """The help text as HTML, each example with parameters a link to the
    program's page with them (certify.html?args=32609)."""
    out = []
    in_example = False
    for line in help_text.split("\n"):
        if not line.startswith(" "):
            in_example = line == "Example:"
        match = EXAMPLE.match(line) if in_example else None
        if match and match.group(3) == name:
            href = f"{name}.html?" + urllib.parse.urlencode({"args": match.group(4)})
            out.append(f'{html.escape(match.group(1))}<a href="{html.escape(href)}">{html.escape(match.group(2))}</a>')
        else:
            out.append(html.escape(line))
    return "\n".join(out)


def fill(template, values):
    for key, value in values.items():
        template = template.replace(f"@{key}@", value)
    return template


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--module", required=True, help="the folder with nt-suite.js and nt-suite.wasm")
    ap.add_argument("--xterm", required=True, help="the @xterm/xterm package folder")
    ap.add_argument("--out", required=True)
    opts = ap.parse_args()
    root = os.path.abspath(opts.root)
    site = os.path.join(root, "web", "site")

    groups = read_catalogue(root)
    listed = [name for _, names in groups for name in names]
    folders = sorted(d for d in os.listdir(os.path.join(root, "programs"))
                     if os.path.isfile(os.path.join(root, "programs", d, "main.cpp")))
    if sorted(listed) != folders or len(set(listed)) != len(listed):
        sys.exit("make_site: programs/catalogue must name every program once: "
                 f"missing {sorted(set(folders) - set(listed))}, unknown {sorted(set(listed) - set(folders))}")

    out = os.path.abspath(opts.out)
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(os.path.join(out, "xterm"))

    for name in ("page.js", "worker.js", "site.css"):
        shutil.copyfile(os.path.join(site, name), os.path.join(out, name))
    for name in ("nt-suite.js", "nt-suite.wasm"):
        shutil.copyfile(os.path.join(opts.module, name), os.path.join(out, name))
    for source, target in (("lib/xterm.js", "xterm.js"), ("css/xterm.css", "xterm.css"), ("LICENSE", "LICENSE")):
        shutil.copyfile(os.path.join(opts.xterm, source), os.path.join(out, "xterm", target))

    program_page = read_text(os.path.join(site, "program.html"))
    sections = []
    for kind, names in groups:
        items = []
        for name in names:
            about, help_text = program_texts(root, name)
            values = {"CSP": CSP_META, "NAME": html.escape(name), "KIND": html.escape(kind),
                      "ABOUT": html.escape(about), "HELP": help_html(name, help_text)}
            with open(os.path.join(out, f"{name}.html"), "w", encoding="utf-8") as f:
                f.write(fill(program_page, values))
            items.append(
                f'<li><a class="name" href="{html.escape(name)}.html">{html.escape(name)}</a> '
                f'<span class="about">{html.escape(about)}</span>\n'
                f'<details><summary>help</summary><pre>{help_html(name, help_text)}</pre></details></li>')
        sections.append(f'<section>\n<h2>{html.escape(kind)}</h2>\n<ul>\n' + "\n".join(items) + "\n</ul>\n</section>")
    index = fill(read_text(os.path.join(site, "index.html")), {"CSP": CSP_META, "CATALOGUE": "\n".join(sections)})
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write(index)
    print(f"make_site: {len(listed)} programs in {out}")


if __name__ == "__main__":
    main()
