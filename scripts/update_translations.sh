#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Refreshes the catalogues in i18n/ from the sources: every text marked for
# translation (Tr, TrUtf8, TextId and the core's g.texts.Tr) in one context. Texts new
# to a catalogue come in unfinished; the Simplified Chinese catalogue gets
# OpenCC's Taiwan-to-mainland conversion of each new text as a first draft.
# Translations already there, hand corrections included, are never touched;
# texts gone from the sources are dropped.
# With --check nothing changes: it fails when a catalogue lacks a finished
# translation of a text in the sources (the test command runs it so).
set -euo pipefail
mode=()
[[ "${1:-}" == --check ]] && mode=(--check)
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# lupdate names each text's context after the class it is in; the program
# looks every text up in the one context "parvek", so the merge below
# gathers them there.
"$lupdate" -silent -no-obsolete -locations none -tr-function-alias QT_TR_NOOP+=Tr,QT_TR_NOOP+=TrUtf8,QT_TR_NOOP+=TextId \
  src/core src/ui -ts "$work/sources.ts" 2> >(grep -v "lacks Q_OBJECT macro\|Qualifying with unknown" >&2)
status=0
if ((${#mode[@]})); then
  python3 scripts/merge_translations.py "$work/sources.ts" i18n/parvek_zh_CN.ts --check || status=1
else
  python3 scripts/merge_translations.py "$work/sources.ts" i18n/parvek_zh_CN.ts --opencc tw2sp.json
fi
python3 scripts/merge_translations.py "$work/sources.ts" i18n/parvek_en.ts "${mode[@]}" || status=1
exit $status
