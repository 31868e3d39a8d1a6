// Lines of values for the writers in files/: commas between them, CR LF after each line; a text
// that cannot be written is refused with an error naming its field.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "core/session.h"
#include "cp932.h"
#include "file_error.h"

namespace tw {

class LineWriter {
public:
    void number(long long v) {
        separate();
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, end);
    }
    bool text(std::string_view utf8, const Field& field) {
        auto fail = [&](FileErrorKind kind) {
            error_ = FileError{kind, {}, 0, std::string(utf8), field};
            return false;
        };
        if (utf8.find_first_of("\r\n") != std::string_view::npos) return fail(FileErrorKind::LineBreak);
        Conversion c = utf8ToCp932(utf8);
        if (!c.ok()) {
            fail(FileErrorKind::NoShiftJisCode);
            error_.bad = utf8.substr(c.failedAt, charLength(utf8[c.failedAt]));
            return false;
        }
        if (c.text.size() > kMaxTextBytes) {
            fail(FileErrorKind::TooLong);
            error_.bytes = c.text.size();
            return false;
        }
        separate();
        out_ += '"';
        for (char ch : c.text) {
            out_ += ch;
            if (ch == '"') out_ += '"';
        }
        out_ += '"';
        return true;
    }
    void endLine() {
        out_ += "\r\n";
        lineStart_ = true;
    }
    std::string& bytes() { return out_; }
    FileError& error() { return error_; }

private:
    void separate() {
        if (!lineStart_) out_ += ',';
        lineStart_ = false;
    }
    static size_t charLength(char lead) {
        auto c = static_cast<unsigned char>(lead);
        return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    }
    std::string out_;
    bool lineStart_ = true;
    FileError error_;
};

// The stage part of stage and save files.
bool writeStageValues(LineWriter& w, const Stage& s);

}  // namespace tw
