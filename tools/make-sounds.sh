#!/usr/bin/env bash
# Makes the game's seven sound effects in assets/Sounds/: tools/make-sounds.py
# synthesises them (seeded: a run rewrites the same samples), sox resamples each master
# to 32 kHz and LAME stores it as MP3, mono, 48 kbit/s constant rate. Every major browser
# decodes MP3 itself and the desktop decodes it with libmpg123, so no decoder ships in the
# site; the choice against ADPCM and Vorbis is measured in tools/README.md.
# Then prints each clip's measures against the loudness plan (tools/sound-levels.py).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/assets/Sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

/usr/bin/python3 "$root/tools/make-sounds.py" "$work/masters"
rm -f "$out"/*.wav "$out"/*.mp3
for master in "$work"/masters/*.wav; do
    name=$(basename "$master" .wav)
    sox -R -D "$master" -r 32000 "$work/$name-32k.wav"
    lame --quiet --noreplaygain -q 0 -m m --cbr -b 48 "$work/$name-32k.wav" "$out/$name.mp3"
done
/usr/bin/python3 "$root/tools/sound-levels.py" "$out"/*.mp3
