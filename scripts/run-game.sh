#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it headless with the newcomer's script.
set -euo pipefail
source "$(dirname "$0")/common.sh"
bash "$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DVORREL_TESTS=OFF "${LAUNCHER[@]}" >/dev/null
cmake --build "$ROOT/build/release" -j "$JOBS" --target vorrel
exec "$ROOT/build/release/app/vorrel" --script "$ROOT/data/scripts/first-start.txt" "$@"
