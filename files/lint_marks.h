// The warnings a maker marks as intended, kept beside the stage in a plain text file of its own,
// STAGE.TWS.lint: one line a warning, its kind's name and its square's x and y
// ("dead-end 5 0"); blank lines and lines that begin with # are passed over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/lint.h"
#include "file_error.h"

namespace tw {

std::string intendedFileFor(const std::string& stagePath);

// The marks of the stage at stagePath; none when it has no such file.
Result<std::vector<IntendedWarning>> readIntended(const std::string& stagePath);
Result<std::vector<IntendedWarning>> parseIntended(const std::string& bytes, const std::string& file);

// Writes the marks beside the stage, whole or not at all, in the order given.
std::optional<FileError> saveIntended(const std::vector<IntendedWarning>& marks, const std::string& stagePath);

}  // namespace tw
