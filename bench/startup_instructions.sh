#!/usr/bin/env bash
# Instructions that marvik, pressik and the empty Qt windows of startup.sh
# run before their window is mapped, counted by callgrind:
#   bench/startup_instructions.sh [BUILD_DIR]
# Each program starts RUNS times (3 unless set) under callgrind on a virtual
# display of its own (Xvfb), with empty settings, and callgrind writes its
# counts just before the program's first xcb_map_window call (the window's
# map request); the program is then stopped. Prints the median instructions
# of every program and their ratios to the empty window's and to the window
# with a caption and a menu bar. Unlike a time, the count does not depend on
# the load of the machine. BIN_DIR names another folder of the programs (a
# copy of an earlier build, say); the empty window comes from BUILD_DIR.
# Xvfb and valgrind are installed with apt-get when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
bin=$(cd "${BIN_DIR:-$build/bin}" && pwd)
runs=${RUNS:-3}
programs=(empty_window "empty_window --text" "empty_window --text --menu" marvik pressik)
[ -x "$build/bin/empty_window" ] || { echo "startup_instructions: no $build/bin/empty_window; build first" >&2; exit 2; }
for program in marvik pressik; do
  [ -x "$bin/$program" ] || { echo "startup_instructions: no $bin/$program; build first" >&2; exit 2; }
done

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v valgrind >/dev/null || missing+=(valgrind)
if ((${#missing[@]})); then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
  echo "Installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
xvfb_pid="" program_pid=""
cleanup() {
  for pid in $program_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "startup_instructions: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS
# Settings, recovery files and caches of their own: every start is a first one
# with the choices as they come.
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One start: prints the instructions up to the map request.
measure() {
  local program=$1 name=$2 run=$3 out dump
  out="$work/$name.$run"
  # shellcheck disable=SC2086 # the program's name and its arguments
  valgrind --tool=callgrind --callgrind-out-file="$out" --dump-before=xcb_map_window \
    $program >/dev/null 2>&1 &
  program_pid=$!
  dump="$out.1"
  for _ in $(seq 1200); do
    grep -q '^totals:' "$dump" 2>/dev/null && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
  grep -q '^totals:' "$dump" 2>/dev/null || { echo "startup_instructions: $program mapped no window" >&2; exit 1; }
  sed -n 's/^totals: *//p' "$dump"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for program in "${programs[@]}"; do
  name=${program// /}
  case $program in
    empty_window*) path="$build/bin/$program" ;;
    *) path="$bin/$program" ;;
  esac
  for ((i = 0; i < runs; ++i)); do
    measure "$path" "$name" "$i" >>"$work/$name.txt"
  done
done

base=$(median <"$work/empty_window.txt")
menu=$(median <"$work/empty_window--text--menu.txt")
printf '%-26s %14s %8s %8s\n' program instructions ratio "to menu"
for program in "${programs[@]}"; do
  count=$(median <"$work/${program// /}.txt")
  awk -v p="$program" -v n="$count" -v b="$base" -v m="$menu" \
    'BEGIN { printf "%-26s %14d %8.3f %8.3f\n", p, n, n / b, n / m }'
done
