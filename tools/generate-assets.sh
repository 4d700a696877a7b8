#!/usr/bin/env bash
# Regenerates every generated file of assets/ and web/icons/ from the art
# sources. Run from anywhere: tools/generate-assets.sh. Needs the npm art
# packages (installed with npm ci if node_modules lacks them) and the Debian
# tools sox, librsvg2-bin, woff2, fonttools, pngquant, optipng and zopfli.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

for tool in sox rsvg-convert woff2_decompress pyftsubset pngquant optipng zopflipng node python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "missing tool: $tool (see deps/debian-packages.txt)" >&2
        exit 1
    fi
done

if [ ! -d node_modules/flag-icons ] || [ ! -d node_modules/@tabler/icons ] || [ ! -d node_modules/@fontsource/fredoka ]; then
    npm ci --ignore-scripts --no-audit --no-fund
fi

bash tools/make-sounds.sh
python3 tools/make-images.py
bash tools/make-font.sh
python3 tools/make-materials.py
bash tools/make-licenses.sh

echo "assets: $(du -sh assets | cut -f1) on disk, $(tar -C "$root" -cf - assets web/icons | gzip -9 | wc -c) bytes gzipped"
