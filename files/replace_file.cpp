/*
 * Writes whole files through a StreamWriter, and builds the name of the temporary file that such a
 * write uses.
 */
#include "replace_file.h"

#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>

#include "stream_writer.h"

namespace tw {

// An early return leaves the clearing up to the writer, which removes its temporary file on
// failure. The target changes only in finish.
std::optional<FileError> replaceFile(const std::string& path, const std::string& bytes, const std::string& input) {
    StreamWriter out;
    if (std::optional<FileError> e = out.open(path, StreamWriter::Mode::Replace, input)) return e;
    if (std::optional<FileError> e = out.write(bytes)) return e;
    return out.finish();
}

std::optional<FileError> saveBytes(const Result<std::string>& bytes, const std::string& path, const std::string& input) {
    if (bytes) return replaceFile(path, bytes.value(), input);
    FileError e = bytes.error();
    e.file = path;
    e.saving = true;
    return e;
}

// Just the last part of the path is hashed, and the folder is put back in front, since a rename
// cannot cross file systems.
std::string tempFileFor(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string_view name = slash == std::string::npos ? target : std::string_view(target).substr(slash + 1);
    uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211u;
    char buf[48];
    std::snprintf(buf, sizeof buf, ".%016llx-%u.tallowin-tmp", static_cast<unsigned long long>(hash),
                  static_cast<unsigned>(::geteuid()));
    return slash == std::string::npos ? std::string(buf) : target.substr(0, slash + 1) + buf;
}

// With the signal ignored, write fails with EFBIG instead, which StreamWriter reports as an error.
void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace tw
