#!/usr/bin/env bash
# Takes the README's pictures of the zoom and the colour schemes
# (docs/marvik-zoom.png, docs/pressik-zoom.png) on a virtual display, from the
# configured build in build/:
#   scripts/screenshots.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-docs}"
cmake --build build -j2 --target screenshots
xvfb-run -a build/bin/screenshots "$folder"
