// Where the editor finds the game program.
#pragma once

#include <QString>

namespace tw::editor {

// The game: beside the editor when installed, or in the build tree's app folder.
QString gameProgram();

}  // namespace tw::editor
