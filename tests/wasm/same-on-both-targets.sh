#!/usr/bin/env bash
# Checks that the native build and the WebAssembly build compute the same:
#   same-on-both-targets.sh math NATIVE_TABLE WASM_TABLE_JS   the maths table, line for line
#   same-on-both-targets.sh runs NATIVE_SINKSHOT WASM_SINKSHOT_JS
#       every named run of tests/scenario/runs, its dumps byte for byte (and its exit code)
# On a difference it prints where the targets part (the table's block, or the run, the
# first differing frame and the keys that differ) and exits 1.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
[ $# -eq 3 ] || { echo "usage: $0 math|runs NATIVE WASM_JS" >&2; exit 2; }
mode=$1 native=$2 wasm=$3
[ -f "$wasm" ] || { echo "same-on-both-targets: $wasm is missing; run tools/build-wasm-runner.sh" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case "$mode" in
math)
  "$native" > "$work/native.txt"
  node --no-experimental-fetch "$wasm" > "$work/wasm.txt"
  if ! diff "$work/native.txt" "$work/wasm.txt" > "$work/diff.txt"; then
    echo "the maths table differs between the targets (< native, > wasm):"
    head -40 "$work/diff.txt"
    exit 1
  fi
  echo "the maths table is the same on both targets ($(wc -l < "$work/native.txt") blocks)"
  ;;
runs)
  "$root/tools/record-dumps.sh" "$native" "$work/native" > "$work/native.sums" &
  native_job=$!
  RUNNER="node --no-experimental-fetch" "$root/tools/record-dumps.sh" "$wasm" "$work/wasm" > "$work/wasm.sums" || true
  wait "$native_job" || true
  python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
def lines(path):
    with open(path) as f:
        return f.read().splitlines()
native, wasm = lines(work + "/native.sums"), lines(work + "/wasm.sums")
failed = False
for n, w in zip(native, wasm):
    # "HASH LINES lines exit CODE NAME": the exit codes must agree too.
    name = n.split()[-1]
    if n == w:
        print("same:", n)
        continue
    failed = True
    a, b = lines(f"{work}/native/{name}.dumps"), lines(f"{work}/wasm/{name}.dumps")
    print(f"DIFFERENT: {name}: native '{n}', wasm '{w}'")
    for i, (x, y) in enumerate(zip(a, b)):
        if x == y:
            continue
        keys = []
        def walk(path, u, v):
            if isinstance(u, dict) and isinstance(v, dict):
                for k in sorted(set(u) | set(v)):
                    walk(path + "/" + k, u.get(k), v.get(k))
            elif u != v:
                keys.append(f"{path}: native {json.dumps(u)[:80]}, wasm {json.dumps(v)[:80]}")
        try:
            walk("", json.loads(x), json.loads(y))
        except ValueError:
            keys.append("(not JSON)")
        print(f"  first difference at dump line {i + 1}:")
        for k in keys[:8]:
            print("   ", k)
        break
    else:
        print(f"  the first {min(len(a), len(b))} lines agree; native has {len(a)}, wasm {len(b)}")
    for side in ("native", "wasm"):
        err = open(f"{work}/{side}/{name}.err").read().strip()
        if err:
            print(f"  {side} stderr: {err[:300]}")
sys.exit(1 if failed or len(native) != len(wasm) else 0)
PY
  ;;
*) echo "same-on-both-targets: unknown mode '$mode'" >&2; exit 2 ;;
esac
