// tallowin-tool replay: a game record played without windows.
#include <cstdio>
#include <string>

#include "command.h"
#include "files/field_reader.h"
#include "files/game_record.h"
#include "files/replace_file.h"
#include "files/save_file.h"
#include "files/stream_writer.h"
#include "sim/simulation.h"
#include "words.h"

namespace tw::tool {
namespace {

const char* kHelp =
    "Usage: tallowin-tool replay RECORD [--save OUT.TWV] [--trace FILE]\n"
    "\n"
    "Plays a game record (.TWR, written by tallowin --record) as the game played it, and checks\n"
    "every save line against the bytes the game would save there. Prints, at the record's end:\n"
    "  round R, seat on turn S           (S: 1..4, or 0 at \"Finish\")\n"
    "  seat N: MONEY                     (one line for each seat in play)\n"
    "A record that does not replay is reported as RECORD:LINE: reason (LINE 0: its header's stage\n"
    "or save). The record's grammar is in the README.\n"
    "  --save OUT.TWV  write the save file of the record's end, as the game would save it\n"
    "  --trace FILE    write every event, one JSON object per line, as simulate does\n"
    "Exit status: 0 replayed, 1 a record that does not replay or a file not written, 2 usage.\n";

// The order here is check the arguments, refuse bad outputs, read, parse, play, print, then write.
// A failure on the way returns before any output file is touched, so a record that breaks off half
// way leaves an old save or trace as it was.
int replayCommand(const Args& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kHelp, stdout);
        return kExitOk;
    }
    std::string recordPath, savePath, tracePath;
    bool usage = false;
    for (size_t i = 0; i < args.size() && !usage; ++i) {
        const std::string& a = args[i];
        if (a == "--save" || a == "--trace") {
            usage = i + 1 == args.size();
            // The option's value is the next argument, whatever it looks like, and ++i keeps the
            // loop from reading it again as RECORD. An option that stands last has no value and
            // counts as a usage error.
            if (!usage) (a == "--save" ? savePath : tracePath) = args[++i];
        } else {
            // A second RECORD or an unlisted argument with a leading dash ends the loop as a usage
            // error, so overwriting recordPath below does no harm then.
            usage = !recordPath.empty() || a.starts_with("-");
            recordPath = a;
        }
    }
    if (usage || recordPath.empty()) {
        std::fputs(kHelp, stderr);
        return kExitUsage;
    }
    const std::string shown = printable(recordPath);
    for (const std::string* out : {&tracePath, &savePath})  // refused before the game is played
        if (!out->empty())
            if (std::optional<FileError> e = outputRefusal(*out, recordPath)) {
                std::fprintf(stderr, "%s\n", printable(inEnglish(*e)).c_str());
                return kExitBad;
            }
    Result<std::string> text = readFileBytes(recordPath);
    if (!text) {
        std::fprintf(stderr, "%s\n", printable(inEnglish(text.error())).c_str());
        return kExitBad;
    }
    auto parsed = parseRecord(text.value());
    // Problems of the record go to stdout as RECORD:LINE, while file errors go to stderr.
    if (const RecordProblem* p = std::get_if<RecordProblem>(&parsed)) {
        std::printf("%s:%d: %s\n", shown.c_str(), p->line, p->reason.c_str());
        return kExitBad;
    }
    // rec refers into parsed, which must therefore stay alive and unchanged while the record is
    // replayed.
    const GameRecord& rec = std::get<GameRecord>(parsed);
    HeadlessGame h{RandomSource(rec.start.random)};
    std::string trace;
    // The hook must be set before replay() runs, or the first events would be lost. Lines gather
    // in memory and reach the disk after the replay has succeeded.
    if (!tracePath.empty()) h.onTrace = [&](const TraceEvent& e) { sim::addTraceLine(trace, e); };
    if (std::optional<RecordProblem> p = replay(rec, h)) {
        std::printf("%s:%d: %s\n", shown.c_str(), p->line, p->reason.c_str());
        return kExitBad;
    }
    const GameSession& s = h.game.session();
    // seatOnTurn() counts from 0, so 2 prints as seat 3; 0 is left free to mean Finish.
    std::printf("round %d, seat on turn %d\n", int(h.game.state().round), h.game.state().goKind == GoKind::Finish ? 0 : h.game.seatOnTurn() + 1);
    for (int i = 0; i < seatsInPlay(s); ++i) std::printf("seat %d: %d\n", i + 1, int(s.players[size_t(i)].money));
    int status = kExitOk;
    // A failed write sets the status but does not stop the command: the save is still tried after
    // the trace has failed, and the exit status stays bad.
    const auto written = [&](std::optional<FileError> e) {
        if (e) std::fprintf(stderr, "%s\n", printable(inEnglish(*e)).c_str());
        if (e) status = kExitBad;
    };
    if (!tracePath.empty()) written(replaceFile(tracePath, trace, recordPath));
    if (!savePath.empty()) written(saveBytes(formatSave(s), savePath, recordPath));
    return status;
}

const RegisterCommand reg{{"replay", "play a game record; check its saves; the save and trace of its end",
                           replayCommand}};

}  // namespace
}  // namespace tw::tool
