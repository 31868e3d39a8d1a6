#!/usr/bin/env bash
# Brings the translation files up to date with the editor's strings; translate the new ones in
# Qt Linguist (linguist tallowin-editor_ja.ts). The build compiles them to .qm files.
# lupdate does not read `namespace tw::editor {`, so its class contexts are qualified here.
set -euo pipefail
cd "$(dirname "$0")"
/usr/lib/qt6/bin/lupdate .. -ts tallowin-editor_en.ts tallowin-editor_ja.ts -no-obsolete -locations none
sed -i -E 's#<name>(EditorWindow|Inspector|SimulateDialog|StageDialog)</name>#<name>tw::editor::\1</name>#' \
  tallowin-editor_en.ts tallowin-editor_ja.ts
