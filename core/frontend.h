// The effects of the rules that are not state: sounds, painting, the view, modal windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session.h"

namespace tw {

enum class Prompt { Money, Rest, Event };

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

class Frontend {
public:
    virtual ~Frontend() = default;
    // What a frontend looks at besides the state. A headless game kept only for its statistics
    // clears them. Without windows the core builds no text that is only shown (captions and
    // labels no rule reads back), places no target box and asks for no die frame or repaint;
    // without tracesCleared an event's trace lists no cleared squares.
    bool showsWindows = true;
    bool tracesCleared = true;

    virtual void playSound(const std::string& file, int mode) = 0;
    // One frame of a roll, drawn at once after a short pause; the lasting face is the model's picDice.
    virtual void showDieFrame(int face) = 0;
    virtual void drawFieldBackground() = 0;
    // Centre the money prompt and place the main window for a new game.
    virtual void placeWindows() = 0;
    // Paint from the session; what drawing does to the state is done by the core first.
    virtual void paintBoard() = 0;
    virtual void paintCell(int16_t x, int16_t y) = 0;
    virtual void paintCellAmount(int16_t x, int16_t y) = 0;
    virtual void centreView(int16_t x, int16_t y) = 0;
    // Runs the prompt modally; returns once its model is no longer shown.
    virtual void runModal(Prompt prompt) = 0;
    // A modal message box with an OK button.
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
    virtual void showResults() = 0;
    virtual void trace(const TraceEvent&) {}
};

// A frontend that does nothing; one that shows or records only some effects overrides those.
class BaseFrontend : public Frontend {
public:
    void playSound(const std::string&, int) override {}
    void showDieFrame(int) override {}
    void drawFieldBackground() override {}
    void placeWindows() override {}
    void paintBoard() override {}
    void paintCell(int16_t, int16_t) override {}
    void paintCellAmount(int16_t, int16_t) override {}
    void centreView(int16_t, int16_t) override {}
    void runModal(Prompt) override {}
    void showMessage(const std::string&, const std::string&) override {}
    void showResults() override {}
};

}  // namespace tw
