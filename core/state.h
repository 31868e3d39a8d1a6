// The state of play beside the session: what GO does, the die, the target boxes, the pieces, the
// switches the rules read, the pacing timers and the interaction the game waits for. Numbers
// only: each window builds its own words from these.
#pragma once

#include <array>
#include <cstdint>
#include <variant>

#include "session.h"

namespace tw {

// A pacing timer. `starts` counts every start from the stopped state, so whoever runs the
// timer (a QTimer or the headless clock) can tell a restart and count its interval afresh.
struct Timer {
    bool running = false;
    int32_t intervalMs = 1000;  // 0 or less: never ticks, even while running
    uint32_t starts = 0;
    void start() {
        if (!running) {
            running = true;
            ++starts;
        }
    }
    void stop() { running = false; }
    bool ticks() const { return running && intervalMs > 0; }
};

// What a press of GO does.
enum class GoKind { Turn, Finish, Resume };

enum class Prompt { Money, Rest, Event };

// The landing prompts, each waiting for its answer.
struct MoneyPrompt {
    int lander = 0;
    int owner = 0;
    int32_t amount = 0;
    bool plus = true;        // the lander receives
    bool ownSquare = false;  // the lander's own square: one row, no sign
};
struct RestPrompt {
    int seat = 0;
};
struct EventPrompt {
    int kind = 0;  // eventKind 0..5
    int seat = 0;  // eventSeat: 1-based; one above the stage's seats for all squares
};

constexpr int kRollFrames = 51;
// A roll whose frames are still being shown; its outcome is already in the session.
struct DieRoll {
    std::array<int8_t, kRollFrames> faces{};
    int framesLeft = kRollFrames;
};

// What the game waits for besides GO and the steps: nothing, a prompt's answer or the die.
using Pending = std::variant<std::monostate, MoneyPrompt, RestPrompt, EventPrompt, DieRoll>;

// The settings dialog's switches that the rules read.
struct Switches {
    bool mapMove = true;    // the view follows the moving piece
    bool unitMove = false;  // pieces move by themselves
    bool cpuButton = true;  // CPU seats press GO and confirm their prompts
};

struct Timers {
    Timer timCPUMain;
    Timer timMove;
    std::array<Timer, 3> timCPUEvent;  // one per prompt, in Prompt's order
    Timer timDie{false, 8};            // one frame of a roll
};

// How a CPU seat chooses its steps: a random exit, as the CPU has always stepped; the walk whose
// landing is best for it (ふつう); the walk best for all its rounds left (つよい). A value beside
// the controller, for the run only: save files hold none.
enum class Strength : int8_t { Random, Normal, Strong };

struct Piece {
    GridPoint square;
    bool visible = true;
};

struct GameState {
    GoKind goKind = GoKind::Turn;
    int goSeat = -1;  // the seat GO names: next to move, or moving; -1 before a game
    bool goEnabled = true;
    GoKind pausedGoKind = GoKind::Turn;  // what GO did before the CPU pause
    bool pausedGoEnabled = false;
    int16_t round = 1;  // the round the main window's caption names
    int die = 0;        // the face the die shows, 0..5
    std::array<bool, kSlots> lit{};  // target box i on exit i of the moving seat's square
    std::array<Piece, 4> pieces;
    std::array<Strength, 4> strengths{};  // of each seat while it is a CPU seat
    // The seats played at other machines, in a hosted game; never saved. Neither the person
    // here nor the timers act for them, but the computer standing in.
    std::array<bool, 4> remote{};
    Switches switches;
    Timers timers;
    Pending pending;
    int32_t walks = 0;   // walks that have ended in this game
    GridPoint landedOn;  // where the last of them ended, before a warp moved the piece on

    bool rolling() const { return std::holds_alternative<DieRoll>(pending); }
    bool waitsForPrompt() const { return !rolling() && !std::holds_alternative<std::monostate>(pending); }
};

}  // namespace tw
