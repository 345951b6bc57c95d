#!/usr/bin/env bash
# The game records its campaign as the simulator does: the set-up played
# through the screens draws what tenweeks-sim draws for the same seed and
# choices, and its JSON lines (the set-up's and its three focus moves') are
# the simulator's first. A record file that
# cannot be written stops the game before it starts.
set -u
game=$1
sim=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The set-up through the screens: play, new game, party, focus, manager.
setup_script() {
  cat <<SCRIPT
250 expect screen home
250 tap @play
300 expect screen selectgame
300 tap @new-game
320 expect screen selectparty
320 tap @party-$1
370 tap @next
390 expect screen selectfocus
400 tap @focus-$2
410 tap @next
430 expect screen selectmanager
440 tap @manager-$3
450 tap @next
470 expect screen peralihan
471 end
SCRIPT
}

# seed party focus manager
while read -r seed party focus manager; do
  case="seed $seed, party $party, focus $focus, manager $manager"
  run=$dir/$seed
  mkdir -p "$run"
  setup_script "$party" "$focus" "$manager" > "$run/setup.txt"
  "$game" --headless --script "$run/setup.txt" --shots "$run" --data "$run/data" --seed "$seed" \
    --draws "$run/game-draws.txt" --json "$run/game.json" || fail "$case: the game's run"
  "$sim" --campaigns 1 --seed "$seed" --party "$party" --focus "$focus" --manager "$manager" \
    --draws "$run/sim-draws.txt" --json "$run/sim.json" > /dev/null 2>&1 || fail "$case: the simulator's run"

  drawn=$(wc -l < "$run/game-draws.txt")
  [ "$drawn" -gt 0 ] || fail "$case: the game recorded no draws"
  head -n "$drawn" "$run/sim-draws.txt" | cmp -s - "$run/game-draws.txt" ||
    fail "$case: the set-up's draws differ from the simulator's:
$(head -n "$drawn" "$run/sim-draws.txt" | diff - "$run/game-draws.txt" | head -5)"
  [ "$(wc -l < "$run/game.json")" -eq 4 ] || fail "$case: the set-up should write four JSON lines"
  grep -c '^{"ledger":{"week":0,"cause":"focus"' "$run/game.json" | grep -qx 3 ||
    fail "$case: the set-up's lines lack its three focus moves"
  head -n 4 "$run/sim.json" | cmp -s - "$run/game.json" ||
    fail "$case: the set-up's JSON lines differ from the simulator's"
done <<CASES
7 3 7 12
23 1 20 1
CASES

# Neither record file can be written: one line, status 2, and the game has not
# started (it would have written its settings).
for args in "--draws $dir/none/draws.txt" "--json $dir/none/campaign.json"; do
  # shellcheck disable=SC2086
  timeout 60 "$game" --data "$dir/unstarted" $args > /dev/null 2> "$dir/err.txt"
  [ $? -eq 2 ] || fail "'$args' should exit with status 2"
  [ "$(wc -l < "$dir/err.txt")" -eq 1 ] || fail "'$args' should print one line: $(cat "$dir/err.txt")"
  grep -q "$dir/none/" "$dir/err.txt" || fail "'$args' should name the file: $(cat "$dir/err.txt")"
  [ ! -e "$dir/unstarted/options.ini" ] || fail "'$args' started the game"
done
echo "campaign trace ok"
