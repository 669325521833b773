#!/usr/bin/env bash
# Start-up time and memory of marvik and pressik beside an empty Qt window
# (bench/EmptyWindow.cpp, built as empty_window):
#   bench/startup.sh [BUILD_DIR]
# On a virtual display of its own (Xvfb, no window manager) each program is
# started RUNS times (11 unless set), the three taking turns. Time: from just
# before the program is started to the MapNotify of its window, which xev
# reports as it happens (xdotool's --sync polls only twice a second). Memory:
# VmRSS from /proc once the window has been up SETTLE seconds (1 unless set).
# Prints the medians and their ratios to the empty window's, and the CPU time
# each spent until its window was mapped. Xvfb and xev (x11-utils) are
# installed with apt-get when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-11}
settle=${SETTLE:-1}
# "empty_window --text" shows one Japanese caption in marvik's font, "--menu"
# adds a menu bar: what a window like theirs costs at all, apart from the
# rest of the programs.
programs=(empty_window "empty_window --text" "empty_window --text --menu" marvik pressik)
for program in empty_window marvik pressik; do
  [ -x "$build/bin/$program" ] || { echo "startup: no $build/bin/$program; build first" >&2; exit 2; }
done

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xev >/dev/null || missing+=(x11-utils)
if ((${#missing[@]})); then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
  echo "Installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
xvfb_pid="" xev_pid="" program_pid=""
cleanup() {
  for pid in $program_pid $xev_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number that is free: Xvfb picks it and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "startup: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
# A desktop session would give the programs a session bus; none here, as for
# every program measured.
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Every top-level window mapped on the display, one line each, as it happens.
mkfifo "$work/events"
stdbuf -oL xev -root -event substructure >"$work/events" 2>/dev/null &
xev_pid=$!
exec 4<"$work/events"
sleep 0.3

# CPU time of all threads of a process so far, in nanoseconds.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d", sum }'
}

# One start: prints "milliseconds kilobytes cpu-milliseconds".
measure() {
  local program=$1 line start mapped rss cpu
  while read -r -t 0.2 -u 4 line; do :; done  # what the last program left
  start=$EPOCHREALTIME
  # shellcheck disable=SC2086 # the program's name and its arguments
  "$build/bin/"$program >/dev/null 2>&1 &
  program_pid=$!
  mapped=""
  while read -r -t 10 -u 4 line; do
    if [[ $line == "MapNotify event"* ]]; then
      mapped=$EPOCHREALTIME
      cpu=$(cpu_ns "$program_pid")
      break
    fi
  done
  [ -n "$mapped" ] || { echo "startup: $program showed no window" >&2; exit 1; }
  sleep "$settle"
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$program_pid/status")
  kill "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
  awk -v s="$start" -v m="$mapped" -v r="$rss" -v c="$cpu" \
    'BEGIN { printf "%.1f %d %.1f\n", (m - s) * 1000, r, c / 1e6 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); display $DISPLAY; $runs runs each, after one unmeasured"
for program in "${programs[@]}"; do measure "$program" >/dev/null; done
for ((i = 0; i < runs; ++i)); do
  for program in "${programs[@]}"; do
    measure "$program" >>"$work/${program// /}.txt"
  done
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

base_ms=$(cut -d' ' -f1 "$work/empty_window.txt" | median)
base_kb=$(cut -d' ' -f2 "$work/empty_window.txt" | median)
base_cpu=$(cut -d' ' -f3 "$work/empty_window.txt" | median)
# The CPU time the program's threads spent until the window was mapped: the
# part of the start-up that the load of other programs does not stretch.
printf '%-26s %10s %6s %10s %6s %10s %6s\n' program "window ms" ratio "VmRSS kB" ratio "CPU ms" ratio
for program in "${programs[@]}"; do
  ms=$(cut -d' ' -f1 "$work/${program// /}.txt" | median)
  kb=$(cut -d' ' -f2 "$work/${program// /}.txt" | median)
  cpu=$(cut -d' ' -f3 "$work/${program// /}.txt" | median)
  awk -v p="$program" -v ms="$ms" -v kb="$kb" -v cpu="$cpu" -v bms="$base_ms" -v bkb="$base_kb" \
    -v bcpu="$base_cpu" 'BEGIN { printf "%-26s %10.1f %6.2f %10d %6.2f %10.1f %6.2f\n",
                                 p, ms, ms / bms, kb, kb / bkb, cpu, cpu / bcpu }'
done
if [ -n "${KEEP:-}" ]; then
  for program in "${programs[@]}"; do
    echo "$program: $(tr '\n' ' ' <"$work/${program// /}.txt")"
  done
fi
