// Typed values of stage and save files, for the readers in files/: each read either stores the
// value or records an error naming the file, the line, the value and why, and returns false.
// A field's name is built only when its value fails.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"
#include "file_error.h"
#include "value_reader.h"

namespace tw {

class FieldReader {
public:
    FieldReader(std::string_view bytes, std::string file) : reader_(bytes), file_(std::move(file)) {}

    // Into an int16_t, or an enum stored as one (the file's value kept as it stands).
    template <class T, class Name>
    bool int16(T& out, Name&& name, int lo = std::numeric_limits<int16_t>::min(),
               int hi = std::numeric_limits<int16_t>::max()) {
        static_assert(sizeof(T) == sizeof(int16_t));
        int64_t v = 0;
        if (!number(v, 16, lo, hi, name)) return false;
        out = static_cast<T>(v);
        return true;
    }

    template <class Name>
    bool int32(int32_t& out, Name&& name) {
        int64_t v = 0;
        if (!number(v, 32, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), name))
            return false;
        out = static_cast<int32_t>(v);
        return true;
    }

    // x, then y; a refusal of the point by onStage() names the line of x.
    template <class Name>
    bool point(GridPoint& out, Name&& name) {
        if (!int16(out.x, [&] { return name() + " x"; })) return false;
        int line = reader_.last().line;
        if (!int16(out.y, [&] { return name() + " y"; })) return false;
        pointLine_ = line;
        return true;
    }

    template <class Name>
    bool text(std::string& out, Name&& name) {
        RawValue::Kind kind = reader_.next().kind;
        if (kind == RawValue::Plain || kind == RawValue::Quoted) return decodeText(out, name());
        return badValue(name(), "text");
    }

    // Refuses the point just read when it is not a square of the stage.
    template <class Name>
    bool onStage(const GridPoint& p, const Stage& s, Name&& name) {
        return s.onStage(p) || offStage(p, s, name());
    }

    const FileError& error() const { return error_; }
    // The line on which the value read last starts.
    int line() const { return reader_.last().line; }

private:
    template <class Name>
    bool number(int64_t& out, int bits, int64_t lo, int64_t hi, Name& name) {
        const bool read = reader_.nextNumber(out);
        if (read && out >= lo && out <= hi) return true;
        return otherNumber(out, read, bits, lo, hi, name);
    }

    // Anything but a plain number in range; kept out of line so that the common case stays small.
    template <class Name>
    [[gnu::noinline]] bool otherNumber(int64_t& out, bool read, int bits, int64_t lo, int64_t hi, Name& name) {
        if (!read) {
            const RawValue& raw = reader_.next();
            std::optional<int64_t> parsed;
            if (raw.kind == RawValue::Plain) parsed = parseWholeNumber(raw.raw);
            if (!parsed) return badValue(name(), "number");
            out = *parsed;
        }
        if (out < lo || out > hi) return outOfRange(name(), bits, lo, hi, out);
        return true;
    }

    bool outOfRange(const std::string& name, int bits, int64_t lo, int64_t hi, int64_t v);
    bool badValue(const std::string& name, const char* wanted);
    bool decodeText(std::string& out, const std::string& name);
    bool offStage(const GridPoint& p, const Stage& s, const std::string& name);
    bool fail(int line, std::string value, std::string reason);

    ValueReader reader_;
    std::string file_;
    int pointLine_ = 0;
    FileError error_;
};

// The whole file at path, or why it cannot be read.
Result<std::string> readFileBytes(const std::string& path);

// The stage's values (header and squares) into a fresh stage; shared by both readers. With
// squareLines, also the line of each square's first value, in file order.
bool readStageValues(FieldReader& r, Stage& s, std::vector<int>* squareLines = nullptr);

// A field name that is built only when its value fails.
inline auto named(const char* name) {
    return [name] { return std::string(name); };
}

}  // namespace tw
