// Save files (.TWV): the stage with every square's current amount, then the rules, the four
// seats and the turn state, one line each, in Shift-JIS with CR LF after every line.
//
// A title, name or captionBase holding a double quote is written with the quote doubled
// ("a""b" for a"b), and the readers take "" inside a quoted text as one quote, so every text
// written reads back the same. A text with a line break, or with a character that Shift-JIS
// lacks, or longer than kMaxTextBytes in Shift-JIS, cannot be written so: the save is refused
// with an error naming it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/session.h"
#include "file_error.h"

namespace tw {

// The whole save file: the stage as formatStage writes it, then the game. Errors name the text
// that cannot be written; their file is empty.
Result<std::string> formatSave(const GameSession& s);
// Writes the game as replaceFile (replace_file.h) writes: whole or not at all.
std::optional<FileError> saveGame(const GameSession& s, const std::string& path);

// True when the name ends in ".TWV" in any case: the tools read such a file as a save file.
bool isSaveFileName(std::string_view path);

// Reads a save file into a fresh session: the stage as readStage reads it, then the rest.
// Besides the stage's ranges it refuses what the game cannot go on with: seatCount outside
// 1..4, the pos or prevPos of a seat in play off the stage, movesLeft outside 0..6, currentSeat outside
// -1..seatCount-1 (0..seatCount-1 while a move is in progress). Not in the file, and so left
// as a fresh session has them: resting.
Result<GameSession> readSave(const std::string& path);
Result<GameSession> parseSave(std::string_view bytes, const std::string& file);

}  // namespace tw
