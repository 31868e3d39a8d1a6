#include "headless.h"

#include <algorithm>

namespace tw {

Timer& HeadlessGame::timer(int i) {
    Controls& ui = game.ui;
    switch (i) {
    case 0: return ui.frmMain.timCPUMain;
    case 1: return ui.frmMain.timMove;
    case 2: return ui.frmMoney.timCPUEvent;
    case 3: return ui.frmAbsence.timCPUEvent;
    default: return ui.frmEvent.timCPUEvent;
    }
}

void HeadlessGame::fire(int i) {
    switch (i) {
    case 0: game.tickCPUMain(); break;
    case 1: game.tickMove(); break;
    case 2: game.confirmMoney(); break;
    case 3: game.confirmRest(); break;
    default: game.confirmEvent(); break;
    }
}

bool HeadlessGame::fireNextTimer() {
    int next = -1;
    for (int i = 0; i < kTimers; ++i) {
        Timer& t = timer(i);
        if (!t.running) continue;
        if (t.starts != seenStarts_[i]) {  // started since we last looked: count afresh
            seenStarts_[i] = t.starts;
            dueMs_[i] = nowMs + std::max<int32_t>(t.intervalMs, 1);
        }
        if (next < 0 || dueMs_[i] < dueMs_[next]) next = i;
    }
    if (next < 0) return false;
    nowMs = dueMs_[next];
    dueMs_[next] += std::max<int32_t>(timer(next).intervalMs, 1);
    fire(next);
    return true;
}

bool HeadlessGame::runUntilResults(long maxTicks) {
    for (long n = 0; !resultsShown && n < maxTicks; ++n)
        if (!fireNextTimer()) break;
    return resultsShown;
}

void HeadlessGame::playSound(const std::string& file, int) {
    if (record) note("sound " + file);
}
void HeadlessGame::showDiceFrame(int face) {
    if (record) note("dice " + std::to_string(face));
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

void HeadlessGame::runModal(Prompt prompt) {
    Controls& ui = game.ui;
    const bool* shown = prompt == Prompt::Money     ? &ui.frmMoney.shown
                        : prompt == Prompt::Absence ? &ui.frmAbsence.shown
                                                    : &ui.frmEvent.shown;
    note(prompt == Prompt::Money ? "modal money" : prompt == Prompt::Absence ? "modal absence" : "modal event");
    // The prompt's own timer confirms it; with none running, confirm as a person pressing OK.
    while (*shown) {
        if (fireNextTimer()) continue;
        if (prompt == Prompt::Money)
            game.confirmMoney();
        else if (prompt == Prompt::Absence)
            game.confirmRest();
        else
            game.confirmEvent();
    }
}

void HeadlessGame::showMessage(const std::string& text, const std::string& title) {
    if (record) note("message " + text + "|" + title);
}

void HeadlessGame::showResults() {
    resultsShown = true;
    note("results");
}

void HeadlessGame::trace(const TraceEvent& e) {
    if (onTrace) onTrace(e);
}

}  // namespace tw
