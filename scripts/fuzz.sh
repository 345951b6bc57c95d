#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the fuzz preset) and runs each for
# a short, reproducible while (-seed=1) on the committed seed corpus, with a
# dictionary of our keys and inputs up to the 1 MiB limit of a stored file.
# Any crash or sanitizer report fails the run.
# The seed corpus of saved sets comes from build/fuzz/fuzz/fuzz_seed_corpus.
# Usage: scripts/fuzz.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)" --target fuzz_ini fuzz_savegame fuzz_dictionary

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
build/fuzz/fuzz/fuzz_dictionary > "$work/keys.dict"
for target in ini savegame; do
  # New inputs go to a scratch corpus; the committed seeds are only read.
  mkdir -p "$work/$target"
  echo "fuzz_$target: ${seconds} s"
  build/fuzz/fuzz/fuzz_$target -seed=1 -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" \
    -dict="$work/keys.dict" -max_len=1048576 \
    "$work/$target" "fuzz/corpus/$target"
done
echo "Fuzzing found nothing."
