// tallowin-tool check and resave: the game's own file readers and writer, on the command line.
#include <cstdio>
#include <string>

#include "command.h"
#include "words.h"
#include "files/replace_file.h"
#include "files/save_file.h"
#include "files/stage_file.h"

namespace tw::tool {
namespace {

// The word counts only when it stands alone: in "check --help A", both words are taken as file
// names.
bool isHelp(const Args& args) { return args.size() == 1 && (args[0] == "--help" || args[0] == "-h"); }

const char* kCheckHelp =
    "Usage: tallowin-tool check FILE...\n"
    "\n"
    "Reads each FILE as the game reads it: as a save file when its name ends in .TWV (any case),\n"
    "otherwise as a stage file. Prints one line for each file, in order:\n"
    "  FILE: OK: \"TITLE\" WxH, N seats      (N: the stage's seats; for a save, the seats in play)\n"
    "  FILE:LINE: message                 (LINE: the line of the failing value, or where the file ends)\n"
    "Exit status: 0 when every file is good, 1 when any is bad, 2 for a usage error.\n";

// A file that fails does not stop the run. The status starts at good and can only move to bad, so
// one failure anywhere decides it, whatever the later files give.
int check(const Args& args) {
    if (isHelp(args)) {
        std::fputs(kCheckHelp, stdout);
        return kExitOk;
    }
    if (args.empty()) {
        std::fputs(kCheckHelp, stderr);
        return kExitUsage;
    }
    int status = kExitOk;
    for (const std::string& path : args) {
        // Generic, because the two readers return different Result types. The seat count is the
        // one figure that each kind keeps in its own place, so the caller passes a function for
        // it.
        const auto report = [&](const auto& read, auto seats) {
            if (!read) {
                std::printf("%s\n", printable(inEnglish(read.error())).c_str());
                status = kExitBad;
                return;
            }
            // A GameSession binds to a Stage reference too, so the title and size are read the
            // same way for both kinds of file.
            const Stage& s = read.value();
            std::printf("%s: OK: \"%s\" %dx%d, %d seats\n", printable(path).c_str(), printable(s.stageTitle).c_str(),
                        s.boardWidth, s.boardHeight, seats(read.value()));
        };
        if (isSaveFileName(path))
            report(readSave(path), [](const GameSession& g) { return int(g.rules.seatCount); });
        else
            report(readStage(path), [](const Stage& g) { return int(g.stageSeats); });
        // Into a pipe or a file, stdout is buffered in blocks; the flush hands over each line
        // before the next file is read.
        std::fflush(stdout);
    }
    return status;
}

const char* kResaveHelp =
    "Usage: tallowin-tool resave IN OUT\n"
    "\n"
    "Reads the save file IN with the game's save reader and writes it to OUT with the game's save\n"
    "writer, as the game saves: a save in the game's own layout comes out byte for byte the same.\n"
    "When IN cannot be read, prints the error as check does, exits with status 1 and makes no OUT.\n"
    "OUT is never IN, under any name.\n"
    "Exit status: 0 when OUT is written, 1 on a read or write error, 2 for a usage error.\n";

// The whole of IN is read into memory before OUT is touched, which is why a failed read leaves no
// OUT behind. Unlike check, errors go to stderr.
int resave(const Args& args) {
    if (isHelp(args)) {
        std::fputs(kResaveHelp, stdout);
        return kExitOk;
    }
    if (args.size() != 2) {
        std::fputs(kResaveHelp, stderr);
        return kExitUsage;
    }
    Result<GameSession> r = readSave(args[0]);
    if (!r) {
        std::fprintf(stderr, "%s\n", printable(inEnglish(r.error())).c_str());
        return kExitBad;
    }
    // An empty optional means success. The input's path goes along as the third argument so that
    // the output can be held against it.
    if (std::optional<FileError> e = saveBytes(formatSave(r.value()), args[1], args[0])) {
        std::fprintf(stderr, "%s\n", printable(inEnglish(*e)).c_str());
        return kExitBad;
    }
    return kExitOk;
}

// Constructing these objects during static initialisation puts the commands in the list; nothing
// else in this file calls check or resave.
const RegisterCommand checkCommand({"check", "read stage and save files as the game does and report on each", check});
const RegisterCommand resaveCommand({"resave", "read a save file and write it again with the game's writer", resave});

}  // namespace
}  // namespace tw::tool
