#!/usr/bin/env bash
# The game in a browser: builds build/web/ (index.html, tenweeks.js, .wasm
# and .data) with Debian's emscripten and the SDL2 family built from
# Debian's sources (scripts/web-libraries.sh, cached under build/). Any
# static server then plays it: python3 -m http.server -d build/web
#
#   scripts/web.sh           build the page
#   scripts/web.sh test      build it and run the web tests (ctest label web:
#                            the test suites under node, the page in Chromium)
#   scripts/web.sh measure   build it and print its sizes, first frame and
#                            frame bench in Chromium
#   scripts/web.sh rest      build it and print what the page costs at rest
#                            on the workroom beyond an empty page (% of a
#                            core, sound on and off, from /proc over 20 s)
#
# As root it installs what it needs from Debian (and puppeteer-core from npm
# for the tests); otherwise it prints the apt-get line and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-build}
case "$what" in
  build | test | measure | rest) ;;
  *) echo "usage: scripts/web.sh [build|test|measure|rest]" >&2; exit 2 ;;
esac

pkgs="cmake make python3 emscripten fonts-league-spartan fonts-lato fonttools dpkg-dev googletest"
[ "$what" = build ] || pkgs="$pkgs chromium"
command -v npm >/dev/null || [ "$what" = build ] || pkgs="$pkgs npm"
missing=""
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
# The SDL2 family comes from Debian's source packages: apt needs a deb-src entry.
sources_wanted=""
# (Counted without ls: with pipefail a folder not made yet would end the script.)
shopt -s nullglob
dscs=(build/web-libraries/sources/*.dsc)
shopt -u nullglob
if [ "${#dscs[@]}" -lt 5 ] &&
   ! grep -rqs '^\(Types:.*deb-src\|deb-src\)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  sources_wanted=yes
fi
if [ -n "$missing$sources_wanted" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    [ -n "$missing" ] && echo "Missing Debian packages. Install them with:" >&2 &&
      echo "  sudo apt-get update && sudo apt-get install -y$missing" >&2
    [ -n "$sources_wanted" ] &&
      echo "apt has no deb-src entry for Debian's sources; add one (Types: deb-src) and run apt-get update." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  if [ -n "$sources_wanted" ]; then
    # The Debian entries again, for sources.
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >/etc/apt/sources.list.d/tenweeks-deb-src.sources
    else
      grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
        >/etc/apt/sources.list.d/tenweeks-deb-src.list
    fi
  fi
  apt-get update -q
  [ -n "$missing" ] && apt-get install -y -q --no-install-recommends $missing
fi

export NODE_PATH=/usr/share/nodejs  # where Debian keeps emscripten's JavaScript modules
bash scripts/web-libraries.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
echo "web: the page is in build/web/ (serve it with: python3 -m http.server -d build/web)"

if [ "$what" != build ]; then
  # puppeteer-core, as pinned by the lock file.
  lock=tests/web/package-lock.json
  stamp=tests/web/node_modules/.tenweeks-lock
  if [ ! -f "$stamp" ] || ! cmp -s "$lock" "$stamp"; then
    npm ci --prefix tests/web --no-audit --no-fund >/dev/null
    cp "$lock" "$stamp"
  fi
fi
case "$what" in
  test) ctest --preset web -j "$(nproc)" ;;
  measure) node tests/web/measure.mjs build/web ;;
  rest) node tests/web/rest_cpu.mjs build/web ;;
esac
