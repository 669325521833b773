#!/usr/bin/env bash
# on_virtual_display.sh WIDTHxHEIGHT COMMAND [ARGS...]
# Runs COMMAND on a virtual display of its own (Xvfb, one screen of the size
# given, no window manager) with Qt's X11 platform, and stops the display on
# the way out.
set -euo pipefail
size=$1
shift
command -v Xvfb >/dev/null || { echo "Xvfb not found (run scripts/setup.sh)" >&2; exit 1; }
work=$(mktemp -d)
Xvfb -displayfd 3 -nolisten tcp -screen 0 "${size}x24" 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 600); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
