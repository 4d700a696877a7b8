#!/usr/bin/env bash
# check-internal-includes.sh: the engine keeps its internals to itself:
# - no source of the game, the entry points or the benchmarks sees, directly or through
#   any header it includes, an engine internal (engine/*/internal/), a backend's own
#   header (engine/backend/<backend>/; the backend-neutral engine/backend/*.h are the
#   entry) or a platform library's header (GL, EGL, GLFW, OpenAL, Emscripten);
# - a folder's state (the headers that engine/EngineContext.cpp holds, TimeState.h and
#   the like) is seen only by that folder's own sources and by the context.
# Includes are read from the compiler's own dependency output of a Ninja build tree
# (`ninja -t deps`), so a header reached through three others counts as much as a direct
# include.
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
# window with the backend's own hints (bench/MinimalWindowMain.cpp). The rendered-frame
# benchmark's GL counting library and its yardstick (bench/render/) speak GL themselves
# and see nothing of the game.
exempt="$root/bench/MinimalWindowMain.cpp"
exempt_folder="$root/bench/render/"

# The folders' states: what the context includes besides its own header and BoundState.
context="$root/engine/EngineContext.cpp"
states=$(sed -n 's|^#include "\(engine/[^"]*\)"$|\1|p' "$context" |
  grep -v -x -e engine/EngineContext.h -e engine/core/BoundState.h | tr '\n' ' ')

# One line "SOURCE HEADER" for each header that a source reaches and must not. The first
# dependency of an object is its source.
leaks=$(ninja -C "$build" -t deps | awk -v root="$root" -v exempt="$exempt" -v exempt_folder="$exempt_folder" -v context="$context" -v states="$states" '
  # The folder of a path under the root: engine/NAME, or the top of the engine.
  function folder(path,    rest, slash) {
    rest = substr(path, length(root) + 2)
    if (substr(rest, 1, 7) != "engine/") return substr(rest, 1, index(rest, "/") - 1)
    slash = index(substr(rest, 8), "/")
    return slash ? substr(rest, 1, 7 + slash - 1) : "engine"
  }
  BEGIN { n = split(states, list, " "); for (i = 1; i <= n; ++i) state[root "/" list[i]] = 1 }
  /^[^ ].*#deps/ { source = ""; outside = 0; first = 1; next }
  /^    / {
    path = $1
    if (first) {
      first = 0
      source = path
      if (index(path, root "/game/") == 1 || index(path, root "/app/") == 1 || index(path, root "/bench/") == 1)
        outside = path != exempt && index(path, exempt_folder) != 1
      next
    }
    if (outside && (path ~ /\/engine\/[a-z]+\/internal\// || path ~ /\/engine\/backend\/[a-z]+\// ||
                    path ~ /\/(GL|GLES[0-9]*|EGL|KHR|GLFW|AL|emscripten)\/[^\/]*$/))
      print substr(source, length(root) + 2), substr(path, index(path, root) == 1 ? length(root) + 2 : 1)
    else if ((path in state) && source != context && folder(source) != folder(path))
      print substr(source, length(root) + 2), substr(path, length(root) + 2)
  }' | sort -u)

if [ -n "$leaks" ]; then
  echo "$leaks" | awk '{ if ($1 != last) { print $1; last = $1 } print "    reaches " $2 }'
  echo "check-internal-includes: the sources above reach engine internals, backend headers or another folder's state" >&2
  exit 1
fi
sources=$(ninja -C "$build" -t deps | grep -c -E "^[^ ].*#deps" || true)
if [ "$sources" -eq 0 ]; then
  echo "check-internal-includes: $build has no dependency records yet (build it first)" >&2
  exit 2
fi
echo "check-internal-includes: no engine internals or backend headers outside the engine, no state outside its folder ($sources objects read)"
