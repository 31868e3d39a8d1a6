/*
 * Turns the bytes of a stage file into a Stage and back. Reading runs front to back through one
 * FieldReader: readStageValues takes the header, start positions and pairs, sizes the board, then
 * fills it square by square, trying a whole square at once and, if that fails, value by value so
 * that the error can name the field. The first failure ends a full read, and parse takes the error
 * from the reader. writeStageValues puts out the same values in the same order, so a change to one
 * side needs the same change to the other.
 */
#include "stage_file.h"

#include <array>
#include <cstdint>

#include "field_reader.h"
#include "line_writer.h"
#include "replace_file.h"

namespace tw {
namespace {

// A square's values in file order: kind, sign, amount, exitCount, warpCount, then for each slot
// the exit's x and y and the warp target's x and y.
constexpr size_t kSquareValues = 5 + 4 * kSlots;

// The common square in one pass: plain numbers, each in range, whose points in use are squares of
// the stage. Anything else is left to the reads one by one, which name what is wrong.
bool readPlainSquare(FieldReader& r, Stage& s, Cell& c) {
    std::array<int64_t, kSquareValues> v;
    return r.numbers(v.data(), v.size(), [&] {
        // Nonzero for a value outside int16_t.
        uint64_t past16 = (static_cast<uint64_t>(v[0]) + 0x8000) >> 16 | (static_cast<uint64_t>(v[1]) + 0x8000) >> 16;
        // The sum is 0 to 65535 for what fits int16_t, so the shift leaves 0: -32768 gives 0 and
        // 32767 gives 65535, while 32768 gives 65536, shifted to 1, and -32769 wraps to a huge
        // value. Values 2 to 4 are left out, as they have ranges of their own.
        for (size_t i = 5; i < kSquareValues; ++i) past16 |= (static_cast<uint64_t>(v[i]) + 0x8000) >> 16;
        if (past16 || v[2] < INT32_MIN || v[2] > INT32_MAX || v[3] < 0 || v[3] > kSlots || v[4] < 0 || v[4] > kSlots)
            return false;
        bool ok = true;
        // The cell is filled before its points are checked, because exitInUse and warpWorks look
        // at the cell. A refusal after this leaves the values in it, and readSquare then reads
        // them again from the kind on.
        c.kind = static_cast<int16_t>(v[0]);
        c.sign = static_cast<int16_t>(v[1]);
        c.amount = static_cast<int32_t>(v[2]);
        c.exitCount = static_cast<int16_t>(v[3]);
        c.warpCount = static_cast<int16_t>(v[4]);
        for (size_t k = 0; k < kSlots; ++k) {
            const int64_t* slot = &v[5 + 4 * k];
            c.exits[k] = {static_cast<int16_t>(slot[0]), static_cast<int16_t>(slot[1])};
            c.warpTargets[k] = {static_cast<int16_t>(slot[2]), static_cast<int16_t>(slot[3])};
            ok &= !exitInUse(c, static_cast<int>(k) + 1) || s.onStage(c.exits[k]);
        }
        // Checks the target of slot 1 alone, as readSquare does: both ways of reading must accept
        // the same squares.
        return ok && (!warpWorks(c) || s.onStage(c.warpTargets[0]));
    });
}

bool readSquare(FieldReader& r, Stage& s, int16_t x, int16_t y, std::vector<int>* squareLines) {
    Cell& c = s.cell(x, y);
    if (readPlainSquare(r, s, c)) {
        if (squareLines) squareLines->push_back(r.line());
        return true;
    }
    const GridPoint at{x, y};
    if (!r.int16(c.kind, {FieldName::Kind, at})) return false;
    // Noted right after the kind, since the values that follow may stand on later lines. A square
    // that fails further on has thus already added its line.
    if (squareLines) squareLines->push_back(r.line());
    if (!r.int16(c.sign, {FieldName::Sign, at}) || !r.int32(c.amount, {FieldName::Amount, at}) ||
        !r.int16(c.exitCount, {FieldName::ExitCount, at}, 0, kSlots) ||
        !r.int16(c.warpCount, {FieldName::WarpCount, at}, 0, kSlots))
        return false;
    // Kind and counts must be in the cell before this loop, as exitInUse and warpWorks judge by
    // the cell. Points of unused slots are read all the same, to keep the reader in step: a square
    // holds 5 + 4 * kSlots values whatever its counts.
    for (int k = 1; k <= kSlots; ++k) {
        const Field exitField{FieldName::Exit, at, k};
        const Field targetField{FieldName::WarpTarget, at, k};
        GridPoint& exit = c.exits[static_cast<size_t>(k - 1)];
        GridPoint& target = c.warpTargets[static_cast<size_t>(k - 1)];
        if (!r.point(exit, exitField)) return false;
        if (exitInUse(c, k) && !r.onStage(exit, s, exitField)) return false;
        if (!r.point(target, targetField)) return false;
        if (k == 1 && warpWorks(c) && !r.onStage(target, s, targetField)) return false;
    }
    return true;
}

}  // namespace

bool readStageValues(FieldReader& r, Stage& s, std::vector<int>* squareLines) {
    int16_t w = 0;
    int16_t h = 0;
    if (!r.int16(w, {FieldName::BoardWidth}, 1, kMaxBoardSide) ||
        !r.int16(h, {FieldName::BoardHeight}, 1, kMaxBoardSide) ||
        !r.int16(s.stageSeats, {FieldName::StageSeats}, 1, 4) || !r.text(s.stageTitle, {FieldName::StageTitle}))
        return false;
    // Set before the start positions, which are checked against the stage. stageSeats is in s by
    // now too, for seatInPlay.
    s.boardWidth = w;
    s.boardHeight = h;
    for (int seat = 0; seat < 4; ++seat) {
        const Field field{FieldName::StartPosition, {}, seat};
        GridPoint& p = s.startPositions[static_cast<size_t>(seat)];
        if (!r.point(p, field)) return false;
        if (seatInPlay(s, seat) && !r.onStage(p, s, field)) return false;
    }
    for (int pair = 0; pair < 4; ++pair) {
        for (int i = 0; i < 2; ++i) {
            const Field field{FieldName::StagePair, {}, pair, i + 1};
            if (!r.int16(s.stagePairs[static_cast<size_t>(pair)][static_cast<size_t>(i)], field)) return false;
        }
    }
    // Reserving first gives prefault the board's own storage to work on: a 68 x 68 stage reserves
    // 69 * 69 = 4761 cells. resetBoard must come before the loops below, which write into the
    // cells in place.
    s.board.reserve(static_cast<size_t>(w + 1) * static_cast<size_t>(h + 1));
    prefault(s.board.data(), s.board.capacity() * sizeof(Cell));
    s.resetBoard(w, h);
    if (squareLines) {
        // Old lines are dropped here and not earlier, so a failure in the header leaves the
        // caller's list as it was.
        squareLines->clear();
        squareLines->reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    }
    for (int16_t y = 0; y < h; ++y) {
        for (int16_t x = 0; x < w; ++x) {
            if (!readSquare(r, s, x, y, squareLines)) return false;
        }
    }
    return true;
}

namespace {
Result<Stage> parse(std::string_view bytes, const std::string& file, std::vector<int>* squareLines) {
    FieldReader r(bytes, file);
    Stage s;
    if (!readStageValues(r, s, squareLines)) return r.error();
    return s;
}

Result<Stage> read(const std::string& path, std::vector<int>* squareLines) {
    Result<std::string> bytes = readFileBytes(path);
    if (!bytes) return bytes.error();
    return parse(bytes.value(), path, squareLines);
}
}  // namespace

Result<Stage> parseStage(std::string_view bytes, const std::string& file) { return parse(bytes, file, nullptr); }

Result<Stage> readStage(const std::string& path) { return read(path, nullptr); }

Result<Stage> readStageAndLines(const std::string& path, std::vector<int>& squareLines) {
    return read(path, &squareLines);
}

std::optional<FileError> previewStageHeader(const std::string& path, Stage& s) {
    Result<std::string> bytes = readFileBytes(path);
    if (!bytes) return bytes.error();
    FieldReader r(bytes.value(), path);
    std::optional<FileError> first;
    // Passes ok through and keeps the first error. If the width fails and the height reads as 12,
    // boardHeight becomes 12, boardWidth stays, and the width's error is returned.
    auto note = [&](bool ok) {
        if (!ok && !first) first = r.error();
        return ok;
    };
    int16_t v = 0;
    if (note(r.int16(v, {FieldName::BoardWidth}, 1, kMaxBoardSide))) s.boardWidth = v;
    if (note(r.int16(v, {FieldName::BoardHeight}, 1, kMaxBoardSide))) s.boardHeight = v;
    if (note(r.int16(v, {FieldName::StageSeats}, 1, 4))) s.stageSeats = v;
    // Read into a local, so that a failed read cannot touch the title s already has.
    std::string title;
    if (note(r.text(title, {FieldName::StageTitle}))) s.stageTitle = std::move(title);
    return first;
}

// Returns false when the title cannot be written; the error is then in w, and the bytes so far are
// incomplete.
bool writeStageValues(LineWriter& w, const Stage& s) {
    w.number(s.boardWidth);
    w.number(s.boardHeight);
    w.number(s.stageSeats);
    if (!w.text(s.stageTitle, {FieldName::StageTitle})) return false;
    for (const GridPoint& p : s.startPositions) {
        w.number(p.x);
        w.number(p.y);
    }
    w.endLine();
    for (const auto& pair : s.stagePairs) {
        w.number(pair[0]);
        w.number(pair[1]);
    }
    w.endLine();
    for (int y = 0; y < s.boardHeight; ++y) {
        for (int x = 0; x < s.boardWidth; ++x) {
            const Cell& c = s.cell(x, y);
            w.number(c.kind);
            w.number(c.sign);
            w.number(c.amount);
            w.number(c.exitCount);
            w.number(c.warpCount);
            // Unused slots are written too: the reader expects the full number of values, and they
            // come back unchanged.
            for (size_t k = 0; k < kSlots; ++k) {
                w.number(c.exits[k].x);
                w.number(c.exits[k].y);
                w.number(c.warpTargets[k].x);
                w.number(c.warpTargets[k].y);
            }
            w.endLine();
        }
    }
    return true;
}

Result<std::string> formatStage(const Stage& s) {
    LineWriter w;
    if (!writeStageValues(w, s)) return w.error();
    return std::move(w.bytes());
}

std::optional<FileError> saveStage(const Stage& s, const std::string& path) {
    return saveBytes(formatStage(s), path);
}

}  // namespace tw
