#!/usr/bin/env bash
# Starts the real game in a virtual X display, takes a screenshot of the
# screen and checks that the window drew something; a second start on the
# same data folder must end at once, leaving the first one running.
# Usage: smoke_test.sh PATH/TO/Tesmo
set -euo pipefail
tesmo=$1
for tool in xvfb-run import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is missing (install xvfb, xauth and imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/run.sh" <<SCRIPT
set -u
"$tesmo" --data-dir "$work/data" &
game=\$!
sleep 3
import -window root "$work/shot.png"
timeout 10 "$tesmo" --data-dir "$work/data"
echo "second=\$?" >"$work/second"
if kill -0 \$game 2>/dev/null; then echo alive >"$work/first"; fi
kill \$game
wait \$game
SCRIPT
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/run.sh" || true

[ -f "$work/shot.png" ] || { echo "no screenshot was taken"; exit 1; }
colours=$(convert "$work/shot.png" -format "%k" info:)
echo "screenshot: $colours colours"
[ "$colours" -gt 16 ] || { echo "the screen is blank"; exit 1; }
grep -q "second=0" "$work/second" || { echo "a second start did not end at once"; exit 1; }
[ -f "$work/first" ] || { echo "the game did not keep running"; exit 1; }
echo "ok"
