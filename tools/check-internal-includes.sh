#!/usr/bin/env bash
# check-internal-includes.sh: the engine keeps its internals to itself: no source of the
# game, the entry points or the benchmarks sees, directly or through any header it
# includes, an engine internal (engine/*/internal/), a backend's own header
# (engine/backend/<backend>/; the backend-neutral engine/backend/*.h are the entry) or a
# platform library's header (GL, EGL, GLFW, OpenAL, Emscripten). Includes are read from
# the compiler's own dependency output of a Ninja build tree (`ninja -t deps`), so a
# header reached through three others counts as much as a direct include.
# Prints each source with what it reaches, and fails if there is any.
# Usage: tools/check-internal-includes.sh BUILD_DIR [SOURCE_DIR]
set -euo pipefail
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 BUILD_DIR [SOURCE_DIR]" >&2; exit 2; }
build=$1
root=${2:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
root=$(cd "$root" && pwd)
if [ ! -f "$build/build.ninja" ]; then
  echo "check-internal-includes: $build is not a Ninja build tree (configure with a preset)" >&2
  exit 2
fi

# The desktop window's yardstick measures the window backend itself: it opens a bare
# window with the backend's own hints (bench/MinimalWindowMain.cpp).
exempt="$root/bench/MinimalWindowMain.cpp"

# One line "SOURCE HEADER" for each header that a source of the game, the app or the
# benchmarks reaches and must not. The first dependency of an object is its source.
leaks=$(ninja -C "$build" -t deps | awk -v root="$root" -v exempt="$exempt" '
  /^[^ ].*#deps/ { source = ""; first = 1; next }
  /^    / {
    path = $1
    if (first) {
      first = 0
      if (index(path, root "/game/") == 1 || index(path, root "/app/") == 1 || index(path, root "/bench/") == 1)
        if (path != exempt) source = path
      next
    }
    if (source == "") next
    if (path ~ /\/engine\/[a-z]+\/internal\// || path ~ /\/engine\/backend\/[a-z]+\// ||
        path ~ /\/(GL|GLES[0-9]*|EGL|KHR|GLFW|AL|emscripten)\/[^\/]*$/)
      print substr(source, length(root) + 2), substr(path, index(path, root) == 1 ? length(root) + 2 : 1)
  }' | sort -u)

if [ -n "$leaks" ]; then
  echo "$leaks" | awk '{ if ($1 != last) { print $1; last = $1 } print "    reaches " $2 }'
  echo "check-internal-includes: the sources above reach engine internals or backend headers" >&2
  exit 1
fi
sources=$(ninja -C "$build" -t deps | grep -c -E "^[^ ].*#deps" || true)
if [ "$sources" -eq 0 ]; then
  echo "check-internal-includes: $build has no dependency records yet (build it first)" >&2
  exit 2
fi
echo "check-internal-includes: no engine internals or backend headers outside the engine ($sources objects read)"
