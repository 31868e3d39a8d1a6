// The values of stage and save files. Values are split by a comma or by a line end (CR LF,
// and also a lone CR or LF). Blanks around a value and empty lines are skipped; a comma at the
// end of a line or of the file ends the value before it and adds none. A text may stand in
// double quotes, inside which a comma is an ordinary character and "" stands for one double
// quote (how the writer stores a quote in a title or name); a quoted text ends on its line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

struct RawValue {
    enum Kind {
        Plain,         // not quoted; may be empty
        Quoted,        // a closed quoted text
        Unclosed,      // a quote with no closing quote before the line ends
        TextAfterQuote,// something other than a separator follows the closing quote
        End,           // no value left: the file ended
    };
    Kind kind = End;
    std::string_view raw;  // as it stands, blanks around it dropped; quotes included
    int line = 1;          // 1-based line on which the value starts, or on which the file ended
};

class ValueReader {
public:
    explicit ValueReader(std::string_view bytes) : s_(bytes) {}

    // The next value; it stays readable as last() until the next read.
    const RawValue& next() {
        skipBlanksAndLineEnds();
        RawValue& v = last_;
        v.line = line_;
        if (p_ == s_.size()) {
            v.kind = RawValue::End;
            v.raw = {};
            v.line = endLine();
            return v;
        }
        const size_t start = p_;
        if (s_[p_] == '"') {
            v.kind = scanQuoted();
        } else {
            v.kind = RawValue::Plain;
            while (p_ < s_.size() && s_[p_] != ',' && !isLineEnd(s_[p_])) ++p_;
        }
        size_t end = p_;
        while (end > start && isBlank(s_[end - 1])) --end;
        v.raw = s_.substr(start, end - start);
        if (p_ < s_.size() && s_[p_] == ',') ++p_;
        return v;
    }

    const RawValue& last() const { return last_; }

    // The common case in one pass: a plain whole number and its separator. Returns false,
    // having read nothing, for anything else; next() then reads it.
    bool nextNumber(int64_t& out) {
        skipBlanksAndLineEnds();
        const char* const first = s_.data() + p_;
        const char* const last = s_.data() + s_.size();
        const char* p = first;
        const bool negative = p != last && *p == '-';
        if (negative) ++p;
        const char* const digits = p;
        uint64_t v = 0;  // wraps on a long run of digits, which is refused below
        while (p != last && static_cast<unsigned char>(*p - '0') <= 9) v = v * 10 + static_cast<unsigned>(*p++ - '0');
        const size_t count = static_cast<size_t>(p - digits);
        if (count == 0 || count >= 12) return false;
        const char* const end = p;
        if (p != last && *p == ',') {
            ++p;
        } else {
            while (p != last && isBlank(*p)) ++p;
            if (p != last && *p == ',') ++p;
            else if (p != last && !isLineEnd(*p)) return false;
        }
        last_.kind = RawValue::Plain;
        last_.raw = std::string_view(first, static_cast<size_t>(end - first));
        last_.line = line_;
        p_ = static_cast<size_t>(p - s_.data());
        out = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
        return true;
    }

    // n plain whole numbers in one pass, the common case of a stage's square: on one line, each
    // but the last followed at once by a comma, and the last by a comma or a line end. Reads as n
    // calls of nextNumber() would; returns false, having read no value, for anything else.
    bool nextNumbers(int64_t* out, size_t n) {
        skipBlanksAndLineEnds();
        constexpr size_t kLongest = 13;  // a sign, 11 digits and a comma: none is read past the end
        if (s_.size() - p_ < n * kLongest) return false;
        const char* p = s_.data() + p_;
        const char* first = p;
        const char* end = p;
        for (size_t i = 0; i < n; ++i) {
            if (i + 4 <= n && std::memcmp(p, "0,0,0,0,", 8) == 0) {  // four zeros: the slots a square leaves unused
                std::fill_n(out + i, 4, 0);
                i += 3;
                p += 8;
                first = p - 2;
                end = p - 1;
                continue;
            }
            first = p;
            unsigned digit = static_cast<unsigned char>(*p - '0');
            if (digit <= 9 && p[1] == ',') {  // one digit, by far the most common: a step that waits on no byte
                out[i] = digit;
                end = p + 1;
                p += 2;
                continue;
            }
            const bool negative = *p == '-';
            if (negative) digit = static_cast<unsigned char>(*++p - '0');
            if (digit > 9) return false;
            uint64_t v = digit;
            const char* const twelfth = p + 11;
            while (++p != twelfth && (digit = static_cast<unsigned char>(*p - '0')) <= 9) v = v * 10 + digit;
            end = p;
            if (*p == ',') ++p;
            else if (!isLineEnd(*p)) return false;  // also a twelfth digit; a line end stops the next value
            out[i] = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
        }
        last_.kind = RawValue::Plain;
        last_.raw = std::string_view(first, static_cast<size_t>(end - first));
        last_.line = line_;
        p_ = static_cast<size_t>(p - s_.data());
        return true;
    }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t'; }
    static bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

    void skipBlanksAndLineEnds() {
        while (p_ < s_.size()) {
            char c = s_[p_];
            if (static_cast<unsigned char>(c) > ' ') return;  // most often at once
            if (c == '\r') {
                ++line_;
                ++p_;
                if (p_ < s_.size() && s_[p_] == '\n') ++p_;
            } else if (c == '\n') {
                ++line_;
                ++p_;
            } else if (isBlank(c)) {
                ++p_;
            } else {
                return;
            }
        }
    }

    // From an opening quote: to the closing one, then to the separator after it.
    RawValue::Kind scanQuoted() {
        ++p_;
        for (;;) {
            if (p_ == s_.size() || isLineEnd(s_[p_])) return RawValue::Unclosed;
            if (s_[p_] == '"') {
                if (p_ + 1 < s_.size() && s_[p_ + 1] == '"') {
                    p_ += 2;
                    continue;
                }
                ++p_;
                break;
            }
            ++p_;
        }
        while (p_ < s_.size() && isBlank(s_[p_])) ++p_;
        if (p_ == s_.size() || s_[p_] == ',' || isLineEnd(s_[p_])) return RawValue::Quoted;
        while (p_ < s_.size() && s_[p_] != ',' && !isLineEnd(s_[p_])) ++p_;
        return RawValue::TextAfterQuote;
    }

    // The last line of the file: a line end at the very end starts no new line.
    int endLine() const {
        if (!s_.empty() && isLineEnd(s_.back()) && line_ > 1) return line_ - 1;
        return line_;
    }

    std::string_view s_;
    RawValue last_;
    size_t p_ = 0;
    int line_ = 1;
};

// A plain decimal whole number: an optional minus sign and digits, nothing else.
std::optional<int64_t> parseWholeNumber(std::string_view raw);

// The text of a closed quoted value, "" taken as one double quote.
std::string unquote(std::string_view raw);

}  // namespace tw
