#!/usr/bin/env bash
# Records the headless dumps of the named runs in tests/scenario/runs (NAME.args holds
# the options, NAME.script the script, which dumps at every frame it cares about) into
# OUTDIR/NAME.dumps, and prints one checksum a run. Compare two trees' outputs with
#   tools/record-dumps.sh build/release/sinkshot /tmp/before
#   ... change the code ...
#   tools/record-dumps.sh build/release/sinkshot /tmp/after
#   diff <(cd /tmp/before && sha256sum *.dumps) <(cd /tmp/after && sha256sum *.dumps)
# RUNNER may wrap the binary (for example "node --no-experimental-fetch").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 BINARY OUTDIR" >&2; exit 2; }
binary=$1 out=$2
mkdir -p "$out"
status=0
for args in "$root"/tests/scenario/runs/*.args; do
  name=$(basename "$args" .args)
  # shellcheck disable=SC2046 # the options are words on one line
  if ${RUNNER:-} "$binary" --headless $(cat "$args") --script "$root/tests/scenario/runs/$name.script" \
      > "$out/$name.dumps" 2> "$out/$name.err"; then
    code=0
  else
    code=$?
    status=1
  fi
  echo "$(sha256sum < "$out/$name.dumps" | cut -c1-16) $(wc -l < "$out/$name.dumps") lines exit $code $name"
done
exit $status
