#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file, script and build file says its licence in its first
# lines: tests/support/licence_headers_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files)
else
  files=$(find . -path ./build\* -prune -o -type f -print | sed 's|^\./||')
fi
missing=0
while IFS= read -r file; do
  case "$file" in
    *.cpp | *.h | *.sh | *.py | *.lua | */CMakeLists.txt | CMakeLists.txt | .ci/run | perf/startup) ;;
    *) continue ;;
  esac
  if ! head -n 3 "$file" | grep -q "SPDX-License-Identifier: GPL-3.0-or-later"; then
    echo "no licence line: $file"
    missing=1
  fi
done <<<"$files"
exit "$missing"
