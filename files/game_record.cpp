/*
 * Writes the start of a game as lines of text, reads such a record back and plays it again on a
 * headless game. recordHeader and parseRecord share one fixed order of lines and words, so a
 * change to one needs the same change in the other. parseRecord checks the header but keeps the
 * later lines as text; replay passes them one by one to readRecordLine and carries out the action,
 * hash check or restore that comes back. It stops at the first line that does not read, is refused
 * or gives other bytes.
 */
#include "files/game_record.h"

#include <charconv>

#include "files/digest.h"
#include "files/save_file.h"
#include "files/stage_file.h"

namespace tw {

namespace {

constexpr std::string_view kMagic = "tallowin-record 1";
// Indexed by the number of a Strength in both directions, so the order must match the enum's; for
// a number past the end, at() throws.
constexpr std::array<std::string_view, 3> kStrengthNames{"random", "normal", "strong"};

std::string_view strengthName(Strength s) { return kStrengthNames.at(static_cast<size_t>(s)); }

std::optional<Strength> strengthNamed(std::string_view w) {
    for (size_t i = 0; i < kStrengthNames.size(); ++i)
        if (kStrengthNames[i] == w) return static_cast<Strength>(i);
    return std::nullopt;
}

// Splits off the first word (up to a space) of `rest`.
std::string_view word(std::string_view& rest) {
    // Without a space, the word is all that is left and rest becomes empty. Just one space is
    // dropped, so two in a row give an empty word next, which the number and name checks refuse.
    const size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view w = rest.substr(0, end);
    rest = end < rest.size() ? rest.substr(end + 1) : std::string_view{};
    return w;
}

// The whole word must be the number: "12x" stops early and is refused, as is a value too large for
// T.
template <class T>
bool number(std::string_view w, T& out, int base = 10) {
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out, base);
    return ec == std::errc{} && end == w.data() + w.size() && !w.empty();
}

// The action text's form of the switches, read back through it.
std::string switchesText(const Switches& sw) {
    // The seat 0 is a filler to get a complete action text; the cut goes by the prefix's length,
    // so it relies on actionText beginning with exactly these words. switchesNamed puts the same
    // prefix back.
    Action a = makeAction(0, Verb::Switches);
    a.switches = sw;
    return actionText(a).substr(std::string_view("0 switches ").size());
}

std::optional<Switches> switchesNamed(std::string_view text) {
    const auto parsed = parseAction("0 switches " + std::string(text));
    if (!std::holds_alternative<Action>(parsed)) return std::nullopt;
    return std::get<Action>(parsed).switches;
}

}  // namespace

std::string recordHeader(const RecordStart& s) {
    std::string out = std::string(kMagic) + '\n';
    // A stage that is not empty selects the form for a new game; otherwise the record starts from
    // a save. parseRecord tells them apart by the first word of the second line.
    if (!s.stage.empty()) {
        out += "stage " + toHex(s.stage) + '\n';
        for (size_t i = 0; i < 4; ++i) {
            const SeatSetup& seat = s.seats[i];
            // The name goes last because it may contain spaces: in "seat 2 cpu normal 5000 Ann
            // Lee", the parser takes four words after the key and leaves "Ann Lee".
            out += "seat " + std::to_string(i + 1) +
                   (seat.controller == Controller::Cpu ? " cpu " : " man ") + std::string(strengthName(seat.strength)) +
                   ' ' + std::to_string(seat.money) + ' ' + seat.name + '\n';
        }
        const RuleSettings& r = s.rules;
        out += "rules " + std::string(r.amountMode == AmountMode::Fixed ? "fixed" : "random");
        // Widened to long so that the list has one type; the order is the one in which parseRecord
        // reads the values.
        for (long v : {long{r.paymentMode}, long{r.settleAmounts}, long{r.turnLimit}, long{r.amountStep},
                       long{r.maxAmount}, long{r.minAmount}})
            out += ' ' + std::to_string(v);
        out += '\n';
    } else {
        out += "save " + toHex(s.save) + "\nstrengths";
        for (Strength st : s.strengths) out += ' ' + std::string(strengthName(st));
        out += '\n';
    }
    // Sixteen digits and the closing zero. The padding matters, as parseRecord insists on 16
    // digits: 255 is written as 00000000000000ff.
    char random[17];
    std::snprintf(random, sizeof random, "%016llx", static_cast<unsigned long long>(s.random));
    out += "switches " + switchesText(s.switches) + "\ndie " + (s.dieShown ? "shown" : "hidden") + "\nrandom " +
           random + '\n';
    return out;
}

// A hash is enough here, as replay makes the save itself and compares; restoreLine carries the
// whole save because replay has to load it.
std::string saveLine(std::string_view savedBytes) { return "save " + sha256Hex(savedBytes) + '\n'; }

std::string restoreLine(std::string_view saveBytes, bool keepResting) {
    return std::string("restore ") + (keepResting ? "keep " : "clear ") + toHex(saveBytes) + '\n';
}

std::variant<GameRecord, RecordProblem> parseRecord(std::string_view text) {
    GameRecord rec;
    RecordStart& s = rec.start;
    std::vector<std::string_view> lines;
    // A line break ends a line instead of starting another, so "a\nb\n" and "a\nb" both give two
    // lines. The lines are views into text; what the record keeps is copied out of them.
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    size_t n = 0;  // the next line, from 0
    // Reading a line has already advanced n, so n is the 1-based number of the line just read.
    // When the lines have run out, it is that of the last one, or 0 for an empty text.
    const auto fail = [&](std::string reason) { return RecordProblem{static_cast<int>(n), std::move(reason)}; };
    // The next header line, which must start with `key`; gives the words after it.
    const auto next = [&](std::string_view key, std::string_view& rest) {
        if (n >= lines.size()) return false;
        std::string_view line = lines[n++];
        if (word(line) != key) return false;
        rest = line;
        return true;
    };
    std::string_view rest;
    if (n >= lines.size() || lines[n++] != kMagic) return fail("not a game record (tallowin-record 1)");
    if (n < lines.size() && lines[n].starts_with("stage ")) {
        // The test above has settled the key, so the result can be ignored; the call moves n on
        // and sets rest.
        next("stage", rest);
        std::optional<std::string> bytes = fromHex(rest);
        if (!bytes || bytes->empty()) return fail("the stage is not hex digits");
        s.stage = std::move(*bytes);
        for (int i = 1; i <= 4; ++i) {
            if (!next("seat", rest)) return fail("a seat line belongs here");
            SeatSetup& seat = s.seats[static_cast<size_t>(i - 1)];
            int seatNumber = 0;
            // Each word() takes the next word off rest, so the order of these calls is the order
            // of the format. The money is read last, in the test below, and what then remains is
            // the name.
            const bool numbered = number(word(rest), seatNumber) && seatNumber == i;
            const std::string_view controller = word(rest);
            const std::optional<Strength> strength = strengthNamed(word(rest));
            if (!numbered || (controller != "man" && controller != "cpu") || !strength ||
                !number(word(rest), seat.money))
                return fail("a seat is N man|cpu STRENGTH MONEY NAME, seats 1 to 4 in order");
            seat.controller = controller == "cpu" ? Controller::Cpu : Controller::Man;
            seat.strength = *strength;
            seat.name = std::string(rest);
        }
        if (!next("rules", rest)) return fail("the rules belong here");
        RuleSettings& r = s.rules;
        const std::string_view mode = word(rest);
        // The tests run left to right, taking one word each, and the final one refuses extra
        // words.
        if ((mode != "fixed" && mode != "random") || !number(word(rest), r.paymentMode) ||
            !number(word(rest), r.settleAmounts) || !number(word(rest), r.turnLimit) ||
            !number(word(rest), r.amountStep) || !number(word(rest), r.maxAmount) ||
            !number(word(rest), r.minAmount) || !rest.empty())
            return fail("the rules are fixed|random PAYMENT SETTLE TURNS STEP MAX MIN");
        r.amountMode = mode == "fixed" ? AmountMode::Fixed : AmountMode::Random;
    } else {
        if (!next("save", rest)) return fail("a stage or save line belongs here");
        std::optional<std::string> bytes = fromHex(rest);
        if (!bytes || bytes->empty()) return fail("the save is not hex digits");
        s.save = std::move(*bytes);
        if (!next("strengths", rest)) return fail("the strengths belong here");
        for (Strength& st : s.strengths) {
            const std::optional<Strength> named = strengthNamed(word(rest));
            if (!named) return fail("the strengths are four of random, normal, strong");
            st = *named;
        }
        if (!rest.empty()) return fail("the strengths are four of random, normal, strong");
    }
    if (!next("switches", rest)) return fail("the switches belong here");
    const std::optional<Switches> sw = switchesNamed(rest);
    if (!sw) return fail("the switches are +map|-map +unit|-unit +button|-button");
    s.switches = *sw;
    if (!next("die", rest) || (rest != "shown" && rest != "hidden")) return fail("die shown|hidden belongs here");
    s.dieShown = rest == "shown";
    // The length is tested separately because number() would also accept fewer digits.
    if (!next("random", rest) || rest.size() != 16 || !number(rest, s.random, 16))
        return fail("random and 16 hex digits belong here");
    for (; n < lines.size(); ++n) {
        // An empty line before the last is kept, with its number, and left for readRecordLine to
        // judge.
        if (lines[n].empty() && n + 1 == lines.size()) break;  // the last line's end
        rec.lines.push_back(RecordLine{static_cast<int>(n + 1), std::string(lines[n])});
    }
    return rec;
}

// Returns why the start failed, or nothing. The switches are set first, so they change even if the
// stage or save then does not read.
std::optional<std::string> startRecorded(Game& g, const RecordStart& s) {
    g.setSwitches(s.switches);
    if (!s.stage.empty()) {
        Result<Stage> stage = parseStage(s.stage, "stage");
        if (!stage) return "its stage does not read";
        NewGame setup;
        setup.stage = std::move(stage.value());
        setup.seats = s.seats;
        setup.rules = s.rules;
        g.startGame(std::move(setup));
        return std::nullopt;
    }
    Result<GameSession> saved = parseSave(s.save, "save");
    if (!saved) return "its save does not read";
    g.startNewGame();
    g.restoreGame(std::move(saved.value()), false);
    // Must follow restoreGame, since the session's controllers decide which seats get a recorded
    // strength; the strengths of other seats are passed over.
    for (size_t i = 0; i < 4; ++i)
        if (g.session().players[i].controller == Controller::Cpu) g.setController(int(i), Controller::Cpu, s.strengths[i]);
    return std::nullopt;
}

std::variant<Action, RecordedSave, RecordedRestore, std::string> readRecordLine(std::string_view line) {
    std::string_view rest = line;
    const std::string_view first = word(rest);
    if (first == "save") {
        // 64 digits are the 32 bytes of a SHA-256; fromHex serves only to check them, as the hash
        // is kept as text.
        if (rest.size() != 64 || !fromHex(rest)) return std::string("a save line holds 64 hex digits");
        return RecordedSave{std::string(rest)};
    }
    if (first == "restore") {
        const std::string_view keep = word(rest);
        const std::optional<std::string> bytes = fromHex(rest);
        if ((keep != "keep" && keep != "clear") || !bytes) return std::string("a restore line is keep|clear HEX");
        Result<GameSession> saved = parseSave(*bytes, "save");
        if (!saved) return std::string("its save does not read");
        return RecordedRestore{std::move(saved.value()), keep == "keep"};
    }
    // Takes the whole line, not rest, as the first word is part of the action.
    auto parsed = parseAction(line, Origin::Replay);
    if (const ParseError* e = std::get_if<ParseError>(&parsed)) return std::string(parseErrorText(*e));
    return std::get<Action>(parsed);
}

std::optional<RecordProblem> replay(const GameRecord& rec, HeadlessGame& h) {
    h.animatesDie = rec.start.dieShown;
    h.game.setDieFrameMs(rec.start.dieShown ? 8 : 0);
    if (std::optional<std::string> failed = startRecorded(h.game, rec.start)) return RecordProblem{0, *failed};
    for (const RecordLine& line : rec.lines) {
        auto read = readRecordLine(line.text);
        if (const std::string* problem = std::get_if<std::string>(&read)) return RecordProblem{line.number, *problem};
        if (const Action* a = std::get_if<Action>(&read)) {
            // A refused action ends the replay, because the later lines were recorded after it had
            // taken effect.
            if (const Refusal r = h.game.apply(*a); r != Refusal::None)
                return RecordProblem{line.number, "refused: " + std::string(refusalText(r))};
        } else if (const RecordedSave* save = std::get_if<RecordedSave>(&read)) {
            // Leaves the game as it is and compares the bytes it would save now, so a replay that
            // has drifted apart is caught at the next save line. The hashes are compared as text,
            // in sha256Hex's lowercase.
            Result<std::string> bytes = formatSave(h.game.session());
            if (!bytes || sha256Hex(bytes.value()) != save->hash)
                return RecordProblem{line.number, "the game here saves other bytes than the record's"};
        } else {
            // The session can be moved out, as read belongs to this line alone.
            RecordedRestore& restore = std::get<RecordedRestore>(read);
            h.game.restoreGame(std::move(restore.save), restore.keepResting);
        }
    }
    return std::nullopt;
}

std::optional<FileError> RecordWriter::open(const std::string& path) {
    std::optional<FileError> e = out_.open(path, StreamWriter::Mode::Fresh);
    // Stays false after a failed open, which turns every write() into a no-op until an open
    // succeeds.
    open_ = !e;
    return e;
}

void RecordWriter::write(std::string_view lines) {
    // The first write that reports an error clears open_, so nothing is added after a gap; the
    // caller is not told.
    if (open_ && out_.write(lines)) open_ = false;
}

}  // namespace tw
