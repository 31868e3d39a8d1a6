// Plays a game without windows: a simulated clock fires the running timers in time order and
// calls the same handlers the windows call; open prompts are confirmed as a CPU seat would.
#pragma once

#include <cstdint>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game.h"

namespace tw {

class HeadlessGame : public Frontend {
public:
    explicit HeadlessGame(uint64_t seed) : game(*this, seed) {}

    Game game;
    int64_t nowMs = 0;
    bool resultsShown = false;
    bool record = false;          // keep a log of the frontend calls below
    std::vector<std::string> log;  // "sound go.wav", "die 4", "centre 3,4", "modal money", ...
    std::function<void(const TraceEvent&)> onTrace;

    // Fires the running timer that is due first. False when no timer runs.
    bool fireNextTimer();
    // Runs the clock until the results show, no timer runs, or `maxTicks` timers have fired.
    // True when the results show.
    bool runUntilResults(long maxTicks = 50'000'000);

    void playSound(const std::string& file, int mode) override;
    void showDieFrame(int face) override;
    void drawFieldBackground() override;
    void placeWindows() override;
    void paintBoard() override;
    void paintCell(int16_t x, int16_t y) override;
    void paintCellAmount(int16_t x, int16_t y) override;
    void centreView(int16_t x, int16_t y) override;
    void runModal(Prompt prompt) override;
    void showMessage(const std::string& text, const std::string& title) override;
    void showResults() override;
    void trace(const TraceEvent& e) override;

private:
    // Callers that build their line check `record` first, so an unrecorded game pays nothing.
    void note(std::string line) {
        if (record) log.push_back(std::move(line));
    }
        std::array<uint32_t, kTimerSlots.size()> seenStarts_{};
    std::array<int64_t, kTimerSlots.size()> dueMs_{};
};

}  // namespace tw
