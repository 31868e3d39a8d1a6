// A hosted game: the only place its rules run. The Game and its timers (QTimers at the pace),
// the seat table for who may do what, and the record. The sockets are a Transport's.
#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "files/game_record.h"
#include "net/seat_table.h"

namespace tw::server {

// Carries the host's events to the connections.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void send(net::ConnId conn, const std::string& text) = 0;
    virtual void close(net::ConnId conn) = 0;
    virtual void ping(net::ConnId conn) = 0;
};

struct HostSetup {
    NewGame game;                         // a new game's stage, seats and rules
    std::optional<GameSession> save;      // or a saved game to go on with
    std::vector<net::Owner> owners;       // one per seat of the stage: Remote or Cpu
    std::array<Strength, 4> strengths{};  // of the CPU seats
    std::string code;
    uint64_t seed = 0;                    // the host's share of the dice
    int graceS = 60, waitS = 60, paceMs = 500;
    std::string recordPath;  // empty: none
    std::string autosavePath;  // saved at each hand-over, and beside it which seats are remote; empty: none
};

class Host : public QObject, private BaseFrontend {
    Q_OBJECT
public:
    Host(HostSetup setup, Transport& transport);
    ~Host() override;

    // What the transport saw.
    void opened(net::ConnId conn, const std::string& address);
    void received(net::ConnId conn, const std::string& frame);
    void heard(net::ConnId conn);
    void closed(net::ConnId conn);

    const Game* game() const { return game_.get(); }
    // The snapshot's `game`: {} before the game starts.
    nlohmann::json gameJson() const;
    const std::string& code() const { return setup_.code; }
    const std::string& record() const { return record_; }
    bool ended() const { return ended_; }
    // Why the record file could not be made, if it could not.
    const std::optional<FileError>& recordError() const { return recordError_; }

signals:
    void finished();  // `end` has gone out

private:
    void carry(const net::Events& events);
    void seatChanged(int seat, net::SeatState state);
    void act(net::ConnId conn, int seat, const std::string& action);
    void apply(const Action& a);
    void applyPace();  // the computer's pace, as the settings dialog's intervals
    void maybeStart();
    void start();
    void sync();    // the seat waited on, the QTimers, the computer's own moves
    void nudge();   // what no timer does: "Finish", a stood-in seat's open prompt
    void tick();    // once a second: the table's timeouts
    void writeRecord(const std::string& lines);
    void autosave();
    void end();
    net::Instant now() const { return net::Clock::now(); }

    // The game's frontend.
    void acted(const Action& a) override;
    void showResults() override;

    HostSetup setup_;
    Transport& transport_;
    std::string salt_, commit_;
    std::unique_ptr<net::SeatTable> table_;
    std::unique_ptr<Game> game_;
    Stage started_;
    size_t changedSeen_ = 0;
    std::pair<int, int> autosaved_{-1, -1};  // the round and the seat whose GO the autosave waits for
    std::string record_;
    RecordWriter recordFile_;
    std::optional<FileError> recordError_;
    std::vector<std::string> nonces_;
    std::set<net::ConnId> joined_;  // said hello
    bool ended_ = false, resultsShown_ = false;
    net::Instant waitSince_, noncesSince_;
    bool waitingNonces_ = false;
    QTimer second_, nudge_;
    struct Pacer {
        QTimer timer;
        uint32_t seenStarts = 0;
    };
    std::array<Pacer, kTimerSlots.size()> pacers_;
};

}  // namespace tw::server
