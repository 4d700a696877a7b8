#!/usr/bin/env bash
# sound-mix.sh: the mixed peak of a recorded battle's sounds on both targets. Plays an
# autoplayed headless battle to its end with --sound-log (or takes a log given), then mixes
# its clips at their moments as each target plays them: the desktop through the game's
# OpenAL device on a loopback device (build/debug/sinkshot_sound_mix), the browser in
# headless Chromium through the page's own signal path (tools/sound-mix-web.js). Each
# prints the peak without and with its output limiter.
# Usage: tools/sound-mix.sh [LOG]          (env SEED=N picks the battle, default 1)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build/debug
for tool in "$build/sinkshot" "$build/sinkshot_sound_mix"; do
  if [ ! -x "$tool" ]; then
    echo "sound-mix: $tool is missing; build the debug preset with the desktop packages" >&2
    exit 1
  fi
done
log=${1:-}
if [ -z "$log" ]; then
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  echo "until END_GAME_WIN 600" | "$build/sinkshot" --headless --battle --autoplay --seed "${SEED:-1}" \
    --sound-log "$log" --script - >/dev/null 2>&1
fi
"$build/sinkshot_sound_mix" "$log"
node "$root/tools/sound-mix-web.js" "$log"
