#!/usr/bin/env bash
# scripts/scores.sh keeps a cluster usable when its folder's files are lost
# (a fresh clone at the same path) or the cluster's password is: it connects
# again and the stored rows stay.
set -u
script=$1
dir=$2
fail() { echo "FAIL: $*"; exit 1; }
forget_cluster() {
  if [ -s "$dir/cluster.path" ]; then
    bash "$script" --dir "$dir" stop > /dev/null 2>&1
    rm -rf "$(dirname "$(cat "$dir/cluster.path")")"
  fi
  rm -rf "$dir" "$dir.out"
}
forget_cluster
trap forget_cluster EXIT
mkdir -p "$dir"

start() { bash "$script" --dir "$dir" --database-only auto > "$dir.out" 2>&1 || fail "start: $(cat "$dir.out")"; }
ask() {
  local port
  port=$(sed -n 's/.*port=\([0-9]*\).*/\1/p' "$dir.out")
  PGPASSFILE="$dir/pgpass" psql -h 127.0.0.1 -p "$port" -U tenweeks -d tenweeks -Atqc "$1"
}

start
ask 'CREATE TABLE kept (x int); INSERT INTO kept VALUES (7)' || fail "first connection"
bash "$script" --dir "$dir" stop > /dev/null || fail "stop"

# Every file of the folder lost but the cluster (which, as root, lives
# elsewhere anyway).
find "$dir" -mindepth 1 -maxdepth 1 ! -name cluster -exec rm -rf {} +
start
[ "$(ask 'SELECT x FROM kept' 2>&1)" = 7 ] || fail "after the folder was made afresh"
bash "$script" --dir "$dir" stop > /dev/null || fail "second stop"

# The cluster's own password lost as well, and the cluster left running.
start
rm -f "$(dirname "$(cat "$dir/cluster.path")")/db.password" "$dir/pgpass"
start
[ "$(ask 'SELECT x FROM kept' 2>&1)" = 7 ] || fail "after the password was lost"
echo "ok"
