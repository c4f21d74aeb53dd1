#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, English and each translation: man renders every one
# without a warning (as lintian runs it, at two widths), every page lists
# exactly the options the program's --help lists, and the translations have
# the English page's sections and entries.
#   man_pages_test.sh TESMO MAN_DIR
set -uo pipefail
source "$(dirname "$0")/../support/skip.sh"
tesmo=$1
man_dir=$2
command -v man >/dev/null || skip_because "man (man-db) is not installed"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The long options --help lists, one a line, sorted; Qt's --help-all aside.
help_options=$("$tesmo" --help 2>&1 | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+' |
  grep -vx -- --help-all | sort -u)
[ "$(wc -l <<<"$help_options")" -ge 10 ] || fail "--help lists too few options: $help_options"

# shape PAGE: what must match between translations, one line each: the number
# of sections, of entries and of synopsis lines.
shape() {
  printf '%s sections, %s entries, %s synopsis lines\n' "$(grep -c '^\.SH' "$1")" \
    "$(grep -c '^\.T[PQ]' "$1")" "$(grep -c '^\.br' "$1")"
}

english=$man_dir/Tesmo.6
pages=("$english" "$man_dir"/*/Tesmo.6)
[ "${#pages[@]}" -ge 3 ] || fail "no translated pages under $man_dir: ${pages[*]}"
for page in "${pages[@]}"; do
  for width in 80 120; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=$width man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page at $width columns: $warnings"
  done
  page_options=$(grep -oE '\\-\\-[a-z\\-]+' "$page" | sed 's/\\//g' | sort -u)
  [ "$page_options" = "$help_options" ] ||
    fail "$page: its options differ from --help's: $(diff <(echo "$page_options") <(echo "$help_options") | grep '^[<>]')"
  [ "$(shape "$page")" = "$(shape "$english")" ] ||
    fail "$page has $(shape "$page"), the English page $(shape "$english")"
done
[ "$failures" -eq 0 ]
