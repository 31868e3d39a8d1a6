// The tool's English for problems: the file readers' and writer's errors, the stage checker's
// problems and the stage warnings, as the tool prints them. Seats are counted from 1.
#pragma once

#include <string>

#include "core/lint.h"
#include "files/file_error.h"

namespace tw {

// "FILE:LINE: reason", or "FILE: reason" when no line applies, or the reason alone when the
// error names no file (a text that cannot be written).
std::string inEnglish(const FileError& e);
std::string inEnglish(const StageProblem& p);
std::string inEnglish(const StageWarning& w);

}  // namespace tw
