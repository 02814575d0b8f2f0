# Shared by the build scripts: where the tree is, the job count, progress lines, and the packages
# with the compiler launcher (ccache when it is there, none otherwise).
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${VORREL_JOBS:-$(nproc)}"
LAUNCHER=()

# A line that says what the script does next.
say() { echo "[$(basename "$0" .sh)] $*"; }

# Installs what is missing (install-deps.sh), then picks the launcher: ccache may be new.
install_deps() {
  bash "$ROOT/scripts/install-deps.sh"
  LAUNCHER=()
  if command -v ccache >/dev/null 2>&1; then
    LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  else
    say "ccache not found: building without it"
  fi
}
