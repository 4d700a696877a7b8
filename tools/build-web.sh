#!/usr/bin/env bash
# build-web.sh: builds the browser version (the "web" CMake preset, Emscripten) and
# assembles the static site in build/web/site/:
#   index.html, manifest.webmanifest, icons/, sw.js   (from web/; sw.js gets this
#                                                      build's version and file list)
#   sinkshot.js, sinkshot.wasm, sinkshot.data         (the program and its assets)
#   licenses/                                         (the art's licences)
# Then prints the download size, raw and compressed.
# Usage: tools/build-web.sh            (env SINKSHOT_WEB_BUILD=DIR builds elsewhere)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SINKSHOT_WEB_BUILD:-$root/build/web}
site=$build/site
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

for tool in em++ cmake ninja node python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "build-web: '$tool' is missing; install the packages in deps/debian-packages.txt" >&2
    exit 1
  fi
done
# Emscripten's JavaScript optimiser finds acorn only through NODE_PATH.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
if ! node -e 'require("acorn")' >/dev/null 2>&1; then
  echo "build-web: node cannot load acorn; install the Debian package node-acorn" >&2
  exit 1
fi

if [ "$build" = "$root/build/web" ]; then
  cmake --preset web -S "$root" >/dev/null
else
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DSINKSHOT_TESTS=OFF -DSINKSHOT_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target sinkshot

rm -rf "$site"
mkdir -p "$site/icons" "$site/licenses"
cp "$root/web/index.html" "$root/web/manifest.webmanifest" "$root/web/reminders.js" "$site/"
cp "$root"/web/icons/*.png "$site/icons/"
cp "$build/sinkshot.js" "$build/sinkshot.wasm" "$build/sinkshot.data" "$site/"
cp "$root/assets/LICENSES.md" "$site/licenses/"
cp "$root"/assets/Licenses/* "$site/licenses/"

# One cache per build: the commit, whether the tree had changes, and the time.
commit=$(git -C "$root" rev-parse --short=12 HEAD 2>/dev/null || echo nogit)
if [ -n "$(git -C "$root" status --porcelain 2>/dev/null | head -1)" ]; then commit="$commit-dirty"; fi
version="$commit-$(date -u +%Y%m%dT%H%M%SZ)"

# Everything the game needs offline; the licences are for reading, not for playing.
python3 - "$root/web/sw.js" "$site" "$version" <<'PY'
import json, os, sys
source, site, version = sys.argv[1:4]
files = ["./", "index.html", "manifest.webmanifest", "reminders.js", "sinkshot.js", "sinkshot.wasm", "sinkshot.data"]
files += sorted("icons/" + name for name in os.listdir(os.path.join(site, "icons")))
text = open(source, encoding="utf-8").read()
for placeholder in ("__BUILD_VERSION__", "__BUILD_FILES__"):
    if placeholder not in text:
        sys.exit("build-web: web/sw.js has no " + placeholder)
text = text.replace("__BUILD_VERSION__", version).replace("__BUILD_FILES__", json.dumps(files))
with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as out:
    out.write(text)
with open(os.path.join(site, "build-version.txt"), "w", encoding="utf-8") as out:
    out.write(version + "\n")
PY

echo "build-web: site ready in $site (version $version)"
"$root/tools/web-size.sh" "$site"
