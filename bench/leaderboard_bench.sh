#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Loads parvek-leaderboard with wrk on loopback, 64 connections: uploads, JSON
# reads and the HTML page, each for SECONDS (default 10), RUNS times (default 3).
#   bench/leaderboard_bench.sh build/parvek-leaderboard            # SQLite
#   scripts/with_postgresql.sh bench/leaderboard_bench.sh build/parvek-leaderboard postgresql
set -euo pipefail
server=$1
engine=${2:-sqlite}
seconds=${SECONDS_PER_RUN:-10}
runs=${RUNS:-3}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT

storage=(--data-dir "$work/data")
[[ $engine == postgresql ]] && storage=(--database "$PARVEK_TEST_POSTGRESQL_URL")
"$server" --listen 127.0.0.1 --port 0 --relay-port 0 --uploads-per-minute 0 "${storage[@]}" >"$work/log" &
pid=$!
for _ in $(seq 50); do grep -q "listening on port" "$work/log" && break; sleep 0.1; done
base="http://127.0.0.1:$(grep -o 'listening on port [0-9]*' "$work/log" | grep -o '[0-9]*$')"

load() {  # name, wrk arguments...
  local name=$1
  shift
  for run in $(seq "$runs"); do
    echo "== $engine $name run $run"
    wrk -t 2 -c 64 -d "${seconds}s" --latency "$@" | grep -E "Requests/sec|^ +(50|99)%|non-2xx|Non-2xx"
  done
}
load uploads -s "$here/leaderboard/upload.lua" "$base"
load json-reads "$base/api/leaderboard?difficulty=hard&limit=100"
load page-reads "$base/leaderboard?difficulty=hard"
echo "== rows stored: $(curl -s "$base/api/leaderboard?difficulty=hard&limit=1" | head -c 200)"
