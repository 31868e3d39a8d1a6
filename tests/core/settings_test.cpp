// The settings dialog's OK: the interval texts and the CPU timer started by the seat on turn.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "fixture.h"

using tw::test::sessionOf;

namespace tw {
namespace {

struct IntervalCase {
    const char* text;
    std::optional<int32_t> ms;
};

// txtInterval takes the number it starts with; only numbers outside 0..65535 cannot be applied.
TEST(SettingsTest, MoveIntervalReadsTheLeadingNumber) {
    const IntervalCase cases[] = {
        {"250abc", 250},  {"  250 ms", 250}, {"abc", 0},       {"", 0},         {"0", 0},
        {"12.5", 12},     {"13.5", 14},      {"0.4", 0},       {"1e3", 1000},   {"1e", 1},
        {"+7", 7},        {".5", 0},         {"1.5x", 2},      {"-", 0},        {"65535", 65535},
        {"65535.4", 65535}, {"65535.6", std::nullopt}, {"65536", std::nullopt}, {"-1", std::nullopt},
        {"1e999", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const IntervalCase& c : cases) EXPECT_EQ(moveIntervalFromText(c.text), c.ms) << c.text;
}

// txtCPUInterval must be a whole number from 0 to 65535.
TEST(SettingsTest, CpuIntervalIsAWholeNumber) {
    const IntervalCase cases[] = {
        {"1000", 1000}, {" 1 ", 1}, {"0", 0}, {"+5", 5}, {"65535", 65535},
        {"250abc", std::nullopt}, {"1.0", std::nullopt}, {"", std::nullopt}, {"  ", std::nullopt},
        {"-1", std::nullopt}, {"65536", std::nullopt}, {"1 000", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const IntervalCase& c : cases) EXPECT_EQ(cpuIntervalFromText(c.text), c.ms) << c.text;
}

// OK sets timMove's interval and the CPU interval on all four CPU timers, and starts timCPUMain
// only when the seat on turn is CPU: the one that walks, or the one whose GO (or "Finish") is
// pending, seat 0 before the first GO. A CPU paused with Esc stays paused.
TEST(SettingsTest, OkStartsTheCpuOnlyForACpuSeatOnTurn) {
    struct Case {
        const char* controllers;
        int16_t currentSeat;
        Phase phase;
        GoKind go;
        bool starts;
    };
    const Case cases[] = {
        {"CM", -1, Phase::Waiting, GoKind::Turn, true},     {"MC", -1, Phase::Waiting, GoKind::Turn, false},
        {"CM", 0, Phase::Waiting, GoKind::Turn, false},     {"MC", 0, Phase::Waiting, GoKind::Turn, true},
        {"MC", 1, Phase::Moving, GoKind::Turn, true},       {"CM", 1, Phase::Moving, GoKind::Turn, false},
        {"MC", 1, Phase::Waiting, GoKind::Finish, false},   {"CM", 1, Phase::Waiting, GoKind::Finish, true},
        {"CMC", 0, Phase::Waiting, GoKind::Finish, true},   {"MCM", 0, Phase::Waiting, GoKind::Turn, true},
        {"CC", 0, Phase::Moving, GoKind::Resume, false},    {"CC", 1, Phase::Waiting, GoKind::Resume, false},
    };
    for (const Case& c : cases) {
        HeadlessGame h(1);
        test::setupSeats(h.game, c.controllers);
        sessionOf(h.game).currentSeat = c.currentSeat;
        sessionOf(h.game).phase = c.phase;
        test::stateOf(h.game).goKind = c.go;
        h.game.confirmSettings(250, 7);
        const Timers& t = h.game.state().timers;
        EXPECT_EQ(t.timCPUMain.running, c.starts) << c.controllers << " " << c.currentSeat << " " << int(c.phase)
                                                  << " " << int(c.go);
        EXPECT_EQ(t.timMove.intervalMs, 250);
        EXPECT_FALSE(t.timMove.running);
        for (const Timer* cpu : {&t.timCPUMain, &t.timCPUEvent[0], &t.timCPUEvent[1], &t.timCPUEvent[2]})
            EXPECT_EQ(cpu->intervalMs, 7);
        EXPECT_EQ(t.timDie.intervalMs, 8);  // the die keeps its pace
    }
}

// Played through: after the CPU seat's move the person's GO waits for the person, and at
// "Finish" after the CPU's last move the results wait for a press, whatever OK is given.
TEST(SettingsTest, OkLeavesAPersonsTurnToThePerson) {
    HeadlessGame h(5);
    Game& g = h.game;
    test::makeRing(sessionOf(g), 6);
    test::setupSeats(g, "CMC", 1);
    g.startNewGame();
    const auto settingsOk = [&] {
        g.openSettings();  // the CPU pauses while the dialog is open
        g.confirmSettings(1000, 1000);
    };
    while (sessionOf(g).currentSeat != 0 || sessionOf(g).phase != Phase::Waiting) ASSERT_TRUE(h.fireNextTimer());
    settingsOk();
    EXPECT_FALSE(g.state().timers.timCPUMain.running);
    EXPECT_FALSE(h.fireNextTimer());
    EXPECT_EQ(sessionOf(g).currentSeat, 0);  // seat 1 has not moved

    test::playTurn(h);  // seat 1, the person; seat 2, the CPU, ends the round
    while (g.state().goKind != GoKind::Finish) ASSERT_TRUE(h.fireNextTimer());
    settingsOk();  // seat 0 is CPU: it presses "Finish" itself
    EXPECT_TRUE(h.runUntilResults(10));

    HeadlessGame other(5);  // the same with seat 0 a person: nothing presses "Finish"
    Game& o = other.game;
    test::makeRing(sessionOf(o), 6);
    test::setupSeats(o, "MMC", 1);
    o.startNewGame();
    test::playTurn(other);
    test::playTurn(other);
    while (o.state().goKind != GoKind::Finish) ASSERT_TRUE(other.fireNextTimer());
    o.openSettings();
    o.confirmSettings(1000, 1000);
    EXPECT_FALSE(other.runUntilResults(10));
}

// A CPU interval of 0 halts the computer: its timer runs but never ticks, so the clock stops.
TEST(SettingsTest, CpuIntervalZeroHaltsTheComputer) {
    HeadlessGame h(1);
    test::makeRing(sessionOf(h.game), 6);
    test::setupSeats(h.game, "CC");
    h.game.startNewGame();
    h.game.confirmSettings(1000, 0);
    EXPECT_TRUE(h.game.state().timers.timCPUMain.running);
    EXPECT_FALSE(h.fireNextTimer());
    EXPECT_EQ(sessionOf(h.game).currentSeat, -1);
    h.game.confirmSettings(1000, 5);
    EXPECT_TRUE(h.fireNextTimer());
    EXPECT_EQ(sessionOf(h.game).currentSeat, 0);
}

}  // namespace
}  // namespace tw
