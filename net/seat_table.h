// Who is connected to a hosted game and what each may do: the seats and their tokens, the
// watchers, the limits, the sequence numbers and the nonces. It runs no rules and touches no
// socket: every input returns the effects as values, which the socket layer carries out and
// the host's game answers (an Apply is applied before the next input is given).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "net/limits.h"
#include "net/message.h"
#include "net/rate.h"

namespace tw::net {

using ConnId = uint64_t;

struct Event {
    enum Kind : uint8_t {
        Send,      // `text` to `conn`
        Close,     // close `conn`; the table has already forgotten it
        Cut,       // drop `conn` with no close frame, as a broken link, so that its client comes back
        Ping,      // a WebSocket ping to `conn`
        Snapshot,  // send `conn` the snapshot (snapshot())
        Apply,     // the host's game applies `text` for `seat`, from `conn`
        Seat,      // `seat` is now in `state`: the host hands its controller over
        Chat,      // `text` from `from`, for the host's own window
    };
    Kind kind = Send;
    ConnId conn = 0;
    int seat = 0;
    SeatState state = SeatState::Waiting;
    std::string text{}, from{};
    friend bool operator==(const Event&, const Event&) = default;
};
using Events = std::vector<Event>;

struct SeatSetup {
    Owner owner = Owner::Local;
    std::string name;  // UTF-8; a remote seat's until a player takes it with its hello
};

struct Seat {
    Owner owner = Owner::Local;
    SeatState state = SeatState::Waiting;  // a remote seat's
    std::string name;                      // UTF-8
    std::string token{};                   // hex; empty until the seat is taken
    std::string nonce{};                   // hex; empty until sent
    Instant droppedAt{};
    friend bool operator==(const Seat&, const Seat&) = default;
};

class SeatTable {
public:
    // `seats`: the stage's, 1..kMaxSeats; `commit` as commitText gives it.
    SeatTable(const std::vector<SeatSetup>& seats, std::string code, std::string commit,
              seconds grace = kDefaultGrace);

    // A new connection from `address` (as the socket gives it); an id is never used twice.
    Events open(ConnId conn, std::string_view address, Instant now);
    Events receive(ConnId conn, std::string_view frame, Instant now);
    void heard(ConnId conn, Instant now);  // a pong
    Events closed(ConnId conn, Instant now);
    Events tick(Instant now);  // timeouts, pings and stand-ins; call at least once a second

    // The seat the game waits on now (GO, a step, its prompt), 0 for none; from `now` on.
    void waitFor(int seat, Instant now);
    // The game accepted an action: seq rises and every connection hears of it.
    Events announce(int seat, std::string_view action, const nlohmann::json& view);
    // A chat line of the person at the host, to every connection that said hello.
    Events hostChat(std::string_view from, std::string_view text) const;
    // The computer stands in for a remote seat that waits, or for a dropped one.
    Events standIn(int seat);
    // No nonce is taken after this (the first GO); the nonces in seat order, "" for none.
    std::vector<std::string> closeNonces();
    bool noncesIn() const;  // every connected seat has sent its nonce

    std::string snapshot(const nlohmann::json& game) const;
    const std::vector<Seat>& seats() const { return seats_; }  // seat K at K-1
    int64_t seq() const { return seq_; }
    int watchers() const;

private:
    struct Connection {
        std::string tries;  // the key its wrong codes count under
        Instant opened, lastHeard, lastPing;
        bool hello = false;
        int seat = 0;  // 0 for a watcher
        std::string name{};
        RateLimit messages{kMessagesPerSecond, kMessageBurst};
        RateLimit chats{kChatsPerSecond, kChatBurst};
    };
    struct Tries {
        std::vector<Instant> wrong;  // within the last kWrongCodeWindow
        Instant waitUntil{};
    };

    void hello(ConnId id, Connection& c, const Hello& h, Instant now, Events& out);
    bool nameTaken(const std::string& name, int except) const;
    std::variant<int, Why> takeSeat(ConnId id, const Hello& h, Events& out);  // the seat, or why not
    void act(ConnId id, const Connection& c, const Act& a, Events& out);
    // Drops a connection; its seat, if any, goes to `after`.
    void forget(ConnId id, SeatState after, Instant now, Events& out);
    void setState(int seat, SeatState state, Events& out);
    void sendAll(const std::string& text, Events& out) const;
    SeatLine line(int seat) const;
    Seat& at(int seat) { return seats_[size_t(seat - 1)]; }

    std::vector<Seat> seats_;
    std::string code_, commit_;
    seconds grace_;
    std::map<ConnId, Connection> conns_;
    std::map<std::string, Tries> tries_;
    int64_t seq_ = 0;
    int waiting_ = 0;
    Instant waitingSince_{};
    bool noncesOpen_ = true;
};

// Whether an address is this machine's own: its connections (an SSH tunnel, say) are not told
// apart by address, so their wrong codes count one connection at a time.
bool isLoopback(std::string_view address);

}  // namespace tw::net
