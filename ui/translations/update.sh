#!/usr/bin/env bash
# Brings the English catalog up to date with the game's texts (Japanese at the source); translate
# the new ones in Qt Linguist (linguist tallowin_en.ts). The build compiles it to a .qm file.
# lupdate does not read `namespace tw::ui {`, so it reads a copy of the windows' sources with the
# namespaces spelt out one by one.
set -euo pipefail
cd "$(dirname "$0")"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r ../../app ../../ui ../../view "$copy"
find "$copy" -name '*.h' -o -name '*.cpp' | xargs sed -i -E \
  -e 's#^namespace tw::(ui|view) \{#namespace tw { namespace \1 {#' -e 's#^\}  // namespace tw::(ui|view)$#} }#'
/usr/lib/qt6/bin/lupdate "$copy" -ts "$PWD/tallowin_en.ts" -source-language ja_JP -target-language en_US \
  -no-obsolete -locations none
