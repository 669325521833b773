#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest: once in
# a plain build and once built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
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

fuzz_targets=$(sed -n 's/^np_add_fuzz_target(\([a-z_0-9]*\).*/\1/p' "$root/fuzz/CMakeLists.txt")
if [ -n "$fuzz_targets" ]; then
  echo "== Fuzzing the file readers"
  SOURCE="$root/fuzz" CXX=clang++ "$root/scripts/build.sh" build-fuzz
  for target in $fuzz_targets; do
    corpus=$(mktemp -d)
    cp -r "$root/fuzz/corpus/$target/." "$corpus/" 2>/dev/null || true
    "$root/build-fuzz/$target" -max_total_time="${FUZZ_SECONDS:-30}" -timeout=5 \
      "$corpus" "$root/fuzz/corpus/$target" >"$root/build-fuzz/$target.log" 2>&1 || {
      tail -n 40 "$root/build-fuzz/$target.log"
      echo "fuzzing $target failed" >&2
      exit 1
    }
    echo "$target: $(grep -c . "$root/build-fuzz/$target.log") log lines, no crash"
    rm -rf "$corpus"
  done
fi

echo "tests: $passed passed, 0 failed"
