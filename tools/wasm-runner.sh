#!/usr/bin/env bash
# wasm-runner.sh: the headless runner built as WebAssembly (tools/build-wasm-runner.sh),
# run under Node with the native binary's command line:
#   tools/wasm-runner.sh --headless --seed 3 --autoplay --frames 600 --dump
# Its exit code is the program's (2 for bad input, 3 for an `until` that timed out).
# SINKSHOT_WASM_RUNNER_BUILD names another build folder (default build/wasm-runner).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${SINKSHOT_WASM_RUNNER_BUILD:-$root/build/wasm-runner}/sinkshot.js
if [ ! -f "$program" ]; then
  echo "wasm-runner: $program is missing; build it with tools/build-wasm-runner.sh" >&2
  exit 1
fi
# Node's fetch rejects a file path, which is how the runtime loads its wasm.
exec node --no-experimental-fetch "$program" "$@"
