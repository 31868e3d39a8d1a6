// Plays a game without windows: a simulated clock fires the running timers in time order and
// calls the same handlers the windows call; a waiting prompt is answered as a CPU seat would
// (by its timer), or at once when no timer answers it, as a person pressing OK. The die's
// frames are skipped: no window shows them.
// A game of CPU seats alone that press the buttons themselves needs no clock: see
// Game::fireRunningTimer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game.h"

namespace tw {

class HeadlessGame : public Frontend {
public:
    explicit HeadlessGame(uint64_t seed) : game(*this, seed) {}
    explicit HeadlessGame(RandomSource random) : game(*this, random) {}

    Game game;
    int64_t nowMs = 0;
    bool resultsShown = false;
    bool record = false;          // keep a log of the frontend calls below
    std::vector<std::string> log;  // "sound go", "centre 3,4", "modal money", ...
    std::function<void(const TraceEvent&)> onTrace;
    std::function<void(const Action&)> onAction;

    // Fires the running timer that is due first, or answers a prompt no timer answers. False
    // when there is nothing to do.
    bool fireNextTimer();
    // Runs the clock until no prompt waits.
    void answerPrompt();
    // Runs the clock until the results show, no timer runs, or `maxTicks` timers have fired.
    // True when the results show.
    bool runUntilResults(long maxTicks = 50'000'000);

    void playSound(Sound sound, int mode) override;
    void drawFieldBackground() override;
    void placeWindows() override;
    void paintBoard() override;
    void paintCell(int16_t x, int16_t y) override;
    void paintCellAmount(int16_t x, int16_t y) override;
    void centreView(int16_t x, int16_t y) override;
    void promptOpened(Prompt prompt) override;
    void cpuPaused() override;
    void showResults() override;
    void trace(const TraceEvent& e) override;
    void acted(const Action& a) override;

private:
    // Callers that build their line check `record` first, so an unrecorded game pays nothing.
    void note(std::string line) {
        if (record) log.push_back(std::move(line));
    }
    std::array<uint32_t, kTimerSlots.size()> seenStarts_{};
    std::array<int64_t, kTimerSlots.size()> dueMs_{};
};

}  // namespace tw
