#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages from a Release build:
#   scripts/package.sh [BUILD_DIR]      (default build-package)
# and prints their paths, the game's last (BUILD_DIR/parvek_VERSION-1_amd64.deb)
# after the leaderboard server's. A BUILD_DIR not configured yet is configured
# for the package alone; one already configured (scripts/test.sh's Release
# tree) is packed as it is, once it is found to be configured as the package
# wants, so that nothing is built twice.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-package}
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPARVEK_STRICT=ON -DPARVEK_TESTS=OFF -DPARVEK_BENCH=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games >/dev/null
fi
for setting in CMAKE_BUILD_TYPE:STRING=Release CMAKE_INSTALL_PREFIX:PATH=/usr CMAKE_INSTALL_BINDIR:PATH=games; do
  grep -qx "$setting" "$dir/CMakeCache.txt" || {
    echo "$dir is not configured for the package: it wants $setting" >&2
    exit 1
  }
done
cmake --build "$dir"
rm -f "$dir"/parvek*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/parvek-leaderboard_*.deb
ls "$dir"/parvek_*.deb
