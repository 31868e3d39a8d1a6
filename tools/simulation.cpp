/*
 * Plays whole games with CPU seats and no window, one after another, and gathers each seat's money
 * figures and the kinds of squares where walks end. Every game gets a fresh HeadlessGame set up
 * from the same stage, while the random source is handed on from one game to the next, so one seed
 * fixes the whole run. The core's trace events drive the landing count and, when a trace file is
 * given, also become JSON lines, which are held in a string and written once the game has ended.
 */
#include "simulation.h"

#include <algorithm>

#include "core/headless.h"

namespace tw::tool {
namespace {

// JSON is written by appending to one line; coordinates as [x,y].
void add(std::string& out, long long v) { out += std::to_string(v); }
void add(std::string& out, GridPoint p) {
    out += '[';
    add(out, p.x);
    out += ',';
    add(out, p.y);
    out += ']';
}
// add(out, item) for a plain number is looked up where this template is defined, so the add
// overloads must stand above it. The flag puts a comma before each item but the first: 5 and 7
// give [5,7], and an empty list gives [].
template <class T>
void addList(std::string& out, const T& items) {
    out += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ',';
        first = false;
        add(out, item);
    }
    out += ']';
}
void addMoney(std::string& out, const GameSession& s) {
    std::array<long long, 4> money{};
    for (size_t i = 0; i < 4; ++i) money[i] = s.players[i].money;
    addList(out, money);
}

// One JSON line for an event of the core.
void addTraceLine(std::string& out, const TraceEvent& e) {
    // Indexed by e.kind, so the names must keep the order of the TraceEvent kinds; a new kind
    // needs its name at the same place.
    static const char* const kNames[] = {"turn", "roll", "skip", "step", "money", "rest", "warp", "event"};
    out += "{\"e\":\"";
    out += kNames[e.kind];
    out += '"';
    if (e.kind == TraceEvent::Turn) {
        out += ",\"turn\":";
        add(out, e.value);
    }
    out += ",\"seat\":";
    add(out, e.seat);
    // value, other and at change their meaning with the kind, so each case picks its own keys.
    // Kinds without a case, such as "skip" and "rest", end after the seat.
    switch (e.kind) {
    case TraceEvent::Roll:
        out += ",\"moves\":";
        add(out, e.value);
        break;
    case TraceEvent::Step:
    case TraceEvent::Warp:
        out += ",\"to\":";
        add(out, e.at);
        break;
    case TraceEvent::Money:
        out += ",\"owner\":";
        add(out, e.other);
        out += ",\"at\":";
        add(out, e.at);
        out += ",\"amount\":";
        add(out, e.value);
        out += e.drawn ? ",\"drawn\":true" : ",\"drawn\":false";
        out += e.settled ? ",\"settled\":true" : ",\"settled\":false";
        break;
    case TraceEvent::Event:
        out += ",\"eventKind\":";
        add(out, e.value);
        out += ",\"eventSeat\":";
        add(out, e.other);
        out += ",\"cleared\":";
        addList(out, e.cleared);
        break;
    default:
        break;
    }
    out += "}\n";
}

// What the wizard's completion does, with every seat a CPU seat: seats, rules, the stage and its
// board drawn after the rules, the pieces on their start squares, then the new game.
void setUpGame(Game& g, const GameSession& stage, const SimOptions& o) {
    GameSession& s = g.session;
    // Copies the whole session first; done later, it would wipe the names, money and rules set
    // below.
    s = stage;
    for (size_t i = 0; i < 4; ++i) {
        Player& p = s.players[i];
        p.name = "ﾌﾟﾚｲﾔｰ " + std::to_string(i + 1);
        p.money = o.money;
        p.controller = kCpu;
    }
    // Drops any rules that came with the stage, so a rule not set below has its default.
    s.rules = RuleSettings{};
    s.rules.amountMode = o.fixed ? 0 : 1;
    s.rules.paymentMode = 0;
    s.rules.settleAmounts = o.settle ? 1 : 0;
    s.rules.turnLimit = o.turns;
    s.rules.amountStep = o.step;
    s.rules.seatCount = s.stageSeats;
    s.rules.maxAmount = o.maxAmount;
    s.rules.minAmount = o.minAmount;
    g.ui.frmConf.chkCpuButton = true;
    g.drawBoard();
    for (size_t i = 0; i < 4; ++i) s.players[i].pos = s.startPositions[i];
    g.startNewGame();
}

}  // namespace

// Returns nothing on success, or a text naming the first game that did not reach its results. In
// that case result still holds the figures of the games finished before it.
std::optional<std::string> simulate(const GameSession& stage, const SimOptions& opts, SimResult& result,
                                    std::FILE* trace) {
    result = SimResult{};
    // Keeps the seat loops below inside the four players and makes sure that seat 0 is counted.
    result.seats = std::clamp<int>(stage.stageSeats, 1, 4);
    RandomSource random(opts.seed);
    std::string lines;
    for (int64_t game = 1; game <= opts.games; ++game) {
        HeadlessGame h(0);
        Game& g = h.game;
        // Takes up the random state where the last game left it. Without this and the copy back at
        // the end of the loop, each game would not continue the seeded sequence.
        g.random = random;

        // A walk's landing square: where the roll found the seat, then each step's square.
        bool walking = false;
        GridPoint landing;
        int lastRound = 0;
        // No event marks the end of a walk, so it is counted at the next Turn event or after the
        // game. A roll at (3,4) with steps to (4,4) and (5,4) counts the kind of (5,4) once.
        // Clearing walking keeps a turn without a roll from counting again, and a warp does not
        // change landing.
        const auto countLanding = [&] {
            if (walking) ++result.landings[g.session.cell(landing).kind];
            walking = false;
        };
        h.onTrace = [&](const TraceEvent& e) {
            if (e.kind == TraceEvent::Turn) {
                countLanding();
                lastRound = e.value;
            } else if (e.kind == TraceEvent::Roll) {
                walking = true;
                landing = g.session.players[static_cast<size_t>(e.seat)].pos;
            } else if (e.kind == TraceEvent::Step) {
                landing = e.at;
            }
            if (trace) addTraceLine(lines, e);
        };

        setUpGame(g, stage, opts);
        const GameSession& s = g.session;
        if (trace) {
            lines += "{\"e\":\"start\",\"game\":";
            add(lines, game);
            lines += ",\"money\":";
            addMoney(lines, s);
            std::array<GridPoint, 4> pos{};
            for (size_t i = 0; i < 4; ++i) pos[i] = s.players[i].pos;
            lines += ",\"pos\":";
            addList(lines, pos);
            lines += "}\n";
        }
        // The lines of a game that fails here are not written; those of earlier games already are.
        if (!h.runUntilResults()) return "game " + std::to_string(game) + " did not reach the results";
        // The last walk has no Turn event after it.
        countLanding();
        if (trace) {
            lines += "{\"e\":\"end\",\"game\":";
            add(lines, game);
            lines += ",\"turn\":";
            add(lines, lastRound);
            lines += ",\"money\":";
            addMoney(lines, s);
            lines += "}\n";
            std::fwrite(lines.data(), 1, lines.size(), trace);
            lines.clear();
        }

        // Seats that tie for the most money each count as richest: with 500, 500 and 200 the first
        // two both gain one.
        int32_t best = s.players[0].money;
        for (int i = 0; i < result.seats; ++i) best = std::max(best, s.players[static_cast<size_t>(i)].money);
        for (int i = 0; i < result.seats; ++i) {
            const int32_t m = s.players[static_cast<size_t>(i)].money;
            SeatStats& st = result.seat[static_cast<size_t>(i)];
            st.sum += m;
            // The first game sets both bounds; starting from zero, a lowest amount of 300 would
            // never show.
            st.min = game == 1 ? m : std::min(st.min, m);
            st.max = game == 1 ? m : std::max(st.max, m);
            if (m == best) ++st.richest;
        }
        random = g.random;
    }
    return std::nullopt;
}

}  // namespace tw::tool
