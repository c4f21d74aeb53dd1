#!/usr/bin/env bash
# Starts the real game in a virtual X display (with SDL's dummy sound device,
# so that the music runs), takes a screenshot and checks that the window drew
# something; a second start on the same data folder must end at once; a
# SIGTERM must end the game through its close sequence, which stops the
# music and removes its file.
# Usage: smoke_test.sh PATH/TO/Tesmo
set -euo pipefail
tesmo=$1
for tool in xvfb-run import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is missing (install xvfb, xauth and imagemagick)"
    exit 77
  fi
done

# In sanitizer builds, leaks inside system libraries are not the game's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data

cat >"$work/run.sh" <<SCRIPT
set -u
export SDL_AUDIODRIVER=dummy
"$tesmo" --data-dir "$data" &
game=\$!
sleep 3
import -window root "$work/shot.png"
ls "$data" >"$work/files-while-running"
timeout 10 "$tesmo" --data-dir "$data"
echo "\$?" >"$work/second"
kill -TERM \$game
timeout 10 tail --pid=\$game -f /dev/null
wait \$game
echo "\$?" >"$work/first"
SCRIPT
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/run.sh" || true

fail() {
  echo "$1"
  exit 1
}
[ -f "$work/shot.png" ] || fail "no screenshot was taken"
colours=$(convert "$work/shot.png" -format "%k" info:)
echo "screenshot: $colours colours"
[ "$colours" -gt 256 ] || fail "the screen shows no title picture"
[ "$(cat "$work/second")" = 0 ] || fail "a second start did not end at once"
grep -q Q7N30.MID "$work/files-while-running" || fail "no music was playing"
[ "$(cat "$work/first")" = 0 ] || fail "SIGTERM did not end the game cleanly"
[ ! -e "$data/Q7N30.MID" ] || fail "the music file was left behind"
[ ! -e "$data/TesmoV3.0.lock" ] || fail "the instance lock was left behind"
echo "ok"
