#!/usr/bin/env bash
# Starts the real game on an X server of its own (with SDL's dummy sound
# device, so that the music runs), waits for its window, checks the window's
# size and takes a screenshot that must show the title picture; a second
# start on the same data folder must end at once; a SIGTERM must end the game
# through its close sequence, which stops the music and removes its file.
# Usage: smoke_test.sh PATH/TO/Tesmo [DISPLAY_NUMBER]
# Without a display number the X server takes the first free one.
set -euo pipefail
tesmo=$1
display_number=${2:-}
source "$(dirname "$0")/x_session.sh"

# The window's client area; Qt draws the menu bar inside the X window, and
# without a window manager the window has no frame.
client_width=768
client_height=600

start_x_server
start_game
wait_for_window
[ "$width" = "$client_width" ] || fail "the window is $width pixels wide, not $client_width"

# The first picture may come a little after the window is mapped.
titled() {
  screenshot "$work/shot.png" || return 1
  colours=$(convert "$work/shot.png" -format "%k" info:)
  [ "$colours" -gt 256 ]
}
poll "$window_seconds" titled || fail "the screen shows no title picture (${colours:-no} colours)"

# The title screen's right margin is black down the whole client area.
read -r top black < <(black_right_edge "$work/shot.png")
[ "$top" -gt 0 ] && [ "$black" = $((height - top)) ] ||
  fail "no menu bar above a client area that reaches the window's bottom (edge column: first black row $top)"
[ "$black" = "$client_height" ] || fail "the client area is $width x $black, not $client_width x $client_height"
echo "display $DISPLAY; screenshot: $colours colours; client area $width x $black under a $top-pixel menu bar"

ls "$data" >"$work/files-while-running"
second=0
timeout "$end_seconds" "${game_command[@]}" || second=$?
kill -TERM "$game" 2>/dev/null || fail "the game ended before it was told to"
first=0
timeout "$end_seconds" tail --pid="$game" -f /dev/null || fail "SIGTERM did not end the game within $end_seconds s"
wait "$game" || first=$?
game=

[ "$second" = 0 ] || fail "a second start did not end at once (status $second)"
grep -q Q7N30.MID "$work/files-while-running" || fail "no music was playing"
[ "$first" = 0 ] || fail "SIGTERM did not end the game cleanly (status $first)"
[ ! -e "$data/Q7N30.MID" ] || fail "the music file was left behind"
[ ! -e "$data/TesmoV3.0.lock" ] || fail "the instance lock was left behind"
echo "ok"
