#!/usr/bin/env bash
# Unpacks the display face (bold, Latin subset) from its npm woff2 and cuts it down to
# the glyphs the game can show, into the TTF that the engine's text renderer reads,
# assets/Fonts/display.ttf.
#
# Kept: printable ASCII (every text of the game), Latin-1 (accented letters a player
# may type in a nickname: José, Zoë, Øyvind), Œ/œ, and the punctuation phone keyboards
# put into names (curly quotes and apostrophes, dashes, bullet, ellipsis, euro sign).
# Dropped: the hinting (stb_truetype rasterises without it), the substitution table
# and style data (the text renderer does no shaping), the glyph classes and the gasp
# table (nothing reads them). The pair kerning stays, rewritten as the one class table
# that gives the same advances and compresses better (tools/make-font-kerning.py).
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
pyftsubset "$work/$face.ttf" \
    --unicodes=U+0020-007E,U+00A0-00FF,U+0152-0153,U+2013-2014,U+2018-201E,U+2022,U+2026,U+20AC \
    --layout-features=kern --no-hinting --drop-tables+=GSUB,STAT \
    --output-file="$work/subset.ttf"
/usr/bin/python3 "$root/tools/make-font-kerning.py" "$work/subset.ttf" "$work/display.ttf"
mkdir -p "$root/assets/Fonts"
cp "$work/display.ttf" "$root/assets/Fonts/display.ttf"
