#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translation files of the window's texts (translations/, see docs/translations.md).
#
#   scripts/translations.sh            refresh the .ts files from the texts marked in the code,
#                                      keeping every translation already made
#   scripts/translations.sh --check    fail when a marked text is missing from the .ts files (or
#                                      one is there that the code no longer has), or when English
#                                      or Spanish has a text without a finished translation
#
# Portuguese is the source language: its file holds only what a translation adds to the source
# text, the plural forms (lupdate -pluralonly).
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)

# The sources by name, the headers first, so that every class is known where its members are
# defined: given the folders instead, lupdate can crash on this tree (Qt 6.4).
sources=$(mktemp)
trap 'rm -f "$sources"' EXIT
{ find src app -name '*.h' | LC_ALL=C sort; find src app -name '*.cpp' | LC_ALL=C sort; } >"$sources"

refresh() {  # refresh FOLDER: the three files of FOLDER from the code
  local folder=$1
  local common=(-silent -no-obsolete -locations none
                -tr-function-alias Q_DECLARE_TR_FUNCTIONS+=QUIRANDA_TEXTS_OF
                -source-language pt_BR -I src "@$sources")
  for language in en es; do
    "$lupdate" "${common[@]}" -target-language "$language" -ts "$folder/quiranda_$language.ts"
  done
  "$lupdate" "${common[@]}" -pluralonly -target-language pt_BR -ts "$folder/quiranda_pt_BR.ts"
}

if [ "${1:-}" != "--check" ]; then
  refresh translations
  exit 0
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch" "$sources"' EXIT
cp translations/*.ts "$scratch"/
refresh "$scratch"
failed=0
for f in translations/*.ts; do
  if ! cmp -s "$f" "$scratch/$(basename "$f")"; then
    echo "$f is not what the code marks: run scripts/translations.sh, then translate what it adds"
    diff -u "$f" "$scratch/$(basename "$f")" | head -40 || true
    failed=1
  fi
done
# The window looks every text of the game up in one context; a text lupdate put in another was
# marked where it cannot read it as Shown::tr (a declaration it took for something else).
others=$(grep -h '<name>' translations/*.ts | grep -v '<name>QUIRANDA</name>' || true)
if [ -n "$others" ]; then
  echo "texts outside the context QUIRANDA, which the window does not look in: $others"
  failed=1
fi
for language in en es; do
  f=translations/quiranda_$language.ts
  # An entry lupdate added or kept without a translation is "unfinished"; an empty translation
  # marked finished by hand is as untranslated.
  open=$(grep -c -E 'type="(unfinished|vanished|obsolete)"|<translation>(</translation>)?$|<translation></translation>' "$f" || true)
  texts=$(grep -c '<source>' "$f" || true)
  echo "$language: $texts texts, $open without a finished translation"
  if [ "$open" -ne 0 ]; then
    grep -n -B2 -E 'type="(unfinished|vanished|obsolete)"|<translation></translation>' "$f" | head -30 || true
    failed=1
  fi
done
exit $failed
