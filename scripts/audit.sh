#!/usr/bin/env bash
# Holds every state of the walk scripts to the legibility rules: each shot
# of tests/ui/scripts/{walk_all_screens,campaign_tutorial_by_hand,
# campaign_managers_choice}.txt, for each party's theme, in both languages,
# at seven window shapes, is described (the describe script line: the
# frame's controls and texts, measured from its own pixels) and checked by
# scripts/audit_check.py: contrast (4.5:1, or 3:1 from 24 design units),
# every text inside its box and the window, nothing drawn over a text
# (an open planner list aside: a menu the player opened over the rows beside
# it, as the planner means it to lie; the texts under it are counted apart),
# every control whole inside the window, every character in the browser's
# font list. Ends with "audit: N texts, ... cut controls"; exits 1 on a fault.
#   bash scripts/audit.sh [--jobs N] [--keep DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=4
out=
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs="$2"; shift 2 ;;
    --keep) out="$2"; shift 2 ;;
    *) echo "usage: scripts/audit.sh [--jobs N] [--keep DIR]" >&2; exit 2 ;;
  esac
done
cmake --preset release > /dev/null
cmake --build --preset release -j 4 --target tenweeks > /dev/null
game="$(pwd)/build/release/tenweeks"
if [ -z "$out" ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
else
  rm -rf "$out" && mkdir -p "$out"
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
shapes="960x640 800x600 1280x720 1920x1080 2400x1080 1080x1920 3840x2160"
runs="$out/runs.txt"
: > "$runs"
for script in walk_all_screens campaign_tutorial_by_hand campaign_managers_choice; do
  for party in 1 2 3; do
    # The same walk with another party chosen: its theme on every later screen.
    sed -e 's/ shot \(.*\)$/ describe \1.json/' -e "s/@party-[123]\$/@party-$party/" \
      "tests/ui/scripts/$script.txt" > "$out/$script-$party.txt"
    for language in id en; do
      for shape in $shapes; do
        echo "$script-$party $language $shape" >> "$runs"
      done
    done
  done
done
run_one() {
  local name="$1" language="$2" shape="$3"
  local dir="$out/states/$name-$language-$shape"
  mkdir -p "$dir"
  if ! "$game" --headless --only-shot-frames --script "$out/$name.txt" --shots "$dir" \
      --data "$dir/data" --seed 1 --language "$language" --size "$shape" \
      > "$dir/log.txt" 2>&1; then
    # Its states up to the stop are still checked; the stop is a fault too.
    { echo "$name in $language at $shape:"; tail -3 "$dir/log.txt"; } > "$dir/stopped.txt"
  fi
  rm -rf "$dir/data"
}
export -f run_one
export out game
start=$(date +%s)
xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ < "$runs"
echo "audit: $(wc -l < "$runs") runs in $(( $(date +%s) - start )) s" >&2
python3 scripts/audit_check.py "$out/states" web/glyphs.txt
