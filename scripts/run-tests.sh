#!/usr/bin/env bash
# Checks the layers' includes, installs what is missing, builds every test with AddressSanitizer
# and UBSan, runs them, then runs the threaded store tests once more under ThreadSanitizer.
set -euo pipefail
source "$(dirname "$0")/common.sh"
bash "$ROOT/scripts/check-layers.sh"
bash "$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$ROOT/build/test" -DCMAKE_BUILD_TYPE=Debug -DVORREL_SANITIZE=address "${LAUNCHER[@]}" >/dev/null
cmake --build "$ROOT/build/test" -j "$JOBS"
ctest --test-dir "$ROOT/build/test" -j "$JOBS" --output-on-failure
if [ -n "$(ls "$ROOT"/tests/tsan/*.cpp 2>/dev/null)" ]; then
  cmake -S "$ROOT" -B "$ROOT/build/tsan" -DCMAKE_BUILD_TYPE=Debug -DVORREL_SANITIZE=thread -DVORREL_TSAN_ONLY=ON "${LAUNCHER[@]}" >/dev/null
  cmake --build "$ROOT/build/tsan" -j "$JOBS"
  ctest --test-dir "$ROOT/build/tsan" -j "$JOBS" --output-on-failure
fi
