#!/usr/bin/env bash
# run.sh: fuzzes one target with libFuzzer (clang, AddressSanitizer, UBSan).
#   fuzz/run.sh NAME [SECONDS] [libFuzzer options...]
# NAME: settings_decoder, web_value_decoder, script_parser or option_parser. Builds in
# build/fuzz, fuzzes for SECONDS (default 120) starting from the committed corpus, and
# keeps what it finds in build/fuzz/corpus/NAME (new inputs) and build/fuzz/findings
# (crashes, with the input that causes them). To keep a new input as a regression case,
# copy it to fuzz/corpus/NAME; the unit tests then replay it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
name=${1:?usage: fuzz/run.sh NAME [SECONDS] [libFuzzer options...]}
seconds=${2:-120}
shift $(( $# >= 2 ? 2 : 1 ))
build=$root/build/fuzz

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSINKSHOT_FUZZ=ON -DSINKSHOT_TESTS=OFF -DSINKSHOT_BENCH=OFF -DSINKSHOT_DESKTOP=OFF \
    "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
fi
cmake --build "$build" --target "fuzz_$name"

mkdir -p "$build/corpus/$name" "$build/findings"
# New inputs go to the first folder; the committed corpus is read only.
exec "$build/fuzz/fuzz_$name" "$build/corpus/$name" "$root/fuzz/corpus/$name" \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/findings/$name-" "$@"
