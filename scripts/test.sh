#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and passes every test: the test suite in a
# Release build and again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then every fuzz target for FUZZ_SECONDS seconds each (default 20), and last
# the Debian packages (packed from the Release build, checked, installed on
# this machine and removed again). Both suites run with a throw-away
# PostgreSQL cluster, so the leaderboard server's tests run on both of its
# storage engines. On CI (the variable CI set, as CI services set it) as
# root, a check that would skip itself for a missing tool fails instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

echo "== sanitizer build (ASan + UBSan)"
scripts/build.sh build-asan -DPARVEK_SANITIZE=ON -DPARVEK_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  scripts/with_postgresql.sh ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz targets"
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DPARVEK_FUZZ=ON -DPARVEK_TESTS=OFF -DPARVEK_BENCH=OFF
seconds=${FUZZ_SECONDS:-20}
for target in build-fuzz/fuzz/fuzz_*; do
  name=$(basename "$target")
  corpus=$(mktemp -d)
  seeds=fuzz/corpus/${name#fuzz_}
  echo "-- $name for ${seconds}s"
  dirs=("$corpus")
  [ -d "$seeds" ] && dirs+=("$seeds")
  "$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 "${dirs[@]}" \
    >"$corpus.log" 2>&1 || { tail -n 40 "$corpus.log"; exit 1; }
  tail -n 1 "$corpus.log"
  rm -rf "$corpus" "$corpus.log"
done

echo "== Release build and test"
# The configuration packagers build, so it is the one that must compile
# without a warning; configured as the package is, the packages are packed
# from it.
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DPARVEK_STRICT=ON -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games
scripts/with_postgresql.sh ctest --test-dir build --output-on-failure -j "$jobs" -LE package

echo "== Debian package"
ctest --test-dir build --output-on-failure -L package
