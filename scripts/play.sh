#!/usr/bin/env bash
# Builds the game and plays it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh play
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target tenweeks
exec ./build/release/tenweeks "$@"
