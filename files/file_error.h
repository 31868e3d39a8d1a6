// What stopped the reading or writing of a stage or save file, as values: each front end words it.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

#include "core/session.h"

namespace tw {

// No stage or save file comes near it; a larger file is refused unread.
inline constexpr long long kMaxFileBytes = 64LL << 20;

enum class FileErrorKind : uint8_t {
    // The file as a whole (no line).
    NotRegular,     // not a regular file (a folder, FIFO, device or socket)
    CannotOpen,     // with errorNumber
    CannotRead,     // with errorNumber
    TooLarge,       // larger than kMaxFileBytes
    // A value of the file, at its line.
    FileEnds,       // the file ends where field belongs
    Unclosed,       // a quote not closed on its line
    TextAfterQuote, // text after a closing quote
    EmptyValue,     // an empty value where a number belongs
    TextForNumber,  // text where a number belongs
    OutOfRange,     // outside lo..hi
    DoesNotFit,     // does not fit in a field of `bits` bits (range lo..hi)
    OffStage,       // point is not a square of the boardWidth x boardHeight stage
    TooLong,        // a text of `bytes` bytes of Shift-JIS, more than kMaxTextBytes
    NotShiftJis,    // the bytes `bad` are not Shift-JIS
    NotAMark,       // a line of a file of intended warnings (value) names no kind and square
    LongLine,       // a line of a file of intended warnings of `bytes` bytes, more than kMaxTextBytes
    // A text that cannot be written.
    LineBreak,      // a line break in the text
    NoShiftJisCode, // the character `bad` has no Shift-JIS code
    // Saving, and every other output.
    OthersLink,     // the link `path` is another user's, in a sticky folder that all may write
    LinkLoop,       // too many levels of symbolic links
    MayNotWrite,    // the file may not be written (errorNumber)
    IsInput,        // the file is `path`, the one being read
    Busy,           // another save of the file is under way
    CannotCreate,   // no new file can be made in the folder `path` (errorNumber)
    TempInTheWay,   // `path`, where the temporary file goes, is no leftover of a write or cannot
                    // be removed (errorNumber, or 0)
    CannotWrite,    // errorNumber
    CannotSync,     // the bytes cannot be written to the disk (errorNumber)
    CannotReplace,  // the rename over the old file failed (errorNumber)
    LinkOutside,    // a file of intended warnings is a link out of its stage's folder, to `path`
    DanglingLink,   // a file of intended warnings is a link to no file
};

struct FileError {
    FileErrorKind kind = FileErrorKind::CannotOpen;
    std::string file{};
    int line = 0;          // 1-based line of the failing value, or where the file ended; 0: none
    std::string value{};   // the failing value as it stands in the file, in UTF-8 (may be shortened)
    Field field{};         // the failing value's field, for the kinds of a value or a text
    bool saving = false;   // it stopped a save
    long long lo = 0, hi = 0;  // OutOfRange, DoesNotFit: the field's range
    int bits = 0;              // DoesNotFit
    size_t bytes = 0;          // TooLong
    GridPoint point{};         // OffStage
    int16_t boardWidth = 0, boardHeight = 0;
    std::string bad{};     // NotShiftJis: the bytes; NoShiftJisCode: the character (UTF-8)
    std::string path{};    // OthersLink: the link; CannotCreate: the folder; IsInput: the input;
                           // TempInTheWay: what stands at the temporary file's name
    int errorNumber = 0;   // errno of the system call that failed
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
