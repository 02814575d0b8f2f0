#!/usr/bin/env bash
# Checks the layers' includes, installs what is missing, checks the sources' layout, builds every
# test with AddressSanitizer and UBSan, runs them, then runs the threaded store tests once more under ThreadSanitizer.
set -euo pipefail
source "$(dirname "$0")/common.sh"
say "Checking that the includes follow the layers"
bash "$ROOT/scripts/check-layers.sh"
install_deps
say "Checking that every source is laid out as .clang-format says"
bash "$ROOT/scripts/check-format.sh"
# From scratch the two sanitizer builds take about 3.5 GB; a full disk shows only as compile errors.
free_mb=$(($(df -Pk "$ROOT" | awk 'NR == 2 { print $4 }') / 1024))
if [ "$free_mb" -lt 4096 ]; then
  say "Warning: $free_mb MB free on the build's disk; a build from scratch needs about 3,500 MB"
fi
say "Building the tests with AddressSanitizer and UBSan in build/test"
cmake -S "$ROOT" -B "$ROOT/build/test" -DCMAKE_BUILD_TYPE=Debug -DVORREL_SANITIZE=address "${LAUNCHER[@]}" >/dev/null
cmake --build "$ROOT/build/test" -j "$JOBS"
say "Running the tests"
ctest --test-dir "$ROOT/build/test" -j "$JOBS" --output-on-failure
if [ -n "$(ls "$ROOT"/tests/tsan/*.cpp 2>/dev/null)" ]; then
  say "Building and running the threaded tests with ThreadSanitizer in build/tsan"
  cmake -S "$ROOT" -B "$ROOT/build/tsan" -DCMAKE_BUILD_TYPE=Debug -DVORREL_SANITIZE=thread -DVORREL_TSAN_ONLY=ON "${LAUNCHER[@]}" >/dev/null
  cmake --build "$ROOT/build/tsan" -j "$JOBS"
  ctest --test-dir "$ROOT/build/tsan" -j "$JOBS" --output-on-failure
fi
say "All tests passed"
