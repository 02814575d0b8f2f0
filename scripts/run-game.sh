#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it headless with the newcomer's script
# (on a fresh data folder; options given are passed on and win over these).
set -euo pipefail
source "$(dirname "$0")/common.sh"
install_deps
say "Building the game (Release) in build/release"
cmake -S "$ROOT" -B "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DVORREL_TESTS=OFF "${LAUNCHER[@]}" >/dev/null
cmake --build "$ROOT/build/release" -j "$JOBS" --target vorrel
# A fresh data folder each time, so the script meets a first start (consent and all).
DATA_DIR="$(mktemp -d -t vorrel-XXXXXX)"
trap 'rm -rf "$DATA_DIR"' EXIT
say "Playing a newcomer's first start (data/scripts/first-start.txt) on a fresh data folder"
"$ROOT/build/release/app/vorrel" --data-dir "$DATA_DIR" --script "$ROOT/data/scripts/first-start.txt" "$@"
say "Done. Play on by hand: build/release/app/vorrel --help"
