#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game, on an X server of its own, with its sound module missing,
# not a library at all, or a library without our entry point: each time it
# says on stderr that it has no sound, and "--play easy" opens a level as
# usual, silent. With the module beside it, it plays the music.
# Usage: sound_module_test.sh PATH/TO/Tesmo PATH/TO/parvek_sound.so PACK_DIR INSTALLED_MODULE
set -euo pipefail
built=$1
module=$2
pack_dir=$3
installed_module=$4
tesmo=$built
source "$(dirname "$0")/x_session.sh"

# The game copied alone, with its level packs, so that nothing but the
# module beside it changes.
bin=$work/bin
mkdir "$bin"
cp "$built" "$bin/Tesmo"
ln -s "$pack_dir"/main*.q7n "$bin/"
game_command=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$bin/Tesmo" --data-dir "$data")

level_shown() {
  screenshot "$work/level.png" || return 1
  light=$(convert "$work/level.png" -crop 480x340+140+135 +repage -colorspace gray -threshold 80% -format "%[fx:mean]" info:)
  awk -v light="$light" 'BEGIN { exit !(light > 0.4) }'
}
told() { grep -q "no sound: $1" "$work/stderr"; }
end_game() {
  kill -TERM "$game" 2>/dev/null || fail "$1: the game ended before it was told to"
  timeout "$end_seconds" tail --pid="$game" -f /dev/null || fail "$1: SIGTERM did not end the game within $end_seconds s"
  game=
}

start_x_server
# case | what lies beside the game | what stderr says
while IFS='|' read -r case place said; do
  rm -rf "$data" "$bin/parvek_sound.so"
  case $place in
    nothing)
      if [ -e "$installed_module" ]; then
        echo "$case: passed over, the installed game's module $installed_module would be found"
        continue
      fi ;;
    text) echo "not a library" >"$bin/parvek_sound.so" ;;
    other) cp "$(ldconfig -p | awk '$1 == "libz.so.1" { print $NF; exit }')" "$bin/parvek_sound.so" ;;
  esac
  "${game_command[@]}" --play easy 2>"$work/stderr" &
  game=$!
  wait_for_window
  poll "$window_seconds" level_shown || fail "$case: --play easy shows no level (a share of ${light:-no} light pixels)"
  poll "$window_seconds" told "$said" || fail "$case: stderr does not say '$said': $(cat "$work/stderr")"
  end_game "$case"
  echo "$case: a level, silent; stderr: $(grep 'no sound' "$work/stderr")"
done <<'CASES'
missing|nothing|no sound module
not a library|text|.*parvek_sound.so: .*
no entry point|other|.*has no entry point parvek_open_sound
CASES

# The module beside the game: the music plays (its file is written).
rm -rf "$data"
cp "$module" "$bin/parvek_sound.so"
start_game
wait_for_window
music() { [ -e "$data/Q7N30.MID" ]; }
poll "$window_seconds" music || fail "with the module beside it the game plays no music"
end_game "with the module"
echo "ok"
