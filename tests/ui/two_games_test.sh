#!/usr/bin/env bash
# Two game processes started on one data folder, round after round: the
# first holds the folder and its campaign is kept whole; the second plays a
# longer campaign of its own and writes nothing there.
set -u
game=$1
rounds=${2:-12}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A campaign of WEEKS weeks by the manager's choice, from the splash.
campaign() {
  local weeks=$1 at=480
  printf '250 tap @tutorial\n260 tap @play\n300 tap @new-game\n320 tap @party-2\n370 tap @next\n'
  printf '400 tap @focus-7\n410 tap @next\n440 tap @manager-12\n450 tap @next\n'
  for ((w = 1; w <= weeks; ++w)); do
    printf '%d tap 480 320\n%d tap @agenda\n%d tap @managers-choice\n%d tap @close\n' \
      $at $((at + 5)) $((at + 20)) $((at + 25))
    printf '%d tap @next\n%d tap 480 320\n%d tap 480 320\n' $((at + 40)) $((at + 60)) $((at + 65))
    at=$((at + 80))
  done
  printf '%d end\n' $((at + 20))
}
campaign 2 > "$dir/first.txt"
campaign 4 > "$dir/second.txt"
printf '250 tap @play\n300 tap @continue\n320 expect screen peralihan\n321 end\n' > "$dir/continue.txt"

# The week the saved set opens at: the main file's second key less its offset.
savedWeek() {
  local stored
  stored=$(sed -n 's/^savovernursing=//p' "$1/savegame.ini")
  echo $((stored - 139334))
}

for ((round = 1; round <= rounds; ++round)); do
  data=$dir/data$round
  mkdir -p "$data"
  "$game" --headless --script "$dir/first.txt" --data "$data" --seed $round 2> "$dir/first.err" &
  first=$!
  # The second starts once the first holds the folder.
  for ((k = 0; k < 200; ++k)); do [ -e "$data/tenweeks.lock" ] && break; sleep 0.01; done
  "$game" --headless --script "$dir/second.txt" --data "$data" --seed $((round + 100)) \
    2> "$dir/second.err" || fail "round $round: the second game: $(cat "$dir/second.err")"
  wait $first || fail "round $round: the first game: $(cat "$dir/first.err")"
  [ -e "$data/ledger.ini" ] || fail "round $round: the set is not whole: $(ls "$data")"
  week=$(savedWeek "$data")
  [ "$week" = 3 ] || fail "round $round: the set opens at week $week, not the first game's week 3"
  "$game" --headless --script "$dir/continue.txt" --data "$data" 2> "$dir/continue.err" ||
    fail "round $round: the first game's campaign does not continue: $(cat "$dir/continue.err")"
done
echo "two games on one folder: $rounds rounds, the set kept every time"
