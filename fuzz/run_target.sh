#!/usr/bin/env bash
# Runs one fuzz target for FUZZ_SECONDS seconds (30 unless set), starting from
# a copy of its seed corpus so that the inputs it finds stay out of the tree:
#   run_target.sh BINARY SEED_DIR LOG
# A crash fails the run and prints the end of the log.
set -euo pipefail
binary=$1
seeds=$2
log=$3
name=$(basename "$binary")
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp -r "$seeds/." "$corpus/" 2>/dev/null || true
if ! "$binary" -max_total_time="${FUZZ_SECONDS:-30}" -timeout=5 "$corpus" "$seeds" >"$log" 2>&1; then
  tail -n 40 "$log"
  echo "fuzzing $name failed" >&2
  exit 1
fi
echo "$name: $(grep -c . "$log") log lines, no crash"
