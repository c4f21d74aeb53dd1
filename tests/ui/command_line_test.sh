#!/bin/sh
# The game's command line as a user meets it: --version and --help (also
# without a display), a difficulty word it does not know, and a difficulty
# whose menu item is not open yet, each with its exit status and message.
#   command_line_test.sh TESMO VERSION
set -u
tesmo=$1
version=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
failures=0

# expect STATUS TEXT -- ARGUMENTS: the game ends with STATUS and prints TEXT.
expect() {
  want_status=$1
  want_text=$2
  shift 3
  output=$("$tesmo" --data-dir "$data" "$@" 2>&1)
  status=$?
  if [ "$status" -ne "$want_status" ] || ! printf '%s\n' "$output" | grep -qF -- "$want_text"; then
    echo "FAIL: $*: status $status (want $want_status), output: $output (want: $want_text)"
    failures=$((failures + 1))
  fi
}

expect 0 "Tesmo $version" -- --version
# Without a display, where a window could not open, the texts still print.
for option in --version --help; do
  output=$(env -u WAYLAND_DISPLAY DISPLAY= QT_QPA_PLATFORM=xcb "$tesmo" "$option" 2>&1)
  status=$?
  if [ "$status" -ne 0 ] || ! printf '%s\n' "$output" | grep -qF -- "Tesmo"; then
    echo "FAIL: $option without a display: status $status, output: $output"
    failures=$((failures + 1))
  fi
done
expect 1 "--play takes easy, normal or hard, not expert" -- --play expert
expect 2 "This game cannot be started yet" -- --play hard
expect 2 "This game cannot be started yet" -- --host --play normal
[ "$failures" -eq 0 ]
