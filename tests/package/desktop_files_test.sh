#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the desktop reads about the game: the desktop entry and the metainfo
# pass their validators, both name the replay type, the entry hands the
# opened file to the game, and the MIME package makes a replay file that
# type by its extension and, without one, by its magic.
# Usage: desktop_files_test.sh DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/skip.sh"
for tool in desktop-file-validate appstreamcli update-mime-database gio; do
  command -v "$tool" >/dev/null ||
    skip_because "$tool is missing (install desktop-file-utils, appstream, shared-mime-info and libglib2.0-bin)"
done
data=$1
type=application/x-parvek-replay
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

desktop=$data/org.parvek.Parvek.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$data/org.parvek.Parvek.metainfo.xml" || fail "appstreamcli validate"
grep -qx "MimeType=$type;" "$desktop" || fail "the desktop entry does not open $type"
grep -qx 'Exec=Tesmo %f' "$desktop" || fail "the desktop entry does not hand the file to Tesmo"
grep -q "<mediatype>$type</mediatype>" "$data/org.parvek.Parvek.metainfo.xml" || fail "the metainfo provides no $type"

mkdir -p "$work/mime/packages"
cp "$data/org.parvek.Parvek.mime.xml" "$work/mime/packages/org.parvek.Parvek.xml"
update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database does not take the MIME package"
printf 'PVRP\001\000' >"$work/kept.pvrp"
printf 'PVRP\001\000' >"$work/downloaded"
printf 'PVRQ\001\000' >"$work/other"
content_type() {
  XDG_DATA_DIRS="$work:/usr/share" XDG_DATA_HOME="$work/none" gio info -a standard::content-type "$work/$1" |
    awk '/standard::content-type:/ { print $2 }'
}
for file in kept.pvrp downloaded; do
  [ "$(content_type "$file")" = "$type" ] || fail "$file is $(content_type "$file"), not $type"
done
[ "$(content_type other)" != "$type" ] || fail "a file without the magic or the extension is a replay"
[ "$failures" -eq 0 ] || exit 1
echo "ok"
