#include "sim/simulation.h"

#include <algorithm>
#include <cstdlib>

#include "core/headless.h"

namespace tw::sim {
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

}  // namespace

void addTraceLine(std::string& out, const TraceEvent& e) {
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

namespace {

// The wizard's defaults and completion, with every seat a CPU seat.
NewGame newGame(const SimOptions& o) {
    NewGame g = kWizardDefaults;
    for (size_t i = 0; i < g.seats.size(); ++i) {
        SeatSetup& seat = g.seats[i];
        seat.money = o.money;
        seat.controller = Controller::Cpu;
        if (!o.strengths.empty()) seat.strength = o.strengths[std::min(i, o.strengths.size() - 1)];
    }
    RuleSettings& r = g.rules;
    r.amountMode = o.fixed ? AmountMode::Fixed : AmountMode::Random;
    r.settleAmounts = o.settle ? 1 : 0;
    r.turnLimit = o.turns;
    r.amountStep = o.step;
    r.maxAmount = o.maxAmount;
    r.minAmount = o.minAmount;
    return g;
}

// Writes the events of the games it watches as trace lines; shows nothing.
struct TraceWriter : BaseFrontend {
    explicit TraceWriter(std::string& out) : lines(out) { showsWindows = false; }
    void trace(const TraceEvent& e) override { addTraceLine(lines, e); }
    std::string& lines;
};

// Far more moves than any game of 32767 rounds takes.
constexpr long kMaxMoves = 50'000'000;

}  // namespace

const char* strengthName(Strength s) {
    switch (s) {
    case Strength::Normal: return "normal";
    case Strength::Strong: return "strong";
    case Strength::Random: break;
    }
    return "random";
}

std::optional<Strength> strengthNamed(std::string_view name) {
    for (Strength s : {Strength::Random, Strength::Normal, Strength::Strong})
        if (name == strengthName(s)) return s;
    return std::nullopt;
}

std::optional<std::string> simulate(const Stage& stage, const SimOptions& opts, SimResult& result,
                                    const TraceLines& trace, SimObserver* observer) {
    result = SimResult{};
    result.seats = std::clamp<int>(stage.stageSeats, 1, 4);
    result.endings.assign(static_cast<size_t>(stage.boardWidth) * static_cast<size_t>(stage.boardHeight), 0);
    result.moved.assign(result.endings.size(), 0);
    result.roundMoney.assign(static_cast<size_t>(opts.turns) + 1, {});
    NewGame setup = newGame(opts);
    setup.walks = std::make_shared<const WalkTable>(stage);  // one for all the games
    // Each game takes the stage and gives it back; the amounts it changed are put back as read.
    Stage board = stage;
    std::string lines;
    TraceWriter writer(lines);
    std::optional<Game> played;
    for (int64_t game = 1; game <= opts.games; ++game) {
        NewGame next = setup;
        next.stage = std::move(board);
        const RandomSource random(gameSeed(opts.seed, game));
        Game& g = trace ? played.emplace(writer, random) : played.emplace(random);
        const auto noteMoney = [&](size_t round) {
            std::array<int64_t, 4>& sums = result.roundMoney.at(round);
            for (size_t i = 0; i < 4; ++i) sums[i] += g.session().players[i].money;
        };

        g.startGame(std::move(next));
        const GameSession& s = g.session();
        noteMoney(0);
        if (trace) {
            lines += "{\"e\":\"start\",\"game\":";
            add(lines, game);
            lines += ",\"money\":";
            addMoney(lines, s);
            std::array<GridPoint, 4> pos{};
            for (size_t i = 0; i < 4; ++i) pos[i] = s.players[i].pos;
            lines += ",\"pos\":";
            addList(lines, pos);
            if (!opts.strengths.empty()) {
                lines += ",\"cpu\":[";
                for (size_t i = 0; i < 4; ++i) {
                    lines += i == 0 ? "\"" : ",\"";
                    lines += strengthName(g.state().strengths[i]);
                    lines += '"';
                }
                lines += ']';
            }
            lines += "}\n";
        }
        // The money after each round, once the next round's number shows; the walks' ends; what
        // the seat whose walk it was took or paid where the walk ended. Only the answer to its
        // landing moves that seat's money before the next walk ends, or the game.
        size_t rounds = 0;
        int32_t walks = 0;
        size_t lander = 0, landed = 0;
        int32_t money = 0;  // the lander's, as its walk ended
        const auto notePaid = [&] {
            if (walks > 0) result.moved[landed] += std::abs(int64_t{s.players[lander].money} - money);
        };
        for (long moves = 0; g.fireRunningTimer(); ++moves) {
            if (moves == kMaxMoves) return "game " + std::to_string(game) + " did not reach the results";
            if (g.state().walks != walks) {
                notePaid();
                walks = g.state().walks;
                const GridPoint at = g.state().landedOn;
                landed = static_cast<size_t>(at.y * stage.boardWidth + at.x);
                ++result.endings[landed];
                lander = static_cast<size_t>(s.currentSeat);
                money = s.players[lander].money;
            }
            while (rounds + 1 < static_cast<size_t>(s.turnNumber)) noteMoney(++rounds);
        }
        notePaid();
        while (rounds < static_cast<size_t>(opts.turns)) noteMoney(++rounds);
        if (trace) {
            lines += "{\"e\":\"end\",\"game\":";
            add(lines, game);
            lines += ",\"turn\":";
            add(lines, static_cast<long long>(rounds));
            lines += ",\"money\":";
            addMoney(lines, s);
            lines += "}\n";
            trace(lines);
            lines.clear();
        }

        const std::array<bool, 4> richest = richestSeats(s);
        for (int i = 0; i < result.seats; ++i) {
            const int32_t m = s.players[static_cast<size_t>(i)].money;
            SeatStats& st = result.seat[static_cast<size_t>(i)];
            st.sum += m;
            st.min = game == 1 ? m : std::min(st.min, m);
            st.max = game == 1 ? m : std::max(st.max, m);
            if (richest[static_cast<size_t>(i)]) ++st.richest;
        }
        const bool goOn = !observer || observer->gameEnded(game, result);
        board = g.takeStage();
        for (size_t i : g.changedAmounts()) board.board[i].amount = stage.board[i].amount;
        if (!goOn) break;
    }
    for (size_t i = 0; i < result.endings.size(); ++i) {
        const int kind = stage.cell(static_cast<int>(i) % stage.boardWidth, static_cast<int>(i) / stage.boardWidth).kind;
        if (result.endings[i] > 0) result.landings[kind] += result.endings[i];
    }
    return std::nullopt;
}

}  // namespace tw::sim
