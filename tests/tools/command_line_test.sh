#!/usr/bin/env bash
# The simulator's command line: determinism, replay, exit statuses.
set -u
sim=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$sim" --campaigns 200 --seed 11 > "$dir/a.txt" 2> "$dir/a.err" || fail "summary run"
"$sim" --campaigns 200 --seed 11 > "$dir/b.txt" 2>/dev/null || fail "second summary run"
cmp -s "$dir/a.txt" "$dir/b.txt" || fail "the same seed printed different summaries"
grep -Eq '^200 campaigns in [0-9.]+ s \([0-9]+ campaigns/s\)$' "$dir/a.err" || fail "timing line"

"$sim" --campaigns 1 --seed 5 --trace > "$dir/trace.txt" 2>/dev/null || fail "trace run"
grep -q '^week 10 ' "$dir/trace.txt" || fail "trace lacks week 10"

"$sim" --campaigns 1 --seed 5 --explain > "$dir/story.txt" 2>/dev/null || fail "explain run"
for heading in '^The opening step' '^Week 1,' '^Week 10,' '^The count: '; do
  grep -q "$heading" "$dir/story.txt" || fail "the story lacks '$heading'"
done
[ "$(grep -c '^  party [123] [-+][0-9,]* voters (.*): party [123]' "$dir/story.txt")" -eq 53 ] ||
  fail "the story should tell five moves in each of ten weeks and the three focus moves"
# The count column, each party's tally over the three tallies, read against
# the count's own tallies in the line above it.
count=$(grep -E '^count: P1 [0-9]+\.[0-9]% P2 [0-9]+\.[0-9]% P3 [0-9]+\.[0-9]%$' "$dir/story.txt") ||
  fail "the story lacks the count column"
expected=$(sed -n 's/^The count: party 1 \([0-9,]*\), party 2 \([0-9,]*\), party 3 \([0-9,]*\);.*/\1 \2 \3/p' \
  "$dir/story.txt" | tr -d , |
  awk '{ s = $1 + $2 + $3; printf "count: P1 %.1f%% P2 %.1f%% P3 %.1f%%", 100 * $1 / s, 100 * $2 / s, 100 * $3 / s }')
[ "$count" = "$expected" ] || fail "the count column '$count' is not the tallies' '$expected'"
# The coach's line for each week, and the records and the summary as
# without it.
for w in 1 2 3 4 5 6 7 8 9 10; do
  grep -Eq "^coach week $w: .+ \(\+[0-9]+\.[0-9] points expected\)$" "$dir/story.txt" ||
    fail "the story lacks the coach's week $w"
done
"$sim" --campaigns 2 --seed 5 --json "$dir/plain.json" --draws "$dir/plain.draws" \
  > "$dir/plain.txt" 2>/dev/null || fail "plain run"
"$sim" --campaigns 2 --seed 5 --explain --json "$dir/told.json" --draws "$dir/told.draws" \
  > "$dir/told.txt" 2>/dev/null || fail "explained run"
cmp -s "$dir/plain.json" "$dir/told.json" || fail "--explain changed the JSON lines"
cmp -s "$dir/plain.draws" "$dir/told.draws" || fail "--explain changed the draws"
tail -n "$(wc -l < "$dir/plain.txt")" "$dir/told.txt" | cmp -s - "$dir/plain.txt" ||
  fail "--explain changed the summary"
tail -n 1 "$dir/plain.json" | grep -q '"final"' || fail "the final line is not the last of --json"

"$sim" --campaigns 1 --seed 7 --party 2 --focus 4 --manager 12 --draws "$dir/draws.txt" \
  --json "$dir/first.json" > /dev/null 2>&1 || fail "draws run"
# Each slot of each party, each week's drift and the three focus moves.
[ "$(grep -c '^{"ledger":' "$dir/first.json")" -eq $((55 * 3 + 10 + 3)) ] ||
  fail "the JSON lines lack the ledger's causes"
"$sim" --campaigns 1 --party 2 --focus 4 --manager 12 --replay "$dir/draws.txt" \
  --json "$dir/again.json" > /dev/null 2>&1 || fail "replay run"
cmp -s "$dir/first.json" "$dir/again.json" || fail "replay gave another JSON"

sed '3s/.*/U 0 1 0.5/' "$dir/draws.txt" > "$dir/bad.txt"
"$sim" --campaigns 1 --party 2 --focus 4 --manager 12 --replay "$dir/bad.txt" > /dev/null 2> "$dir/bad.err"
[ $? -eq 3 ] || fail "a damaged replay should stop with status 3"
[ "$(wc -l < "$dir/bad.err")" -eq 1 ] || fail "a damaged replay should print one line"
grep -q 'bad.txt:3:' "$dir/bad.err" || fail "the damaged line is not named: $(cat "$dir/bad.err")"

# Campaigns play from seeds of their own: the results do not depend on the
# threads, and a run of one campaign is the first campaign of a longer run.
"$sim" --campaigns 400 --seed 11 --jobs 3 > "$dir/jobs.txt" 2>/dev/null || fail "threaded run"
"$sim" --campaigns 200 --seed 11 --jobs 4 > "$dir/four.txt" 2>/dev/null || fail "four threads"
cmp -s "$dir/a.txt" "$dir/four.txt" ||
  fail "four threads printed another summary than one"
for p in 1 2 3; do
  grep -Eq "^player win rate $p: [0-9.]+% \[[0-9.]+%, [0-9.]+%\] of [0-9]+$" "$dir/jobs.txt" ||
    fail "no win-rate line for party $p"
done
"$sim" --campaigns 1 --seed 5 --json "$dir/one.json" > /dev/null 2>&1 || fail "one campaign"
"$sim" --campaigns 3 --seed 5 --json "$dir/three.json" > /dev/null 2>&1 || fail "three campaigns"
head -n "$(wc -l < "$dir/one.json")" "$dir/three.json" | cmp -s - "$dir/one.json" ||
  fail "the first of three campaigns is not the run of one"

# Other players: the same results on any number of threads, and a look
# ahead's campaign replays from its draws with the same seed.
for player in "random" "lookahead --plans 4 --forks 2"; do
  # shellcheck disable=SC2086
  "$sim" --campaigns 6 --seed 3 --player $player --jobs 1 > "$dir/p1.txt" 2>/dev/null || fail "$player"
  # shellcheck disable=SC2086
  "$sim" --campaigns 6 --seed 3 --player $player --jobs 3 > "$dir/p3.txt" 2>/dev/null || fail "$player"
  cmp -s "$dir/p1.txt" "$dir/p3.txt" || fail "--player $player: threads changed the summary"
done
"$sim" --campaigns 2 --seed 9 --player lookahead --plans 4 --forks 2 --draws "$dir/look.txt" \
  --json "$dir/look.json" > /dev/null 2>&1 || fail "look-ahead record"
"$sim" --campaigns 2 --seed 9 --player lookahead --plans 4 --forks 2 --replay "$dir/look.txt" \
  --json "$dir/look-again.json" > /dev/null 2>&1 || fail "look-ahead replay"
cmp -s "$dir/look.json" "$dir/look-again.json" || fail "the look ahead's replay differs"

for args in "--campaigns 0" "--party 4" "--seed x" "--frobnicate" "--json" "--player wise" \
  "--jobs 0" "--plans 0"; do
  # shellcheck disable=SC2086
  "$sim" $args > /dev/null 2> "$dir/usage.err"
  [ $? -eq 2 ] || fail "'$args' should exit with status 2"
  [ "$(wc -l < "$dir/usage.err")" -eq 1 ] || fail "'$args' should print one usage line"
  grep -q 'usage: tenweeks-sim' "$dir/usage.err" || fail "'$args' printed no usage"
done
"$sim" --help | grep -q 'scAddfocus' || fail "help lacks the set-up order"

# Output that cannot be written in full is a failure, said once, status 1.
for args in "--json /dev/full" "--draws /dev/full" "--trace --campaigns 1"; do
  # shellcheck disable=SC2086
  "$sim" --campaigns 3 $args > /dev/full 2> "$dir/full.err"
  [ $? -eq 1 ] || fail "'$args' into a full disk should exit with status 1"
  grep -q 'cannot write' "$dir/full.err" || fail "'$args' into a full disk said nothing"
done
"$sim" --campaigns 1 --json /dev/full > /dev/null 2> "$dir/full.err"
[ $? -eq 1 ] && grep -q 'cannot write /dev/full' "$dir/full.err" || fail "--json /dev/full not named"

# One file for two of --draws, --replay and --json is refused before any of
# them is touched.
# Links count as the files they lead to, a link to nowhere yet too.
cp "$dir/draws.txt" "$dir/kept.txt"
ln -s kept.txt "$dir/soft.txt"
ln "$dir/kept.txt" "$dir/hard.txt"
ln -s new.txt "$dir/dangling.txt"
ln -s dangling.txt "$dir/twice.txt"
for args in "--draws $dir/kept.txt --replay $dir/kept.txt" \
            "--json $dir/./kept.txt --replay $dir/kept.txt" \
            "--json $dir/soft.txt --replay $dir/kept.txt" \
            "--draws $dir/hard.txt --replay $dir/kept.txt" \
            "--draws $dir/dangling.txt --json $dir/new.txt" \
            "--draws $dir/twice.txt --json $dir/dangling.txt" \
            "--draws $dir/new.txt --json $dir/new.txt"; do
  # shellcheck disable=SC2086
  "$sim" --campaigns 1 --party 2 --focus 4 --manager 12 $args > /dev/null 2> "$dir/same.err"
  [ $? -eq 2 ] || fail "'$args' should exit with status 2"
  grep -q 'name the same file' "$dir/same.err" || fail "'$args' gave no reason: $(cat "$dir/same.err")"
done
cmp -s "$dir/draws.txt" "$dir/kept.txt" || fail "a refused run emptied its replay"
[ ! -e "$dir/new.txt" ] || fail "a refused run created its output"

# A replay that is no regular file is refused, never waited on or read for ever.
mkfifo "$dir/pipe"
for replay in "$dir" /dev/zero "$dir/pipe" "$dir/missing.txt"; do
  timeout 20 "$sim" --campaigns 1 --replay "$replay" > /dev/null 2> "$dir/replay.err"
  [ $? -eq 2 ] || fail "--replay $replay should exit with status 2"
  grep -q "cannot read $replay" "$dir/replay.err" || fail "--replay $replay gave no reason"
done
echo "command line ok"
