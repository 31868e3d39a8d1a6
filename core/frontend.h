// The effects of the rules that are not state: sounds, painting, the view, and what happened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "action.h"
#include "session.h"
#include "state.h"

namespace tw {

struct NewGame;

// The game's sounds; each frontend maps them to its own files.
enum class Sound : uint8_t { Begin, Go, Plus, Minus };

// One notable moment of play, for traces and statistics.
struct TraceEvent {
    enum Kind { Turn, Roll, Skip, Step, Money, Rest, Warp, Event };
    TraceEvent(Kind k, int s, int v = 0) : kind(k), seat(s), value(v) {}
    Kind kind;
    int seat = 0;
    int value = 0;          // Turn: round; Roll: moves; Money: amount; Event: eventKind
    int other = 0;          // Money: owner seat; Event: eventSeat
    GridPoint at;           // Step, Warp: square reached; Money: the square
    bool drawn = false;     // Money: the amount was drawn for this landing
    bool settled = false;   // Money: the drawn amount stayed on the square
    std::vector<GridPoint> cleared;  // Event: squares cleared, in the order visited
};

// A frontend is told what happened and reads the game's state to show it; the game never
// waits for it.
class Frontend {
public:
    virtual ~Frontend() = default;
    // What a frontend looks at besides the state. A headless game kept only for its statistics
    // clears them: without windows the core asks for no repaint and no centring; without
    // tracesCleared an event's trace lists no cleared squares. A frontend that animatesDie shows
    // a roll's frames on timDie; any other gets the roll's outcome at once.
    bool showsWindows = true;
    bool tracesCleared = true;
    bool animatesDie = false;

    virtual void playSound(Sound sound, int mode) = 0;
    virtual void drawFieldBackground() = 0;
    // Centre the money prompt and place the main window for a new game.
    virtual void placeWindows() = 0;
    // Paint from the session; what drawing does to the state is done by the core first.
    virtual void paintBoard() = 0;
    virtual void paintCell(int16_t x, int16_t y) = 0;
    virtual void paintCellAmount(int16_t x, int16_t y) = 0;
    virtual void centreView(int16_t x, int16_t y) = 0;
    // A landing prompt opened; it waits in the state until it is confirmed or closed.
    virtual void promptOpened(Prompt prompt) = 0;
    // The Esc pause began: a message says so.
    virtual void cpuPaused() = 0;
    virtual void showResults() = 0;
    virtual void trace(const TraceEvent&) {}
    // An action the game took, after its effects: with restored, the stream a record keeps.
    virtual void acted(const Action&) {}
    // A new game starts (told before its board is drawn).
    virtual void started(const NewGame& /*setup*/) {}
    // A game read from a save is taken over (told before it is); `loaded` is as the file held it.
    virtual void restored(const GameSession& /*loaded*/, bool /*keepResting*/) {}
};

// A frontend that does nothing; one that shows or records only some effects overrides those.
class BaseFrontend : public Frontend {
public:
    void playSound(Sound, int) override {}
    void drawFieldBackground() override {}
    void placeWindows() override {}
    void paintBoard() override {}
    void paintCell(int16_t, int16_t) override {}
    void paintCellAmount(int16_t, int16_t) override {}
    void centreView(int16_t, int16_t) override {}
    void promptOpened(Prompt) override {}
    void cpuPaused() override {}
    void showResults() override {}
};

}  // namespace tw
