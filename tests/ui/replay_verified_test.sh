#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game's way from the window to the leaderboard: a scripted player's game
# in the real window leaves a replay; the game opens that file as the desktop
# hands it over (a bare path) and plays it to the screen the game ended with
# (the client area of both screenshots is the same, pixel for pixel); the
# real server verifies it with its true score and refuses it with a higher
# one, and the page in headless Chromium marks the row and serves the file.
# Usage: replay_verified_test.sh TESMO LEADERBOARD WRITE_FULL_GAME
set -euo pipefail
tesmo=$1
leaderboard=$2
write_full_game=$3
source "$(dirname "$0")/x_session.sh"
command -v xdotool >/dev/null || skip_because "xdotool is missing"
start_x_server

play_scripted_game
# The game's last screen, once two pictures of it in a row are alike.
settled() {
  screenshot "$work/now.png" || return 1
  if [ -f "$work/game.png" ] && [ "$(compare -metric AE "$work/game.png" "$work/now.png" null: 2>&1)" = 0 ]; then
    return 0
  fi
  mv "$work/now.png" "$work/game.png"
  return 1
}
poll "$window_seconds" settled || fail "the game's window does not come to rest"
end_program
watch_replay "$replay"
# Below the menu bar: the board and the status strip.
read -r top _ < <(black_right_edge "$work/game.png")
[ "$top" -gt 0 ] || fail "no client area in the game's screenshot"
client() { convert "$1" -crop "${width}x$((height - top))+0+$top" +repage "$2"; }
client "$work/game.png" "$work/game-client.png"
same_screen() {
  screenshot "$work/replay.png" || return 1
  client "$work/replay.png" "$work/replay-client.png"
  differing=$(compare -metric AE "$work/game-client.png" "$work/replay-client.png" null: 2>&1) || true
  [ "$differing" = 0 ]
}
poll "$window_seconds" same_screen || fail "the replay ends on another screen than its game: $differing pixels differ"
echo "the replay ends on the game's last screen (${width}x$((height - top)) pixels below the menu bar)"
end_program

python3 "$(dirname "$0")/../server/replay_upload_check.py" "$leaderboard" "$write_full_game" "$replay"
