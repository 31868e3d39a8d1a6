// tallowin-tool render: the board surface of a stage or save file, drawn by the game's own
// renderer, as a PNG.
#include <charconv>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "command.h"
#include "words.h"
#include "core/game.h"
#include "files/replace_file.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "files/stream_writer.h"
#include "picture_module.h"

namespace tw::tool {
namespace {

const char* kHelp =
    "Usage: tallowin-tool render FILE --out PNG [--fixed] [--seed S]\n"
    "\n"
    "Draws the board of FILE as the game draws it, one 32 x 32 tile per square, into PNG\n"
    "(boardWidth x 32 by boardHeight x 32 pixels). FILE is a save file when its name ends in\n"
    ".TWV (any case), otherwise a stage file.\n"
    "\n"
    "  --out PNG   the picture to write\n"
    "  --fixed     fixed amounts: every money square without an amount gets one drawn, row by\n"
    "              row, as when the game draws the board (a stage uses the wizard's amounts:\n"
    "              minimum 10, maximum 500, step 10; a save its own)\n"
    "  --seed S    seed of the random source for --fixed (default: from the clock)\n"
    "\n"
    "Without --fixed a stage shows the amounts it holds; a save file follows its own rules.\n"
    "PNG is written as saves are, whole or not at all; never over FILE.\n"
    "Needs no display. Exit status: 0 written, 1 bad FILE or PNG not written, 2 usage error,\n"
    "4 the picture module (tallowin-pictures.so) missing.\n";

// Prints and gives the status in one, so that callers can write return fail(...); usage below
// works the same way.
int fail(const FileError& e) {
    std::fprintf(stderr, "%s\n", printable(inEnglish(e)).c_str());
    return kExitBad;
}

int usage(const std::string& problem) {
    std::fprintf(stderr, "tallowin-tool render: %s\n\n%s", printable(problem).c_str(), kHelp);
    return kExitUsage;
}

// Goes from cheap to costly: the words, the input file, the output path, the module, and only then
// the drawing. Each step returns on failure, so OUT is touched only once the whole PNG is in
// memory.
int render(const Args& args) {
    std::string file, out;
    bool fixed = false;
    // Set before the words are read; --seed overwrites it.
    uint64_t seed = RandomSource::clockSeed();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Words are handled in order, so help wins over later mistakes but not over an earlier
        // one.
        if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            return kExitOk;
        } else if (a == "--fixed") {
            fixed = true;
        } else if (a == "--out" || a == "--seed") {
            if (i + 1 >= args.size()) return usage(a + " needs a value");
            // The next word is the value whatever it looks like: "--out --fixed" names a file
            // called --fixed.
            const std::string& v = args[++i];
            if (a == "--out") {
                out = v;
            } else {
                // For an unsigned number from_chars accepts no sign and no leading space, and
                // reports a value that is too large. It stops quietly at the first character that
                // does not fit, so "12x" is caught only by comparing end with the end of the word.
                const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
                if (v.empty() || ec != std::errc() || end != v.data() + v.size())
                    return usage("--seed takes a whole number from 0 to 18446744073709551615");
            }
        } else if (!a.empty() && a[0] == '-') {
            return usage("unknown option " + a);
        } else if (file.empty()) {
            file = a;
        } else {
            return usage("only one FILE");
        }
    }
    if (file.empty()) return usage("FILE missing");
    if (out.empty()) return usage("--out PNG missing");

    // From here on exactly one of game and stage is filled, and the later branches tell the two
    // kinds apart by that.
    const bool save = isSaveFileName(file);
    std::optional<GameSession> game;
    std::optional<Stage> stage;
    if (save) {
        Result<GameSession> read = readSave(file);
        if (!read) return fail(read.error());
        game = std::move(read.value());
    } else {
        Result<Stage> read = readStage(file);
        if (!read) return fail(read.error());
        stage = std::move(read.value());
    }

    // A refused output path ends the command before the module is loaded.
    if (const std::optional<FileError> e = outputRefusal(out, file)) return fail(*e);  // before drawing
    const Pictures* pictures = loadPictures();
    if (!pictures) return kExitNoPictures;

    std::string png;
    // This case needs no Game, since no amounts have to be drawn. All others go through one, so
    // that the amounts come from the game's own code and the seed.
    if (stage && !fixed) {
        png = pictures->board(*stage, false);  // the amounts it holds, as a random-amount game shows them
    } else {
        BaseFrontend fe;  // no windows, no sound
        Game g(fe, seed);
        if (game) {
            // Must come before restoreGame, which takes the session over. Only the mode changes;
            // the save's other rules stay.
            if (fixed) game->rules.amountMode = AmountMode::Fixed;
            g.restoreGame(std::move(*game), false);
        } else {
            NewGame setup = kWizardDefaults;
            // Reached only with --fixed, as a plain stage took the first branch. The stage goes
            // into a full set of new-game settings because startGame takes nothing less.
            setup.rules.amountMode = AmountMode::Fixed;
            setup.stage = std::move(*stage);
            g.startGame(std::move(setup));
        }
        // The mode is asked of the running session, not of the --fixed option, so a save that
        // already has fixed amounts is drawn that way without the option.
        png = pictures->board(g.session(), g.session().rules.amountMode == AmountMode::Fixed);
    }
    // The input's path is passed again, so the write itself also knows which file it must not
    // replace.
    if (const std::optional<FileError> e = replaceFile(out, png, file)) return fail(*e);
    return kExitOk;
}

const RegisterCommand reg({"render", "draw the board of a stage or save file into a PNG", render});

}  // namespace
}  // namespace tw::tool
