// Typed values of stage and save files, for the readers in files/: each read either stores the
// value or records an error naming the file, the line, the value, its field and why, and
// returns false.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"
#include "file_error.h"
#include "value_reader.h"

namespace tw {

// How an error quotes a value: its first kShownBytes bytes, made UTF-8 by decode, and "..."
// when the value is longer.
inline constexpr size_t kShownBytes = 60;
template <class Decode>
std::string shownValue(std::string_view raw, Decode decode) {
    std::string out = decode(raw.substr(0, kShownBytes));
    if (raw.size() > kShownBytes) out += "...";
    return out;
}

class FieldReader {
public:
    FieldReader(std::string_view bytes, std::string file) : reader_(bytes), file_(std::move(file)) {}

    // Into an int16_t, or an enum stored as one (the file's value kept as it stands).
    template <class T>
    bool int16(T& out, const Field& field, int lo = std::numeric_limits<int16_t>::min(),
               int hi = std::numeric_limits<int16_t>::max()) {
        static_assert(sizeof(T) == sizeof(int16_t));
        int64_t v = 0;
        if (!number(v, 16, lo, hi, field)) return false;
        out = static_cast<T>(v);
        return true;
    }

    bool int32(int32_t& out, const Field& field) {
        int64_t v = 0;
        if (!number(v, 32, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), field))
            return false;
        out = static_cast<int32_t>(v);
        return true;
    }

    // x, then y; a refusal of the point by onStage() names the line of x.
    bool point(GridPoint& out, Field field) {
        field.axis = Axis::X;
        if (!int16(out.x, field)) return false;
        int line = reader_.last().line;
        field.axis = Axis::Y;
        if (!int16(out.y, field)) return false;
        pointLine_ = line;
        return true;
    }

    bool text(std::string& out, const Field& field) {
        RawValue::Kind kind = reader_.next().kind;
        if (kind == RawValue::Plain || kind == RawValue::Quoted) return decodeText(out, field);
        return badValue(field);
    }

    // n plain whole numbers at once (ValueReader::nextNumbers), kept when take() is true;
    // otherwise nothing is read and no error recorded, for the reads one by one to name the fault.
    template <class Take>
    bool numbers(int64_t* out, size_t n, Take take) {
        const ValueReader before = reader_;
        if (reader_.nextNumbers(out, n) && take()) return true;
        reader_ = before;
        return false;
    }

    // Refuses the point just read when it is not a square of the stage.
    bool onStage(const GridPoint& p, const Stage& s, const Field& field) { return s.onStage(p) || offStage(p, s, field); }

    const FileError& error() const { return error_; }
    // The line on which the value read last starts.
    int line() const { return reader_.last().line; }

private:
    bool number(int64_t& out, int bits, int64_t lo, int64_t hi, const Field& field) {
        const bool read = reader_.nextNumber(out);
        if (read && out >= lo && out <= hi) return true;
        return otherNumber(out, read, bits, lo, hi, field);
    }

    // Anything but a plain number in range; kept out of line so that the common case stays small.
    [[gnu::noinline]] bool otherNumber(int64_t& out, bool read, int bits, int64_t lo, int64_t hi, const Field& field);
    bool badValue(const Field& field);
    bool decodeText(std::string& out, const Field& field);
    bool offStage(const GridPoint& p, const Stage& s, const Field& field);
    bool fail(FileError e);

    ValueReader reader_;
    std::string file_;
    int pointLine_ = 0;
    FileError error_;
};

// Makes the whole pages in data[0, bytes) of fresh memory at once, ahead of filling them: page by
// page, as filling does, they cost about twice as much (a large file's buffer, a large board).
// Memory used before is left as it is.
void prefault(void* data, size_t bytes);

// The whole file at path, or why it cannot be read.
Result<std::string> readFileBytes(const std::string& path);

// The stage's values (header and squares) into a fresh stage; shared by both readers. With
// squareLines, also the line of each square's first value, in file order.
bool readStageValues(FieldReader& r, Stage& s, std::vector<int>* squareLines = nullptr);

}  // namespace tw
