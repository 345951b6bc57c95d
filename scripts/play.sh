#!/usr/bin/env bash
# Builds the game and plays it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh play
# A build of its own with the game alone, so playing needs no test packages
# and no scores service (its database library is a test package here).
cmake --preset release -B build/play -DBUILD_TESTING=OFF -DTENWEEKS_BENCH=OFF -DTENWEEKS_SCORES=OFF
cmake --build build/play -j "$(nproc)" --target tenweeks
exec ./build/play/tenweeks "$@"
