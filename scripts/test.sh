#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest: once in
# a plain build and once built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen

echo "== Plain build"
"$root/scripts/build.sh" build -DBUILD_TESTING=ON
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
"$root/scripts/build.sh" build-sanitize -DBUILD_TESTING=ON -DNP_SANITIZE=ON -DNP_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs"
