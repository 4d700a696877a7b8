#!/usr/bin/env bash
# web-size.sh: what a first visit downloads: every file of the site that the service
# worker caches (the licences are never fetched), raw, gzip -9 and brotli -11, per
# file and in total. A server that compresses sends about the compressed figures. The
# manifest's screenshots, which only an install dialog fetches, are listed apart.
# Usage: tools/web-size.sh [SITE_DIR]     (default build/web/site)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
site=${1:-$root/build/web/site}
exec node "$root/tests/web/lib/size.js" "$site"
