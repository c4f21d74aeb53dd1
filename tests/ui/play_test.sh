#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a player sees, through the game's own main(), on an X server of its
# own: "Tesmo --play easy" opens straight on an easy level, and at
# QT_SCALE_FACTOR=2 the window opens at twice its size with pictures drawn
# at twice the density, not the usual ones enlarged.
# Usage: play_test.sh PATH/TO/Tesmo
set -euo pipefail
tesmo=$1
source "$(dirname "$0")/x_session.sh"

# Ends the game started last with SIGTERM, through its close sequence.
end_game() {
  kill -TERM "$game" 2>/dev/null || fail "the game ended before it was told to"
  timeout "$end_seconds" tail --pid="$game" -f /dev/null || fail "SIGTERM did not end the game within $end_seconds s"
  game=
}

start_x_server 2048x1536x24

# A level: the board's tiles, light faces in rows, fill the middle of the
# client area (58% of its pixels are light on an easy level), where the
# title screen shows a night sky (13%).
start_game --play easy
wait_for_window
level_shown() {
  screenshot "$work/level.png" || return 1
  light=$(convert "$work/level.png" -crop 480x340+140+135 +repage -colorspace gray -threshold 80% -format "%[fx:mean]" info:)
  awk -v light="$light" 'BEGIN { exit !(light > 0.4) }'
}
poll "$window_seconds" level_shown || fail "--play easy shows no level (a share of ${light:-no} light pixels in the middle)"
echo "--play easy: a level, with a share of $light light pixels in the middle"
end_game

# Twice the size, with the pictures at twice the density: an enlarged
# picture is made of 2 x 2 blocks of one colour; a picture drawn at 2x is
# not.
rm -rf "$data"
game_command=(env QT_SCALE_FACTOR=2 "${game_command[@]}")
start_game
wait_for_window
[ "$width" = 1536 ] || fail "at QT_SCALE_FACTOR=2 the window is $width pixels wide, not 1536"
titled() {
  screenshot "$work/scaled.png" || return 1
  read -r top black < <(black_right_edge "$work/scaled.png")
  [ "$top" -gt 0 ] && [ "$black" = $((height - top)) ]
}
poll "$window_seconds" titled || fail "at QT_SCALE_FACTOR=2 no title picture fills the client area"
[ "$black" = 1200 ] || fail "at QT_SCALE_FACTOR=2 the client area is $width x $black, not 1536 x 1200"
# The share of 2 x 2 blocks of the client area that hold more than one colour.
mixed=$(convert "$work/scaled.png" -crop "1536x1200+0+$top" +repage -depth 8 rgb:- | python3 -c '
import sys
w, h = 1536, 1200
px = sys.stdin.buffer.read()
row = 3 * w
mixed = total = 0
for y in range(0, h - 1, 2):
    for x in range(0, w - 1, 2):
        a = y * row + 3 * x
        b = a + row
        total += 1
        mixed += not (px[a:a + 3] == px[a + 3:a + 6] == px[b:b + 3] == px[b + 3:b + 6])
print(round(100 * mixed / total))')
echo "QT_SCALE_FACTOR=2: client area 1536 x 1200; $mixed% of its 2 x 2 blocks hold more than one colour"
[ "$mixed" -ge 10 ] || fail "at QT_SCALE_FACTOR=2 the pictures are the usual ones enlarged ($mixed% mixed blocks)"
end_game
echo "ok"
