#!/usr/bin/env bash
# Puzzles a second of marvik-solve's solution counts and of qqwing's, on the
# same puzzles and one core, as bench/solve_vs_qqwing.sh times the solves:
#   bench/count_vs_qqwing.sh [BUILD_DIR] [COUNT]
# times
#   marvik-solve --count-only --jobs 1 FILE
#   qqwing --solve --count-solutions < FILE
# COUNTER names another program to time in marvik-solve's place, which gets
# the file on its standard input and as its last argument, such as
# BUILD_DIR/bin/exact_count, the exact solver's count alone with reading and
# writing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
if [ -n "${COUNTER:-}" ]; then
  export SOLVER=$COUNTER SOLVER_ARGS=" "
else
  export SOLVER=$build/bin/marvik-solve SOLVER_ARGS="--count-only --jobs 1"
  # A run that ends at once with an error would pass for a fast one.
  probe=4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......
  if [ -x "$SOLVER" ] && ! echo "$probe" | "$SOLVER" --count-only --jobs 1 >/dev/null 2>&1; then
    echo "count_vs_qqwing: $SOLVER does not count (is --count-only there?)" >&2
    exit 2
  fi
fi
export QQWING_ARGS="--solve --count-solutions"
exec "$root/bench/solve_vs_qqwing.sh" "$build" "${2:-10000}"
