/*
 * Turns an action into one line of text and reads such a line back. parseAction splits the line
 * into words, reads the seat, looks the verb up in kVerbs, and lets one switch read the words that
 * verb takes; actionText writes from the same tables with a matching switch. The tables are
 * indexed by enum value, so their order is a contract with Verb, Prompt and Strength. Equality of
 * actions rests on actionText, so a field it leaves out does not count.
 */
#include "action.h"

#include <array>
#include <charconv>
#include <vector>

namespace tw {

namespace {

// Position is meaning: actionText indexes this with the Verb and parseAction casts the found index
// back. A verb without a word here makes at() throw std::out_of_range.
constexpr std::array<std::string_view, 12> kVerbs{"go",       "step",     "answer",     "close",
                                                  "pause",    "die",      "rolled",     "settings",
                                                  "switches", "controller", "intervals", "results"};
constexpr std::array<std::string_view, 3> kPrompts{"money", "rest", "event"};
constexpr std::array<std::string_view, 3> kStrengths{"random", "normal", "strong"};
constexpr std::array<std::string_view, 3> kSwitches{"map", "unit", "button"};

template <size_t N>
int indexIn(const std::array<std::string_view, N>& names, std::string_view word) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == word) return static_cast<int>(i);
    return -1;
}

// Splits at spaces alone, so a tab stays inside a word; runs of spaces give no empty words. The
// views point into the caller's line and must not outlive it.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        const size_t end = std::min(line.find(' ', i), line.size());
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

// A whole decimal number in [lo, hi], or nothing.
bool number(std::string_view word, int64_t lo, int64_t hi, int64_t& out) {
    // from_chars stops at the first character that is no digit, so "5x" parses as 5 and fails on
    // the end test. An empty word is an error too. On false, out may still hold a value outside
    // the range.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc{} && end == word.data() + word.size() && out >= lo && out <= hi;
}

}  // namespace

Action makeAction(int seat, Verb verb, Origin origin) {
    Action a;
    a.seat = seat;
    a.origin = origin;
    a.verb = verb;
    return a;
}

Action stepAction(int seat, int box, Origin origin) {
    Action a = makeAction(seat, Verb::Step, origin);
    a.box = box;
    return a;
}

Action answerAction(int seat, Prompt prompt, Origin origin) {
    Action a = makeAction(seat, Verb::Answer, origin);
    a.prompt = prompt;
    return a;
}

bool operator==(const Action& a, const Action& b) { return actionText(a) == actionText(b); }

std::string actionText(const Action& a) {
    std::string out = std::to_string(a.seat) + ' ' + std::string(kVerbs.at(static_cast<size_t>(a.verb)));
    switch (a.verb) {
    case Verb::Step: out += a.box == 0 ? " random" : ' ' + std::to_string(a.box); break;
    case Verb::Answer: out += ' ' + std::string(kPrompts.at(static_cast<size_t>(a.prompt))); break;
    case Verb::Switches: {
        const bool on[] = {a.switches.mapMove, a.switches.unitMove, a.switches.cpuButton};
        for (size_t i = 0; i < kSwitches.size(); ++i) out += (on[i] ? " +" : " -") + std::string(kSwitches[i]);
        break;
    }
    case Verb::Controller:
        out += ' ' + std::to_string(a.box);
        // A person's strength is not written, so it makes no difference to equality and reads back
        // as the default.
        if (a.controller == Controller::Man)
            out += " man";
        else
            out += " cpu " + std::string(kStrengths.at(static_cast<size_t>(a.strength)));
        break;
    case Verb::Intervals: out += ' ' + std::to_string(a.moveMs) + ' ' + std::to_string(a.cpuMs); break;
    default: break;
    }
    return out;
}

std::string_view parseErrorText(ParseError e) {
    switch (e) {
    case ParseError::NoSeat: return "no seat";
    case ParseError::BadSeat: return "the seat is not 0 to 4";
    case ParseError::UnknownVerb: return "no such action";
    case ParseError::BadArgument: return "a value the action does not take";
    case ParseError::ExtraWords: return "words after the action";
    }
    return "";
}

std::variant<Action, ParseError> parseAction(std::string_view line, Origin origin) {
    const std::vector<std::string_view> w = words(line);
    if (w.empty()) return ParseError::NoSeat;
    int64_t seat = 0;
    if (!number(w[0], 0, 4, seat)) return ParseError::BadSeat;
    // A seat alone, such as "2", counts as an unknown verb.
    if (w.size() < 2) return ParseError::UnknownVerb;
    const int verb = indexIn(kVerbs, w[1]);
    if (verb < 0) return ParseError::UnknownVerb;
    Action a = makeAction(static_cast<int>(seat), static_cast<Verb>(verb), origin);
    size_t used = 2;  // the words the verb takes
    // A missing word reads as an empty one, which matches no table entry and no number, so a short
    // line ends in BadArgument instead of a read past w.
    const auto arg = [&](size_t i) { return i < w.size() ? w[i] : std::string_view{}; };
    int64_t n = 0;
    switch (a.verb) {
    case Verb::Step:
        used = 3;
        if (arg(2) == "random")
            a.box = 0;
        else if (number(arg(2), 1, kSlots, n))
            a.box = static_cast<int>(n);
        else
            return ParseError::BadArgument;
        break;
    case Verb::Answer: {
        used = 3;
        const int p = indexIn(kPrompts, arg(2));
        if (p < 0) return ParseError::BadArgument;
        a.prompt = static_cast<Prompt>(p);
        break;
    }
    case Verb::Switches: {
        used = 5;
        bool* on[] = {&a.switches.mapMove, &a.switches.unitMove, &a.switches.cpuButton};
        for (size_t i = 0; i < kSwitches.size(); ++i) {
            const std::string_view s = arg(2 + i);
            // The length test comes first, since s[0] of an empty word would be out of bounds.
            // "-unit" in second place gives false for unitMove; in first place it is refused.
            if (s.size() < 2 || (s[0] != '+' && s[0] != '-') || s.substr(1) != kSwitches[i]) return ParseError::BadArgument;
            *on[i] = s[0] == '+';
        }
        break;
    }
    case Verb::Controller:
        if (!number(arg(2), 1, 4, n)) return ParseError::BadArgument;
        a.box = static_cast<int>(n);
        if (arg(3) == "man") {
            // With "man" a strength is a word too many: "0 controller 1 man strong" gives
            // ExtraWords.
            used = 4;
            a.controller = Controller::Man;
        } else if (arg(3) == "cpu") {
            used = 5;
            const int s = indexIn(kStrengths, arg(4));
            if (s < 0) return ParseError::BadArgument;
            a.controller = Controller::Cpu;
            a.strength = static_cast<Strength>(s);
        } else {
            return ParseError::BadArgument;
        }
        break;
    case Verb::Intervals: {
        used = 4;
        int64_t move = 0, cpu = 0;
        // Zero and negative intervals pass here. The range is that of int32_t, which keeps the
        // casts below exact.
        if (!number(arg(2), INT32_MIN, INT32_MAX, move) || !number(arg(3), INT32_MIN, INT32_MAX, cpu))
            return ParseError::BadArgument;
        a.moveMs = static_cast<int32_t>(move);
        a.cpuMs = static_cast<int32_t>(cpu);
        break;
    }
    default: break;
    }
    // Tested last, so a wrong argument is reported before surplus words. Verbs without arguments
    // keep used at 2.
    if (w.size() > used) return ParseError::ExtraWords;
    return a;
}

std::string_view refusalText(Refusal r) {
    switch (r) {
    case Refusal::None: return "applied";
    case Refusal::NotPending: return "the game does not wait for this now";
    case Refusal::WrongSeat: return "not that seat's action";
    case Refusal::Forbidden: return "not allowed from there";
    case Refusal::NotAStep: return "that box is no allowed step";
    case Refusal::BadValue: return "a value out of range";
    case Refusal::Elsewhere: return "that seat is played at another machine";
    }
    return "";
}

}  // namespace tw
