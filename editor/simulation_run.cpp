#include "editor/simulation_run.h"

#include "sim/simulation.h"

namespace tw::editor {
namespace {

// Hands the figures of the games so far over to the GUI thread, under the lock, after each game.
class Gatherer : public sim::SimObserver {
public:
    Gatherer(SimFigures& shared, std::mutex& mutex, std::atomic<bool>& cancel, std::atomic<int64_t>& done)
        : shared_(shared), mutex_(mutex), cancel_(cancel), done_(done) {}
    bool gameEnded(int64_t game, const sim::SimResult& soFar) override {
        {
            std::lock_guard lock(mutex_);
            shared_.games = game;
            shared_.heat = soFar.endings;
            // The result's round 0 is the start; every game plays every round.
            shared_.roundMoney.assign(soFar.roundMoney.begin() + 1, soFar.roundMoney.end());
            shared_.roundGames.assign(shared_.roundMoney.size(), game);
        }
        done_ = game;
        return !cancel_;
    }

private:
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
    sim::SimOptions options;
    options.games = games;
    options.turns = rounds;
    options.seed = seed;
    thread_ = QThread::create([this, stage = s, options] {
        Gatherer gatherer(figures_, mutex_, cancel_, done_);
        sim::SimResult result;
        if (auto error = sim::simulate(stage, options, result, nullptr, &gatherer))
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
