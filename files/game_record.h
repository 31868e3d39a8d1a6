// The game record (.TWR): a UTF-8 text file, a header then one line for each thing that
// happened, in order. The header:
//   tallowin-record 1
//   stage HEX                     the stage file's Shift-JIS bytes, or
//   save HEX                      for a game continued from a save, the save's bytes
//   seat N man|cpu STRENGTH MONEY NAME   four of them, for a new game (N 1..4)
//   rules MODE PAYMENT SETTLE TURNS STEP MAX MIN   for a new game (MODE fixed|random)
//   strengths S1 S2 S3 S4         for a continued game: what its save lacks
//   switches +map -unit +button   as the game started
//   die shown|hidden              whether a roll shows its frames
//   random HEX16                  the random source's state at the start
// then, one a line: an action in its text form (see core/action.h), `save SHA256` for a save
// from the menu (the SHA-256 of the bytes saved), or `restore keep|clear HEX` for a restore
// from the menu (the save's bytes; keep: the resting flags of the game before stay).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/headless.h"
#include "digest.h"
#include "file_error.h"
#include "stream_writer.h"

namespace tw {

struct RecordStart {
    std::string stage;  // a stage file's bytes, or empty
    std::string save;   // a save file's bytes when stage is empty
    std::array<SeatSetup, 4> seats{};  // a new game's
    RuleSettings rules;                // a new game's
    std::array<Strength, 4> strengths{};  // a continued game's
    Switches switches;
    bool dieShown = false;
    uint64_t random = 0;
};

// One line after the header, with its line number in the file.
struct RecordLine {
    int number = 0;
    std::string text;
};

struct GameRecord {
    RecordStart start;
    std::vector<RecordLine> lines;
};

struct RecordProblem {
    int line = 0;  // 0: the file as a whole
    std::string reason;
};

std::string recordHeader(const RecordStart& start);
std::string saveLine(std::string_view savedBytes);
std::string restoreLine(std::string_view saveBytes, bool keepResting);
// Reads a record's text; the lines after the header are only split, not read.
std::variant<GameRecord, RecordProblem> parseRecord(std::string_view text);


// Starts `g` as the record's header says; its random source must hold the header's state
// already. An error text when the stage or save embedded does not read.
std::optional<std::string> startRecorded(Game& g, const RecordStart& start);

// A line after the header: an action, a save's check, a restore, or what is wrong with it.
struct RecordedSave {
    std::string hash;
};
struct RecordedRestore {
    GameSession save;
    bool keepResting = false;
};
std::variant<Action, RecordedSave, RecordedRestore, std::string> readRecordLine(std::string_view line);

// Plays a record without windows in `h`, made with the record's random state
// (RandomSource(rec.start.random)): the first line that does not replay is the problem.
std::optional<RecordProblem> replay(const GameRecord& rec, HeadlessGame& h);

// Writes a record as the game goes: each line reaches the file at once, so a game killed keeps
// every line up to the kill. The file is made anew, with the refusals of every output.
class RecordWriter {
public:
    // What stops the file being made, if anything.
    std::optional<FileError> open(const std::string& path);
    bool isOpen() const { return open_; }
    // After a failed write the record stops: a record with a line missing would not replay.
    void write(std::string_view lines);

private:
    StreamWriter out_;
    bool open_ = false;
};

}  // namespace tw
