# Sourced by the tests that run the real game: a work folder, an X server of
# their own on DISPLAY, and the helpers fail and poll. The game's process id
# goes in $game; whatever still runs at the end is stopped, and the work
# folder removed. Set display_number first to choose the display.

server_seconds=10
work=$(mktemp -d)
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
  local tries=$(($1 * 10))
  shift
  until "$@"; do
    ((--tries > 0)) || return 1
    sleep 0.1
  done
}

# -noreset: otherwise the server resets when its last client leaves, and the
# next client's connection is refused. -displayfd: the server writes its
# display number there once it takes connections.
Xvfb ${display_number:+":$display_number"} -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 \
  3>"$work/display" 2>"$work/server.log" &
server=$!
server_ready() {
  kill -0 "$server" 2>/dev/null || fail "the X server ended: $(tail -3 "$work/server.log")"
  [ -s "$work/display" ]
}
poll "$server_seconds" server_ready || fail "the X server did not start within $server_seconds s"
export DISPLAY=":$(head -1 "$work/display")"
