#!/usr/bin/env bash
# serve-web.sh: serves the built site (build/web/site, see tools/build-web.sh) on this
# machine only, with the MIME types a browser insists on (application/wasm for the
# wasm, so it can compile while downloading) and the caching headers of the real host:
# hashed names kept for a year, everything else revalidated (ETag, 304). localhost counts as a secure origin, so
# the service worker and the install prompt work as on the real host.
# Usage: tools/serve-web.sh [PORT]     (default 8080, or the next free port up to 8099;
#        env SINKSHOT_WEB_SITE=DIR serves another folder). Stop with Ctrl-C.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
site=${SINKSHOT_WEB_SITE:-$root/build/web/site}
port=${1:-${PORT:-8080}}
if [ ! -f "$site/index.html" ] || [ ! -f "$site/sw-build.js" ]; then
  echo "serve-web: no built site in $site; run tools/build-web.sh first" >&2
  exit 1
fi
exec python3 - "$site" "$port" <<'PY'
import functools, http.server, os, re, socketserver, sys

site, first_port = sys.argv[1], int(sys.argv[2])

class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
        ".json": "application/json",
        ".png": "image/png",
        ".md": "text/plain; charset=utf-8",
        ".txt": "text/plain; charset=utf-8",
    }

    # A name that carries its content's hash (sinkshot.0123456789abcdef.wasm) never
    # changes its bytes, so the browser may keep it for good; the page, the service
    # worker and the rest are revalidated on every load (a rebuilt site shows up at once,
    # and the worker, not the HTTP cache, keeps the game offline).
    HASHED_NAME = re.compile(r"\.[0-9a-f]{16}\.[a-z]+$")

    def send_head(self):
        self.etag = None  # one handler serves every request of a kept-alive connection
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        try:
            st = os.stat(path)
        except OSError:
            return super().send_head()
        self.etag = '"%x-%x"' % (st.st_size, st.st_mtime_ns)
        self.cache_control = "public, max-age=31536000, immutable" if self.HASHED_NAME.search(path) else "no-cache"
        if self.headers.get("If-None-Match") == self.etag:
            self.send_response(304)
            self.end_headers()
            return None
        return super().send_head()

    def end_headers(self):
        if getattr(self, "etag", None):
            self.send_header("ETag", self.etag)
            self.send_header("Cache-Control", self.cache_control)
        else:
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass

class Server(http.server.ThreadingHTTPServer):
    allow_reuse_address = False
    daemon_threads = True

handler = functools.partial(Handler, directory=site)
for port in range(first_port, max(first_port, 8099) + 1):
    try:
        server = Server(("127.0.0.1", port), handler)
        break
    except OSError:
        continue
else:
    sys.exit("serve-web: no free port from %d" % first_port)
print("Sinkshot is served at http://localhost:%d/  (Ctrl-C stops)" % port, flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY
