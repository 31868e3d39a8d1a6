// A file that could not be read or written, in the game's words: what failed, then the file,
// its line when it has one, and why. Seats are counted from 1, as the windows count them.
#pragma once

#include <QString>

#include "files/file_error.h"

namespace tw::ui {

QString fileErrorText(const QString& what, const FileError& e);

}  // namespace tw::ui
