#!/usr/bin/env bash
# build-web.sh: builds the browser version (the "web" CMake preset, Emscripten) and
# assembles the static site in build/web/site/:
#   index.html, manifest.webmanifest, icons/, sw.js,  (from web/; index.html gets the
#   reminders.js                                       program's file names and sizes,
#                                                      and preloads them; the page, the
#                                                      scripts and the manifest are
#                                                      minified by tools/minify-site.js)
#   sw-build.js                                       (this build's version and file
#                                                      list, for sw.js)
#   sinkshot.HASH.js, sinkshot.HASH.wasm, sinkshot.HASH.data, sinkshot-later.HASH.data
#                                                     (the program, the first screen's
#                                                      assets and the rest, each named
#                                                      after its content's hash, so a
#                                                      name can be cached for good)
#   licenses/                                         (the art's licences)
#   screenshots/                                      (the manifest's, taken of this
#                                                      site in headless Chromium by
#                                                      tools/make-screenshots.js; only
#                                                      an install dialog fetches them)
# Then prints the download size, raw and compressed.
# Usage: tools/build-web.sh            (env SINKSHOT_WEB_BUILD=DIR builds elsewhere)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${SINKSHOT_WEB_BUILD:-$root/build/web}
site=$build/site
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

for tool in em++ cmake ninja node python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "build-web: '$tool' is missing; install the packages in deps/debian-packages.txt" >&2
    exit 1
  fi
done
# The closure compiler minifies the program's JavaScript (cmake/Web.cmake), terser and
# html-minifier-terser the page's own files; npm ci installs them.
closure=$root/node_modules/.bin/google-closure-compiler
if [ ! -x "$closure" ] || ! (cd "$root" && node -e 'require("terser"); require("html-minifier-terser")') >/dev/null 2>&1; then
  echo "build-web: the minifiers of node_modules/ are missing; run: (cd $root && npm ci)" >&2
  exit 1
fi
# Emscripten's JavaScript optimiser finds acorn only through NODE_PATH.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
if ! node -e 'require("acorn")' >/dev/null 2>&1; then
  echo "build-web: node cannot load acorn; install the Debian package node-acorn" >&2
  exit 1
fi

if [ "$build" = "$root/build/web" ]; then
  cmake --preset web -S "$root" >/dev/null
else
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DSINKSHOT_TESTS=OFF -DSINKSHOT_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target sinkshot

rm -rf "$site"
mkdir -p "$site/icons" "$site/licenses"
cp "$root/web/manifest.webmanifest" "$site/"
cp "$root"/web/icons/*.png "$site/icons/"
cp "$root/assets/LICENSES.md" "$site/licenses/"
cp "$root"/assets/Licenses/* "$site/licenses/"

# One cache per build: the commit, whether the tree had changes, and the time.
commit=$(git -C "$root" rev-parse --short=12 HEAD 2>/dev/null || echo nogit)
if [ -n "$(git -C "$root" status --porcelain 2>/dev/null | head -1)" ]; then commit="$commit-dirty"; fi
version="$commit-$(date -u +%Y%m%dT%H%M%SZ)"

# The program's files under names that carry their content's hash; index.html lists the
# names (Module.locateFile finds the wasm and the assets packages through them), and
# sw-build.js gives the service worker this build's version and every file it keeps
# for offline play (the licences are for reading, not for playing).
python3 - "$root/web" "$build" "$site" "$version" <<'PY'
import hashlib, json, os, shutil, sys
web, build, site, version = sys.argv[1:5]

for name in ("sw.js", "reminders.js"):
    shutil.copyfile(os.path.join(web, name), os.path.join(site, name))
names = {}
for name in ("sinkshot.js", "sinkshot.wasm", "sinkshot.data", "sinkshot-later.data"):
    with open(os.path.join(build, name), "rb") as source:
        digest = hashlib.sha256(source.read()).hexdigest()[:16]
    stem, extension = os.path.splitext(name)
    names[name] = stem + "." + digest + extension
    shutil.copyfile(os.path.join(build, name), os.path.join(site, names[name]))

text = open(os.path.join(web, "index.html"), encoding="utf-8").read()
empty = '<script type="application/json" id="sinkshot-files">{}</script>'
if empty not in text:
    sys.exit("build-web: web/index.html has no empty sinkshot-files list")
text = text.replace(empty, empty.replace("{}", json.dumps(names, sort_keys=True, separators=(",", ":"))))
sizes = {"sinkshot.wasm": os.path.getsize(os.path.join(build, "sinkshot.wasm"))}
no_sizes = '<script type="application/json" id="sinkshot-sizes">{}</script>'
if no_sizes not in text:
    sys.exit("build-web: web/index.html has no empty sinkshot-sizes list")
text = text.replace(no_sizes, no_sizes.replace("{}", json.dumps(sizes, sort_keys=True, separators=(",", ":"))))
# The page names the first frame's files up front (preload links): under their hashed names.
for name in ("sinkshot.js", "sinkshot.wasm", "sinkshot.data"):
    link = '<link rel="preload" href="%s"' % name
    if text.count(link) != 1:
        sys.exit("build-web: web/index.html should preload %s exactly once" % name)
    text = text.replace(link, link.replace(name, names[name]))
# The page says which build it is: the worker keeps no other build's page (web/sw.js).
unmarked = '<meta name="sinkshot-build" content="">'
if text.count(unmarked) != 1:
    sys.exit("build-web: web/index.html should have exactly one empty sinkshot-build meta tag")
text = text.replace(unmarked, unmarked.replace('""', '"' + version + '"'))
with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as out:
    out.write(text)

immutable = sorted(names.values())
files = ["./", "index.html", "manifest.webmanifest", "reminders.js"] + immutable
files += sorted("icons/" + name for name in os.listdir(os.path.join(site, "icons")))
build_info = {"version": version, "files": files, "immutable": immutable}
with open(os.path.join(site, "sw-build.js"), "w", encoding="utf-8") as out:
    out.write("self.SINKSHOT_BUILD = " + json.dumps(build_info, separators=(",", ":")) + ";\n")
with open(os.path.join(site, "build-version.txt"), "w", encoding="utf-8") as out:
    out.write(version + "\n")
PY

node "$root/tools/minify-site.js" "$site"
node "$root/tools/make-screenshots.js" "$site"

echo "build-web: site ready in $site (version $version)"
"$root/tools/web-size.sh" "$site"
