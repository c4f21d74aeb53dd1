#!/usr/bin/env bash
# Builds the Debian packages from a Release build:
#   scripts/package.sh [BUILD_DIR]      (default build-package)
# and prints their paths, the game's last (BUILD_DIR/parvek_VERSION-1_amd64.deb)
# after the leaderboard server's.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-package}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPARVEK_STRICT=ON -DPARVEK_TESTS=OFF -DPARVEK_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games >/dev/null
cmake --build "$dir"
rm -f "$dir"/parvek*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/parvek-leaderboard_*.deb
ls "$dir"/parvek_*.deb
