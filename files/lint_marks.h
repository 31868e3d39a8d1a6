// The warnings a maker marks as intended, kept beside the stage in a plain text file of its own,
// STAGE.TWS.lint: one line a warning, its kind's name and its square's x and y
// ("dead-end 5 0"); blank lines and lines whose first character other than blanks is # are
// passed over. A line holds at most kMaxTextBytes bytes, as a text of a stage file does; an
// error quotes a line as it stands, taken as UTF-8, cut short as stage errors are.
//
// Changing the marks rewrites the file so that what its maker wrote by hand stays: comments and
// blank lines keep their places, a mark that stays keeps its line as written, a mark taken away
// loses its line and nothing else, and a new mark goes at the end. Lines end in LF. A new file
// begins with a comment that says what it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lint.h"
#include "file_error.h"

namespace tw {

// The marks of a file, in file order, and the line of each.
struct IntendedMarks {
    std::vector<IntendedWarning> marks;
    std::vector<int> lines;
};

std::string intendedFileFor(const std::string& stagePath);

// A mark as its line is written: "dead-end 5 0".
std::string markText(const IntendedWarning& m);

// The marks of the stage at stagePath; none when it has no such file (nor a link to one). A file
// that is a link out of the stage's folder is not read: an error, as saveIntended refuses it.
Result<IntendedMarks> readIntended(const std::string& stagePath);
Result<IntendedMarks> parseIntended(std::string_view bytes, const std::string& file);

// Writes the marks beside the stage, whole or not at all, keeping the lines of the file of
// marks of fromStage (by default the stage's own file). A file of the stage's own that cannot be
// read, or holds a line that is no mark, is not written over; one of another stage that cannot
// be read lends no lines. A file of marks that is a symbolic link is written through only when
// it leads to a file inside the stage's folder: a link never makes a new file, nor changes one
// elsewhere. Nor is the stage itself ever written over, under any name.
std::optional<FileError> saveIntended(const std::vector<IntendedWarning>& marks, const std::string& stagePath,
                                      const std::string& fromStage = {});

}  // namespace tw
