#!/usr/bin/env bash
# Builds the game and walks every screen before the campaign headless,
# writing a shot of each into ./shots/ (PNG files to look at).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/shots
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j 4 --target tenweeks
rm -rf shots "$build/shots-data"
mkdir -p shots
for script in tests/ui/scripts/*.txt; do
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/tenweeks" --headless \
    --script "$script" --shots shots --data "$build/shots-data" --seed 1 "$@"
done
echo "Shots written to $(pwd)/shots:"
ls shots
