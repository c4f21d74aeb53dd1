#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played through the game's own main(), on an X server of its own,
# leaves its replay in replays/ in the data folder, and "Tesmo --replay FILE"
# plays it in a window to its end and ends with status 0, writing nothing to
# its own data folder. The sound output starting after the window's first
# frame must come in before the game's journal begins.
# Usage: replay_command_test.sh PATH/TO/Tesmo
set -euo pipefail
tesmo=$1
source "$(dirname "$0")/x_session.sh"
command -v xdotool >/dev/null || skip_because "xdotool is missing"
start_x_server

start_game --play easy
wait_for_window
# A few presses on the board, then F12: a game of no points ends without a
# question.
sleep 1
for i in 1 2 3 4; do
  xdotool mousemove --window "$window" $((150 + i * 70)) $((200 + i * 40)) click 1
  sleep 0.3
done
xdotool key --window "$window" F12
replay_kept() { compgen -G "$data/replays/*.pvrp" >/dev/null; }
poll "$window_seconds" replay_kept || fail "no replay in $data/replays after the game"
kill -TERM "$game"
timeout "$end_seconds" tail --pid="$game" -f /dev/null || fail "SIGTERM did not end the game"
game=
replay=$(compgen -G "$data/replays/*.pvrp" | head -1)

viewer=$work/viewer
status=0
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 120 "$tesmo" --data-dir "$viewer" \
  --replay "$replay" >"$work/replay.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "--replay ended with status $status: $(cat "$work/replay.log")"
[ ! -e "$viewer" ] || fail "--replay wrote to its data folder: $(ls -A "$viewer")"
echo "ok"
