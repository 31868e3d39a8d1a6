// Writing a file whole or not at all: the way stage and save files are saved.
#pragma once

#include <optional>
#include <string>

#include "file_error.h"

namespace tw {

// Writes bytes to path, replacing a regular file of that name that its user may write: the
// bytes go to the temporary file tempFileFor(path), which is flushed to the disk and then renamed
// over the old one, so a write that fails leaves any old file whole; the old file's mode is kept.
// A symbolic link is followed, but not one that the kernel's protection of links would not
// follow (in a sticky folder that all may write, a link owned by neither the user nor the
// folder's owner): the file it points to is replaced and the link stays. Returns what failed.
std::optional<FileError> replaceFile(const std::string& path, const std::string& bytes);

// Saves bytes made by a writer to path as replaceFile does, or reports, as a save's error, the
// text that could not be written.
std::optional<FileError> saveBytes(const Result<std::string>& bytes, const std::string& path);

// The temporary file of a save to target (the file at the end of any links), beside it: a short
// hidden name made from target's name, so that it fits beside any name and a save that was cut
// short leaves only this one behind, which the next save of target removes.
std::string tempFileFor(const std::string& target);

// Makes a write past the file size limit (ulimit -f) an error that a save reports, where the
// system would end the program: each program calls it first thing.
void ignoreFileSizeSignal();

}  // namespace tw
