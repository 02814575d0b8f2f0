#!/usr/bin/env bash
# Checks that the C++ sources are laid out as .clang-format says; with --fix, formats them instead.
# Uses clang-format 14 (CLANG_FORMAT names another binary); other versions lay some lines out
# differently.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
CLANG_FORMAT="${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}"
if [ -z "$CLANG_FORMAT" ]; then
  echo "check-format: clang-format not found (apt-get install clang-format-14, or set CLANG_FORMAT)" >&2
  exit 2
fi
mapfile -t files < <(git ls-files '*.h' '*.cpp')
if [ "${1:-}" = "--fix" ]; then
  "$CLANG_FORMAT" -i "${files[@]}"
  exit 0
fi
bad=()
for file in "${files[@]}"; do
  if ! "$CLANG_FORMAT" "$file" | cmp -s - "$file"; then bad+=("$file"); fi
done
if [ "${#bad[@]}" -gt 0 ]; then
  printf 'check-format: not laid out as .clang-format says: %s\n' "${bad[@]}" >&2
  echo "check-format: run scripts/check-format.sh --fix (or see a file's changes with: $CLANG_FORMAT FILE | diff FILE -)" >&2
  exit 1
fi
echo "check-format: every source is formatted"
