// Plain models of the controls the rules drive. The windows only copy these into widgets.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

struct Button {
    std::string caption;
    bool enabled = true;
};

struct Label {
    std::string caption;
    Colour back = 0xFFFFFF;
    bool visible = true;
};

// Positions in twips, relative to the board surface.
struct TwipsPlace {
    double left = 0;
    double top = 0;
    friend bool operator==(const TwipsPlace&, const TwipsPlace&) = default;
};

struct TargetBox {
    TwipsPlace place;
    bool visible = false;
    Colour colour = 0x0000FF;
};

struct PieceView {
    TwipsPlace place;
    bool visible = true;
};

// What a press of GO does. Kept apart from the caption, so a seat may be named anything.
enum class GoKind { Turn, Finish, Resume };

struct MainWindowModel {
    std::string caption = "Tallowin";
    Button cmdOK{"GO!", true};
    GoKind goKind = GoKind::Turn;
    GoKind pausedGoKind = GoKind::Turn;  // what GO did before the CPU pause
    Colour backOk = 0x00FF00;
    std::string txtMove = "0";
    int picDice = 0;                     // face 0..5 shown by the die view
    std::array<TargetBox, kSlots> toBox;  // ToBox(i) is toBox[i - 1]
    std::array<PieceView, 4> unit;
    std::array<std::string, 4> txtName;
    std::array<std::string, 4> txtMoney;
    Timer timCPUMain;
    Timer timMove;
};

struct MoneyPromptModel {
    bool shown = false;
    Label txtLeft{"あなた", 0xFF8080};
    Label txtRight{"わたし", 0x80FFFF};
    std::array<Label, 2> txtMoney{Label{"1000", 0xFFFFFF}, Label{"1000", 0xFFFFFF}};
    bool lblPlusVisible = true;
    bool lblMinusVisible = true;
    std::array<bool, 2> lblYenVisible{true, true};
    Timer timCPUEvent;
};

struct RestPromptModel {
    bool shown = false;
    Label txtName{"わたし", 0x80FFFF};
    Timer timCPUEvent;
};

struct EventPromptModel {
    bool shown = false;
    std::string txtEvent;
    std::string eventKind = "0";  // caption of the hidden label EventKind
    std::string eventWho = "0";   // caption of the hidden label EventWho
    Timer timCPUEvent;
};

// The settings dialog's switches that the rules read.
struct ConfModel {
    bool chkMapMove = true;
    bool chkUnitMove = false;
    bool chkCpuButton = true;
};

struct Controls {
    MainWindowModel frmMain;
    MoneyPromptModel frmMoney;
    RestPromptModel frmAbsence;
    EventPromptModel frmEvent;
    ConfModel frmConf;
};

}  // namespace tw
