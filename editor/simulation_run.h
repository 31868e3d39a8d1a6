// Runs CPU games on a stage off the GUI thread and gathers, as they come in, where walks ended
// and each seat's mean money after each round.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "core/session.h"

namespace tw::editor {

struct SimFigures {
    int64_t games = 0;              // games finished
    std::vector<int64_t> heat;      // walks ended on each square, row by row
    std::vector<int64_t> roundGames;                // games that reached the end of each round
    std::vector<std::array<int64_t, 4>> roundMoney;  // their money summed, per seat
    double meanMoney(size_t round, int seat) const {
        return roundGames[round] ? double(roundMoney[round][size_t(seat)]) / double(roundGames[round]) : 0.0;
    }
};

class SimulationRun : public QObject {
    Q_OBJECT
public:
    explicit SimulationRun(QObject* parent = nullptr);
    ~SimulationRun() override;

    // Starts `games` games of `rounds` rounds with every seat a CPU seat.
    void start(const Stage& s, int64_t games, int16_t rounds, uint64_t seed);
    void cancel();
    bool running() const { return thread_ != nullptr; }
    int64_t total() const { return total_; }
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
    int64_t total_ = 0;
    std::atomic<bool> cancel_{false};
    std::atomic<int64_t> done_{0};
    int64_t shown_ = -1;
    QString error_;
    mutable std::mutex mutex_;
    SimFigures figures_;
};

}  // namespace tw::editor
