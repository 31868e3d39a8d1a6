/*
 * Runs a hosted game on the Qt event loop: one timer ticks the hosting each second, one nudges it,
 * and one per core timer calls that timer's tick on the game. startGame, apply and those core
 * ticks end in sync, which sets the QTimers from the game's state.
 */
#include "server/host.h"

namespace tw::server {

Host::Host(HostSetup setup, Transport& transport)
    : transport_(transport), paceMs_(setup.paceMs), hosting_(std::move(setup), *this, now()) {
    showsWindows = false;
    tracesCleared = false;
    connect(&second_, &QTimer::timeout, this, [this] { hosting_.tick(now()); });
    second_.start(1000);
    nudge_.setSingleShot(true);
    connect(&nudge_, &QTimer::timeout, this, [this] { hosting_.nudge(); });
    for (size_t i = 0; i < pacers_.size(); ++i) {
        pacers_[i].timer.setTimerType(Qt::PreciseTimer);
        connect(&pacers_[i].timer, &QTimer::timeout, this, [this, i] {
            if (!game_ || hosting_.ended()) return;
            (game_.get()->*kTimerSlots[i].tick)();
            sync();
        });
    }
}

Host::~Host() = default;

Game& Host::startGame(const RecordStart& start) {
    game_ = std::make_unique<Game>(static_cast<Frontend&>(*this), RandomSource(start.random));
    startRecorded(*game_, start);
    sync();
    return *game_;
}

Refusal Host::apply(const Action& a) {
    const Refusal r = game_->apply(a);
    sync();
    return r;
}

// Each running core timer has its QTimer; the nudge comes a pace after the last operation.
void Host::sync() {
    if (!game_) return;
    const GameState& st = game_->state();
    for (size_t i = 0; i < kTimerSlots.size(); ++i) {
        Pacer& p = pacers_[i];
        const Timer& t = kTimerSlots[i].timer(st);
        if (hosting_.ended() || !t.ticks()) {
            p.timer.stop();
        } else if (!p.timer.isActive() || t.starts != p.seenStarts || p.timer.interval() != t.intervalMs) {
            // A changed starts means the core timer was started anew since the last sync, so it
            // gets a full interval. An unchanged one is left running, as start() would put off its
            // timeout.
            p.seenStarts = t.starts;
            p.timer.start(t.intervalMs);
        }
    }
    if (!nudge_.isActive()) nudge_.start(paceMs_);
}

}  // namespace tw::server
