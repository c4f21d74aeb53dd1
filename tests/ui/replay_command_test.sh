#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played through the game's own main(), on an X server of its own,
# leaves its replay in replays/ in the data folder, and "Tesmo --replay FILE"
# plays it in a window to its end, holds its last screen until the window is
# closed, ends with status 0 and writes nothing to its own data folder. The
# sound output starting after the window's first frame must come in before
# the game's journal begins.
# Usage: replay_command_test.sh PATH/TO/Tesmo
set -euo pipefail
tesmo=$1
source "$(dirname "$0")/x_session.sh"
command -v xdotool >/dev/null || skip_because "xdotool is missing"
start_x_server

play_scripted_game
end_program
watch_replay --replay "$replay"
end_program
[ ! -e "$work/viewer" ] || fail "--replay wrote to its data folder: $(ls -A "$work/viewer")"
echo "ok"
