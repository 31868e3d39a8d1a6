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

// The stage part alone: a stage file in its line layout.
Result<std::string> formatStage(const Stage& s);
// The whole save file. Errors name the text that cannot be written; their file is empty.
Result<std::string> formatSave(const GameSession& s);

// Writes the game to path, replacing a regular file of that name that its user may write: the
// bytes go to the temporary file tempFileFor(path), which is flushed to the disk and then renamed
// over the old one, so a save that fails leaves any old file whole; the old file's mode is kept.
// A symbolic link is followed, but not one that the kernel's protection of links would not
// follow (in a sticky folder that all may write, a link owned by neither the user nor the
// folder's owner): the file it points to is replaced and the link stays. Returns what failed.
std::optional<FileError> saveGame(const GameSession& s, const std::string& path);
// The same for a stage file.
std::optional<FileError> saveStage(const Stage& s, const std::string& path);

// The temporary file of a save to target (the file at the end of any links), beside it: a short
// hidden name made from target's name, so that it fits beside any name and a save that was cut
// short leaves only this one behind, which the next save of target removes.
std::string tempFileFor(const std::string& target);

// Makes a write past the file size limit (ulimit -f) an error that a save reports, where the
// system would end the program: each program calls it first thing.
void ignoreFileSizeSignal();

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
