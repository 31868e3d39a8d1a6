// A move as a value: who acts and what. Every change of a running game goes through
// Game::apply as one of these; each has a one-line text form that reads back to the same value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "state.h"

namespace tw {

// Where an action comes from: the person at this machine, the game's own timers (and a host's
// own, such as a stand-in), a remote seat (bound to the seat it names) or a record played back.
enum class Origin : uint8_t { Local, Timers, Remote, Replay };

enum class Verb : uint8_t {
    Go,          // the GO button: a seat's turn, or (seat 0) the CPU's resume and "Finish"
    Step,        // to a lit box, or drawn at random
    Answer,      // the OK of a landing's prompt
    Close,       // the rest prompt's close box
    Pause,       // the Esc pause
    Die,         // a click on the die: pieces move by themselves, or no longer
    Rolled,      // the last frame of a shown roll
    Settings,    // the settings dialog opened: the CPU pauses
    Switches,    // the dialog's switches
    Controller,  // a seat's controller and strength
    Intervals,   // the dialog's OK: timMove's interval, then the CPU's
    Results,     // the dialog's results button
};

struct Action {
    int seat = 0;  // 1..4 for a seat, 0 for the game itself
    Origin origin = Origin::Local;
    Verb verb = Verb::Go;
    int box = 0;                 // Step: 1..10, 0 drawn at random; Controller: the seat, 1..4
    Prompt prompt = Prompt::Money;  // Answer
    Switches switches;           // Switches
    Controller controller = Controller::Man;  // Controller
    Strength strength = Strength::Random;
    int32_t moveMs = 0, cpuMs = 0;  // Intervals

    // Equal when their text forms are: the origin is not part of it, nor a field the verb
    // does not use.
    friend bool operator==(const Action& a, const Action& b);
};

// Makers for the common ones; seat as in Action.
Action makeAction(int seat, Verb verb, Origin origin = Origin::Local);
Action stepAction(int seat, int box, Origin origin = Origin::Local);  // box 0: drawn at random
Action answerAction(int seat, Prompt prompt, Origin origin = Origin::Local);

// The one-line form: "2 go", "2 step 5", "4 step random", "3 answer money", "3 close",
// "0 pause", "0 die", "1 rolled", "0 settings", "0 switches +map -unit +button",
// "0 controller 2 cpu strong", "0 controller 1 man", "0 intervals 1000 1000", "0 results".
std::string actionText(const Action& a);

enum class ParseError : uint8_t { NoSeat, BadSeat, UnknownVerb, BadArgument, ExtraWords };
std::string_view parseErrorText(ParseError e);
// Reads the one-line form; the action gets `origin`.
std::variant<Action, ParseError> parseAction(std::string_view line, Origin origin = Origin::Replay);

// Why Game::apply refused an action; a refused action changes nothing.
enum class Refusal : uint8_t {
    None,        // applied
    NotPending,  // the game does not wait for it now
    WrongSeat,   // it names another seat than the one it would act for
    Forbidden,   // its origin may not do it (a CPU seat's step, a remote seat's game action)
    NotAStep,    // a box whose exit is no allowed step
    BadValue,    // a value out of range (a controller's seat, an interval)
    Elsewhere,   // the seat is played at another machine than the one it comes from
};
std::string_view refusalText(Refusal r);

}  // namespace tw
