#!/usr/bin/env bash
# Installs what is missing, builds, and runs the rules runner on the board
# examples shipped with the project.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/tools/rules/parvek-rules tests/rules/*.board
