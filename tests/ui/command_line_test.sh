#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's command line as a user meets it, without a display: --version
# and --help print their texts; every argument the game refuses (a word it
# does not know, a port out of range, a leaderboard address that is none, a
# difficulty whose menu item is not open yet, a replay file that cannot be
# played) ends it with its own message and status 2 before any window is
# needed.
#   command_line_test.sh TESMO VERSION
set -u
tesmo=$1
version=$2
work=$(mktemp -d)
data=$work/data
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
failures=0

# expect STATUS TEXT -- ARGUMENTS: the game, started where no window can open,
# ends with STATUS and prints TEXT.
expect() {
  want_status=$1
  want_text=$2
  shift 3
  output=$(env -u WAYLAND_DISPLAY DISPLAY= QT_QPA_PLATFORM=xcb "$tesmo" --data-dir "$data" "$@" 2>&1)
  status=$?
  if [ "$status" -ne "$want_status" ] || ! printf '%s\n' "$output" | grep -qF -- "$want_text"; then
    echo "FAIL: $*: status $status (want $want_status), output: $output (want: $want_text)"
    failures=$((failures + 1))
  fi
}

touch "$work/file"
expect 0 "Tesmo $version" -- --version
expect 0 "Tesmo $version" -- -v
expect 0 "License GPL-3.0-or-later" -- --version
expect 0 "--data-dir" -- --help
expect 2 "--play takes easy, normal or hard, not medium" -- --play medium
expect 2 "Unknown option 'colour'" -- --colour
expect 2 "--language takes zh-TW, zh-CN or en, not fr" -- --language fr
expect 2 "Missing value after '--play'" -- --play
expect 2 "Unexpected argument: extra" -- --replay "$work/file" extra
expect 2 "--host takes a port from 1 to 65535, not 70000" -- --host 70000
expect 2 "--join takes a port from 1 to 65535, not 0" -- --join example.org:0
expect 2 "--host and --join cannot be used together" -- --host --join example.org
expect 2 "--leaderboard takes an http or https address with a host, not ftp://example.org" -- --leaderboard ftp://example.org
expect 2 "is not a folder" -- --data-dir "$work/file"
expect 2 "This game cannot be started yet" -- --play hard
expect 2 "This game cannot be started yet" -- --host --play normal
# A replay file that cannot be played is refused before anything is written:
# the data folder is not even made.
printf 'hello there' > "$work/not-a-replay.pvrp"
printf 'PVRP\001' > "$work/cut.pvrp"
printf 'PVRP\377\377\000' > "$work/newer.pvrp"
expect 2 "這不是重播檔" -- --replay "$work/not-a-replay.pvrp"
expect 2 "重播檔不完整" -- --replay "$work/cut.pvrp"
expect 2 "來自較新的版本" -- --replay "$work/newer.pvrp"
expect 2 "--replay: cannot read $work/missing.pvrp" -- --replay "$work/missing.pvrp"
expect 2 "--replay: cannot read /dev/zero" -- --replay /dev/zero
expect 2 "--replay starts no game" -- --play easy --replay "$work/cut.pvrp"
# A bare file, as the desktop hands over the file it opens, is a replay too.
expect 2 "這不是重播檔" -- "$work/not-a-replay.pvrp"
expect 2 "--replay: cannot read $work/missing.pvrp" -- "$work/missing.pvrp"
expect 2 "--replay starts no game" -- --play easy "$work/cut.pvrp"
if [ -e "$data" ]; then
  echo "FAIL: a refused replay made the data folder"
  failures=$((failures + 1))
fi
# Qt's own options are Qt's to judge: the game's check lets them by.
expect 2 "--play takes easy, normal or hard, not medium" -- -style fusion --platform=xcb --play medium
[ "$failures" -eq 0 ]
