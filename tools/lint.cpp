// tallowin-tool lint: what check reports, and what makes a stage play badly.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "words.h"
#include "core/lint.h"
#include "files/lint_marks.h"
#include "files/stage_file.h"

namespace tw::tool {
namespace {

const char* kHelp =
    "Usage: tallowin-tool lint STAGE...\n"
    "\n"
    "Reads each STAGE as the game reads a stage file and reports, one line each:\n"
    "  FILE:LINE: message            an error, as check reports it; the stage is not looked at further\n"
    "  FILE:LINE: warning: reason    something that makes the stage play badly; LINE is the line on\n"
    "                                which the square starts (for a seat, its start square)\n"
    "Warnings: regions of track squares no piece reaches; squares where a walk ends early for want\n"
    "of an allowed step; warps that send pieces to such a place; one-way joins that keep pieces in a\n"
    "part of the track; seats with no money square or with lopsided plus and minus squares; Ground\n"
    "squares that keep exits, money squares of seats not in play, and exits to a square that is not\n"
    "beside their own. The README defines them.\n"
    "A warning marked intended in the file STAGE.lint beside the stage (STAGE's name with .lint\n"
    "added; a line such as \"dead-end 5 0\": its kind and square) is not reported, only counted.\n"
    "A mark that covers no warning is reported, and leaves the exit status as it is:\n"
    "  STAGE.lint:LINE: stale mark: MARK matches no warning\n"
    "Ends with a summary line.\n"
    "Exit status: 0 no warnings (intended ones aside), 3 warnings only, 1 any error, 2 usage error.\n";

// Kept apart from the shared statuses in command.h, where 0, 1, 2 and 4 are taken.
constexpr int kExitWarnings = 3;

// Each stage goes through the same steps: read it, read its marks, sort its warnings into intended
// and reported, then look for marks that match nothing. The three counters run over all the stages
// and feed both the summary line and the exit status. A stage adds at most one error, for itself
// or for its marks file.
int lint(const Args& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kHelp, stdout);
        return kExitOk;
    }
    if (args.empty()) {
        std::fputs(kHelp, stderr);
        return kExitUsage;
    }
    int errors = 0;
    size_t warnings = 0;
    size_t intended = 0;
    for (const std::string& path : args) {
        std::vector<int> lines;
        // Besides the stage, the reader fills lines with a line number for each square, row by
        // row, for the warnings below.
        Result<Stage> read = readStageAndLines(path, lines);
        if (!read) {
            std::printf("%s\n", printable(inEnglish(read.error())).c_str());
            ++errors;
            continue;
        }
        const Stage& s = read.value();
        Result<IntendedMarks> marks = readIntended(path);
        if (!marks) {
            std::printf("%s\n", printable(inEnglish(marks.error())).c_str());
            // No continue here: the stage itself was read, so its warnings are still worth
            // reporting. Without marks none of them can count as intended.
            ++errors;
        }
        const std::vector<StageWarning> found = stageWarnings(s);
        for (const StageWarning& w : found) {
            if (marks && isIntended(w, marks.value().marks)) {
                ++intended;
                continue;
            }
            // Squares are numbered row by row: on a board 10 wide, the square x 5, y 2 has index 2
            // * 10 + 5 = 25. at() throws if the reader gave fewer lines than the board has
            // squares.
            const int line = lines.at(static_cast<size_t>(w.square.y * s.boardWidth + w.square.x));
            std::printf("%s:%d: warning: %s\n", printable(path).c_str(), line, inEnglish(w).c_str());
            ++warnings;
        }
        // The test of marks in the condition skips the loop when the marks file could not be read,
        // as value() may then not be used.
        for (size_t i = 0; marks && i < marks.value().marks.size(); ++i) {
            const IntendedWarning& m = marks.value().marks[i];
            // The search runs over all warnings found, the intended ones included; searching only
            // the reported ones would call every working mark stale.
            if (std::none_of(found.begin(), found.end(), [&](const StageWarning& w) { return markOf(w) == m; }))
                std::printf("%s:%d: stale mark: %s matches no warning\n", printable(intendedFileFor(path)).c_str(),
                            marks.value().lines[i], markText(m).c_str());
        }
    }
    // The middle part appears only when there is something to count, as in "1 warning, 2 intended,
    // 0 errors in 1 file".
    const std::string marked = intended > 0 ? ", " + std::to_string(intended) + " intended" : "";
    std::printf("%zu warning%s%s, %d error%s in %zu file%s\n", warnings, warnings == 1 ? "" : "s", marked.c_str(),
                errors, errors == 1 ? "" : "s", args.size(), args.size() == 1 ? "" : "s");
    // Errors outrank warnings: with one unreadable stage and ten warnings elsewhere the status is
    // 1, not 3.
    if (errors > 0) return kExitBad;
    return warnings > 0 ? kExitWarnings : kExitOk;
}

const RegisterCommand reg({"lint", "report what check reports and what makes a stage play badly", lint});

}  // namespace
}  // namespace tw::tool
