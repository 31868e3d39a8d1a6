#include "sim/simulation.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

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
// Both add overloads must stand above this template: GridPoint lives in tw, so an overload
// declared further down in this namespace would not be found for it. An empty list gives [].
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
// Lists all four seats, in play or not, so that the position in the list is the seat.
void addMoney(std::string& out, const GameSession& s) {
    std::array<long long, 4> money{};
    for (size_t i = 0; i < 4; ++i) money[i] = s.players[i].money;
    addList(out, money);
}

}  // namespace

// One JSON line for an event of the core.
void addTraceLine(std::string& out, const TraceEvent& e) {
    // Indexed by e.kind, so the names must keep the order of TraceEvent's kinds, and a new kind
    // needs its name here.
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
    // Kinds without a case carry the seat alone. A roll of 4 by seat 2 gives
    // {"e":"roll","seat":2,"moves":4}.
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
        // A short list is stretched by its last entry: Strong, Normal gives seat 0 Strong and
        // seats 1 to 3 Normal. With an empty list the default strengths stay.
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
    // Keeps a reference, so the string must outlive the writer. simulate appends its own lines to
    // the same string, which keeps them in order with the events.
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

// Compares with what strengthName returns, so the two cannot drift apart. The match is exact:
// "Strong" gives nullopt.
std::optional<Strength> strengthNamed(std::string_view name) {
    for (Strength s : {Strength::Random, Strength::Normal, Strength::Strong})
        if (name == strengthName(s)) return s;
    return std::nullopt;
}

namespace {

// What one game adds to the figures, and its trace lines.
struct GameFigures {
    std::array<int32_t, 4> money{};
    std::array<bool, 4> richest{};
    std::vector<size_t> landed;                 // the square each walk ended on
    std::vector<int64_t> paid;                  // the money its lander took or paid there
    std::vector<std::array<int32_t, 4>> rounds;  // each seat's money at the start, then after every round
    std::string lines;
    std::optional<std::string> error;
};

// One game, numbered `game`, on `board` (the stage as read; given back so).
void playGame(const Stage& stage, Stage& board, const NewGame& setup, const std::shared_ptr<Planner>& planner,
              const SimOptions& opts, bool traced, int64_t game, GameFigures& out) {
    out.landed.clear();
    out.paid.clear();
    out.rounds.clear();
    out.lines.clear();
    out.error.reset();
    NewGame next = setup;
    next.stage = std::move(board);
    next.planner = planner;
    TraceWriter writer(out.lines);
    const RandomSource random(gameSeed(opts.seed, game));
    std::optional<Game> played;
    Game& g = traced ? played.emplace(writer, random) : played.emplace(random);
    const GameSession& s = g.session();
    const auto noteMoney = [&] {
        std::array<int32_t, 4>& m = out.rounds.emplace_back();
        for (size_t i = 0; i < 4; ++i) m[i] = s.players[i].money;
    };

    g.startGame(std::move(next));
    noteMoney();
    if (traced) {
        out.lines += "{\"e\":\"start\",\"game\":";
        add(out.lines, game);
        out.lines += ",\"money\":";
        addMoney(out.lines, s);
        std::array<GridPoint, 4> pos{};
        for (size_t i = 0; i < 4; ++i) pos[i] = s.players[i].pos;
        out.lines += ",\"pos\":";
        addList(out.lines, pos);
        if (!opts.strengths.empty()) {
            out.lines += ",\"cpu\":[";
            for (size_t i = 0; i < 4; ++i) {
                out.lines += i == 0 ? "\"" : ",\"";
                out.lines += strengthName(g.state().strengths[i]);
                out.lines += '"';
            }
            out.lines += ']';
        }
        out.lines += "}\n";
    }
    // The money after each round, once the next round's number shows; the walks' ends; what
    // the seat whose walk it was took or paid where the walk ended. Only the answer to its
    // landing moves that seat's money before the next walk ends, or the game.
    int32_t walks = 0;
    size_t lander = 0;
    int32_t money = 0;  // the lander's, as its walk ended
    const auto notePaid = [&] {
        if (walks > 0) out.paid.push_back(std::abs(int64_t{s.players[lander].money} - money));
    };
    for (long moves = 0; g.fireRunningTimer(); ++moves) {
        if (moves == kMaxMoves) {
            out.error = "game " + std::to_string(game) + " did not reach the results";
            return;
        }
        if (g.state().walks != walks) {
            notePaid();
            walks = g.state().walks;
            const GridPoint at = g.state().landedOn;
            out.landed.push_back(static_cast<size_t>(at.y * stage.boardWidth + at.x));
            lander = static_cast<size_t>(s.currentSeat);
            money = s.players[lander].money;
        }
        while (out.rounds.size() < static_cast<size_t>(s.turnNumber)) noteMoney();
    }
    notePaid();
    while (out.rounds.size() <= static_cast<size_t>(opts.turns)) noteMoney();
    if (traced) {
        out.lines += "{\"e\":\"end\",\"game\":";
        add(out.lines, game);
        out.lines += ",\"turn\":";
        add(out.lines, static_cast<long long>(out.rounds.size() - 1));
        out.lines += ",\"money\":";
        addMoney(out.lines, s);
        out.lines += "}\n";
    }
    for (size_t i = 0; i < 4; ++i) out.money[i] = s.players[i].money;
    out.richest = richestSeats(s);
    board = g.takeStage();
    for (size_t i : g.changedAmounts()) board.board[i].amount = stage.board[i].amount;
}

void addFigures(SimResult& result, const GameFigures& f, int64_t game) {
    for (int i = 0; i < result.seats; ++i) {
        const int32_t m = f.money[static_cast<size_t>(i)];
        SeatStats& st = result.seat[static_cast<size_t>(i)];
        st.sum += m;
        st.min = game == 1 ? m : std::min(st.min, m);
        st.max = game == 1 ? m : std::max(st.max, m);
        if (f.richest[static_cast<size_t>(i)]) ++st.richest;
    }
    for (size_t w = 0; w < f.landed.size(); ++w) {
        ++result.endings[f.landed[w]];
        result.moved[f.landed[w]] += f.paid[w];
    }
    for (size_t r = 0; r < f.rounds.size(); ++r)
        for (size_t i = 0; i < 4; ++i) result.roundMoney[r][i] += f.rounds[r][i];
}

}  // namespace

int availableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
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

    // Games are handed out in order and added to the figures in order, each by the thread that
    // finds it next; a thread runs no more than `ahead` games past the last one added.
    const int jobs = static_cast<int>(std::clamp<int64_t>(opts.jobs, 1, opts.games));
    const int64_t ahead = 4 * int64_t{jobs};
    std::mutex mutex;
    std::condition_variable added;
    int64_t handedOut = 0, done = 0;
    bool stop = false;
    std::optional<std::string> error;
    std::map<int64_t, GameFigures> waiting;  // played, not yet added
    const auto addGame = [&](const GameFigures& f, int64_t game) {  // under the lock
        if (f.error) {
            error = f.error;
            stop = true;
            return;
        }
        addFigures(result, f, game);
        if (trace) trace(f.lines);
        done = game;
        if (observer && !observer->gameEnded(game, result)) stop = true;
    };
    const auto work = [&] {
        Stage board = stage;  // each game takes it and gives it back as read
        const auto planner = std::make_shared<Planner>();  // and its walks, worked out once
        GameFigures f;
        std::unique_lock lock(mutex);
        for (;;) {
            added.wait(lock, [&] { return stop || handedOut == opts.games || handedOut < done + ahead; });
            if (stop || handedOut == opts.games) return;
            const int64_t game = ++handedOut;
            lock.unlock();
            playGame(stage, board, setup, planner, opts, static_cast<bool>(trace), game, f);
            lock.lock();
            if (stop) return;
            if (game != done + 1) {
                waiting.emplace(game, std::move(f));
                continue;
            }
            addGame(f, game);
            for (auto it = waiting.begin(); !stop && it != waiting.end() && it->first == done + 1; it = waiting.erase(it))
                addGame(it->second, it->first);
            added.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < jobs; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    if (error) return error;
    for (size_t i = 0; i < result.endings.size(); ++i) {
        const int kind = stage.cell(static_cast<int>(i) % stage.boardWidth, static_cast<int>(i) / stage.boardWidth).kind;
        if (result.endings[i] > 0) result.landings[kind] += result.endings[i];
    }
    return std::nullopt;
}

}  // namespace tw::sim
