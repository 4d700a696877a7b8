#!/usr/bin/env bash
# build-web.sh: builds the browser version (the "web" CMake preset, Emscripten) and
# assembles the static site in build/web/site/:
#   index.html, manifest.webmanifest, icons/, sw.js,  (from web/; index.html gets the
#   reminders.js                                       program's file names and sizes,
#                                                      and preloads them; the scripts
#                                                      are minified)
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
# The closure compiler (npm ci installs it) minifies the program's JavaScript and the
# page's own scripts.
closure=$root/node_modules/.bin/google-closure-compiler
if [ ! -x "$closure" ]; then
  echo "build-web: $closure is missing; run: (cd $root && npm ci)" >&2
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
python3 - "$root/web" "$build" "$site" "$version" "$closure" <<'PY'
import hashlib, json, os, re, shutil, subprocess, sys, tempfile
web, build, site, version, closure = sys.argv[1:6]

def minified(script):
    """The closure compiler's simple level: local names shortened, whitespace and
    comments gone, every global name kept (the page, the worker and the tests use them).
    The page's scripts are all strict, and so stays the output."""
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "in.js")
        with open(source, "w", encoding="utf-8") as out:
            out.write(script)
        done = subprocess.run([closure, "--compilation_level", "SIMPLE", "--warning_level", "QUIET",
                               "--language_in", "ECMASCRIPT_2020", "--language_out", "ECMASCRIPT_2020",
                               "--charset", "UTF-8", "--emit_use_strict", "--js", source],
                              capture_output=True, text=True, encoding="utf-8")
    if done.returncode != 0 or not done.stdout.strip():
        sys.exit("build-web: the closure compiler refused a script of web/:\n" + done.stderr)
    return done.stdout

for name in ("sw.js", "reminders.js"):
    with open(os.path.join(web, name), encoding="utf-8") as source, \
         open(os.path.join(site, name), "w", encoding="utf-8") as out:
        out.write(minified(source.read()))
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
text = text.replace(empty, empty.replace("{}", json.dumps(names, sort_keys=True)))
sizes = {"sinkshot.wasm": os.path.getsize(os.path.join(build, "sinkshot.wasm"))}
no_sizes = '<script type="application/json" id="sinkshot-sizes">{}</script>'
if no_sizes not in text:
    sys.exit("build-web: web/index.html has no empty sinkshot-sizes list")
text = text.replace(no_sizes, no_sizes.replace("{}", json.dumps(sizes, sort_keys=True)))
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
# The page's own script minified like the worker's; its comments, and the indentation
# of its markup and style, go too (the page has no preformatted text).
inline = re.compile(r"<script>\n(.*?)</script>", re.S)
if len(inline.findall(text)) != 1:
    sys.exit("build-web: web/index.html should have exactly one inline <script>")
text = inline.sub(lambda m: "<script>" + minified(m.group(1)).strip() + "</script>", text)
text = re.sub(r"<!--.*?-->\n?", "", text, flags=re.S)
text = re.sub(r"\n[ \t]+", "\n", text)
# The style sheet without comments and line breaks, and without the spaces that follow
# a brace, a colon, a semicolon or a comma or come before a brace. A space before a
# colon stays (in a selector it means a descendant), and so do those inside values.
def tight(css):
    css = re.sub(r"/\*.*?\*/", "", css, flags=re.S)
    css = re.sub(r"\s*\n\s*", " ", css)
    css = re.sub(r"\s*([{}])\s*", r"\1", css)
    return re.sub(r"([;:,])\s+", r"\1", css).strip()
styles = re.compile(r"<style>(.*?)</style>", re.S)
text = styles.sub(lambda m: "<style>" + tight(m.group(1)) + "</style>", text)
with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as out:
    out.write(text)

immutable = sorted(names.values())
files = ["./", "index.html", "manifest.webmanifest", "reminders.js"] + immutable
files += sorted("icons/" + name for name in os.listdir(os.path.join(site, "icons")))
build_info = {"version": version, "files": files, "immutable": immutable}
with open(os.path.join(site, "sw-build.js"), "w", encoding="utf-8") as out:
    out.write("// Written by tools/build-web.sh: this build's version and files, for sw.js.\n")
    out.write("self.SINKSHOT_BUILD = " + json.dumps(build_info, separators=(",", ":")) + ";\n")
with open(os.path.join(site, "build-version.txt"), "w", encoding="utf-8") as out:
    out.write(version + "\n")
PY

node "$root/tools/make-screenshots.js" "$site"

echo "build-web: site ready in $site (version $version)"
"$root/tools/web-size.sh" "$site"
