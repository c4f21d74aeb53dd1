# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts that need tools or rights a machine may lack.
# skip_because REASON: the check cannot run here, and CTest reports the exit
# status 77 as skipped. CI (the variable CI set) runs as root on a machine
# that scripts/setup.sh fitted out, where every check can run: a skip there
# would hide a check that never ran, so it fails instead.
skip_because() {
  if [ -n "${CI:-}" ] && [ "$(id -u)" -eq 0 ]; then
    echo "FAIL: $* (on CI as root this check must run, not be skipped)" >&2
    exit 1
  fi
  echo "SKIPPED: $*" >&2
  exit 77
}
