// Writing a file as it is made, a line or a few at a time: a trace, a game record. Every file
// the programs write goes through here, whole files too (replaceFile), so that all get the same
// refusals when opened:
// - a path that exists but is not a regular file (a folder, FIFO, socket or device) is refused
//   and never opened, so a FIFO cannot make the program wait;
// - symbolic links are followed, but not one the kernel's protection of links would not follow
//   (in a sticky folder that all may write, a link owned by neither the user nor the folder's
//   owner);
// - a file its user may not write is refused, even where a rename could replace it, and so is a
//   folder in which the user may not make a new file, where one is needed;
// - with an input, the file that is being read (the same device and inode, whatever its name)
//   is refused.
//
//   StreamWriter out;
//   if (auto e = out.open(path, StreamWriter::Mode::Replace, stagePath)) return report(*e);
//   for (...) out.write(line);           // each call's bytes are in the file when it returns
//   if (auto e = out.finish()) return report(*e);
//
// Errors are a save's (FileError::saving), for path as given. After a failed write the writer
// writes nothing more and finish() returns that first error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "file_error.h"

namespace tw {

class StreamWriter {
public:
    enum class Mode {
        // The lines go to the temporary file tempFileFor(target) beside the file, which finish()
        // flushes to the disk and renames over it, keeping the old file's mode: until then the
        // old file stays whole. A writer dropped unfinished removes its temporary file; one that
        // is killed leaves it, with every line written, until the next write of that file.
        Replace,
        // The lines are added to the end of the file, made when missing: a kill keeps every line
        // written. The file is opened without waiting (a FIFO swapped in at the last moment is
        // refused, never waited for).
        Append,
        // As Append, but what the file held is dropped once it is opened: a record made anew,
        // whose every line a kill keeps.
        Fresh,
    };

    StreamWriter() = default;
    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;
    ~StreamWriter();

    // Opens path with the refusals above; input, when not empty, is the file being read. Once.
    std::optional<FileError> open(const std::string& path, Mode mode, const std::string& input = {});
    // Writes text (whole lines) at once, with no buffer in the program.
    std::optional<FileError> write(std::string_view text);
    // Flushes the file to the disk and closes it (Replace: renames it into place). Returns the
    // first error of the writer's life, if any.
    std::optional<FileError> finish();

private:
    std::optional<FileError> failed(FileError e);
    void drop();

    Mode mode_ = Mode::Replace;
    int fd_ = -1;
    std::string path_;    // as given
    std::string target_;  // at the end of any links
    std::string temp_;    // Replace
    std::optional<FileError> error_;
};

// What replaceFile(path, ..., input) would refuse, looked at now: for a command that works long
// before it writes.
std::optional<FileError> outputRefusal(const std::string& path, const std::string& input = {});

}  // namespace tw
