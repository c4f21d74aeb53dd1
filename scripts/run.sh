#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the game. Arguments are passed
# on to it, for example: scripts/run.sh --data-dir /tmp/second-player
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/Tesmo "$@"
