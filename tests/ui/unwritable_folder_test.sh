#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a data folder it cannot write, on an X server of its own:
# a read-only folder and a full one, each a small file system of a mount
# namespace of the test's own. The first save that fails (the play count, as
# the game starts) must be told in a message box, and the music must play all
# the same (SDL's disk driver records what the game plays).
# Usage: unwritable_folder_test.sh PATH/TO/Tesmo [SCREENSHOT.png]
# Without user namespaces, mount namespaces or the X tools it says why and
# is skipped (tests/support/skip.sh).
set -euo pipefail
tesmo=$1
shot=${2:-}
source "$(dirname "$0")/x_session.sh"
for tool in unshare od; do
  command -v "$tool" >/dev/null || skip_because "$tool is missing"
done
unshare -rm true 2>/dev/null || skip_because "no user and mount namespaces here"
start_x_server
wait_seconds=30

# How each folder is made unwritable, inside the namespace.
read_only='mount -t tmpfs -o size=1m tmpfs "$1" && mount -o remount,ro "$1"'
full='mount -t tmpfs -o size=64k tmpfs "$1" && { head -c 1m /dev/zero > "$1/filler" 2>/dev/null || true; }'

# Some sample of the recorded sound is not silence.
# (The pipe's status is not used: its reader stops at the first such line.)
music_heard() { [ -n "$(od -An -v -tx1 -w64 "$work/audio.raw" 2>/dev/null | grep -v '^\( 00\)*$' | head -1)" ]; }
box_shown() { xwininfo -root -tree | grep -q '"Parvek": ("Tesmo"'; }

for kind in read_only full; do
  folder=$work/$kind
  mkdir "$folder"
  rm -f "$work/audio.raw"
  # shellcheck disable=SC2016
  unshare -rm sh -c "${!kind}"' && shift && exec "$@"' sh "$folder" \
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" \
    "$tesmo" --data-dir "$folder" --play easy &
  game=$!
  poll "$wait_seconds" box_shown || fail "$kind: no message box said that the save failed"
  if [ -n "$shot" ] && [ "$kind" = read_only ]; then import -window root "$shot"; fi
  poll "$wait_seconds" music_heard || fail "$kind: no music played"
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=
  echo "$kind: the failed save was told and the music played"
done
echo "ok"
