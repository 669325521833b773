#!/usr/bin/env bash
# starts_without_print_support.sh PROGRAM...
# Starts each program on the offscreen platform with settings and state
# folders of its own, waits until its start is over (the window shown and the
# recovery file's lock taken in the event loop's first turn) and checks that
# it has Qt's widgets mapped but not Qt's print support, which the print
# system module brings at the first print.
set -euo pipefail
work=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for program in "$@"; do
  name=$(basename "$program")
  rm -rf "$work/state" "$work/config"
  XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen \
    "$program" >"$work/$name.log" 2>&1 &
  pid=$!
  # A hang, not a slow start, is what the two minutes are there for.
  for _ in $(seq 1200); do
    compgen -G "$work/state/$name/recovery/*.lock" >/dev/null && break
    kill -0 "$pid" 2>/dev/null || { echo "$name ended at start: $(cat "$work/$name.log")" >&2; exit 1; }
    sleep 0.1
  done
  compgen -G "$work/state/$name/recovery/*.lock" >/dev/null || { echo "$name did not finish its start" >&2; exit 1; }
  maps=$(cat "/proc/$pid/maps")
  grep -q 'libQt6Widgets' <<<"$maps" || { echo "$name: Qt's widgets are not mapped" >&2; exit 1; }
  if grep -q 'libQt6PrintSupport' <<<"$maps"; then
    echo "$name: Qt's print support is mapped at start" >&2
    exit 1
  fi
  echo "$name: started without Qt's print support"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
done
