#!/usr/bin/env bash
# Builds everything and runs every test: the release build, the browser
# build's tests, the same suite under AddressSanitizer and UBSan, and a short
# fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs=$(nproc)

cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

# The game in a browser, once: the suites under node and the page in Chromium.
bash scripts/web.sh test

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

if [ -f scripts/fuzz.sh ]; then
  bash scripts/fuzz.sh
fi
echo "All tests passed."
