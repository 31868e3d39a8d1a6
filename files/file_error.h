// What stopped the reading or writing of a stage or save file.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tw {

struct FileError {
    std::string file;
    int line = 0;        // 1-based line of the failing value, or where the file ended; 0: none
    std::string value;   // the failing value as it stands in the file, in UTF-8 (may be shortened)
    std::string reason;  // what is wrong, naming the field

    // "FILE:LINE: reason", or "FILE: reason" when no line applies (the file could not be opened).
    std::string message() const {
        if (line > 0) return file + ":" + std::to_string(line) + ": " + reason;
        return file + ": " + reason;
    }
};

// Either what was read or the error that stopped it.
template <class T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(FileError error) : v_(std::move(error)) {}
    explicit operator bool() const { return v_.index() == 0; }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    const FileError& error() const { return std::get<1>(v_); }

private:
    std::variant<T, FileError> v_;
};

}  // namespace tw
