// A hosted game with no sockets and no Qt: the hosting, the Game it starts on a clock of its own
// that fires the game's timers in time order, and what went out to each connection.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "files/game_record.h"
#include "net/hosting.h"
#include "tests/support/ring.h"

namespace tw::test {

// Four seats on a ring of eight squares, with a fork at the start: money squares of seats 1 and
// 2, a rest and an event square.
inline Stage forkedRing() {
    Stage s;
    layRing(s, {PathCell, OwnedCell1, PathCell, RestCell, OwnedCell1 + 1, EventCell, PathCell, PathCell});
    Cell& fork = s.cell(0, 0);
    fork.exitCount = 2;
    fork.exits[1] = GridPoint{4, 0};
    s.stageSeats = 4;
    s.stageTitle = "Fork";
    for (GridPoint& p : s.startPositions) p = GridPoint{0, 0};
    return s;
}

inline net::HostSetup ringSetup(std::vector<net::Owner> owners, const std::string& code) {
    net::HostSetup setup;
    setup.game = kWizardDefaults;
    setup.game.stage = forkedRing();
    setup.game.stage.stageSeats = int16_t(owners.size());
    setup.game.rules.turnLimit = 2;
    setup.owners = std::move(owners);
    setup.code = code;
    setup.seed = 12345678901234567890u;
    setup.waitS = 10;
    setup.paceMs = 100;
    return setup;
}

class HostedGame : public net::HostDriver, public BaseFrontend {
public:
    explicit HostedGame(net::HostSetup setup, net::Instant start = net::Instant{} + net::seconds(1000))
        : now(start), nextTick_(start + net::seconds(1)), hosting(std::move(setup), *this, start) {
        showsWindows = false;
    }

    net::Instant now;
    std::unique_ptr<Game> game;
    std::map<net::ConnId, std::vector<std::string>> sent;
    std::set<net::ConnId> closedByHost;
    int applied = 0, refused = 0;  // the driver's applies
    bool endSeen = false;

    // The clock moves on by `ms`: the game's timers fire in time order, each followed by the
    // nudge, and the hosting ticks at every whole second.
    void advance(int64_t ms, int maxFires = 10000) {
        const net::Instant until = now + std::chrono::milliseconds(ms);
        for (int fires = 0; fires < maxFires;) {
            const int next = dueTimer();
            const net::Instant fireAt = next < 0 ? net::Instant::max() : due_[size_t(next)];
            if (std::min(fireAt, nextTick_) > until) break;
            if (nextTick_ <= fireAt) {
                now = nextTick_;
                nextTick_ += net::seconds(1);
                hosting.tick(now);
                continue;
            }
            now = fireAt;
            due_[size_t(next)] += std::chrono::milliseconds(kTimerSlots[size_t(next)].timer(game->state()).intervalMs);
            (game.get()->*kTimerSlots[size_t(next)].tick)();
            hosting.nudge();
            ++fires;
        }
        now = std::max(now, until);
    }

    void send(net::ConnId conn, const std::string& text) override { sent[conn].push_back(text); }
    void close(net::ConnId conn) override { closedByHost.insert(conn); }
    void ping(net::ConnId) override {}
    Game& startGame(const RecordStart& start) override {
        game = std::make_unique<Game>(static_cast<Frontend&>(*this), RandomSource(start.random));
        startRecorded(*game, start);
        return *game;
    }
    Refusal apply(const Action& a) override {
        const Refusal r = game->apply(a);
        ++(r == Refusal::None ? applied : refused);
        return r;
    }
    void endSent() override { endSeen = true; }
    void acted(const Action& a) override { hosting.acted(a, now); }
    void showResults() override { hosting.resultsShown(); }

private:
    // The running timer due first, counting a restarted one afresh; -1 for none.
    int dueTimer() {
        if (!game) return -1;
        int next = -1;
        for (size_t i = 0; i < kTimerSlots.size(); ++i) {
            const Timer& t = kTimerSlots[i].timer(game->state());
            if (!t.ticks()) continue;
            if (t.starts != seen_[i]) {
                seen_[i] = t.starts;
                due_[i] = now + std::chrono::milliseconds(t.intervalMs);
            }
            if (next < 0 || due_[i] < due_[size_t(next)]) next = int(i);
        }
        return next;
    }

    net::Instant nextTick_;
    std::array<uint32_t, kTimerSlots.size()> seen_{};
    std::array<net::Instant, kTimerSlots.size()> due_{};

public:
    net::Hosting hosting;  // last: it is made once the rest is
};

}  // namespace tw::test
