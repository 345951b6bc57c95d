#!/usr/bin/env bash
# nginx in front of tenweeks-scores instances, from deploy/nginx.conf, as an
# unprivileged user with everything (configuration, logs, temporary files,
# process id) in a run folder of its own.
#
#   bash scripts/proxy.sh start RUN PORT INSTANCE_PORT...   listen on 127.0.0.1:PORT
#   bash scripts/proxy.sh stop RUN
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage() { echo "usage: scripts/proxy.sh start RUN PORT INSTANCE_PORT... | stop RUN" >&2; exit 2; }
[ $# -ge 2 ] || usage
action=$1
run=$2
shift 2

stop() {
  local pid
  [ -s "$run/nginx.pid" ] || return 0
  pid=$(cat "$run/nginx.pid")
  if kill -0 "$pid" 2>/dev/null; then
    kill -QUIT "$pid"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && kill -TERM "$pid"
  fi
  rm -f "$run/nginx.pid"
}

case "$action" in
  stop) stop; exit 0 ;;
  start) [ $# -ge 2 ] || usage ;;
  *) usage ;;
esac
port=$1
shift
nginx=$(command -v nginx || echo /usr/sbin/nginx)
if [ ! -x "$nginx" ]; then
  echo "scripts/proxy.sh: nginx is not installed (the nginx-light package)" >&2
  exit 1
fi

stop
mkdir -p "$run/logs" "$run/temp"
run=$(cd "$run" && pwd)
# The upstream block lists the instances given; the proxy listens on PORT.
servers=""
for p in "$@"; do
  servers="$servers    server 127.0.0.1:$p max_fails=1 fail_timeout=3s;\n"
done
awk -v listen="$port" -v servers="$servers" '
  /^ *server 127\.0\.0\.1:[0-9]+ / { if (!done) { printf "%s", servers; done = 1 } next }
  { sub(/listen 127\.0\.0\.1:[0-9]+/, "listen 127.0.0.1:" listen) }
  { print }
' "$root/deploy/nginx.conf" > "$run/nginx.conf"

# nginx needs no privilege: as root it runs as www-data (nginx's own user
# on Debian), which then owns the run folder.
as_proxy() { "$@"; }
if [ "$(id -u)" -eq 0 ]; then
  user=www-data
  getent passwd "$user" >/dev/null || user=nobody
  chown -R "$user": "$run"
  as_proxy() { runuser -u "$user" -- "$@"; }
fi
chmod 700 "$run"
# Its own output goes to its log, so nothing that started it waits on nginx.
as_proxy "$nginx" -p "$run/" -c "$run/nginx.conf" -e "$run/logs/error.log" -q \
  < /dev/null > /dev/null 2>&1 || { tail -n 5 "$run/logs/error.log" >&2; exit 1; }
for _ in $(seq 50); do
  [ -s "$run/nginx.pid" ] && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && exit 0
  sleep 0.1
done
echo "scripts/proxy.sh: nginx did not come up; see $run/logs/error.log" >&2
exit 1
