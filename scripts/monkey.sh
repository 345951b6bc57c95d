#!/usr/bin/env bash
# Plays the monkey test (tests/ui/monkey/) of the sanitizer build for longer
# than the test command does: its four seeds at once, each for N minutes.
# A failure names its seed, session and event; the same seed replays them.
# Usage: scripts/monkey.sh [--minutes N] [--seed S]   (defaults: 10, 0)
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=10
seed=0
while [ $# -gt 0 ]; do
  case $1 in
    --minutes) minutes=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) echo "usage: scripts/monkey.sh [--minutes N] [--seed S]" >&2; exit 2 ;;
  esac
done
[[ $minutes =~ ^[0-9]+$ && $minutes -gt 0 ]] || { echo "--minutes needs a whole number" >&2; exit 2; }
[[ $seed =~ ^[0-9]+$ ]] || { echo "--seed needs a whole number" >&2; exit 2; }

cmake --preset asan > /dev/null
cmake --build --preset asan -j "$(nproc)" --target monkey_tests
seconds=$((minutes * 60))
TENWEEKS_MONKEY_SECONDS=$seconds TENWEEKS_MONKEY_SEED=$seed \
  ctest --preset asan -R MonkeyAtTheGame -j 4 --timeout $((seconds + 600))
