#!/usr/bin/env bash
# check-internal-includes.sh: the engine keeps its internals (engine/*/internal/) to itself:
# no file of the game, the entry points or the benchmarks includes one. Prints each
# offending line and fails if there is any.
# Usage: tools/check-internal-includes.sh [SOURCE_DIR]
set -u
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
if grep -rnE '#include\s*"engine/[a-z]+/internal/' "$root/game" "$root/app" "$root/bench"; then
  echo "check-internal-includes: the lines above reach into engine internals" >&2
  exit 1
fi
echo "check-internal-includes: no engine internals outside the engine"
