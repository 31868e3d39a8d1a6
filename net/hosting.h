// A hosted game, whoever drives it: the seat table, the dice commit and nonces, the start, the
// record, the `did` of every action, the computer standing in, the autosave and the end. It
// owns no socket, no timer and no Game: the driver (the server, or the game's windows) carries
// the messages, owns and paces the game and tells this class what happened, with the time.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "files/game_record.h"
#include "net/seat_table.h"

namespace tw::net {

struct HostSetup {
    NewGame game;                         // a new game's stage, seats and rules
    std::optional<GameSession> save;      // or a saved game to go on with
    std::vector<Owner> owners;            // one per seat of the stage: Remote, Cpu or Local
    std::array<Strength, 4> strengths{};  // of the CPU seats
    // Of the CPU and local seats (UTF-8), a save's too; empty: "ﾌﾟﾚｲﾔｰK". A remote seat's
    // comes with its hello.
    std::array<std::string, 4> names{};
    Switches switches;                    // as the game starts
    std::string code;
    uint64_t seed = 0;                    // the host's share of the dice
    int graceS = 60, waitS = 60, paceMs = 500;
    std::string recordPath;    // empty: none
    std::string autosavePath;  // saved at each hand-over, and beside it which seats are remote; empty: none
};

// What the hosting asks of its driver.
class HostDriver {
public:
    virtual ~HostDriver() = default;
    // The connections, by the ids the driver gave them in Hosting::opened.
    virtual void send(ConnId conn, const std::string& text) = 0;
    virtual void close(ConnId conn) = 0;  // the hosting has forgotten it: its closing need not be told
    virtual void cut(ConnId conn) { close(conn); }  // as close, but with no close frame
    virtual void ping(ConnId conn) = 0;
    // Starts the driver's game as `start` says (startRecorded), on RandomSource(start.random),
    // showing no roll's frames; its frontend passes every action on to Hosting::acted and the
    // results to Hosting::resultsShown. The game lives as long as the hosting.
    virtual Game& startGame(const RecordStart& start) = 0;
    // Applies an action of a remote seat or of the hosting itself as the driver applies its
    // own, and shows what changed.
    virtual Refusal apply(const Action& a) = 0;
    // What a host's window shows.
    virtual void seatChanged(const SeatLine& /*seat*/) {}
    virtual void chat(const std::string& /*from*/, const std::string& /*text*/) {}
    virtual void endSent() {}  // `end` has gone out and the connections are closed
};

class Hosting {
public:
    Hosting(HostSetup setup, HostDriver& driver, Instant now);
    ~Hosting();
    Hosting(const Hosting&) = delete;
    Hosting& operator=(const Hosting&) = delete;

    // What the sockets saw.
    void opened(ConnId conn, const std::string& address, Instant now);
    void received(ConnId conn, const std::string& frame, Instant now);
    void heard(ConnId conn, Instant now);  // a pong
    void closed(ConnId conn, Instant now);
    // Once a second: the table's timeouts, the wait for players and for the nonces.
    void tick(Instant now);
    // The computer stands in for every remote seat nobody has taken; the game starts once the
    // connected seats' nonces are in (or the hello time has passed).
    void startNow(Instant now);
    // The person at the host says a line to everyone connected, as `from`.
    void say(const std::string& from, const std::string& text) { carry(table_.hostChat(from, text)); }

    // What the driver's game did: every action, after its effects, and the results shown.
    void acted(const Action& a, Instant now);
    void resultsShown() { resultsShown_ = true; }
    // The driver's pace, some time after its last operation: presses "Finish", which no seat
    // presses in a hosted game.
    void nudge();

    const Game* game() const { return game_; }
    // The snapshot's `game`: {} before the game starts.
    nlohmann::json gameJson() const;
    // Each seat's owner, state and name, seat 1 first.
    std::vector<SeatLine> seats() const;
    const std::string& code() const { return setup_.code; }
    const std::string& record() const { return record_; }
    int64_t seq() const { return table_.seq(); }
    bool started() const { return game_ != nullptr; }
    bool ended() const { return ended_; }
    // Why the record file could not be made, if it could not.
    const std::optional<FileError>& recordError() const { return recordError_; }

private:
    void carry(const Events& events);
    void seatChanged(int seat, SeatState state);
    void act(ConnId conn, int seat, const std::string& action);
    void applyPace();
    void maybeStart(Instant now);
    void start(Instant now);
    void waitFor(Instant now);
    void writeRecord(const std::string& lines);
    void autosave();
    void end();

    HostSetup setup_;
    HostDriver& driver_;
    std::string salt_, commit_;
    SeatTable table_;
    Game* game_ = nullptr;  // the driver's, once started
    Stage started_;
    size_t changedSeen_ = 0;
    std::pair<int, int> autosaved_{-1, -1};  // the round and the seat whose GO the autosave waits for
    std::string record_;
    RecordWriter recordFile_;
    std::optional<FileError> recordError_;
    std::vector<std::string> nonces_;
    std::set<ConnId> joined_;  // said hello
    bool ended_ = false, resultsShown_ = false;
    Instant waitSince_, noncesSince_;
    bool waitingNonces_ = false;
};

}  // namespace tw::net
