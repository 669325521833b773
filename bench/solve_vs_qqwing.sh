#!/usr/bin/env bash
# Puzzles a second of marvik-solve and of qqwing's solver on the same puzzles,
# both on one core:
#   bench/solve_vs_qqwing.sh [BUILD_DIR] [COUNT]
# BUILD_DIR defaults to build/, COUNT to 10000. qqwing is installed with
# apt-get when it is missing. qqwing takes no seed, so the puzzles it
# generates are kept (BUILD_DIR/bench/qqwing-COUNT.txt, or the file named by
# PUZZLES) and every later run reads the same ones. RUNS (default 5) runs of
# each program, taken in turns, give the medians; both run pinned to the
# same core with their results written to /dev/null:
#   marvik-solve --jobs 1 FILE
#   qqwing --solve --stats < FILE
# Other runs set what is timed (bench/count_vs_qqwing.sh times the counts):
# SOLVER the program in marvik-solve's place, which gets the file both as its
# last argument and on its standard input, SOLVER_ARGS its options before the
# file, QQWING_ARGS qqwing's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
count=${2:-10000}
runs=${RUNS:-5}
solver=${SOLVER:-$build/bin/marvik-solve}
read -r -a solver_args <<<"${SOLVER_ARGS:---jobs 1}"
read -r -a qqwing_args <<<"${QQWING_ARGS:---solve --stats}"
name=$(basename "$solver")
[ -x "$solver" ] || { echo "$(basename "$0"): no $solver; build first" >&2; exit 2; }

if ! command -v qqwing >/dev/null; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
  echo "Installing qqwing"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends qqwing >/dev/null
fi

puzzles=${PUZZLES:-$build/bench/qqwing-$count.txt}
if [ ! -s "$puzzles" ]; then
  mkdir -p "$(dirname "$puzzles")"
  echo "Generating $count puzzles with $(qqwing --version 2>&1 | head -n 1) into $puzzles"
  qqwing --generate "$count" --one-line >"$puzzles.part"
  mv "$puzzles.part" "$puzzles"
fi
count=$(grep -c . "$puzzles")

# The first core this shell may run on.
core=$(taskset -pc $$ | sed 's/.*: *//; s/[,-].*//')

# Prints "wall user+sys" seconds of one run of the command, which reads the
# puzzles on its standard input or from its arguments.
measure() {
  local TIMEFORMAT='%R %U %S' times
  times=$({ time taskset -c "$core" "$@" <"$puzzles" >/dev/null; } 2>&1)
  awk '{ printf "%s %.3f\n", $1, $2 + $3 }' <<<"$times"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); core $core; $count puzzles; $runs runs each"
marvik_wall=() marvik_cpu=() qqwing_wall=() qqwing_cpu=()
for ((i = 0; i < runs; ++i)); do
  read -r wall cpu < <(measure "$solver" "${solver_args[@]}" "$puzzles")
  marvik_wall+=("$wall") marvik_cpu+=("$cpu")
  read -r wall cpu < <(measure qqwing "${qqwing_args[@]}")
  qqwing_wall+=("$wall") qqwing_cpu+=("$cpu")
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

report() {
  local name=$1 wall cpu
  shift
  wall=$(printf '%s\n' "${@:1:runs}" | median)
  cpu=$(printf '%s\n' "${@:runs+1}" | median)
  awk -v n="$name" -v c="$count" -v w="$wall" -v u="$cpu" \
    'BEGIN { printf "%-13s %8.0f puzzles a second (median wall %.3f s), %8.0f by CPU time (%.3f s)\n", n, c / w, w, c / u, u }'
}
report "$name" "${marvik_wall[@]}" "${marvik_cpu[@]}"
report qqwing "${qqwing_wall[@]}" "${qqwing_cpu[@]}"
mw=$(printf '%s\n' "${marvik_wall[@]}" | median)
qw=$(printf '%s\n' "${qqwing_wall[@]}" | median)
mc=$(printf '%s\n' "${marvik_cpu[@]}" | median)
qc=$(printf '%s\n' "${qqwing_cpu[@]}" | median)
awk -v n="$name" -v mw="$mw" -v qw="$qw" -v mc="$mc" -v qc="$qc" \
  'BEGIN { printf "ratio %s / qqwing: %.2f by wall time, %.2f by CPU time\n", n, qw / mw, qc / mc }'
