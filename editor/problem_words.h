// What the editor reports, in its words: a file error, a problem the game's reader refuses and a
// warning about how the stage plays. Players are counted from 1.
#pragma once

#include <QString>

#include "core/lint.h"
#include "files/file_error.h"

namespace tw::editor {

QString fileErrorText(const FileError& e);
QString problemText(const StageProblem& p);
QString warningText(const StageWarning& w);

}  // namespace tw::editor
