#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program: marvik (default) or
# pressik.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-marvik}
case "$program" in
  marvik | pressik) ;;
  *) echo "usage: $0 [marvik|pressik]" >&2; exit 2 ;;
esac

"$root/scripts/setup.sh"
"$root/scripts/build.sh" build -DBUILD_TESTING=OFF -DNP_BUILD_BENCH=OFF

binary="$root/build/bin/$program"
if [ ! -x "$binary" ]; then
  echo "$program was not built." >&2
  exit 1
fi
# A local X display (":N") that has no server behind it counts as none.
no_display=false
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  no_display=true
elif [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ] && [[ "${DISPLAY:-}" =~ ^:([0-9]+) ]] &&
  [ ! -S "/tmp/.X11-unix/X${BASH_REMATCH[1]}" ]; then
  no_display=true
fi
if $no_display; then
  echo "No display is available, so $program cannot open its window." >&2
  echo "Run it from a desktop session, or under a virtual display:" >&2
  echo "  xvfb-run -a $binary   (apt-get install xvfb)" >&2
  exit 1
fi
exec "$binary"
