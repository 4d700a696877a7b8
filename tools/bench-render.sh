#!/usr/bin/env bash
# bench-render.sh: the game's rendered frames (the main menu idle, an autoplayed battle,
# its end screen) beside a one-layer full-screen anchor, natively offscreen (EGL, the
# headless screenshots, counted by a preloaded GL library) and in headless Chromium under
# the phone profile (the page's WebGL2 context wrapped by an init script): draw calls,
# binds and rebinds, uniform calls, uploaded bytes, fragments per pixel (depth test on and
# off), frame rate and intervals, the GPU process' CPU time and the main thread's.
# Neither side changes the measured build, so any commit can be measured: give another
# checkout as BASE and both are measured in the same run, scene by scene in turns.
# Usage: tools/bench-render.sh [BASE_CHECKOUT]
#   This checkout's release binary and site are built first (build/release, build/web);
#   BASE_CHECKOUT's are built there if missing (build/release/sinkshot, build/web/site).
#   env SINKSHOT_RENDER_SIDES=native|web|both (default both), SINKSHOT_RENDER_SECONDS
#   (the browser's timed seconds a scene, default 6), SINKSHOT_RENDER_FRAMES (native
#   frames a scene, default 30), SINKSHOT_RENDER_NO_BUILD=1 (use the builds as they are).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
base=${1:-}
sides=${SINKSHOT_RENDER_SIDES:-both}
seconds=${SINKSHOT_RENDER_SECONDS:-6}
frames=${SINKSHOT_RENDER_FRAMES:-30}
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

case $sides in native|web|both) ;; *) echo "bench-render: SINKSHOT_RENDER_SIDES is native, web or both" >&2; exit 2 ;; esac
if [ -n "$base" ]; then
  base=$(cd "$base" && pwd) || { echo "bench-render: no checkout at $1" >&2; exit 2; }
fi

build_native() { # CHECKOUT TARGETS...
  local checkout=$1; shift
  cmake --preset release -S "$checkout" >/dev/null
  cmake --build "$checkout/build/release" -j 5 --target "$@" >/dev/null
}
if [ "${SINKSHOT_RENDER_NO_BUILD:-}" != 1 ]; then
  [ "$sides" = web ] || build_native "$root" sinkshot sinkshot_gl_counting sinkshot_render_anchor
  [ "$sides" = native ] || "$root/tools/build-web.sh" >/dev/null
fi
if [ -n "$base" ]; then
  if [ "$sides" != web ] && [ ! -x "$base/build/release/sinkshot" ]; then build_native "$base" sinkshot; fi
  if [ "$sides" != native ] && [ ! -f "$base/build/web/site/index.html" ]; then "$base/tools/build-web.sh" >/dev/null; fi
fi

name=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo this)
base_name=
[ -z "$base" ] || base_name=$(git -C "$base" rev-parse --short HEAD 2>/dev/null || echo base)
[ "$base_name" != "$name" ] || base_name=base

if [ "$sides" != web ]; then
  native=("$name=$root/build/release/sinkshot")
  [ -z "$base" ] || native=("$base_name=$base/build/release/sinkshot" "${native[@]}")
  node "$root/bench/render/NativeRenderBench.js" --shim "$root/build/release/bench/libsinkshot_gl_counting.so" \
    --anchor "$root/build/release/bench/sinkshot_render_anchor" --frames "$frames" "${native[@]}"
  echo
fi
if [ "$sides" != native ]; then
  web=("$name=$root/build/web/site")
  [ -z "$base" ] || web=("$base_name=$base/build/web/site" "${web[@]}")
  node "$root/tests/web/bench/RenderBench.js" --seconds "$seconds" "${web[@]}"
fi
