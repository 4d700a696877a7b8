#!/usr/bin/env bash
# Synthesises the game's seven sound effects with sox into assets/Sounds/.
# Every effect is built from oscillators and noise only (no samples), so the
# output is our own and regenerates byte for byte: -R fixes sox's random seed
# and -D turns dithering off so silent tails stay exactly zero (they compress).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/assets/Sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

rate=22050

# part NAME SOX-EFFECTS...: one layer, mono float at the game's rate.
part() {
    local name="$1"; shift
    sox -R -D -n -r "$rate" -c 1 -b 32 -e floating-point "$work/$name.wav" "$@"
}

# finish OUT-NAME LAYER...: mixes the layers, normalises a touch below full
# scale to 16-bit mono PCM, and stores that as 4-bit IMA ADPCM (a quarter of the
# bytes; the game's WAV reader decodes it on every target).
finish() {
    local name="$1"; shift
    local inputs=()
    for layer in "$@"; do inputs+=("$work/$layer.wav"); done
    if [ "${#inputs[@]}" -gt 1 ]; then
        sox -R -D -m "${inputs[@]}" -r "$rate" -c 1 -b 16 -e signed-integer "$work/$name-pcm.wav" norm -1
    else
        sox -R -D "${inputs[0]}" -r "$rate" -c 1 -b 16 -e signed-integer "$work/$name-pcm.wav" norm -1
    fi
    sox -R -D "$work/$name-pcm.wav" -e ima-adpcm "$out/$name.wav"
}

# shoot: a cannon thump, a falling low sine under a short burst of dark noise.
part shoot-boom synth 0.30 sine 180/45 fade l 0 0.30 0.27 gain -3
part shoot-blast synth 0.22 brownnoise gain -6 lowpass 2500 fade l 0.002 0.22 0.21 gain -2
part shoot-crack synth 0.05 whitenoise gain -12 highpass 3000 fade l 0 0.05 0.05
finish shoot shoot-boom shoot-blast shoot-crack

# ball-entered: a quick wooden "thock" with a bubbly drop in pitch.
part enter-drop synth 0.20 sine 620/170 fade l 0 0.20 0.19 gain -2
part enter-knock synth 0.06 triangle 320 fade l 0 0.06 0.06 gain -6
part enter-air synth 0.10 pinknoise gain -14 highpass 1500 fade l 0 0.10 0.10
finish ball-entered enter-drop enter-knock enter-air

# explode: a dark rumble with a sub drop, a little grit and a short tail.
part explode-rumble synth 0.75 brownnoise gain -6 lowpass 1100 fade l 0.004 0.75 0.70 overdrive 8 gain -4
part explode-sub synth 0.55 sine 110/32 fade l 0 0.55 0.50 gain -2
part explode-debris synth 0.35 pinknoise gain -14 bandpass 2500 1.5q fade l 0.01 0.35 0.33 pad 0.05
finish explode explode-rumble explode-sub explode-debris

# perfect: a bright rising major arpeggio that rings out on the top note.
note() { # note NAME START LENGTH FREQ
    part "$1" synth "$3" sine "$4" synth "$3" square mix "$4" fade l 0.004 "$3" "$3" gain -14 pad "$2"
}
note perfect-1 0.00 0.16 C6
note perfect-2 0.07 0.16 E6
note perfect-3 0.14 0.16 G6
note perfect-4 0.21 0.40 C7
finish perfect perfect-1 perfect-2 perfect-3 perfect-4

# add-coin: the classic two-step pickup chime, a short low step then a ring.
part coin-1 synth 0.075 square B5 gain -10
part coin-2 synth 0.36 square E6 fade l 0 0.36 0.34 gain -10 pad 0.07
part coin-shine synth 0.30 sine E7 fade l 0 0.30 0.30 gain -22 pad 0.07
finish add-coin coin-1 coin-2 coin-shine

# speed-boost: a zapping upward sweep with a rushing air layer.
part boost-zap synth 0.45 sawtooth 180/1400 gain -8 lowpass 3500 tremolo 28 40 fade q 0.01 0.45 0.16
part boost-air synth 0.45 pinknoise gain -14 bandpass 1800 0.8q fade q 0.10 0.45 0.22
finish speed-boost boost-zap boost-air

# victory-applause: a cheering crowd (noise chopped by two unrelated rhythms so
# the claps sound irregular) under a short major fanfare ending on a chord.
part crowd synth 1.7 pinknoise gain -8 bandpass 1600 0.7q tremolo 11 80 tremolo 17 60 fade q 0.08 1.7 1.0
horn() { # horn NAME START LENGTH FREQ
    part "$1" synth "$3" triangle "$4" synth "$3" sawtooth mix "$4" lowpass 2800 fade q 0.01 "$3" 0.12 gain -16 pad "$2"
}
horn fanfare-1 0.00 0.14 C5
horn fanfare-2 0.13 0.14 E5
horn fanfare-3 0.26 0.14 G5
horn fanfare-4 0.39 0.95 C6
horn fanfare-5 0.39 0.95 G5
horn fanfare-6 0.39 0.95 E5
finish victory-applause crowd fanfare-1 fanfare-2 fanfare-3 fanfare-4 fanfare-5 fanfare-6
