#include "editor/simulation_run.h"

#include "tools/simulation.h"

namespace tw::editor {
namespace {

// Gathers one game at a time from the core's events, then adds it to the shared figures under
// the lock. A walk ends where the last step of a roll left the piece (where the roll found it,
// when it took no step); a round ends when the next one's first turn begins, or with the game.
class Gatherer : public tool::SimObserver {
public:
    Gatherer(const Stage& s, SimFigures& shared, std::mutex& mutex, std::atomic<bool>& cancel,
             std::atomic<int64_t>& done)
        : width_(s.boardWidth), shared_(shared), mutex_(mutex), cancel_(cancel), done_(done) {
        game_.heat.assign(size_t(s.boardWidth) * size_t(s.boardHeight), 0);
    }
    void traced(const TraceEvent& e, const GameSession& s) override {
        if (e.kind == TraceEvent::Turn) {
            endWalk();
            if (e.value != round_ && round_ > 0) endRound(s);
            round_ = e.value;
        } else if (e.kind == TraceEvent::Roll) {
            walking_ = true;
            landing_ = s.players[size_t(e.seat)].pos;
        } else if (e.kind == TraceEvent::Step) {
            landing_ = e.at;
        }
    }
    bool gameEnded(int64_t game, const GameSession& s) override {
        endWalk();
        endRound(s);
        round_ = 0;
        {
            std::lock_guard lock(mutex_);
            shared_.games = game;
            if (shared_.heat.empty()) shared_.heat.assign(game_.heat.size(), 0);
            for (size_t i = 0; i < game_.heat.size(); ++i) shared_.heat[i] += game_.heat[i];
            if (shared_.roundGames.size() < game_.roundGames.size()) {
                shared_.roundGames.resize(game_.roundGames.size(), 0);
                shared_.roundMoney.resize(game_.roundGames.size(), {});
            }
            for (size_t r = 0; r < game_.roundGames.size(); ++r) {
                shared_.roundGames[r] += game_.roundGames[r];
                for (size_t i = 0; i < 4; ++i) shared_.roundMoney[r][i] += game_.roundMoney[r][i];
            }
        }
        std::fill(game_.heat.begin(), game_.heat.end(), 0);
        game_.roundGames.clear();
        game_.roundMoney.clear();
        done_ = game;
        return !cancel_;
    }

private:
    void endWalk() {
        if (walking_) ++game_.heat[size_t(landing_.y) * size_t(width_) + size_t(landing_.x)];
        walking_ = false;
    }
    void endRound(const GameSession& s) {
        if (round_ <= 0) return;
        const size_t r = size_t(round_ - 1);
        if (game_.roundGames.size() <= r) {
            game_.roundGames.resize(r + 1, 0);
            game_.roundMoney.resize(r + 1, {});
        }
        ++game_.roundGames[r];
        for (size_t i = 0; i < 4; ++i) game_.roundMoney[r][i] += s.players[i].money;
    }

    int width_;
    bool walking_ = false;
    GridPoint landing_;
    int round_ = 0;
    SimFigures game_;
    SimFigures& shared_;
    std::mutex& mutex_;
    std::atomic<bool>& cancel_;
    std::atomic<int64_t>& done_;
};

}  // namespace

SimulationRun::SimulationRun(QObject* parent) : QObject(parent) {
    poll_.setInterval(100);
    connect(&poll_, &QTimer::timeout, this, &SimulationRun::poll);
}

SimulationRun::~SimulationRun() {
    if (thread_) {
        cancel_ = true;
        thread_->wait();
        delete thread_;
    }
}

void SimulationRun::start(const Stage& s, int64_t games, int16_t rounds, uint64_t seed) {
    if (thread_) return;
    total_ = games;
    cancel_ = false;
    done_ = 0;
    shown_ = -1;
    error_.clear();
    {
        std::lock_guard lock(mutex_);
        figures_ = SimFigures{};
    }
    tool::SimOptions options;
    options.games = games;
    options.turns = rounds;
    options.seed = seed;
    thread_ = QThread::create([this, stage = s, options] {
        Gatherer gatherer(stage, figures_, mutex_, cancel_, done_);
        tool::SimResult result;
        if (auto error = tool::simulate(stage, options, result, nullptr, &gatherer))
            error_ = QString::fromStdString(*error);
    });
    connect(thread_, &QThread::finished, this, [this] {
        thread_->deleteLater();
        thread_ = nullptr;
        poll_.stop();
        poll();
        emit finished(cancel_ && done_ < total_, error_);
    });
    thread_->start();
    poll_.start();
}

void SimulationRun::cancel() { cancel_ = true; }

SimFigures SimulationRun::figures() const {
    std::lock_guard lock(mutex_);
    return figures_;
}

void SimulationRun::poll() {
    if (done_ == shown_) return;
    shown_ = done_;
    emit updated();
}

}  // namespace tw::editor
