#!/usr/bin/env bash
# The game's command line refuses what it cannot use, with status 2 and a
# reason, before any window: a script that is no regular file, an invalid
# leaderboard identifier, one file for both records. A record that cannot
# be written in full ends the run with status 1.
set -u
game=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# refused STATUS REASON ARGS...: the game exits at once with STATUS, saying REASON.
refused() {
  local status=$1 reason=$2
  shift 2
  timeout 20 "$game" "$@" > /dev/null 2> "$dir/err.txt"
  local got=$?
  [ $got -eq "$status" ] || fail "'$*' exited with $got, not $status: $(cat "$dir/err.txt")"
  grep -q -- "$reason" "$dir/err.txt" || fail "'$*' did not say '$reason': $(cat "$dir/err.txt")"
}

mkfifo "$dir/pipe"
for script in "$dir" /dev/zero "$dir/pipe"; do
  refused 2 "not a regular file" --headless --script "$script" --data "$dir/data"
done
refused 2 "cannot read $dir/missing.txt" --headless --script "$dir/missing.txt"
refused 2 "no spaces" --leaderboard "two words" --headless --script "$dir/missing.txt"
refused 2 "no spaces" --leaderboard "$(printf 'tab\tinside')" --headless --script "$dir/missing.txt"
printf '1 end\n' > "$dir/short.txt"
refused 2 "name the same file" --draws "$dir/record.txt" --json "$dir/./record.txt" \
  --headless --script "$dir/short.txt"
[ ! -e "$dir/record.txt" ] || fail "a refused run created its record"
# An output naming the script, itself or through a link, would empty it.
printf '1 shot short\n2 end\n' > "$dir/short.txt"
cp "$dir/short.txt" "$dir/short.png"
ln -s short.txt "$dir/soft.txt"
ln -s record.txt "$dir/dangling.txt"
for args in "--json $dir/short.txt" "--draws $dir/soft.txt" "--shots $dir --json $dir/x.json"; do
  script=$dir/short.txt
  case $args in --shots*) script=$dir/short.png ;; esac
  cp "$script" "$dir/before.txt"
  # shellcheck disable=SC2086
  refused 2 "names the script" $args --headless --script "$script" --data "$dir/data"
  cmp -s "$script" "$dir/before.txt" || fail "'$args' changed the script"
done
refused 2 "name the same file" --draws "$dir/dangling.txt" --json "$dir/record.txt" \
  --headless --script "$dir/short.txt"
[ ! -e "$dir/record.txt" ] || fail "a refused run created its record through a link"
[ ! -e "$dir/x.json" ] || fail "a refused run created its record"
# A frame beyond 10^9 is no frame of a run: a malformed line, not a wait for ever.
printf '1000000001 end\n' > "$dir/far.txt"
refused 2 "far.txt:1: expected a frame number" --headless --script "$dir/far.txt"
printf '4611686018427387904 end\n' > "$dir/far.txt"
refused 2 "far.txt:1: expected a frame number" --headless --script "$dir/far.txt"

# The set-up through the screens draws, and its JSON line follows it.
cat > "$dir/setup.txt" <<SCRIPT
250 tap @play
300 tap @new-game
320 tap @party-2
370 tap @next
400 tap @focus-4
410 tap @next
440 tap @manager-12
450 tap @next
470 expect screen peralihan
471 end
SCRIPT
for record in --draws --json; do
  refused 1 "cannot write /dev/full" --headless --script "$dir/setup.txt" --data "$dir/data" \
    --seed 3 "$record" /dev/full
done
"$game" --headless --script "$dir/setup.txt" --data "$dir/data" --seed 3 \
  --json "$dir/whole.json" 2> "$dir/err.txt" || fail "a record that fits: $(cat "$dir/err.txt")"
grep -q '^{"setup":' "$dir/whole.json" || fail "the set-up's JSON line is missing"
echo "game command line ok"
