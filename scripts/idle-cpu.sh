#!/usr/bin/env bash
# Measures what the game costs while the player thinks: it plays the game in
# a real X11 window (a virtual display of its own under Xvfb, with openbox),
# walks to a screen by script, lets it settle, and prints the game's CPU time
# over 20 seconds as a percentage of one core (and the X server's beside it),
# then the game's resident memory at the end of the measurement (rss N MB).
# A measurement, not a test: the test command does not run it.
#
# Usage: scripts/idle-cpu.sh [--screen NAME] [--renderer R] [--seconds N]
#                            [--script FILE] [--shot FILE] [--game PATH]
#   --screen    home (default), peralihan, workroom, voting, count or debrief
#   --renderer  software, opengl, or auto (the game's own choice; default)
#   --seconds   how long to measure (default 20)
#   --script    walk there with this script instead (its last frame is where
#               the measurement starts)
#   --shot      a picture of the display at the end of the measurement
#   --game      the game to measure (default build/release/tenweeks, built
#               if missing)
#   --display   the X display number to start Xvfb on (default: the first
#               free one from :90)
# As root it installs the Debian packages it needs (xvfb, openbox, xdotool,
# imagemagick); otherwise it prints the apt-get line and stops with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."

screen=home
renderer=auto
seconds=20
script=""
shot=""
game=build/release/tenweeks
display=""
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --renderer) renderer=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --script) script=$2; shift 2 ;;
    --shot) shot=$2; shift 2 ;;
    --game) game=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
case "$renderer" in
  software|opengl|auto) ;;
  *) echo "idle-cpu: --renderer is software, opengl or auto" >&2; exit 2 ;;
esac

bash scripts/deps.sh window

if [ ! -x "$game" ]; then
  if [ "$game" != build/release/tenweeks ]; then
    echo "idle-cpu: no game at $game" >&2
    exit 1
  fi
  cmake --preset release > /dev/null
  cmake --build --preset release -j "$(nproc)" --target tenweeks > /dev/null
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2> /dev/null || true
    wait "${pids[i]}" 2> /dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# ---- The walk to the screen: a script of the game's own (see the README) ----
anywhere="480 320"  # the middle of the design, for the screens that take a tap anywhere
setup() {  # the title with the tutorial off, a new game, party 1, focus 1, manager 1
  cat << EOF
250 expect screen home
250 tap @tutorial
260 tap @play
300 expect screen selectgame
300 tap @new-game
320 expect screen selectparty
320 tap @party-1
370 tap @next
390 expect screen selectfocus
400 tap @focus-1
410 tap @next
430 expect screen selectmanager
440 tap @manager-1
450 tap @next
470 expect screen peralihan
EOF
}
week() {  # one week from frame $1: the opening, the manager's choice, the report
  local f=$1
  cat << EOF
$((f)) expect screen peralihan
$((f)) tap $anywhere
$((f + 5)) expect screen workroom
$((f + 5)) tap @agenda
$((f + 20)) tap @managers-choice
$((f + 25)) tap @close
$((f + 40)) tap @next
$((f + 45)) expect screen result
$((f + 60)) tap $anywhere
$((f + 65)) tap $anywhere
EOF
}
settle=3
walk=$work/walk.txt
if [ -n "$script" ]; then
  grep -v '^[[:space:]]*\(#\|$\)' "$script" | grep -v ' end$' > "$walk"
else
  case "$screen" in
    home) echo "250 expect screen home" > "$walk" ;;
    peralihan) setup > "$walk"; echo "480 expect screen peralihan" >> "$walk"; settle=4 ;;
    workroom)
      { setup; echo "480 tap $anywhere"; echo "490 expect screen workroom"; } > "$walk" ;;
    voting|count|debrief)
      {
        setup
        for w in $(seq 0 9); do week $((480 + 80 * w)); done
        echo "1290 expect screen voting"
        if [ "$screen" != voting ]; then
          echo "1300 tap $anywhere"
          echo "1310 expect screen count"
        fi
        if [ "$screen" = debrief ]; then
          echo "1640 tap @debrief"
          echo "1650 expect screen debrief"
        fi
      } > "$walk"
      # The count runs for 315 frames, then the manager speaks the verdict.
      [ "$screen" = count ] && settle=12
      # The debrief shows the coach's advice once its search is done.
      [ "$screen" = debrief ] && settle=6
      ;;
    *) echo "idle-cpu: unknown screen $screen" >&2; exit 2 ;;
  esac
fi
last=$(awk '{ if ($1 + 0 > n) n = $1 + 0 } END { print n + 0 }' "$walk")
# A shot marks the frame the walk is done.
echo "$last shot reached" >> "$walk"

# ---- A display of our own ----
if [ -n "$display" ]; then
  case "$display" in :*) ;; *) display=":$display" ;; esac
  if [ -e "/tmp/.X${display#:}-lock" ]; then
    echo "idle-cpu: display $display is in use" >&2
    exit 1
  fi
else
  for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      display=":$n"
      break
    fi
  done
  [ -n "$display" ] || { echo "idle-cpu: no free X display number" >&2; exit 1; }
fi
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
pids+=("$xvfb")
for _ in $(seq 100); do
  DISPLAY=$display xdotool getdisplaygeometry > /dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=$display openbox > /dev/null 2>&1 &
pids+=($!)
sleep 0.5

# ---- The game ----
env=(DISPLAY="$display" SDL_AUDIODRIVER=dummy)  # sound is mixed as with a sound card
[ "$renderer" != auto ] && env+=(SDL_RENDER_DRIVER="$renderer")
env "${env[@]}" "$game" --data "$work/data" --seed 1 --script "$walk" --shots "$work" \
  > "$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

# Wait for the walk (a frame is 1/60 s when the machine keeps up), then settle.
deadline=$((SECONDS + last / 60 + 60))
while [ ! -s "$work/reached.png" ]; do
  if ! kill -0 "$game_pid" 2> /dev/null; then
    echo "idle-cpu: the game stopped before reaching the screen:" >&2
    grep -v -i alsa "$work/game.log" >&2 || true
    exit 1
  fi
  [ $SECONDS -lt $deadline ] || { echo "idle-cpu: the walk did not finish" >&2; exit 1; }
  sleep 0.2
done
sleep "$settle"

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
game0=$(cpu_ticks "$game_pid")
x0=$(cpu_ticks "$xvfb")
t0=$(date +%s.%N)
sleep "$seconds"
game1=$(cpu_ticks "$game_pid")
x1=$(cpu_ticks "$xvfb")
t1=$(date +%s.%N)
rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status" 2> /dev/null || echo 0)
peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game_pid/status" 2> /dev/null || echo 0)
[ -n "$shot" ] && DISPLAY=$display import -window root "$shot"
kill -0 "$game_pid" 2> /dev/null || { echo "idle-cpu: the game stopped while measured" >&2; exit 1; }

label=$screen
[ -n "$script" ] && label=$(basename "$script")
awk -v g=$((game1 - game0)) -v x=$((x1 - x0)) -v hz="$hz" -v t0="$t0" -v t1="$t1" \
  -v what="$label" -v r="$renderer" 'BEGIN {
    s = t1 - t0
    printf "%s, %s renderer: %.1f%% of one core over %.0f s (the X server: %.1f%%)\n",
      what, r, 100 * g / hz / s, s, 100 * x / hz / s
  }'
echo "rss $(((rss_kb + 512) / 1024)) MB (the most since the start: $(((peak_kb + 512) / 1024)) MB)"
