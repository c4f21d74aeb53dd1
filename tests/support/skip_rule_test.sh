#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks that skip themselves where their tools are missing, run with
# those tools out of reach: skipped (77) on a developer's machine, failed
# with the reason printed on CI as root (tests/support/skip.sh).
#   skip_rule_test.sh TESMO NETNS_TEST_BINARY LEADERBOARD_BINARY SERVER_TEST_BINARY
set -uo pipefail
tesmo=$1
netns_tests=$2
leaderboard=$3
server_tests=$4
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A PATH with the shell's and Python's basics only: no X server, iproute2,
# nftables or Chromium.
mkdir "$work/bin"
for tool in bash env id cat dirname mktemp rm head grep; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
# The interpreter itself, not a shim that would look for its manager on PATH.
ln -s "$(python3 -c 'import sys; print(sys.executable)')" "$work/bin/python3"

# expect NAME REASON COMMAND...: as root with CI set, the check fails and
# says REASON; with CI unset, it is skipped.
expect() {
  local name=$1 reason=$2
  shift 2
  local output status
  output=$(env -u CI PATH="$work/bin" "$@" 2>&1)
  status=$?
  [ "$status" = 77 ] || {
    echo "FAIL: $name without CI: status $status, not 77: $output"
    failures=$((failures + 1))
  }
  [ "$(id -u)" -eq 0 ] || return 0
  output=$(env CI=true PATH="$work/bin" "$@" 2>&1)
  status=$?
  if [ "$status" = 0 ] || [ "$status" = 77 ] || ! printf '%s\n' "$output" | grep -qF -- "$reason"; then
    echo "FAIL: $name on CI as root: status $status, output: $output (wants a failure that says '$reason')"
    failures=$((failures + 1))
  fi
}

expect window.smoke "Xvfb is missing" "$here/ui/smoke_test.sh" "$tesmo"
expect net.namespaces "ip (iproute2) is not installed" "$here/net/with_namespaces.sh" "$netns_tests"
expect server.browser "chromium is not installed" python3 "$here/server/browser_test.py" "$leaderboard" "$work/artifacts" /bin/false
expect checks.desktop_files "desktop-file-validate is missing" "$here/package/desktop_files_test.sh" "$here/../data"

# The PostgreSQL runs, without a database named.
run_postgresql_tests() {
  "$server_tests" --gtest_filter='*/postgresql' --gtest_brief=1 >"$work/gtest.log" 2>&1
  local status=$?
  cat "$work/gtest.log"
  # A run of skipped tests only passes; say so the way CTest would.
  [ "$status" = 0 ] && grep -q "SKIPPED" "$work/gtest.log" && ! grep -q "FAILED" "$work/gtest.log" && return 77
  return "$status"
}
export -f run_postgresql_tests
export server_tests work
expect "the PostgreSQL runs" "PARVEK_TEST_POSTGRESQL_URL is not set (on CI" env -u PARVEK_TEST_POSTGRESQL_URL bash -c run_postgresql_tests
[ "$failures" -eq 0 ]
