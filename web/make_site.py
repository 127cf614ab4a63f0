#!/usr/bin/env python3
"""Puts the static site of the web build together (./nt web):

    make_site.py --root REPO --module DIR --xterm DIR --out build/web

- index.html: the catalogue, grouped as programs/catalogue groups the programs,
  each with its about line and its help text (programs/<name>/help);
- <name>.html: one page per program, which runs it in the browser, with its
  help text; in both, each example that gives the program parameters
  (nt certify 32609) links to the program's page with them
  (certify.html?args=32609);
- page.js, worker.js, site.js, site.css from web/site; nt-suite.js and
  nt-suite.wasm, the one module of the suite; xterm/ with xterm.js and its
  stylesheet and licence;
- sw.js, the service worker that keeps the site for use without a network, and
  manifest.webmanifest with the icons (icon.svg, icon-192.png, icon-512.png,
  drawn here), which make the site installable as an app.

The build: a name made from the content of every file of the site. Every file
but the pages and sw.js is asked for with it (page.js?v=BUILD), and the service
worker keeps the build's files in a cache of that name, so that a page never
mixes files of two builds.

Every page carries the same Content-Security-Policy: scripts only from the site
itself, and the compiling of its WebAssembly ('wasm-unsafe-eval'); nothing from
other hosts. Styles may be inline, since xterm.js sets the terminal's colours in
style elements of its own. A worker keeps to the policy of its own script's
response only, so the policy must also be sent as a header (serve.py does).
"""
import argparse
import hashlib
import html
import json
import os
import re
import shutil
import struct
import sys
import urllib.parse
import zlib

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


# The icon: the congruence sign in yellow on the tables' blue, over a light
# grey key bar with a red key, on a square with rounded corners. In units of
# the icon's side: (left, top, right, bottom, colour).
ICON_BLUE = (0x00, 0x00, 0xAA)
ICON_SHAPES = [
    (0.22, 0.22, 0.78, 0.31, (0xFF, 0xFF, 0x55)),
    (0.22, 0.40, 0.78, 0.49, (0xFF, 0xFF, 0x55)),
    (0.22, 0.58, 0.78, 0.67, (0xFF, 0xFF, 0x55)),
    (0.14, 0.78, 0.86, 0.86, (0xAA, 0xAA, 0xAA)),
    (0.18, 0.795, 0.32, 0.845, (0xAA, 0x00, 0x00)),
]
ICON_CORNER = 0.18


def icon_svg():
    hex_colour = lambda c: "#%02x%02x%02x" % c  # noqa: E731
    shapes = "".join(
        f'<rect x="{l * 512:g}" y="{t * 512:g}" width="{(r - l) * 512:g}" height="{(b - t) * 512:g}" fill="{hex_colour(c)}"/>'
        for l, t, r, b, c in ICON_SHAPES)
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">'
            f'<rect width="512" height="512" rx="{ICON_CORNER * 512:g}" fill="{hex_colour(ICON_BLUE)}"/>'
            f"{shapes}</svg>\n").encode("utf-8")


def icon_png(size):
    """The icon as a PNG of size x size pixels (RGBA), the corners smoothed."""
    radius = ICON_CORNER * size
    rects = [(round(l * size), round(t * size), round(r * size), round(b * size), c) for l, t, r, b, c in ICON_SHAPES]

    def coverage(x, y):
        # The share of the pixel inside the rounded square, from 4 x 4 samples
        # near a corner.
        cx = min(max(x + 0.5, radius), size - radius)
        cy = min(max(y + 0.5, radius), size - radius)
        if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 < (radius - 1.5) ** 2:
            return 1.0
        inside = 0
        for i in range(4):
            for j in range(4):
                sx, sy = x + (i + 0.5) / 4, y + (j + 0.5) / 4
                cx = min(max(sx, radius), size - radius)
                cy = min(max(sy, radius), size - radius)
                inside += (sx - cx) ** 2 + (sy - cy) ** 2 <= radius ** 2
        return inside / 16

    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            colour = ICON_BLUE
            for l, t, r, b, c in rects:
                if l <= x < r and t <= y < b:
                    colour = c
            row += bytes(colour) + bytes([round(255 * coverage(x, y))])
        rows.append(b"\x00" + bytes(row))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def manifest():
    return json.dumps({
        "name": "NT Suite",
        "short_name": "NT Suite",
        "description": "Programs for elementary number theory: calculators, step-by-step walkthroughs "
                       "and paged tables, exact up to 10^18, running in the browser.",
        "id": "./",
        "start_url": "index.html",
        "scope": "./",
        "display": "standalone",
        "background_color": "#fbfbf8",
        "theme_color": "#0000aa",
        "icons": [
            {"src": "icon-192.png?v=@BUILD@", "sizes": "192x192", "type": "image/png", "purpose": "any"},
            {"src": "icon-512.png?v=@BUILD@", "sizes": "512x512", "type": "image/png", "purpose": "any"},
            {"src": "icon.svg?v=@BUILD@", "sizes": "any", "type": "image/svg+xml", "purpose": "any"},
        ],
    }, indent=2).encode("utf-8") + b"\n"


# The files whose text names the build (@BUILD@), filled in once it is known.
WITH_BUILD = (".html", ".webmanifest", ".js")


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

    def read_bytes(path):
        with open(path, "rb") as f:
            return f.read()

    files = {}  # the site's path -> its content
    for name in ("page.js", "worker.js", "site.js", "site.css"):
        files[name] = read_bytes(os.path.join(site, name))
    for name in ("nt-suite.js", "nt-suite.wasm"):
        files[name] = read_bytes(os.path.join(opts.module, name))
    for source, target in (("lib/xterm.js", "xterm.js"), ("css/xterm.css", "xterm.css"), ("LICENSE", "LICENSE")):
        files[f"xterm/{target}"] = read_bytes(os.path.join(opts.xterm, source))
    files["icon.svg"] = icon_svg()
    files["icon-192.png"] = icon_png(192)
    files["icon-512.png"] = icon_png(512)
    files["manifest.webmanifest"] = manifest()

    program_page = read_text(os.path.join(site, "program.html"))
    sections = []
    for kind, names in groups:
        items = []
        for name in names:
            about, help_text = program_texts(root, name)
            values = {"CSP": CSP_META, "NAME": html.escape(name), "KIND": html.escape(kind),
                      "ABOUT": html.escape(about), "HELP": help_html(name, help_text)}
            files[f"{name}.html"] = fill(program_page, values).encode("utf-8")
            items.append(
                f'<li><a class="name" href="{html.escape(name)}.html">{html.escape(name)}</a> '
                f'<span class="about">{html.escape(about)}</span>\n'
                f'<details><summary>help</summary><pre>{help_html(name, help_text)}</pre></details></li>')
        sections.append(f'<section>\n<h2>{html.escape(kind)}</h2>\n<ul>\n' + "\n".join(items) + "\n</ul>\n</section>")
    index = fill(read_text(os.path.join(site, "index.html")), {"CSP": CSP_META, "CATALOGUE": "\n".join(sections)})
    files["index.html"] = index.encode("utf-8")

    # What the service worker keeps: the pages (the catalogue also as the
    # site's folder), and every other file a page uses, with the build.
    pages = sorted(path for path in files if path.endswith(".html"))
    kept = ["./"] + pages + sorted(f"{path}?v=@BUILD@" for path in files
                                   if not path.endswith(".html") and path != "xterm/LICENSE")
    files["sw.js"] = read_text(os.path.join(site, "sw.js")).replace("@FILES@", json.dumps(kept, indent=2)).encode("utf-8")

    digest = hashlib.sha256()
    for path in sorted(files):
        digest.update(path.encode("utf-8") + b"\0" + hashlib.sha256(files[path]).digest())
    build = digest.hexdigest()[:16]

    out = os.path.abspath(opts.out)
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(os.path.join(out, "xterm"))
    for path, content in files.items():
        if path.endswith(WITH_BUILD) and not path.startswith("xterm/") and path not in ("nt-suite.js",):
            content = content.replace(b"@BUILD@", build.encode("ascii"))
        with open(os.path.join(out, path), "wb") as f:
            f.write(content)
    print(f"make_site: {len(listed)} programs in {out} (build {build})")


if __name__ == "__main__":
    main()
