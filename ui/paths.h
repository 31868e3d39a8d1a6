// Where the game and the editor find the files they ship with: sounds, stages, help.
#pragma once

#include <QString>

namespace tw {

// The path of a shipped file or folder, named as it lies under share/tallowin/ ("sounds/go.wav",
// "stages", "help/Tallowin.hlp"). Looks, in this order, and gives the first that exists:
//   the working directory, for the file's own name (sounds have always been looked up there);
//   beside the program, for the file's own name (the build tree writes the sounds there);
//   <prefix>/share/tallowin/, the prefix found from where the program lies (an install);
//   the source tree, and its assets/ folder (a build that is not installed).
// Empty when none has it.
QString dataFile(const QString& relative);

}  // namespace tw
