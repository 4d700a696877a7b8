#!/usr/bin/env bash
# wasm-size-profile.sh: a size profile of the browser build's wasm, by name. Builds the
# site's program (the "web" preset, build/web), links it once more with its function
# names kept (--profiling-funcs; the closure compiler left out, since only the wasm is
# read) into build/web-profile/, and prints tools/wasm-size-profile.py's report: the
# sections, the biggest functions, the functions grouped by origin and the longest texts
# in the data segments. The code is the shipped build's (same objects, same flags): only
# the name section is added, so the bodies' sizes are those of build/web/sinkshot.wasm
# within a few bytes.
# Usage: tools/wasm-size-profile.sh [TOP_N]      (env SINKSHOT_WEB_BUILD=DIR: another web build)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SINKSHOT_WEB_BUILD:-$root/build/web}
out=$build-profile
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

if [ ! -f "$build/build.ninja" ]; then
  cmake --preset web -S "$root" >/dev/null
fi
cmake --build "$build" --target sinkshot >/dev/null
mkdir -p "$out"
# The link step as the build runs it, with names kept, no closure pass, and the output
# elsewhere (the inputs are named relative to the build folder).
link=$(ninja -C "$build" -t commands sinkshot.js | tail -1)
link=${link#: && }
link=${link% && :}
link=$(sed -e 's| --closure 1||' -e "s| -o sinkshot.js | --profiling-funcs -o $out/sinkshot.js |" <<<"$link")
(cd "$build" && eval "$link")
echo "wasm-size-profile: $out/sinkshot.wasm (shipped: $(stat -c %s "$build/sinkshot.wasm") bytes)"
python3 "$root/tools/wasm-size-profile.py" "$out/sinkshot.wasm" "${1:-60}"
