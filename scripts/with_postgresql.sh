#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a throw-away PostgreSQL cluster (Debian's pg_virtualenv)
# named in PARVEK_TEST_POSTGRESQL_URL, and drops the cluster afterwards:
# scripts/with_postgresql.sh ctest --test-dir build
set -euo pipefail
# A cluster left behind by an interrupted run (as root pg_virtualenv names
# it "regress") would stop the next one from starting.
if [[ $(id -u) -eq 0 ]] && command -v pg_lsclusters >/dev/null; then
  pg_lsclusters --no-header 2>/dev/null | awk '$2 == "regress" {print $1}' | while read -r version; do
    pg_dropcluster --stop "$version" regress
  done
fi
exec pg_virtualenv -o fsync=off bash -c \
  'PARVEK_TEST_POSTGRESQL_URL="postgresql://$PGUSER:$PGPASSWORD@$PGHOST:$PGPORT/$PGDATABASE" exec "$@"' \
  with_postgresql "$@"
