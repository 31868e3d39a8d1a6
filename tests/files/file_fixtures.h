// Small stage and save files for the files tests, written out as text.
#pragma once

#include <string>
#include <vector>

#include "files/cp932.h"

namespace tw::test {

// Lines in UTF-8, each ended with CR LF, in Shift-JIS.
inline std::string sjisLines(const std::vector<std::string>& lines) {
    std::string utf8;
    for (const std::string& l : lines) utf8 += l + "\r\n";
    return utf8ToCp932(utf8).text;
}

// The 2 x 2 game of the save layout's example: seat 0 has walked one step.
inline std::vector<std::string> exampleSaveLines() {
    return {
        "2,2,2,\"ﾀｲﾄﾙ\",0,0,0,0,0,0,0,0",
        "0,0,0,0,0,0,0,0",
        "5,0,0,2,0,1,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
        "1,0,0,2,0,0,0,0,0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
        "2,1,120,2,0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
        "7,0,0,2,0,1,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
        "1,0,1,25,10,2,500,10",
        "\"ﾌﾟﾚｲﾔｰ 1\",0,1000,1,0,0,0",
        "\"ﾌﾟﾚｲﾔｰ 2\",1,1000,0,0,0,0",
        "\"ﾌﾟﾚｲﾔｰ 3\",0,0,0,0,0,0",
        "\"ﾌﾟﾚｲﾔｰ 4\",0,0,0,0,0,0",
        "0,0,1,1,\"Tallowin  <ﾀｲﾄﾙ>\"",
    };
}

// Its stage part alone.
inline std::vector<std::string> exampleStageLines() {
    std::vector<std::string> lines = exampleSaveLines();
    lines.resize(6);
    return lines;
}

// The lines with line `number` (1-based) replaced.
inline std::vector<std::string> with(std::vector<std::string> lines, size_t number, std::string line) {
    lines.at(number - 1) = std::move(line);
    return lines;
}

// text, times times over.
inline std::string repeated(const std::string& text, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += text;
    return out;
}

// The same values with every separator outside quotes replaced by sep.
inline std::string relayout(const std::string& bytes, const std::string& sep) {
    std::string out;
    bool quoted = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '"') quoted = !quoted;
        if (!quoted && c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            out += sep;
            ++i;
        } else if (!quoted && c == ',') {
            out += sep;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tw::test
