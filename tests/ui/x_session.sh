# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the real game on an X server of their own.
# start_x_server starts Xvfb and sets DISPLAY; start_game ARGS... starts the
# game (SDL's dummy sound device, so that the music runs) on the folder
# $data and sets $game; wait_for_window sets $window, $width and $height
# once the main window is mapped; screenshot FILE takes the window;
# play_scripted_game plays a game and sets $replay to the replay it left;
# watch_replay ARGS... opens a replay in a window of its own and waits until
# it has played to its end. What was started is stopped and $work removed on
# exit. Without the X tools the test
# is skipped (tests/support/skip.sh).
# Needs: $tesmo, the game; optional: $display_number.
source "$(dirname "${BASH_SOURCE[0]}")/../support/skip.sh"
for tool in Xvfb xwininfo xprop import convert; do
  command -v "$tool" >/dev/null || skip_because "$tool is missing (install xvfb, x11-utils and imagemagick)"
done

# In sanitizer builds, leaks inside system libraries are not the game's. The
# whole stack of each allocation is kept, so that a leak is told apart by the
# library that made it even where Qt's frames lack frame pointers.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0:suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"

# Deadlines, generous for a loaded machine; every wait polls every 100 ms.
server_seconds=10
window_seconds=30
end_seconds=30

work=$(mktemp -d)
data=$work/data
server=
game=
cleanup() {
  if [ -n "$game" ]; then kill -KILL "$game" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$1"
  exit 1
}

# Runs COMMAND every 100 ms until it succeeds; fails after SECONDS.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# -noreset: otherwise the server resets when its last client leaves, and the
# next client's connection is refused. -displayfd: the server writes its
# display number there once it takes connections.
start_x_server() {
  Xvfb ${display_number:+":$display_number"} -displayfd 3 -noreset -nolisten tcp -screen 0 "${1:-1024x768x24}" \
    3>"$work/display" 2>"$work/server.log" &
  server=$!
  poll "$server_seconds" server_ready || fail "the X server did not start within $server_seconds s"
  export DISPLAY=":$(head -1 "$work/display")"
}
server_ready() {
  kill -0 "$server" 2>/dev/null || fail "the X server ended: $(tail -3 "$work/server.log")"
  [ -s "$work/display" ]
}

# The game must reach the X server whatever platform the caller's
# environment names.
program_command=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$tesmo")
game_command=("${program_command[@]}" --data-dir "$data")
start_game() {
  "${game_command[@]}" "$@" &
  game=$!
}

# The main window is the top-level window with the program's caption; it
# counts once it is mapped.
window=
window_shown() {
  kill -0 "$game" 2>/dev/null || fail "the game ended before its window was shown"
  window=$(xwininfo -root -tree | awk '$2 == "\"ParvekV3.0\":" { print $1; exit }')
  [ -n "$window" ] && xwininfo -id "$window" | grep -q "Map State: IsViewable"
}
wait_for_window() {
  poll "$window_seconds" window_shown || fail "no window within $window_seconds s"
  read -r width height < <(xwininfo -id "$window" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }')
}

# A scripted player's game: an easy level from the command line, a few
# presses on the board, then F12 (a game of no points ends without a
# question). Sets $replay to the file the game keeps of it in replays/.
play_scripted_game() {
  start_game --play easy
  wait_for_window
  local i
  for i in 1 2 3 4; do
    xdotool mousemove --window "$window" $((150 + i * 70)) $((200 + i * 40)) click 1
    sleep 0.3
  done
  xdotool key --window "$window" F12
  poll "$window_seconds" replay_kept || fail "no replay in $data/replays after the game"
  replay=$(compgen -G "$data/replays/*.pvrp" | head -1)
}
replay_kept() { compgen -G "$data/replays/*.pvrp" >/dev/null; }

# Starts the game with ARGS on the data folder $work/viewer, sets $game and
# $window, and waits until the window's title has said a replay plays and has
# then gone back to the program's: the replay has played to its end and holds
# its last screen.
watch_replay() {
  "${program_command[@]}" --data-dir "$work/viewer" "$@" &
  game=$!
  poll "$window_seconds" replay_window || fail "no window for the replay within $window_seconds s"
  poll "$window_seconds" title_says "重播" || fail "the window's title never said a replay plays"
  poll "$replay_seconds" title_says "ParvekV3.0" || fail "the replay did not play to its end within $replay_seconds s"
  read -r width height < <(xwininfo -id "$window" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }')
}
replay_seconds=120
replay_window() {
  kill -0 "$game" 2>/dev/null || fail "the replay's program ended before its window was shown"
  # The program's own caption begins the title, before and during the
  # replay; the splash has none.
  window=$(xwininfo -root -tree | awk '$2 ~ /^"ParvekV3\.0/ && /\("Tesmo" "Tesmo"\)/ { print $1; exit }')
  [ -n "$window" ]
}
# title_says TEXT: the window's title is TEXT, or contains it when TEXT is
# not the program's caption.
title_says() {
  local title
  title=$(xprop -id "$window" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
  if [ "$1" = ParvekV3.0 ]; then [ "$title" = "$1" ]; else [[ "$title" == *"$1"* ]]; fi
}

# Ends the program started last with SIGTERM, through its close sequence;
# fails unless it ends with status 0.
end_program() {
  kill -TERM "$game" 2>/dev/null || fail "the program ended before it was told to"
  local status=0
  timeout "$end_seconds" tail --pid="$game" -f /dev/null || fail "SIGTERM did not end the program within $end_seconds s"
  wait "$game" || status=$?
  game=
  [ "$status" = 0 ] || fail "the program ended with status $status"
}

screenshot() {
  import -window "$window" "$1" 2>/dev/null
}

# The first row of the client area under the menu bar, and its height, from
# the window's right edge in the picture FILE: the menu bar's right end is
# not black, the client area's right margin is, from the client area's first
# row to the window's bottom. Prints "-1 0" when there is no such run.
black_right_edge() {
  convert "$1" -crop "1x$height+$((width - 1))+0" txt:- |
    awk -F'[,:]' 'NR > 1 { if ($0 ~ /#000000/) { if (top == "") top = $2; n++ } else if (top != "") { n = -1; exit } }
                  END { print (top == "" ? -1 : top), n + 0 }'
}
