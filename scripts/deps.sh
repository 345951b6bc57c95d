#!/usr/bin/env bash
# Installs the Debian packages the project needs. As root it installs them;
# otherwise it prints the exact apt-get line and stops with status 1.
# Usage: scripts/deps.sh [play|test|scores|window|all]
set -euo pipefail
what=${1:-all}

base="cmake g++ make pkg-config python3"
game="libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-league-spartan fonts-lato libcpp-httplib-dev nlohmann-json3-dev"
# The scores service of ranked campaigns, its database and the proxy in front.
scores="libcpp-httplib-dev nlohmann-json3-dev libpqxx-dev postgresql nginx-light"
# A real window on a virtual display, for measuring the game in it.
window="xvfb openbox xdotool imagemagick"
testing="gettext libgtest-dev libgmock-dev libbenchmark-dev libebur128-dev clang clang-format libclang-rt-14-dev desktop-file-utils appstream"

case "$what" in
  play) pkgs="$base $game" ;;
  scores) pkgs="$base $scores" ;;
  window) pkgs="$window" ;;
  test|all) pkgs="$base $game $scores $testing" ;;
  *) echo "usage: scripts/deps.sh [play|test|scores|window|all]" >&2; exit 2 ;;
esac

missing=""
for p in $pkgs; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y$missing" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends $missing
