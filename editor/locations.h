// Where the editor finds the game program and the help file.
#pragma once

#include <QString>

namespace tw::editor {

// The game: beside the editor when installed, or in the build tree's app folder.
QString gameProgram();
// Tallowin.hlp: beside the program, in <prefix>/share/tallowin/help, or in the source tree's
// assets/help. Empty when none exists.
QString helpFile();

}  // namespace tw::editor
