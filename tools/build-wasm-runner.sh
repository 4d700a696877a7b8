#!/usr/bin/env bash
# build-wasm-runner.sh: builds the headless runner as WebAssembly for Node (the
# "wasm-runner" CMake preset, Emscripten, in build/wasm-runner; cmake/WasmRunner.cmake
# says how it differs from the browser game). tools/wasm-runner.sh runs it. The wasm
# tests (ctest -L wasm) run this first, so they never test a stale build.
# Usage: tools/build-wasm-runner.sh     (env SINKSHOT_WASM_RUNNER_BUILD=DIR builds elsewhere)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SINKSHOT_WASM_RUNNER_BUILD:-$root/build/wasm-runner}
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

for tool in em++ cmake ninja node; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "build-wasm-runner: '$tool' is missing; install the packages in deps/debian-packages.txt" >&2
    exit 1
  fi
done
# Emscripten's JavaScript optimiser finds acorn only through NODE_PATH.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
if ! node -e 'require("acorn")' >/dev/null 2>&1; then
  echo "build-wasm-runner: node cannot load acorn; install the Debian package node-acorn" >&2
  exit 1
fi

if [ "$build" = "$root/build/wasm-runner" ]; then
  cmake --preset wasm-runner -S "$root" >/dev/null
else
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DSINKSHOT_WASM_RUNNER=ON -DSINKSHOT_WEB_CLOSURE=OFF -DSINKSHOT_TESTS=OFF -DSINKSHOT_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target sinkshot sinkshot_math_table
echo "build-wasm-runner: $build/sinkshot.js ready (run it with tools/wasm-runner.sh)"
