// Runs CPU games on a stage off the GUI thread and gathers, as they come in, the figures of the
// games played so far.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <mutex>

#include "core/session.h"
#include "sim/simulation.h"

namespace tw::editor {

struct SimFigures {
    int64_t games = 0;  // games finished
    sim::SimResult sums;
    // Round 0 is the start.
    double meanMoney(size_t round, int seat) const {
        return games ? double(sums.roundMoney[round][size_t(seat)]) / double(games) : 0.0;
    }
};

class SimulationRun : public QObject {
    Q_OBJECT
public:
    explicit SimulationRun(QObject* parent = nullptr);
    ~SimulationRun() override;

    void start(const Stage& s, const sim::SimOptions& options);
    void cancel();
    bool running() const { return thread_ != nullptr; }
    // The options of the last run started.
    const sim::SimOptions& options() const { return options_; }
    // What has come in so far.
    SimFigures figures() const;

signals:
    // About ten times a second while games come in, and once at the end.
    void updated();
    // error is empty unless a game could not finish.
    void finished(bool cancelled, const QString& error);

private:
    void poll();

    QThread* thread_ = nullptr;
    QTimer poll_;
    sim::SimOptions options_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> taken_{true};  // the GUI has the last figures handed over
    int64_t shown_ = 0;
    QString error_;
    mutable std::mutex mutex_;
    SimFigures figures_;
};

}  // namespace tw::editor
