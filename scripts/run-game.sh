#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it headless with the newcomer's script
# (on a fresh data folder; options given are passed on and win over these).
set -euo pipefail
source "$(dirname "$0")/common.sh"
install_deps
say "Building the game (Release) in build/release"
cmake -S "$ROOT" -B "$ROOT/build/release" -DCMAKE_BUILD_TYPE=Release -DVORREL_TESTS=OFF "${LAUNCHER[@]}" >/dev/null
cmake --build "$ROOT/build/release" -j "$JOBS" --target vorrel
if [ -n "${DISPLAY:-}" ]; then
  # A display: the game's window, on the player's own data folder (progress stays between runs).
  say "Opening the game's window (the mouse is the finger; close the window to stop)"
  "$ROOT/build/release/app/vorrel" --window "$@"
  exit
fi
# No display: the newcomer's session on a fresh data folder (a first start, consent and all), kept
# afterwards with a picture of the last frame.
DATA_DIR="$(mktemp -d -t vorrel-XXXXXX)"
say "No display: playing a newcomer's first session (data/scripts/newcomer-session.txt) headless on a fresh data folder"
# The script's battles are played for the seed and start time beside it, as its test plays them.
read -r -a SESSION_OPTIONS < "$ROOT/data/scripts/newcomer-session.options"
"$ROOT/build/release/app/vorrel" --data-dir "$DATA_DIR" --script "$ROOT/data/scripts/newcomer-session.txt" \
  "${SESSION_OPTIONS[@]}" --screenshot "$DATA_DIR/last-frame.png" "$@"
say "Done. The last frame: $DATA_DIR/last-frame.png. Play on by hand: build/release/app/vorrel --help"
