#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with; skips what is already there.
set -euo pipefail
PACKAGES=(
  build-essential cmake ccache pkg-config clang-format-14
  libsqlite3-dev sqlite3
  libbox2d-dev
  nlohmann-json3-dev
  libssl-dev
  libgtest-dev libgmock-dev
  libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  xvfb xauth xdotool libx11-dev
)
echo "[install-deps] Checking the ${#PACKAGES[@]} Debian packages the game builds with"
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "[install-deps] All are installed"
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "[install-deps] Missing packages: ${missing[*]}" >&2
  echo "[install-deps] Run as root:  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "[install-deps] Installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
