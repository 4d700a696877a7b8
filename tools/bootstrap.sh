#!/usr/bin/env bash
# Installs what is missing on a Debian machine for the given groups of
# deps/debian-packages.txt (build, desktop, web, art, or all), and the npm packages of
# package.json when the web or art group is asked for. As root it installs with apt-get
# and npm ci; otherwise it prints the exact command to run and stops.
#   tools/bootstrap.sh build desktop
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || set -- build
want=" $* "

# Packages of the asked groups: "# [group]" lines open a group.
packages=$(awk -v want="$want" '
  /^# \[[a-z]+\]/ { match($0, /\[[a-z]+\]/); group = substr($0, RSTART + 1, RLENGTH - 2); next }
  /^#/ || NF == 0 { next }
  { if (index(want, " all ") || index(want, " " group " ")) print $1 }
' "$root/deps/debian-packages.txt")

missing=()
for p in $packages; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

# npm comes with Node.js on these machines; a plain Debian Node.js needs the npm package.
case "$want" in *" web "*|*" art "*|*" all "*)
  command -v npm >/dev/null 2>&1 || missing+=(npm) ;;
esac

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "bootstrap: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "bootstrap: these Debian packages are missing; install them and run again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

needs_npm=0
case "$want" in *" web "*|*" art "*|*" all "*) needs_npm=1 ;; esac
if [ $needs_npm -eq 1 ] && [ -f "$root/package-lock.json" ]; then
  if ! (cd "$root" && npm ls --depth=0 >/dev/null 2>&1); then
    if [ "$(id -u)" -eq 0 ] || [ -w "$root" ]; then
      echo "bootstrap: installing npm packages"
      (cd "$root" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
    else
      echo "bootstrap: run: (cd $root && npm ci)" >&2
      exit 1
    fi
  fi
fi
