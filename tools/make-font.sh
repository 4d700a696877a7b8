#!/usr/bin/env bash
# Unpacks the display face (bold, Latin subset) from its npm woff2 into the TTF
# that the engine's text renderer reads, assets/Fonts/display.ttf.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source_dir="$root/node_modules/@fontsource/fredoka/files"
face="fredoka-latin-700-normal"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ ! -f "$source_dir/$face.woff2" ]; then
    echo "missing $source_dir/$face.woff2: run npm ci first" >&2
    exit 1
fi
cp "$source_dir/$face.woff2" "$work/"
woff2_decompress "$work/$face.woff2" >/dev/null
mkdir -p "$root/assets/Fonts"
cp "$work/$face.ttf" "$root/assets/Fonts/display.ttf"
