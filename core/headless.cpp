/*
 * Drives a game on a simulated clock: each pass picks one timer, jumps the clock to its due time
 * and calls its handler. The handlers change the game's state and call back into the frontend
 * methods here, which note log lines while recording is on, pass events to the hooks that are set,
 * or raise the flag that stops the run.
 */
#include "headless.h"

namespace tw {

bool HeadlessGame::fireNextTimer() {
    const GameState& s = game.state();
    // A prompt whose own timer is stopped would wait for ever, so its handler is called directly
    // and the clock stays put.
    if (const TimerSlot* prompt = promptSlot(s.pending); prompt && !prompt->timer(s).ticks()) {
        (game.*prompt->tick)();
        return true;
    }
    int next = -1;
    for (size_t i = 0; i < kTimerSlots.size(); ++i) {
        const Timer& t = kTimerSlots[i].timer(s);
        if (!t.ticks()) continue;
        if (t.starts != seenStarts_[i]) {  // started since we last looked: count afresh
            seenStarts_[i] = t.starts;
            dueMs_[i] = nowMs + t.intervalMs;
        }
        // The strict comparison lets the lower slot win when two timers are due at the same
        // moment.
        if (next < 0 || dueMs_[i] < dueMs_[size_t(next)]) next = int(i);
    }
    if (next < 0) return false;
    const TimerSlot& slot = kTimerSlots[size_t(next)];
    nowMs = dueMs_[size_t(next)];
    // Set before the handler runs: if the handler restarts the timer, the changed start count
    // replaces this due time on the next call.
    dueMs_[size_t(next)] += slot.timer(s).intervalMs;
    (game.*slot.tick)();
    return true;
}

void HeadlessGame::answerPrompt() {
    while (game.state().waitsForPrompt() && fireNextTimer()) {
    }
}

bool HeadlessGame::runUntilResults(long maxTicks) {
    for (long n = 0; !resultsShown && n < maxTicks; ++n)
        if (!fireNextTimer()) break;
    return resultsShown;
}

void HeadlessGame::playSound(Sound sound, int) {
    // Indexed by the value of Sound, so the names must keep the enum's order.
    static const char* const kNames[] = {"sound begin", "sound go", "sound plus", "sound minus"};
    if (record) note(kNames[static_cast<size_t>(sound)]);
}
void HeadlessGame::drawFieldBackground() { note("field"); }
void HeadlessGame::placeWindows() { note("place"); }
void HeadlessGame::paintBoard() { note("board"); }
void HeadlessGame::paintCell(int16_t x, int16_t y) {
    if (record) note("cell " + std::to_string(x) + "," + std::to_string(y));
}
void HeadlessGame::paintCellAmount(int16_t x, int16_t y) {
    if (record) note("amount " + std::to_string(x) + "," + std::to_string(y));
}
void HeadlessGame::centreView(int16_t x, int16_t y) {
    if (record) note("centre " + std::to_string(x) + "," + std::to_string(y));
}

void HeadlessGame::promptOpened(Prompt prompt) {
    static const char* const kNames[] = {"modal money", "modal rest", "modal event"};
    note(kNames[static_cast<size_t>(prompt)]);
}

void HeadlessGame::cpuPaused() { note("paused"); }

void HeadlessGame::showResults() {
    resultsShown = true;
    note("results");
}

void HeadlessGame::trace(const TraceEvent& e) {
    if (onTrace) onTrace(e);
}

void HeadlessGame::acted(const Action& a) {
    if (onAction) onAction(a);
}

}  // namespace tw
