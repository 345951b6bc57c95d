#!/usr/bin/env bash
# Measures ranked play as deployed: the load (1,000 campaigns at once through
# nginx and two instances, one killed and started again) and the hostile
# clients (1,000 idle, 1,000 slow-header, eight 100 MB chunked uploads while
# a campaign is played), from the release build's scores tests, and holds
# the figures to their goals: the health check within 100 ms throughout, each
# instance within 50 MB of its resting memory. Exits 1 on a miss.
#
#   bash scripts/scores-measure.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j 4 --target scores_load_tests tenweeks-scores >/dev/null
figures=build/release/tests/scores/load-figures.txt
rm -f "$figures"
ctest --preset release -R 'scores_database_|ScoresLoad|ScoresHostile' --output-on-failure >/dev/null ||
  { echo "scripts/scores-measure.sh: the load or hostile test failed" >&2; exit 1; }
cat "$figures"
awk '
  /^hostile:/ {
    if (match($0, /max [0-9.]+ ms \(goal/)) { split(substr($0, RSTART, RLENGTH), a, " "); max = a[2] }
    printf "health check at worst %.1f ms: %s (goal 100 ms)\n", max, max <= 100 ? "met" : "missed"
    if (max > 100) miss = 1
    n = split($0, parts, "instance ")
    for (i = 2; i <= n; i++) {
      split(parts[i], w, " ")
      restm = w[2]; peakm = w[6] + 0
      printf "instance %s: %.1f MiB at rest, %.1f at most: %s (goal within 50 MB)\n", w[1], restm, peakm,
        (peakm - restm) * 1.048576 <= 50 ? "met" : "missed"
      if ((peakm - restm) * 1.048576 > 50) miss = 1
    }
  }
  END { exit miss }
' "$figures"
