// Stage files (.TWS): the stage header and the squares, read only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/session.h"
#include "file_error.h"

namespace tw {

class Game;

constexpr int16_t kMaxBoardSide = 68;  // 68 squares of 480 twips still fit a 16-bit position

// Reads a whole stage file into a fresh session holding only the stage: boardWidth,
// boardHeight, stageSeats, stageTitle, startPositions, stagePairs and the board. Refuses values
// the game cannot play with: a side outside 1..68, stageSeats outside 1..4, exitCount or
// warpCount outside 0..10, and exits in use, the target of a working warp (warpCount 1) or the
// start square of a seat in play that are not squares of the stage. Values the game never uses
// are kept as they stand. Anything after the last square is not read.
Result<GameSession> readStage(const std::string& path);
Result<GameSession> parseStage(std::string_view bytes, const std::string& file);

// The wizard's preview: header values 1 to 4 into boardWidth, boardHeight, stageSeats and
// stageTitle of s, each on its own; a value that cannot be read keeps the value it had.
// Returns the first failure, if any.
std::optional<FileError> previewStageHeader(const std::string& path, GameSession& s);

// Reads the stage at path and, only when the whole file reads, replaces the stage of the
// game's session (the fields readStage fills, nothing else) and draws the board. On failure
// the game is left as it was.
std::optional<FileError> loadStage(Game& game, const std::string& path);

}  // namespace tw
