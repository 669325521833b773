#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests through CTest.
#   scripts/test.sh          every test, as CI runs them: once in a plain build
#                            and once built with AddressSanitizer and
#                            UndefinedBehaviorSanitizer, with a local print
#                            system, then the fuzz targets
#   scripts/test.sh --quick  the plain build and its tests alone, for everyday
#                            work: no print system, package check, monkey runs,
#                            accessibility and desktop tests, sanitizer build
#                            or fuzzing
set -euo pipefail
quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *)
    echo "usage: $0 [--quick]" >&2
    exit 2
    ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
passed=0
# Runs ctest on a build directory and adds its passed tests to the total.
run_ctest() {
  local log
  log=$(mktemp)
  ctest --test-dir "$root/$1" --output-on-failure -j"$jobs" "${@:2}" | tee "$log"
  local n
  n=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  passed=$((passed + ${n:-0}))
  rm -f "$log"
}

"$root/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen

echo "== Plain build"
"$root/scripts/build.sh" build -DBUILD_TESTING=ON

if $quick; then
  run_ctest build -LE '^(print|package|monkey|a11y|desktop)$'
  echo "tests: $passed passed, 0 failed (quick: without printing, package, monkey, accessibility and desktop tests)"
  exit 0
fi

# The printing tests print through a real print system: a PDF queue as the
# default printer, its files in a folder of the build. It runs for both test
# runs and is stopped however the script ends.
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
print_state="$root/build/print-system"
$sudo "$root/scripts/print_system.sh" start "$print_state"
trap '$sudo "$root/scripts/print_system.sh" stop "$print_state"' EXIT
export PRESSIK_PRINT_OUT="$print_state/out"

run_ctest build

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
"$root/scripts/build.sh" build-sanitize -DBUILD_TESTING=ON -DNP_SANITIZE=ON -DNP_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug
run_ctest build-sanitize

# Each fuzz target is a test of the fuzz project, run for FUZZ_SECONDS seconds.
echo "== Fuzzing the file readers"
SOURCE="$root/fuzz" CXX=clang++ "$root/scripts/build.sh" build-fuzz
run_ctest build-fuzz

echo "tests: $passed passed, 0 failed"
