#!/usr/bin/env bash
# Formats C++ sources with clang-format and the repository's .clang-format:
#   scripts/format.sh [--check] [FILE...]
# Without files: the C++ files changed against HEAD (staged, unstaged or new).
# Files that are not C++ (CMake files, scripts, texts) are passed over, since
# clang-format would reflow them as if they were. --check changes nothing and
# fails when a file is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
if [ "${1:-}" = --check ]; then
  check=true
  shift
fi
if [ $# -eq 0 ]; then
  mapfile -t files < <({ git diff --name-only HEAD; git ls-files --others --exclude-standard; } | sort -u)
else
  files=("$@")
fi
cxx=()
for file in "${files[@]}"; do
  case "$file" in
    *.cpp | *.h) [ -f "$file" ] && cxx+=("$file") ;;
  esac
done
[ ${#cxx[@]} -gt 0 ] || exit 0
if $check; then
  clang-format --dry-run --Werror "${cxx[@]}"
else
  clang-format -i "${cxx[@]}"
fi
