#!/usr/bin/env bash
# serve-web.sh: serves the built site (build/web/site, see tools/build-web.sh) on this
# machine only, as the real host does (tests/web/lib/server.js, the browser tests' server
# too): the MIME types a browser insists on (application/wasm for the wasm, so it can
# compile while downloading), the host's caching headers (hashed names kept for a year,
# everything else revalidated: ETag, 304) and its compression (brotli where the browser
# accepts it, else gzip). localhost counts as a secure origin, so the service worker and
# the install prompt work as on the real host.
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
exec node "$root/tests/web/lib/server.js" "$site" "$port"
