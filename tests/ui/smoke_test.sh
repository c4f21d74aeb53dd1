#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real game on an X server of its own (with SDL's dummy sound
# device, so that the music runs), waits for its window, checks the window's
# size and takes a screenshot that must show the title picture; a second
# start on the same data folder must bring the first one's window to the front
# and end, and must say so when the first does not answer; a SIGTERM must end
# the game through its close sequence, which stops the music and removes its
# file.
# Usage: smoke_test.sh PATH/TO/Tesmo [DISPLAY_NUMBER]
# Without a display number the X server takes the first free one.
set -euo pipefail
tesmo=$1
display_number=${2:-}
source "$(dirname "$0")/x_session.sh"
command -v xmessage >/dev/null || skip_because "xmessage is missing (install x11-utils)"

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
# A window over the game's; a second start must bring the game's back on top.
# xwininfo lists the root's children from the top of the stack down.
xmessage -geometry 1024x768+0+0 -name cover cover &
cover=$!
covered() { xwininfo -root -children | awk '/"cover"/ { c = NR } /"ParvekV3.0"/ { g = NR } END { exit !(c && c < g) }'; }
poll "$window_seconds" covered || fail "the cover window did not come over the game's"
second=0
timeout "$end_seconds" "${game_command[@]}" || second=$?
on_top() { ! covered; }
poll "$end_seconds" on_top || fail "a second start did not bring the game's window to the front"
kill "$cover"

# A first instance that does not answer: the second says so and waits for OK.
kill -STOP "$game"
"${game_command[@]}" &
unanswered=$!
told() { xwininfo -root -tree | grep -q '"Parvek": ("Tesmo"'; }
poll "$window_seconds" told || fail "a second start did not say that the first does not answer"
kill "$unanswered"
wait "$unanswered" 2>/dev/null || true
kill -CONT "$game"
kill -TERM "$game" 2>/dev/null || fail "the game ended before it was told to"
first=0
timeout "$end_seconds" tail --pid="$game" -f /dev/null || fail "SIGTERM did not end the game within $end_seconds s"
wait "$game" || first=$?
game=

[ "$second" = 0 ] || fail "a second start did not end once the first had raised its window (status $second)"
grep -q Q7N30.MID "$work/files-while-running" || fail "no music was playing"
[ "$first" = 0 ] || fail "SIGTERM did not end the game cleanly (status $first)"
[ ! -e "$data/Q7N30.MID" ] || fail "the music file was left behind"
[ ! -e "$data/TesmoV3.0.lock" ] || fail "the instance lock was left behind"
[ ! -e "$data/TesmoV3.0.socket" ] || fail "the instance socket was left behind"
echo "ok"
