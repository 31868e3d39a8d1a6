// tallowin-tool simulate: whole games of CPU seats on a stage, with statistics and a trace.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"
#include "words.h"
#include "core/random_source.h"
#include "files/number_text.h"
#include "files/replace_file.h"
#include "files/stage_file.h"
#include "files/stream_writer.h"
#include "picture_module.h"
#include "sim/simulation.h"

namespace tw::tool {
namespace {

const char* kHelp =
    "Usage: tallowin-tool simulate STAGE [--games N] [--seed S] [--turns L] [--money M]\n"
    "                              [--fixed] [--no-settle] [--min A] [--max B] [--step C]\n"
    "                              [--cpu LEVEL[,LEVEL...]] [--trace FILE] [--heatmap PNG]\n"
    "                              [--plot PNG] [--jobs N]\n"
    "\n"
    "Plays N games on the stage file STAGE, every seat of the stage a CPU seat that also presses\n"
    "the buttons, through the game's own turns, timers and prompts. The stage is read once; each\n"
    "game starts from it as read. Each game draws from a random source of its own, seeded from S\n"
    "and the game's number, so the same options give the same games.\n"
    "\n"
    "  --games N     games to play (default 1)\n"
    "  --seed S      seed of the random source, 0..18446744073709551615 (default: from the clock;\n"
    "                the seed used is printed)\n"
    "  --turns L     rounds per game, 1..32767 (default 25)\n"
    "  --money M     starting money of every seat (default 0)\n"
    "  --fixed       fixed amounts (定額制): every money square without an amount gets one when\n"
    "                the board is drawn (default: random amounts, ﾗﾝﾀﾞﾑ)\n"
    "  --no-settle   a drawn amount does not stay on its square (default: it stays, 金額の定着)\n"
    "  --min A       lowest amount setting (default 10)\n"
    "  --max B       highest amount setting (default 500)\n"
    "  --step C      step of drawn amounts, -32768..32767; 0 draws as 1 (default 10)\n"
    "  --cpu LEVELS  how each seat's CPU chooses its steps, seat by seat, the last level going on\n"
    "                for the seats after it: random (a random exit, the default), normal (the\n"
    "                walk whose landing is best for the seat, CPU ふつう) or strong (the walk best\n"
    "                for all its rounds left, CPU つよい). The seat rows and the trace's start\n"
    "                events then name each seat's level\n"
    "  --trace FILE  write every event of every game to FILE, one JSON object per line\n"
    "  --heatmap PNG draw the stage as the game does, each square shaded by how many walks ended\n"
    "                there per game, with a legend\n"
    "  --plot PNG    draw each seat's mean money at the start and after every round\n"
    "  --jobs N      games played at once, 1 or more (default: the cores this process may run\n"
    "                on); the output is the same for any N\n"
    "\n"
    "The trace and the pictures are written as saves are, whole or not at all (an old FILE stays\n"
    "until the last game is written); never over STAGE.\n"
    "Prints, for each seat, the mean, lowest and highest money at the end and in how many games\n"
    "it ended richest (a tie counts for each seat in it), and the mean number of walks per game\n"
    "that ended on each kind of square.\n"
    "Exit status: 0 done, 1 bad STAGE (printed as FILE:LINE: message) or trace or picture not written,\n"
    "2 usage error, 4 the picture module (tallowin-pictures.so) missing for --heatmap or --plot.\n";

// Indexed by the kind number that keys r.landings, so the order of the names must follow those
// numbers. A key outside 0..9 must not be looked up here; the last loop of simulateCommand prints
// such kinds as "other".
const char* const kKindNames[10] = {"Ground", "OwnedCell 1", "OwnedCell 2", "OwnedCell 3", "OwnedCell 4",
                                    "PathCell", "WarpCell", "RestCell", "EventCell", "BlankCell"};

// "strong,random": one level a seat, none left empty.
bool parseLevels(const std::string& text, std::vector<Strength>& out) {
    // A repeated --cpu replaces the earlier list instead of adding to it.
    out.clear();
    size_t from = 0;
    for (;;) {
        // With no comma left, find() gives npos and min() turns that into the text's end, so the
        // last level is cut out like the others. "strong,random" gives 0..6, then from 7 to 13,
        // which is the size, and the loop ends. After a trailing comma, from equals the size,
        // which substr() still accepts, giving an empty name to look up.
        const size_t comma = std::min(text.find(',', from), text.size());
        const std::optional<Strength> level = sim::strengthNamed(std::string_view(text).substr(from, comma - from));
        if (!level) return false;
        out.push_back(*level);
        if (comma == text.size()) return true;
        from = comma + 1;
    }
}

// Returns the exit status so that a caller can report and leave in one statement. The problem
// quotes arguments as typed, hence printable().
int usage(const std::string& problem) {
    std::fprintf(stderr, "tallowin-tool simulate: %s\n\n%s", printable(problem).c_str(), kHelp);
    return kExitUsage;
}

// Arguments are read first, then the stage, the picture module and the outputs are checked, and
// after that the games are played. The games are the long part, so whatever can be refused early
// is refused before them. Statistics are printed last, once the trace and pictures are written.
int simulateCommand(const Args& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kHelp, stdout);
        return kExitOk;
    }
    sim::SimOptions o;
    // The clock's seed and the core count are set before the loop so that --seed and --jobs can
    // overwrite them. The seed in use is printed with the results, which lets a run from the clock
    // be repeated.
    o.seed = RandomSource::clockSeed();
    o.jobs = sim::availableCores();
    std::string stagePath, tracePath, heatmapPath, plotPath;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--fixed") {
            o.fixed = true;
            continue;
        }
        if (a == "--no-settle") {
            o.settle = false;
            continue;
        }
        // An argument that does not begin with two dashes is the STAGE, even one with a single
        // dash. The two flags are handled above because all that follows this test takes a value.
        if (a.rfind("--", 0) != 0) {
            if (!stagePath.empty()) return usage("more than one STAGE: " + a);
            stagePath = a;
            continue;
        }
        if (i + 1 >= args.size()) return usage(a + " needs a value");
        // The value is taken without a look at its first character, so a negative number such as
        // -500 after --money is not mistaken for an option.
        const std::string& v = args[++i];
        // Stays true for the path options, whose values are not checked until the outputs are.
        bool ok = true;
        if (a == "--games")
            ok = parseNumber<int64_t>(v, o.games, 1);
        else if (a == "--seed")
            ok = parseNumber<uint64_t>(v, o.seed);
        else if (a == "--turns")
            ok = parseNumber<int16_t>(v, o.turns, 1);
        else if (a == "--money")
            ok = parseNumber<int32_t>(v, o.money);
        else if (a == "--min")
            ok = parseNumber<int32_t>(v, o.minAmount);
        else if (a == "--max")
            ok = parseNumber<int32_t>(v, o.maxAmount);
        else if (a == "--step")
            ok = parseNumber<int16_t>(v, o.step);
        else if (a == "--jobs")
            ok = parseNumber<int>(v, o.jobs, 1);
        else if (a == "--cpu")
            ok = parseLevels(v, o.strengths);
        else if (a == "--trace")
            tracePath = v;
        else if (a == "--heatmap")
            heatmapPath = v;
        else if (a == "--plot")
            plotPath = v;
        else
            return usage("unknown option " + a);
        // One check serves all the parsers above; v still holds the text as typed for the message.
        if (!ok) return usage("bad value for " + a + ": " + v + (a == "--cpu" ? " (levels: random, normal, strong)" : ""));
    }
    if (stagePath.empty()) return usage("no STAGE given");

    const auto fail = [](const FileError& e) {
        std::fprintf(stderr, "%s\n", printable(inEnglish(e)).c_str());
        return kExitBad;
    };
    Result<Stage> stage = readStage(stagePath);
    if (!stage) return fail(stage.error());
    const bool drawing = !heatmapPath.empty() || !plotPath.empty();
    // Loaded before the games, so that a missing module is found at once. Past the next line,
    // pictures is not null whenever a heatmap or plot path is given, and the drawing calls below
    // rely on that.
    const Pictures* pictures = drawing ? loadPictures() : nullptr;
    if (drawing && !pictures) return kExitNoPictures;
    // Every output is refused before the games rather than after them.
    for (const std::string& png : {heatmapPath, plotPath})
        if (!png.empty())
            if (const std::optional<FileError> e = outputRefusal(png, stagePath)) return fail(*e);
    StreamWriter trace;
    // Stays empty without --trace. The same emptiness later decides whether there is a trace to
    // finish.
    sim::TraceLines lines;
    if (!tracePath.empty()) {
        if (const std::optional<FileError> e = trace.open(tracePath, StreamWriter::Mode::Replace, stagePath))
            return fail(*e);
        // The lambda holds trace by reference, so trace must outlive lines and stay open until
        // simulate() has returned.
        lines = [&](std::string_view text) { trace.write(text); };  // the first error comes back from finish()
    }
    sim::SimResult r;
    // A failed run leaves here without trace.finish() and without drawing a picture.
    if (const std::optional<std::string> failed = sim::simulate(stage.value(), o, r, lines)) {
        std::fprintf(stderr, "tallowin-tool simulate: %s\n", failed->c_str());
        return kExitBad;
    }
    // write() reports nothing at the time, so this is where a trace that could not be written
    // shows up. It comes before the pictures, and a failure leaves them undrawn.
    if (lines)
        if (const std::optional<FileError> e = trace.finish()) return fail(*e);

    const Stage& s = stage.value();
    // Both pictures carry this caption. It includes the seed and counts, so a picture tells by
    // itself part of what it takes to play its games again.
    const std::string caption = "\"" + s.stageTitle + "\": " + std::to_string(o.games) + " games of " +
                                std::to_string(o.turns) + " rounds, seed " + std::to_string(o.seed);
    if (!heatmapPath.empty())
        if (const auto e = replaceFile(heatmapPath, pictures->heatmap(s, r, o.games, caption), stagePath)) return fail(*e);
    if (!plotPath.empty())
        if (const auto e = replaceFile(plotPath, pictures->moneyPlot(r, o.games, caption), stagePath)) return fail(*e);
    // The casts match the arguments to %lld and %llu, since the fixed-width types may be long on
    // one platform and long long on another.
    std::printf("\"%s\" %dx%d, %d seats; %lld games of %d rounds, seed %llu\n", printable(s.stageTitle).c_str(),
                s.boardWidth, s.boardHeight, r.seats, static_cast<long long>(o.games), o.turns,
                static_cast<unsigned long long>(o.seed));
    // With --cpu each row names its seat's level, before the richest count.
    const auto levelColumn = [&](const char* text) {
        char column[16] = "";
        if (!o.strengths.empty()) std::snprintf(column, sizeof column, " %-7s", text);
        return std::string(column);
    };
    std::printf("%-12s %14s %12s %12s%s %9s\n", "seat", "mean", "min", "max", levelColumn("cpu").c_str(), "richest");
    for (int i = 0; i < r.seats; ++i) {
        const sim::SeatStats& st = r.seat[static_cast<size_t>(i)];
        // Seats past the end of the list take its last level: with "strong,random", seat index 2
        // gives min(2, 1) = 1, random. The empty list is tested first because size() - 1 would
        // wrap round.
        const std::string cpu =
            o.strengths.empty() ? "" : levelColumn(sim::strengthName(o.strengths[std::min(size_t(i), o.strengths.size() - 1)]));
        // printf counts a width in bytes, so the Japanese label stands outside any width. Its six
        // half-width characters, the space and the five places of the number make up the 12
        // columns of the header's "seat".
        std::printf("ﾌﾟﾚｲﾔｰ %-5d %14.2f %12d %12d%s %9lld\n", i + 1, sim::perGame(st.sum, o.games), st.min,
                    st.max, cpu.c_str(), static_cast<long long>(st.richest));
    }
    std::printf("landings per game\n");
    // All ten kinds get a row, and one that no walk ended on shows 0. find() is used so that the
    // lookup adds no entry to the map.
    for (int k = 0; k < 10; ++k) {
        const auto it = r.landings.find(k);
        std::printf("  %d %-12s %9.3f\n", k, kKindNames[k],
                    it == r.landings.end() ? 0.0 : sim::perGame(it->second, o.games));
    }
    // The kinds left over from the loop above. The test keeps those already printed from appearing
    // twice.
    for (const auto& [kind, n] : r.landings)
        if (kind < 0 || kind > 9) std::printf("  %d %-12s %9.3f\n", kind, "other", sim::perGame(n, o.games));
    return kExitOk;
}

// Nothing here calls simulateCommand by name; the command is reached through this object, which
// carries its name, its summary and the function.
const RegisterCommand reg{{"simulate", "play CPU games on a stage; statistics and a JSON Lines trace",
                           simulateCommand}};

}  // namespace
}  // namespace tw::tool
