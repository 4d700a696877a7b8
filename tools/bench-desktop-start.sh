#!/usr/bin/env bash
# bench-desktop-start.sh: the desktop game's start, from launching the process to its
# first frame presented (release build, SINKSHOT_FIRST_FRAME=1: the game prints the time
# of its first swap and exits), beside a minimal GLFW + OpenGL ES 3 window that asks for
# the game's framebuffer and presents one cleared frame (bench/MinimalWindowMain.cpp),
# and the same minimal window on GLFW's default framebuffer. All run in turn on one Xvfb
# that the script starts; it prints each one's min and median, the game's ratio to the
# minimal window with the game's framebuffer, and where the game's start goes (the median
# time of each step it reports, engine/backend/glfw/FirstFrameReport.h).
# Usage: tools/bench-desktop-start.sh [RUNS]      (default 20 runs of each, after one warm-up)
#        env SINKSHOT_BENCH_GAME=BINARY times another build of the game in its place;
#        env SINKSHOT_BENCH_BASE=BINARY times another build beside it, in the same turns
#        (a before-and-after figure in one run, fair on a machine whose load changes)
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-20}
case $runs in '' | *[!0-9]* | 0) echo "usage: $0 [RUNS]" >&2; exit 2 ;; esac
release=$root/build/release

cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j 4 --target sinkshot sinkshot_minimal_window >/dev/null

work=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
# The screen is large enough that the game's window keeps its own size.
Xvfb -displayfd 3 -screen 0 1280x1280x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
if ! [ -s "$work/display" ]; then
  echo "bench-desktop-start: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$(head -n1 "$work/display")

# Microseconds from launching "$@" to its "first frame presented at" line; each "start
# step NAME at" line it printed before, as "NAME MICROSECONDS" from the launch, is added
# to the file $work/steps-$steps when `steps` is set.
steps=
time_start() {
  local start=$EPOCHREALTIME line
  if ! SINKSHOT_FIRST_FRAME=1 "$@" >/dev/null 2>"$work/stderr"; then
    echo "bench-desktop-start: $* failed:" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  line=$(grep -m1 '^first frame presented at ' "$work/stderr") || {
    echo "bench-desktop-start: $* printed no first frame" >&2
    exit 1
  }
  if [ -n "$steps" ]; then
    awk -v s="${start/./}" '/^start step / { print $3, $5 - s }' "$work/stderr" >>"$work/steps-$steps"
  fi
  echo $((${line##* } - ${start/./}))
}

game=("${SINKSHOT_BENCH_GAME:-$release/sinkshot}" --data-dir "$work/data")
base=()
[ -n "${SINKSHOT_BENCH_BASE:-}" ] && base=("$SINKSHOT_BENCH_BASE" --data-dir "$work/base-data")
minimal=("$release/bench/sinkshot_minimal_window")
bare=("$release/bench/sinkshot_minimal_window" --bare)
# One warm-up of each (the page cache, the data folder), then the runs in turn.
time_start "${game[@]}" >/dev/null
[ ${#base[@]} -eq 0 ] || time_start "${base[@]}" >/dev/null
time_start "${minimal[@]}" >/dev/null
time_start "${bare[@]}" >/dev/null
: >"$work/game" && : >"$work/base" && : >"$work/minimal" && : >"$work/bare"
for _ in $(seq "$runs"); do
  steps=game time_start "${game[@]}" >>"$work/game"
  [ ${#base[@]} -eq 0 ] || steps=base time_start "${base[@]}" >>"$work/base"
  time_start "${minimal[@]}" >>"$work/minimal"
  time_start "${bare[@]}" >>"$work/bare"
done

# min and median of a file of microseconds, in milliseconds
stats() { sort -n "$1" | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f %.1f\n", v[1] / 1000, m / 1000 }'; }
read -r gameMin gameMedian < <(stats "$work/game")
read -r minimalMin minimalMedian < <(stats "$work/minimal")
read -r bareMin bareMedian < <(stats "$work/bare")

echo "desktop start under Xvfb: launch to first frame presented, $runs runs each (load: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-44s %8s %8s\n' "" "min ms" "median ms"
printf '%-44s %8s %8s\n' "game (${SINKSHOT_BENCH_GAME:-build/release/sinkshot})" "$gameMin" "$gameMedian"
if [ ${#base[@]} -gt 0 ]; then
  read -r baseMin baseMedian < <(stats "$work/base")
  printf '%-44s %8s %8s\n' "base ($SINKSHOT_BENCH_BASE)" "$baseMin" "$baseMedian"
fi
printf '%-44s %8s %8s\n' "minimal window, the game's framebuffer" "$minimalMin" "$minimalMedian"
printf '%-44s %8s %8s\n' "minimal window, default framebuffer" "$bareMin" "$bareMedian"
awk -v gm="$gameMin" -v gd="$gameMedian" -v mm="$minimalMin" -v md="$minimalMedian" \
  'BEGIN { printf "game / minimal window with its framebuffer: %.2fx median, %.2fx min\n", gd / md, gm / mm }'
if [ ${#base[@]} -gt 0 ]; then
  awk -v gm="$baseMin" -v gd="$baseMedian" -v mm="$minimalMin" -v md="$minimalMedian" \
    'BEGIN { printf "base / minimal window with its framebuffer: %.2fx median, %.2fx min\n", gd / md, gm / mm }'
fi
# Where the game's start goes: the median of each step's time from the launch.
for who in game base; do
  [ -s "$work/steps-$who" ] || continue
  awk -v who="$who" '
    { if (!($1 in n)) order[++names] = $1; v[$1, ++n[$1]] = $2 }
    END {
      printf "%s start steps, median ms from launch:", who
      for (i = 1; i <= names; ++i) {
        k = order[i]; c = n[k]
        for (a = 1; a <= c; ++a) s[a] = v[k, a]
        for (a = 1; a <= c; ++a) for (b = a + 1; b <= c; ++b) if (s[b] < s[a]) { t = s[a]; s[a] = s[b]; s[b] = t }
        m = c % 2 ? s[(c + 1) / 2] : (s[c / 2] + s[c / 2 + 1]) / 2
        printf " %s %.1f", k, m / 1000
      }
      printf "\n"
    }' "$work/steps-$who"
done
