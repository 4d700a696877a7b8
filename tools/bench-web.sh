#!/usr/bin/env bash
# bench-web.sh: the benchmark scenes (the crowded frame and the whole autoplayed battle
# frame) timed natively (release build) and in the browser build (headless Chromium),
# printed side by side with their ratio, and the game's download at that optimisation
# level (sinkshot.wasm and sinkshot.js, raw and gzip).
# Usage: tools/bench-web.sh [FRAMES [REPETITIONS [WARMUP]]]  (default 2000 frames, 7
#        repetitions, each scene's own warm-up: bench/FramesMain.cpp)
#        env SINKSHOT_WEB_OPTIMIZE=-O2 measures another level (default: the build's, -Oz)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
frames=${1:-2000}
repetitions=${2:-7}
warmup=${3:-}
level=${SINKSHOT_WEB_OPTIMIZE:--Oz}
native=$root/build/release
web=$root/build/web-bench$level
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

cmake --preset release -S "$root" >/dev/null
cmake --build --preset release --target sinkshot_frames >/dev/null
cmake -S "$root" -B "$web" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DSINKSHOT_TESTS=OFF -DSINKSHOT_BENCH=ON -DSINKSHOT_WEB_OPTIMIZE="$level" >/dev/null
cmake --build "$web" --target sinkshot sinkshot_frames >/dev/null

out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$native/bench/sinkshot_frames" all "$frames" "$repetitions" $warmup >"$out"
warmed="each scene's own"
[ -z "$warmup" ] || warmed=$warmup
echo "browser build at $level, $frames frames x $repetitions repetitions after $warmed warm-up frames (medians of a frame's mean time)"
node "$root/tests/web/bench/FramesBench.js" "$web/bench" "$out" all "$frames" "$repetitions" $warmup
for file in sinkshot.wasm sinkshot.js; do
  printf '%-14s %8d raw %8d gzip\n' "$file" "$(stat -c %s "$web/$file")" "$(gzip -9c "$web/$file" | wc -c)"
done
