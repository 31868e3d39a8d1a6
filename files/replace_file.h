// Writing a file whole or not at all: the way stage and save files, pictures and the other
// whole files the programs make are written.
#pragma once

#include <optional>
#include <string>

#include "file_error.h"

namespace tw {

// Writes bytes to path, replacing a regular file of that name, as a StreamWriter in Replace mode
// (stream_writer.h) writes them, with its refusals: the bytes go to the temporary file
// tempFileFor(target) beside the file, which is flushed to the disk and then renamed over it, so
// a write that fails leaves any old file whole; the old file's mode is kept. A link is followed:
// the file it points to is replaced and the link stays. input, when not empty, is the file the
// bytes were made from, which they never replace. Returns what failed.
std::optional<FileError> replaceFile(const std::string& path, const std::string& bytes, const std::string& input = {});

// Saves bytes made by a writer to path as replaceFile does, or reports, as a save's error, the
// text that could not be written.
std::optional<FileError> saveBytes(const Result<std::string>& bytes, const std::string& path,
                                   const std::string& input = {});

// The temporary file of a write of target (the file at the end of any links), beside it: a short
// hidden name made from target's name and the user's id, so that it fits beside any name, a
// write that was cut short leaves only this one behind, which the user's next write of target
// removes, and a leftover of another user is in no one's way. Two users writing one file at once
// each write their own temporary file: the last rename wins.
std::string tempFileFor(const std::string& target);

// Makes a write past the file size limit (ulimit -f) an error that a save reports, where the
// system would end the program: each program calls it first thing.
void ignoreFileSizeSignal();

}  // namespace tw
