/*
 * Plays the games on a worker thread and passes their running sums to the GUI thread through
 * figures_, guarded by mutex_. The worker copies its sums there when taken_ says the GUI has
 * looked since the last copy, so the 100 ms timer limits the copying, however fast the games go.
 * cancel_ goes the other way and is read as each game ends.
 */
#include "editor/simulation_run.h"

namespace tw::editor {
namespace {

// Hands the figures of the games so far over to the GUI thread, under the lock: after a game
// when the GUI has taken the last ones, and after the last game.
class Gatherer : public sim::SimObserver {
public:
    Gatherer(SimFigures& shared, std::mutex& mutex, std::atomic<bool>& cancel, std::atomic<bool>& taken,
             int64_t games)
        : shared_(shared), mutex_(mutex), cancel_(cancel), taken_(taken), games_(games) {}
    bool gameEnded(int64_t game, const sim::SimResult& soFar) override {
        const bool goOn = !cancel_;
        // exchange reads the flag and clears it in one step, so one poll allows one copy. The last
        // game and a cancelled one are copied regardless, which keeps the final figures complete.
        if (taken_.exchange(false) || game == games_ || !goOn) {
            std::lock_guard lock(mutex_);
            shared_.games = game;
            shared_.sums = soFar;
        }
        return goOn;
    }

private:
    SimFigures& shared_;
    std::mutex& mutex_;
    std::atomic<bool>& cancel_;
    std::atomic<bool>& taken_;
    const int64_t games_;
};

}  // namespace

SimulationRun::SimulationRun(QObject* parent) : QObject(parent) {
    poll_.setInterval(100);
    connect(&poll_, &QTimer::timeout, this, &SimulationRun::poll);
}

SimulationRun::~SimulationRun() {
    if (thread_) {
        cancel_ = true;
        // The worker uses this object's members by reference, so it must end before they go.
        thread_->wait();
        delete thread_;
    }
}

void SimulationRun::start(const Stage& s, const sim::SimOptions& options) {
    if (thread_) return;
    options_ = options;
    options_.jobs = sim::availableCores();  // the figures are those of one core, sooner
    cancel_ = false;
    taken_ = true;
    shown_ = 0;
    error_.clear();
    {
        std::lock_guard lock(mutex_);
        figures_ = SimFigures{};
    }
    thread_ = QThread::create([this, stage = s, options = options_] {
        Gatherer gatherer(figures_, mutex_, cancel_, taken_, options.games);
        sim::SimResult result;
        if (auto error = sim::simulate(stage, options, result, nullptr, &gatherer))
            error_ = QString::fromStdString(*error);
    });
    connect(thread_, &QThread::finished, this, [this] {
        thread_->deleteLater();
        thread_ = nullptr;
        poll_.stop();
        // This last poll brings shown_ up to date for the next line: a cancel that comes after the
        // last game does not count as cancelled.
        poll();
        emit finished(cancel_ && shown_ < options_.games, error_);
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
    int64_t games = 0;
    {
        std::lock_guard lock(mutex_);
        games = figures_.games;
    }
    taken_ = true;
    if (games == shown_) return;
    shown_ = games;
    emit updated();
}

}  // namespace tw::editor
