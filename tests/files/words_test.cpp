// The tool's English for the failures of system calls that no test can bring about, and for a
// text that cannot be written, which names no file.
#include <gtest/gtest.h>

#include <cerrno>

#include "tools/words.h"

namespace tw {
namespace {

FileError failed(FileErrorKind kind, int errorNumber, bool saving) {
    FileError e{kind, "g.TWV"};
    e.errorNumber = errorNumber;
    e.saving = saving;
    return e;
}

TEST(Words, SystemFailuresAndUnwritableTexts) {
    FileError link{FileErrorKind::OthersLink, "g.TWV"};
    link.saving = true;
    link.path = "/tmp/l";
    FileError text{FileErrorKind::NoShiftJisCode, "", 0, "a\xF0\x9F\x98\x80", {FieldName::SeatName, {}, 2}};
    text.bad = "\xF0\x9F\x98\x80";
    const std::pair<FileError, std::string> cases[] = {
        {failed(FileErrorKind::CannotRead, EIO, false), "g.TWV: cannot read the file: Input/output error"},
        {failed(FileErrorKind::MayNotWrite, EACCES, true), "g.TWV: cannot save: the file may not be written: Permission denied"},
        {failed(FileErrorKind::CannotSync, EIO, true), "g.TWV: cannot write the file to the disk: Input/output error"},
        {failed(FileErrorKind::CannotReplace, EBUSY, true), "g.TWV: cannot replace the file: Device or resource busy"},
        {link, "g.TWV: cannot save: the link /tmp/l is another user's, in a sticky folder that all may write"},
        {text, "seat 3 name: \"\xF0\x9F\x98\x80\" has no Shift-JIS code"},
    };
    for (const auto& [e, line] : cases) EXPECT_EQ(inEnglish(e), line);
}

}  // namespace
}  // namespace tw
