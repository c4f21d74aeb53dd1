#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the Debian packages (scripts/package.sh), unpacks them into a
# throw-away root to check their control fields and files, passes both
# through lintian without an error, then installs them on this machine with
# apt-get, runs the installed game's --version and the server's --help, and
# purges them again, leaving nothing behind. Installing needs root, and
# neither package may be installed already.
#   package_test.sh SOURCE_DIR PACKAGE_BUILD_DIR VERSION
set -uo pipefail
source "$(dirname "$0")/../support/skip.sh"
source_dir=$1
build_dir=$2
version=$3
packages=(parvek parvek-leaderboard)
[ "$(id -u)" -eq 0 ] || skip_because "installing the packages needs root"
for package in "${packages[@]}"; do
  ! dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q installed ||
    skip_because "$package is installed already, and this test would remove it"
done
root=$(mktemp -d)
installed=
cleanup() {
  [ -z "$installed" ] || apt-get purge -y -q "${packages[@]}" >/dev/null 2>&1
  rm -rf "$root"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

deb=$("$source_dir/scripts/package.sh" "$build_dir" 2>&1 | tail -n 1)
[ -f "$deb" ] || { echo "FAIL: the package did not build: $deb"; exit 1; }
[ "$(basename "$deb")" = "parvek_${version}-1_amd64.deb" ] || fail "package file $deb"

# field NAME EXPECTED: the control field holds EXPECTED.
field() {
  value=$(dpkg-deb -f "$deb" "$1")
  printf '%s\n' "$value" | grep -qF -- "$2" || fail "$1 is '$value', wants '$2'"
}
field Package parvek
field Version "${version}-1"
field Architecture amd64
field Section games
field Depends fonts-arphic-uming
field Depends fonts-dejavu-extra
field Depends libqt6gui6
field Depends libsdl2-mixer
field Recommends qt6-translations-l10n
field Suggests "timgm6mb-soundfont | fluid-soundfont-gm"

dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x"; exit 1; }
share=$root/usr/share
for file in usr/games/Tesmo usr/share/parvek/main0.q7n usr/share/parvek/main1.q7n usr/share/parvek/main2.q7n \
  usr/share/parvek/parvek-manual.html usr/share/parvek/parvek-manual.zh-CN.html usr/share/parvek/parvek-manual.en.html \
  usr/share/parvek/parvek-manual.css \
  usr/share/parvek/music.sf2 usr/share/applications/org.parvek.Parvek.desktop \
  usr/share/metainfo/org.parvek.Parvek.metainfo.xml usr/share/mime/packages/org.parvek.Parvek.xml \
  usr/share/man/man6/Tesmo.6.gz \
  usr/share/man/zh_TW/man6/Tesmo.6.gz usr/share/man/zh_CN/man6/Tesmo.6.gz \
  usr/share/doc/parvek/copyright usr/share/doc/parvek/changelog.Debian.gz; do
  [ -f "$root/$file" ] || fail "missing /$file"
done
[ -x "$root/usr/games/Tesmo" ] || fail "/usr/games/Tesmo is not executable"
# The sound output is the game's own module, a library without the execute
# bit, where the installed game looks for it.
module=$(cd "$root" && find usr/lib -name parvek_sound.so)
[ "$module" = "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/parvek/parvek_sound.so" ] ||
  fail "the sound module is at '$module'"
[ -z "$module" ] || [ ! -x "$root/$module" ] || fail "the sound module is executable"
[ "$(readlink "$root/usr/games/parvek")" = Tesmo ] || fail "/usr/games/parvek does not lead to Tesmo"
for man_dir in man6 zh_TW/man6 zh_CN/man6; do
  [ "$(readlink "$share/man/$man_dir/parvek.6.gz")" = Tesmo.6.gz ] || fail "no manual page $man_dir under the name parvek"
done
# The default page is the English one.
zcat "$share/man/man6/Tesmo.6.gz" 2>/dev/null | grep -q '^\.SH OPTIONS' || fail "the page in man6 is not in English"
# Each icon is a PNG of its size: the width and height in its header.
for size in 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/org.parvek.Parvek.png
  header=$(od -An -tu4 --endian=big -j16 -N8 "$icon" 2>/dev/null | tr -s ' ')
  [ "$header" = " $size $size" ] || fail "icon $size: header '$header'"
done
# Only the game: no developer tools, nothing under /usr/local or /usr/bin.
extra=$(cd "$root" && find . -path ./usr/local -o -path ./usr/bin -o -name 'parvek-*' ! -name 'parvek-manual*')
[ -z "$extra" ] || fail "files that do not belong: $extra"
# The game looks for its packs and manual in /usr/share/parvek.
grep -qaF /usr/share/parvek "$root/usr/games/Tesmo" || fail "Tesmo does not look in /usr/share/parvek"
# The music's SoundFont is a whole one, cut small, with its licence named.
[ "$(head -c 4 "$share/parvek/music.sf2")" = RIFF ] || fail "music.sf2 is not a SoundFont"
[ "$(stat -c %s "$share/parvek/music.sf2")" -lt 4000000 ] || fail "music.sf2 is not cut"
grep -q '^Files: usr/share/parvek/music.sf2' "$share/doc/parvek/copyright" || fail "the copyright file omits music.sf2"

if ! command -v lintian >/dev/null; then
  fail "lintian is not installed (scripts/setup.sh installs it)"
else
  report=$(lintian --fail-on error "$deb" 2>&1) ||
    fail "lintian: $report"
  [ -z "$report" ] || echo "lintian: $report"
fi
# The leaderboard server's package: the daemon, its unit and its data folder.
server_deb=$(dirname "$deb")/parvek-leaderboard_${version}-1_amd64.deb
server_root=$(mktemp -d -p "$root")
if ! [ -f "$server_deb" ]; then
  fail "no package $server_deb"
else
  deb=$server_deb
  field Package parvek-leaderboard
  field Depends libqt6sql6-sqlite
  field Depends libmicrohttpd12
  dpkg -x "$server_deb" "$server_root" || fail "dpkg -x $server_deb"
  for file in usr/sbin/parvek-leaderboard usr/lib/systemd/system/parvek-leaderboard.service \
    usr/share/doc/parvek-leaderboard/copyright; do
    [ -f "$server_root/$file" ] || fail "server: missing /$file"
  done
  unit=$server_root/usr/lib/systemd/system/parvek-leaderboard.service
  grep -qx 'ExecStart=/usr/sbin/parvek-leaderboard --port 8080 --data-dir /var/lib/parvek-leaderboard' "$unit" ||
    fail "the unit does not start /usr/sbin/parvek-leaderboard on /var/lib/parvek-leaderboard"
  grep -qx 'StateDirectory=parvek-leaderboard' "$unit" || fail "the unit keeps no folder under /var/lib"
  grep -qx 'DynamicUser=yes' "$unit" || fail "the unit runs under no user of its own"
  if command -v lintian >/dev/null; then
    report=$(lintian --fail-on error "$server_deb" 2>&1) || fail "lintian: $report"
    [ -z "$report" ] || echo "lintian: $report"
  fi
fi
[ "$failures" -eq 0 ] || exit 1

# Installed for real, from the installed paths, then purged.
game_deb=$(dirname "$server_deb")/parvek_${version}-1_amd64.deb
installed=yes
apt-get install -y -q --no-install-recommends "$(realpath "$server_deb")" "$(realpath "$game_deb")" >"$root/apt.log" 2>&1 ||
  { cat "$root/apt.log"; echo "FAIL: apt-get install"; exit 1; }
data=$(mktemp -d -p "$root")
for command in Tesmo parvek; do
  output=$(QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "/usr/games/$command" --data-dir "$data" --version 2>&1)
  [ "$(head -n 1 <<<"$output")" = "$command $version" ] && grep -q "GPL-3.0-or-later" <<<"$output" ||
    fail "installed /usr/games/$command --version printed '$output'"
done
# The installed game finds its sound module once its window has painted: the
# title's music starts (its file appears), and nothing says there is no sound.
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy /usr/games/Tesmo --data-dir "$data/sound" 2>"$root/sound.log" &
game=$!
for _ in $(seq 300); do
  [ -e "$data/sound/Q7N30.MID" ] && break
  sleep 0.1
done
[ -e "$data/sound/Q7N30.MID" ] || fail "the installed game played no music: $(cat "$root/sound.log")"
kill -TERM "$game" 2>/dev/null
wait "$game"
! grep -q "no sound" "$root/sound.log" || fail "the installed game: $(cat "$root/sound.log")"
/usr/sbin/parvek-leaderboard --help >/dev/null 2>&1 || fail "installed /usr/sbin/parvek-leaderboard --help"
files=$( (dpkg-deb -c "$game_deb"; dpkg-deb -c "$server_deb") | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }')
apt-get purge -y -q "${packages[@]}" >"$root/apt.log" 2>&1 || { cat "$root/apt.log"; fail "apt-get purge"; }
installed=
for package in "${packages[@]}"; do
  ! dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q installed || fail "$package is still installed"
done
for file in $files /var/lib/parvek-leaderboard /usr/share/parvek /usr/share/doc/parvek; do
  [ ! -e "$file" ] && [ ! -L "$file" ] || fail "left behind after the purge: $file"
done
[ "$failures" -eq 0 ]
