#!/usr/bin/env bash
# Puzzles a second of the puzzle generator and of qqwing's, both on one core:
#   bench/generate_vs_qqwing.sh [BUILD_DIR] [COUNT]
# BUILD_DIR defaults to build/, COUNT to 1000. RUNS (default 5) runs of each
# program, taken in turns, give the medians; both run pinned to the same core
# with their puzzles written to /dev/null:
#   generate_puzzles COUNT LEVEL SYMMETRY SEED 1
#   qqwing --generate COUNT --one-line --symmetry SYMMETRY
# LEVEL is 1 to 6 or 0 for any (default 0; qqwing makes puzzles of any of its
# own difficulties), SYMMETRY none, half, quarter or mirror (default half;
# qqwing gets none, rotate180, rotate90 or mirror). Each run takes another
# seed. GENERATOR names another program to time in generate_puzzles' place,
# called with the same arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
count=${2:-1000}
runs=${RUNS:-5}
level=${LEVEL:-0}
symmetry=${SYMMETRY:-half}
generator=${GENERATOR:-$build/bin/generate_puzzles}
name=$(basename "$generator")
[ -x "$generator" ] || { echo "$(basename "$0"): no $generator; build first" >&2; exit 2; }
command -v qqwing >/dev/null || { echo "$(basename "$0"): qqwing is not installed" >&2; exit 2; }
case $symmetry in
  none) qqwing_symmetry=none ;;
  half) qqwing_symmetry=rotate180 ;;
  quarter) qqwing_symmetry=rotate90 ;;
  mirror) qqwing_symmetry=mirror ;;
  *) echo "$(basename "$0"): SYMMETRY is none, half, quarter or mirror" >&2; exit 2 ;;
esac

# A run that ends early with an error would pass for a fast one.
made=$("$generator" 3 "$level" "$symmetry" 1 1 | grep -c .) || true
if [ "$made" -ne 3 ]; then
  echo "$(basename "$0"): $generator did not write 3 puzzles of level $level" >&2
  exit 2
fi

# The first core this shell may run on.
core=$(taskset -pc $$ | sed 's/.*: *//; s/[,-].*//')

# Prints "wall user+sys" seconds of one run of the command.
measure() {
  local TIMEFORMAT='%R %U %S' times
  times=$({ time taskset -c "$core" "$@" >/dev/null; } 2>&1)
  awk '{ printf "%s %.3f\n", $1, $2 + $3 }' <<<"$times"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); core $core; $count puzzles, level $level, symmetry $symmetry; $runs runs each"
ours_wall=() ours_cpu=() qqwing_wall=() qqwing_cpu=()
for ((i = 1; i <= runs; ++i)); do
  read -r wall cpu < <(measure "$generator" "$count" "$level" "$symmetry" "$i" 1)
  ours_wall+=("$wall") ours_cpu+=("$cpu")
  read -r wall cpu < <(measure qqwing --generate "$count" --one-line --symmetry "$qqwing_symmetry")
  qqwing_wall+=("$wall") qqwing_cpu+=("$cpu")
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

ow=$(printf '%s\n' "${ours_wall[@]}" | median)
oc=$(printf '%s\n' "${ours_cpu[@]}" | median)
qw=$(printf '%s\n' "${qqwing_wall[@]}" | median)
qc=$(printf '%s\n' "${qqwing_cpu[@]}" | median)
awk -v n="$name" -v c="$count" -v ow="$ow" -v oc="$oc" -v qw="$qw" -v qc="$qc" 'BEGIN {
  printf "%-16s %8.0f puzzles a second (median wall %.3f s), %8.0f by CPU time (%.3f s)\n", n, c / ow, ow, c / oc, oc
  printf "%-16s %8.0f puzzles a second (median wall %.3f s), %8.0f by CPU time (%.3f s)\n", "qqwing", c / qw, qw, c / qc, qc
  printf "ratio %s / qqwing: %.2f by wall time, %.2f by CPU time\n", n, qw / ow, qc / oc
}'
