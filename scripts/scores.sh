#!/usr/bin/env bash
# The scores service of ranked campaigns on this machine, as it would be
# deployed: a PostgreSQL cluster of its own, two or more tenweeks-scores
# instances over it, and nginx in front (deploy/nginx.conf), all on 127.0.0.1.
#
#   bash scripts/scores.sh [--dir DIR] [--instances N] [PORT]
#                            start it all (default port 8470, 2 instances):
#                            nginx on PORT, the cluster on PORT + 1, the
#                            instances on PORT + 2, PORT + 3, ...
#   bash scripts/scores.sh [--dir DIR] stop      stop it all
#   bash scripts/scores.sh --dir DIR --database-only PORT|auto
#                                                the cluster alone, on PORT (auto:
#                                                a free port picked for DIR)
#
# Everything lives in DIR (default .scores/ in the repository): the cluster
# and its password, the service's key (readable by its owner only), the
# clients' pgpass file, the logs, the proxy's run folder (proxy/) and the
# process ids. The cluster takes no connection without the password. As
# root the cluster runs as the postgres user, in a folder that user owns,
# with its password beside it, and nginx as www-data.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/.scores"
database_only=0
action=start
port=8470
instances=2
while [ $# -gt 0 ]; do
  case "$1" in
    --dir) dir=$2; shift 2 ;;
    --instances) instances=$2; shift 2 ;;
    --database-only) database_only=1; shift ;;
    stop) action=stop; shift ;;
    [0-9]*|auto) port=$1; shift ;;
    *) echo "usage: scripts/scores.sh [--dir DIR] [--instances N] [--database-only] [PORT | stop]" >&2; exit 2 ;;
  esac
done
case "$instances" in
  [1-9]|[1-9][0-9]) ;;
  *) echo "scripts/scores.sh: --instances takes 1 to 99" >&2; exit 2 ;;
esac
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
chmod 700 "$dir"

as_postgres() { "$@"; }
pgdata="$dir/cluster"
if [ "$(id -u)" -eq 0 ]; then
  # PostgreSQL refuses to run as root: the cluster is the postgres user's,
  # in a folder of its home named after DIR.
  as_postgres() { runuser -u postgres -- "$@"; }
  home=$(getent passwd postgres | cut -d: -f6)
  pgdata="$home/tenweeks-scores/$(printf '%s' "$dir" | md5sum | cut -c1-12)/cluster"
fi
pglog="$(dirname "$pgdata")/postgres.log"
echo "$pgdata" > "$dir/cluster.path"

bindir() {
  local b
  b=$(pg_config --bindir 2>/dev/null || true)
  if [ -z "$b" ] || [ ! -x "$b/initdb" ]; then
    b=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  fi
  echo "$b"
}

# Ends the instances this folder started, each by its own process id.
stop_instances() {
  local f pid
  for f in "$dir"/service*.pid; do
    [ -f "$f" ] || continue
    pid=$(cat "$f")
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid"
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -f "$f"
  done
}

stop_all() {
  bash "$root/scripts/proxy.sh" stop "$dir/proxy"
  stop_instances
  [ -f "$dir/cluster.path" ] || return 0
  local data
  data=$(cat "$dir/cluster.path")
  if [ -f "$data/postmaster.pid" ]; then
    as_postgres "$(bindir)/pg_ctl" -D "$data" -m fast -w stop >/dev/null
  fi
}

if [ "$action" = stop ]; then
  stop_all
  echo "stopped"
  exit 0
fi

# What the service and the cluster need: the Debian packages, and the
# service built.
if [ "$database_only" -eq 0 ]; then
  bash "$root/scripts/deps.sh" scores
fi
pgbin=$(bindir)
if [ -z "$pgbin" ] || [ ! -x "$pgbin/initdb" ]; then
  echo "scripts/scores.sh: PostgreSQL's initdb is not installed (the postgresql package)" >&2
  exit 1
fi
# A port nothing answers on: bash's own TCP connect fails there.
port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
if [ "$port" = auto ]; then
  # The port this folder's cluster had, else a free one from a number of
  # its own, so test runs of two build folders do not meet. Both lie below
  # 32768, where the system's own outgoing ports begin: a busy machine's
  # connections (the load tests' thousands) can hold a port there that
  # answers nothing yet cannot be listened on.
  kept=$(cat "$dir/cluster.port" 2>/dev/null || true)
  if [ -n "$kept" ] && as_postgres "$pgbin/pg_ctl" -D "$pgdata" status >/dev/null 2>&1; then
    port=$kept  # the cluster runs there
  elif [ -n "$kept" ] && [ "$kept" -ge 20000 ] 2>/dev/null && [ "$kept" -lt 32000 ] &&
    port_free "$kept"; then
    port=$kept
  else
    port=$((20000 + $(printf '%s' "$dir" | cksum | cut -d' ' -f1) % 12000))
    while ! port_free "$port"; do port=$((20000 + (port - 20000 + 1) % 12000)); done
  fi
  database_only=1
fi
pgport=$((port + 1))
[ "$database_only" -eq 1 ] && pgport=$port
echo "$pgport" > "$dir/cluster.port"

# The database password and the service's key: made once, owner-only. The
# password lives beside the cluster it belongs to, so a DIR made afresh at
# the same path (a new clone, as root) still finds the cluster's own.
umask 077
mkdir -p "$(dirname "$pgdata")"
pwstore="$(dirname "$pgdata")/db.password"
new_secret() { head -c "$1" /dev/urandom | od -An -tx1 | tr -d ' \n'; }
if [ ! -s "$dir/service.key" ]; then
  new_secret 32 > "$dir/service.key"
fi
if [ -f "$pgdata/PG_VERSION" ] && [ ! -s "$pwstore" ]; then
  # A cluster whose password is not known here: its files' owner sets a new
  # one in single-user mode. The scores stay.
  if as_postgres "$pgbin/pg_ctl" -D "$pgdata" status >/dev/null 2>&1; then
    as_postgres "$pgbin/pg_ctl" -D "$pgdata" -m fast -w stop >/dev/null
  fi
  password=$(new_secret 24)
  printf "ALTER ROLE tenweeks PASSWORD '%s';\n" "$password" |
    as_postgres "$pgbin/postgres" --single -D "$pgdata" -j postgres > "$dir/reset.log" 2>&1 ||
    { cat "$dir/reset.log" >&2; exit 1; }
  printf '%s' "$password" > "$pwstore"
fi
if [ ! -s "$pwstore" ]; then
  new_secret 24 > "$pwstore"
fi
password=$(cat "$pwstore")
printf '127.0.0.1:%s:*:tenweeks:%s\n' "$pgport" "$password" > "$dir/pgpass"

# The cluster.
if [ ! -f "$pgdata/PG_VERSION" ]; then
  mkdir -p "$pgdata"
  if [ "$(id -u)" -eq 0 ]; then chown -R postgres: "$(dirname "$(dirname "$pgdata")")"; fi
  chmod 700 "$pgdata"
  # initdb reads the password from the file kept beside the cluster, which
  # the chown above gave to the postgres user when running as root.
  as_postgres "$pgbin/initdb" -D "$pgdata" -U tenweeks --pwfile="$pwstore" \
    --auth-local=scram-sha-256 --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 \
    > "$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
fi
if ! as_postgres "$pgbin/pg_ctl" -D "$pgdata" status >/dev/null 2>&1; then
  as_postgres "$pgbin/pg_ctl" -D "$pgdata" -l "$pglog" -w -t 60 \
    -o "-c listen_addresses=127.0.0.1 -p $pgport -k '' -c max_connections=200" start >/dev/null
fi
export PGPASSFILE="$dir/pgpass"
if ! psql -h 127.0.0.1 -p "$pgport" -U tenweeks -d tenweeks -Atc 'SELECT 1' >/dev/null 2>&1; then
  psql -h 127.0.0.1 -p "$pgport" -U tenweeks -d postgres -qc 'CREATE DATABASE tenweeks' >/dev/null
fi
conninfo="host=127.0.0.1 port=$pgport dbname=tenweeks user=tenweeks"
echo "$conninfo" > "$dir/database"
if [ "$database_only" -eq 1 ]; then
  echo "$conninfo"
  exit 0
fi

# The instances, each on a port of its own behind the proxy.
service="$root/build/release/tools/scores/tenweeks-scores"
if [ ! -x "$service" ]; then
  (cd "$root" && cmake --preset release >/dev/null &&
    cmake --build --preset release -j "$(nproc)" --target tenweeks-scores >/dev/null)
fi
stop_instances
healthy() {
  # GET /v1/health over bash's own TCP: 200 once the database answers.
  exec 3<>"/dev/tcp/127.0.0.1/$1" || return 1
  printf 'GET /v1/health HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&3
  local status
  read -r _ status _ <&3 || status=0
  exec 3<&-
  [ "$status" = 200 ]
}
ports=()
for i in $(seq "$instances"); do
  p=$((port + 1 + i))
  ports+=("$p")
  TENWEEKS_SCORES_DATABASE="$conninfo" TENWEEKS_SCORES_KEY_FILE="$dir/service.key" \
    nohup "$service" --port "$p" --access-log > "$dir/service-$i.log" 2>&1 < /dev/null &
  echo $! > "$dir/service-$i.pid"
done
for i in $(seq "$instances"); do
  up=0
  for _ in $(seq 100); do
    if healthy "${ports[$((i - 1))]}" 2>/dev/null; then up=1; break; fi
    kill -0 "$(cat "$dir/service-$i.pid")" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$up" -eq 0 ]; then
    echo "scripts/scores.sh: instance $i did not come up; see $dir/service-$i.log" >&2
    tail -n 5 "$dir/service-$i.log" >&2 || true
    exit 1
  fi
done

# The proxy in front. As root it runs as www-data, which must reach its run
# folder inside DIR (DIR lets others through but not list it; every secret
# in it is its owner's alone).
if [ "$(id -u)" -eq 0 ]; then chmod 711 "$dir"; fi
bash "$root/scripts/proxy.sh" start "$dir/proxy" "$port" "${ports[@]}"
if ! healthy "$port" 2>/dev/null; then
  echo "scripts/scores.sh: the proxy does not answer; see $dir/proxy/logs/error.log" >&2
  exit 1
fi
echo "http://127.0.0.1:$port"
echo "logs: $dir/service-*.log $dir/proxy/logs/ $pglog" >&2
