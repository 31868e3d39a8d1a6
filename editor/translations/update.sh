#!/usr/bin/env bash
# Brings the translation files up to date with the editor's strings; translate the new ones in
# Qt Linguist (linguist tallowin-editor_ja.ts). The build compiles them to .qm files.
# lupdate does not read `namespace tw::editor {`: it names the class contexts unqualified, while
# the program asks for tw::editor::Name. So the files are unqualified for lupdate and qualified
# again after it, and every translation already made is kept.
set -euo pipefail
cd "$(dirname "$0")"
files=(tallowin-editor_en.ts tallowin-editor_ja.ts)
sed -i -E 's#<name>tw::editor::([A-Za-z]+)</name>#<name>\1</name>#' "${files[@]}"
/usr/lib/qt6/bin/lupdate .. -ts "${files[@]}" -no-obsolete -locations none
sed -i -E 's#<name>(EditorWindow|HeatLayer|HeatScale|Inspector|MoneyChart|SimulateDialog|SimulationPanel|StageDialog)</name>#<name>tw::editor::\1</name>#' "${files[@]}"
