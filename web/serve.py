#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1 (./nt web --serve [PORT]; the web tests and
the benchmark too): a plain static server with the content types the site
needs, application/wasm above all, which lets the browser compile the module
while it downloads, and the site's headers on every file:

- Content-Security-Policy, the pages' own policy (make_site.CSP): a worker keeps
  to the policy sent with its script, not to the page's meta tag;
- X-Content-Type-Options: nosniff.

    serve.py --dir build/web [--port PORT]

Port 0 takes a free port. The first line on standard output names the address.
"""
import argparse
import functools
import http.server
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_site import CSP  # noqa: E402

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".txt": "text/plain; charset=utf-8",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".webmanifest": "application/manifest+json",
    "": "application/octet-stream",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = TYPES

    def end_headers(self):
        self.send_header("Content-Security-Policy", CSP)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.quiet:
            return
        super().log_message(format, *args)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dir", required=True)
    ap.add_argument("--port", type=int, default=8000)
    ap.add_argument("--quiet", action="store_true", help="no line per request")
    opts = ap.parse_args()
    handler = functools.partial(Handler, directory=opts.dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", opts.port), handler)
    server.quiet = opts.quiet
    print(f"Serving {opts.dir} at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
