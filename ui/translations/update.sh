#!/usr/bin/env bash
# Brings the English catalog up to date with the game's texts (Japanese at the source); translate
# the new ones in Qt Linguist (linguist tallowin_en.ts). The build compiles it to a .qm file.
set -euo pipefail
cd "$(dirname "$0")"
/usr/lib/qt6/bin/lupdate .. -ts tallowin_en.ts -source-language ja_JP -target-language en_US \
  -no-obsolete -locations none
