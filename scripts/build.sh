#!/usr/bin/env bash
# Configures and builds one build directory: build.sh DIR [cmake options...]
# SOURCE names another source folder than the top (the fuzz project).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
cmake -S "${SOURCE:-$root}" -B "$root/$dir" "$@" >/dev/null
cmake --build "$root/$dir" -j"$(nproc)"
