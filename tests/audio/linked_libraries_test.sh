#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game links no sound library: SDL, SDL_mixer and FluidSynth come with
# the sound module, loaded after the window's first frame, which names them
# itself (so that a readelf whose output this reads wrongly cannot pass).
# Usage: linked_libraries_test.sh PATH/TO/Tesmo PATH/TO/parvek_sound.so
set -uo pipefail
game=$1
module=$2
sound_libraries='^lib(SDL2-|SDL2_mixer-|fluidsynth\.)'
needed() { readelf -d "$1" | awk '$2 == "(NEEDED)" { gsub(/[][]/, "", $5); print $5 }'; }
game_needs=$(needed "$game")
module_needs=$(needed "$module")
[ -n "$game_needs" ] || { echo "FAIL: readelf found no library the game needs"; exit 1; }
echo "the game needs:" $game_needs
echo "the module needs:" $module_needs
failures=0
if grep -E "$sound_libraries" <<<"$game_needs"; then
  echo "FAIL: the game links the sound libraries above"
  failures=1
fi
for library in SDL2- SDL2_mixer- fluidsynth.; do
  grep -q "^lib$library" <<<"$module_needs" || { echo "FAIL: the module does not name lib$library"; failures=1; }
done
[ "$failures" -eq 0 ]
