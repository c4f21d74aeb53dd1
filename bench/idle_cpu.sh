#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's CPU use while a level is in play and nobody touches it: starts
# Tesmo --play easy on an X server of its own, gives it time to show the
# level, then reads the process's user and system time from /proc over the
# sampling time and prints it as a share of one core.
#
#   bench/idle_cpu.sh [TESMO] [DISPLAY]    (defaults: build/Tesmo, :97)
#
# SECONDS_SAMPLED (10) and SECONDS_SETTLING (5) change the times. Sound goes
# where SDL sends it; SDL_AUDIODRIVER=dummy plays the music into nothing.
set -eu

tesmo=$(realpath "${1:-build/Tesmo}")
display=${2:-:97}
sampled=${SECONDS_SAMPLED:-10}
settling=${SECONDS_SETTLING:-5}
work=$(mktemp -d)
xvfb_pid=
game_pid=
finish() {
  # The game closes on SIGTERM; the server goes once it has.
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" || true
  rm -rf "$work"
}
trap finish EXIT

# -noreset: the server stays up between clients.
Xvfb "$display" -screen 0 1024x768x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
deadline=$(($(date +%s) + 10))
until [ -S "/tmp/.X11-unix/X${display#:}" ]; do
  [ "$(date +%s)" -lt "$deadline" ] || { echo "the X server on $display did not start" >&2; exit 1; }
  sleep 0.1
done

env -u QT_QPA_PLATFORM DISPLAY="$display" "$tesmo" --data-dir "$work/data" --play easy >"$work/game.log" 2>&1 &
game_pid=$!
sleep "$settling"
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended:" >&2; cat "$work/game.log" >&2; exit 1; }

# utime and stime, fields 14 and 15, counted after the name's closing parenthesis.
cpu_ticks() { sed 's/.*) //' "/proc/$game_pid/stat" | awk '{ print $12 + $13 }'; }
before=$(cpu_ticks)
start=$(date +%s.%N)
sleep "$sampled"
after=$(cpu_ticks)
end=$(date +%s.%N)
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended while it was measured" >&2; exit 1; }
awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v from="$start" -v to="$end" \
  'BEGIN { printf "idle CPU in a level: %.1f %% of one core (%.2f s of CPU in %.1f s)\n", 100 * ticks / hz / (to - from), ticks / hz, to - from }'
