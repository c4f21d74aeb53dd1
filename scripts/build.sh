#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds one build tree: scripts/build.sh DIR [CMAKE OPTIONS...]
# Warnings are errors here (PARVEK_STRICT); a plain cmake build only shows them.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
cmake -S . -B "$dir" -G Ninja -DPARVEK_STRICT=ON "$@" >/dev/null
cmake --build "$dir"
