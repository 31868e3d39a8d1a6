#!/usr/bin/env bash
# Brings the translation files up to date with the editor's strings; translate the new ones in
# Qt Linguist (linguist tallowin-editor_ja.ts). The build compiles them to .qm files.
# lupdate does not read `namespace tw::editor {`, so its class contexts are qualified here, and
# unqualified while it runs, or it would take every text for new.
set -euo pipefail
cd "$(dirname "$0")"
classes='EditorWindow|Inspector|SimulateDialog|StageDialog'
sed -i -E "s#<name>tw::editor::($classes)</name>#<name>\\1</name>#" tallowin-editor_en.ts tallowin-editor_ja.ts
/usr/lib/qt6/bin/lupdate .. -ts tallowin-editor_en.ts tallowin-editor_ja.ts -no-obsolete -locations none
sed -i -E "s#<name>($classes)</name>#<name>tw::editor::\\1</name>#" tallowin-editor_en.ts tallowin-editor_ja.ts
