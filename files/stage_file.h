// Stage files (.TWS): the stage header and the squares, read and written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"
#include "file_error.h"

namespace tw {

// Reads a whole stage file. Refuses, at the first value that breaks it, what stageProblems
// lists: a side outside 1..68, stageSeats outside 1..4, exitCount or warpCount outside 0..10,
// and exits in use, the target of a working warp or the start square of a seat in play that
// are not squares of the stage. Values the game never uses are kept as they stand. Anything
// after the last square is not read.
Result<Stage> readStage(const std::string& path);
Result<Stage> parseStage(std::string_view bytes, const std::string& file);
// The same, and the line on which each square starts, in file order (square (x, y) at
// y * boardWidth + x).
Result<Stage> readStageAndLines(const std::string& path, std::vector<int>& squareLines);

// The wizard's preview: header values 1 to 4 into boardWidth, boardHeight, stageSeats and
// stageTitle of s, each on its own; a value that cannot be read keeps the value it had.
// Returns the first failure, if any.
std::optional<FileError> previewStageHeader(const std::string& path, Stage& s);

// The stage file's bytes, in the layout the reader reads: one line for the header, one for the
// pairs, one a square; Shift-JIS with CR LF. Errors name the text that cannot be written.
Result<std::string> formatStage(const Stage& s);
// Writes a stage file as replaceFile (replace_file.h) writes: whole or not at all.
std::optional<FileError> saveStage(const Stage& s, const std::string& path);

}  // namespace tw
