/*
 * Turns every input about connections into a list of events, from the connections, seats and
 * counters held here. A frame goes through receive, which applies the message limit, parses it and
 * passes a hello to hello and takeSeat, or an action to act. Until its hello is accepted a
 * connection can only greet or leave. Seat states change through setState alone, which tells the
 * greeted connections and adds a Seat event. The caller names the awaited seat with waitFor and
 * reports an accepted action with announce.
 */
#include "net/seat_table.h"

#include <algorithm>

#include "net/secret.h"

namespace tw::net {
namespace {

Event refusal(ConnId conn, Why why) { return {.kind = Event::Send, .conn = conn, .text = encodeRefused(why)}; }

}  // namespace

bool isLoopback(std::string_view address) {
    // The last form is an IPv4 loopback address mapped into IPv6, as a dual-stack socket reports
    // it.
    return address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.");
}

SeatTable::SeatTable(const std::vector<SeatSetup>& seats, std::string code, std::string commit, seconds grace)
    : code_(std::move(code)), commit_(std::move(commit)), grace_(grace) {
    for (const SeatSetup& s : seats) seats_.push_back(Seat{.owner = s.owner, .name = s.name});
}

Events SeatTable::open(ConnId conn, std::string_view address, Instant now) {
    // A connection refused here is not stored, so its later frames and its close find nothing and
    // do nothing.
    const auto strangers = std::count_if(conns_.begin(), conns_.end(), [](const auto& c) { return !c.second.hello; });
    if (strangers >= kMaxStrangers)
        return {refusal(conn, Why::Full), {.kind = Event::Close, .conn = conn}};
    // The "#" marks a key that belongs to one connection; forget relies on it to drop the key with
    // the connection.
    const std::string tries = isLoopback(address) ? "#" + std::to_string(conn) : std::string(address);
    conns_.insert_or_assign(conn, Connection{.tries = tries, .opened = now, .lastHeard = now, .lastPing = now});
    return {};
}

Events SeatTable::receive(ConnId conn, std::string_view frame, Instant now) {
    Events out;
    auto it = conns_.find(conn);
    if (it == conns_.end()) return out;
    Connection& c = it->second;
    // Set before the rate check, so even a refused frame counts as a sign of life.
    c.lastHeard = now;
    auto refuse = [&](Why why) { out.push_back(refusal(conn, why)); };
    if (!c.messages.take(now)) {
        refuse(Why::Rate);
        return out;
    }
    const Parsed parsed = parseClient(frame);
    if (std::holds_alternative<Oversize>(parsed)) {
        // This erases the connection, so c must not be used afterwards.
        forget(conn, SeatState::Dropped, now, out);
        out.push_back({.kind = Event::Close, .conn = conn});
    } else if (const Why* why = std::get_if<Why>(&parsed)) {
        refuse(*why);
    } else if (std::holds_alternative<Bye>(parsed)) {  // a seat's goes to the computer at once
        forget(conn, SeatState::Computer, now, out);
        out.push_back({.kind = Event::Close, .conn = conn});
    } else if (const Hello* h = std::get_if<Hello>(&parsed)) {
        hello(conn, c, *h, now, out);
    } else if (!c.hello) {
        refuse(Why::Bad);
    } else if (const Act* a = std::get_if<Act>(&parsed)) {
        act(conn, c, *a, out);
    } else if (const Chat* m = std::get_if<Chat>(&parsed)) {
        if (c.chats.take(now)) {
            sendAll(encodeChat(c.name, m->text), out);
            out.push_back({.kind = Event::Chat, .text = m->text, .from = c.name});
        } else {
            refuse(Why::Rate);
        }
    } else if (const Nonce* n = std::get_if<Nonce>(&parsed)) {
        // The nonce is held by the seat, not the connection, so a player who comes back cannot
        // replace the one already sent.
        if (c.seat == 0 || !noncesOpen_ || !at(c.seat).nonce.empty()) refuse(Why::Turn);
        else at(c.seat).nonce = n->value;
    }
    return out;
}

void SeatTable::hello(ConnId id, Connection& c, const Hello& h, Instant now, Events& out) {
    auto refuse = [&](Why why) { out.push_back(refusal(id, why)); };
    if (c.hello) return refuse(Why::Bad);
    auto tries = tries_.find(c.tries);
    // Checked before the code, so during the wait even the right code gets Rate.
    if (tries != tries_.end() && now < tries->second.waitUntil) return refuse(Why::Rate);
    if (!sameSecret(h.code, code_)) {
        Tries& t = tries_[c.tries];
        std::erase_if(t.wrong, [&](Instant at) { return now - at >= kWrongCodeWindow; });
        t.wrong.push_back(now);
        // The wrong code that reaches the limit still gets Code; the wait shows from the next
        // hello on. Clearing the list gives a fresh count once the wait is over.
        if (int(t.wrong.size()) >= kWrongCodes) {
            t.wrong.clear();
            t.waitUntil = now + kWrongCodeWait;
        }
        return refuse(Why::Code);
    }
    int seat = 0;
    if (h.watch) {
        if (watchers() >= kMaxWatchers) return refuse(Why::Full);
        if (nameTaken(h.name, 0)) return refuse(Why::Bad);  // no watcher chats as a seat
    } else {
        const auto taken = takeSeat(id, h, out);
        if (const Why* why = std::get_if<Why>(&taken)) return refuse(*why);
        seat = std::get<int>(taken);
    }
    c.hello = true;
    c.seat = seat;
    // A player back with a token keeps the seat's name, whatever name this hello gave.
    c.name = seat ? at(seat).name : h.name;
    out.push_back({.kind = Event::Send, .conn = id, .text = encodeWelcome(seat, seat ? at(seat).token : "", commit_)});
    // The caller builds the snapshot after this call returns, so it already shows the seat as
    // Connected.
    out.push_back({.kind = Event::Snapshot, .conn = id});
    if (seat) setState(seat, SeatState::Connected, out);
}

// A seat other than `except` has this name, as the prompts would tell them apart.
bool SeatTable::nameTaken(const std::string& name, int except) const {
    const std::optional<std::string> bytes = seatNameBytes(name);
    for (int k = 1; k <= int(seats_.size()); ++k)
        if (k != except && !seats_[size_t(k - 1)].name.empty() && seatNameBytes(seats_[size_t(k - 1)].name) == bytes) return true;
    return false;
}

std::variant<int, Why> SeatTable::takeSeat(ConnId id, const Hello& h, Events& out) {
    const int count = int(seats_.size());
    // A token alone picks the seat: the seat number and name in the hello are ignored, and a token
    // that fits no seat is refused rather than given a free one.
    if (!h.token.empty()) {
        for (int k = 1; k <= count; ++k) {
            if (at(k).token.empty() || !sameSecret(h.token, at(k).token)) continue;
            // The seat's old connection, if still open, is closed: the token holder is back.
            auto old = std::find_if(conns_.begin(), conns_.end(),
                                    [&](const auto& c) { return c.first != id && c.second.hello && c.second.seat == k; });
            // Erased directly and not through forget, so the seat never passes through Dropped and
            // nobody is told of a change. Erasing from a std::map leaves the caller's reference to
            // the new connection valid.
            if (old != conns_.end()) {
                out.push_back({.kind = Event::Close, .conn = old->first});
                conns_.erase(old);
            }
            return k;
        }
        return Why::Bad;
    }
    // A remote seat nobody took: waiting, or played by the computer since.
    auto isFree = [&](int k) { return at(k).owner == Owner::Remote && at(k).token.empty(); };
    int seat = h.seat;
    // The protocol allows numbers up to kMaxSeats, but this game may have fewer seats, and at()
    // does not check its index.
    if (seat > count) return Why::Bad;
    if (seat == 0) {
        for (int k = 1; k <= count && seat == 0; ++k)
            if (isFree(k)) seat = k;
        if (seat == 0) return Why::Full;
    } else if (!isFree(seat)) {
        return Why::Full;
    }
    // Checked before the seat is touched, so a refused name leaves it free. The seat's own name is
    // excepted because it is about to be replaced.
    if (nameTaken(h.name, seat)) return Why::Bad;
    at(seat).name = h.name;
    // A token marks the seat as taken. Nothing here clears it, so from now on only its holder can
    // get the seat, even after the computer has played it.
    at(seat).token = newToken();
    return seat;
}

void SeatTable::act(ConnId id, const Connection& c, const Act& a, Events& out) {
    auto refuse = [&](Why why) { out.push_back(refusal(id, why)); };
    if (c.seat == 0) return refuse(Why::Turn);  // a watcher
    // With seq_ at 7, an action sent with 7 passes; once announce has raised seq_ to 8, a repeat
    // with 7 is Stale. seq_ does not rise here, so the Apply must be carried out before the next
    // frame.
    if (a.seq != seq_) return refuse(Why::Stale);
    if (waiting_ != c.seat) return refuse(Why::Turn);
    out.push_back({.kind = Event::Apply, .conn = id, .seat = c.seat, .text = a.action});
}

void SeatTable::heard(ConnId conn, Instant now) {
    if (auto it = conns_.find(conn); it != conns_.end()) it->second.lastHeard = now;
}

Events SeatTable::closed(ConnId conn, Instant now) {
    Events out;
    forget(conn, SeatState::Dropped, now, out);
    return out;
}

void SeatTable::forget(ConnId id, SeatState after, Instant now, Events& out) {
    auto it = conns_.find(id);
    if (it == conns_.end()) return;
    const Connection c = std::move(it->second);
    // Erased before setState, so the seat message is not addressed to the connection that is
    // leaving.
    conns_.erase(it);
    if (c.tries.starts_with('#')) tries_.erase(c.tries);
    if (!c.hello || c.seat == 0) return;
    at(c.seat).droppedAt = now;
    setState(c.seat, after, out);
}

Events SeatTable::tick(Instant now) {
    Events out;
    // Collected first, because forget erases from conns_ and would invalidate the loop's iterator.
    std::vector<std::pair<ConnId, Event::Kind>> gone;
    for (auto& [id, c] : conns_) {
        if (now - c.lastHeard >= kSilentDrop) {
            gone.emplace_back(id, Event::Cut);  // a stalled client that wakes up takes its seat back
        } else if (!c.hello && now - c.opened >= kHelloWithin) {
            gone.emplace_back(id, Event::Close);
        } else if (now - c.lastPing >= kPingEvery) {
            c.lastPing = now;
            out.push_back({.kind = Event::Ping, .conn = id});
        }
    }
    for (const auto& [id, kind] : gone) {
        forget(id, SeatState::Dropped, now, out);
        out.push_back({.kind = kind, .conn = id});
    }
    for (int k = 1; k <= int(seats_.size()); ++k) {
        const Seat& s = at(k);
        // The time the game has already waited on this seat counts too. With a grace of 60 s, a
        // turn that began at 0 and a drop at 50, the computer takes over at 60, not at 110.
        const bool turnWaited = waiting_ == k && now - waitingSince_ >= grace_;
        if (s.state == SeatState::Dropped && (now - s.droppedAt >= grace_ || turnWaited))
            setState(k, SeatState::Computer, out);
    }
    // An entry must outlive both its wait and its last counted wrong code, or forgetting it would
    // lift the limit early.
    std::erase_if(tries_, [&](const auto& t) {
        return now >= t.second.waitUntil &&
               std::all_of(t.second.wrong.begin(), t.second.wrong.end(), [&](Instant at) { return now - at >= kWrongCodeWindow; });
    });
    return out;
}

void SeatTable::waitFor(int seat, Instant now) {
    if (seat == waiting_) return;
    waiting_ = seat;
    waitingSince_ = now;
}

Events SeatTable::announce(int seat, std::string_view action, const nlohmann::json& view) {
    Events out;
    // Raised before encoding, so the message carries the number that the next action must quote.
    sendAll(encodeDid(++seq_, seat, action, view), out);
    return out;
}

Events SeatTable::hostChat(std::string_view from, std::string_view text) const {
    Events out;
    // An empty or overlong line is dropped without a word; the limit counts bytes, not characters.
    if (!text.empty() && text.size() <= kMaxChatBytes) sendAll(encodeChat(from, text), out);
    return out;
}

Events SeatTable::standIn(int seat) {
    Events out;
    const Seat& s = at(seat);
    if (s.owner == Owner::Remote && s.state != SeatState::Connected) setState(seat, SeatState::Computer, out);
    return out;
}

std::vector<std::string> SeatTable::closeNonces() {
    // From here receive answers a nonce with Turn, so the list returned can no longer change.
    noncesOpen_ = false;
    std::vector<std::string> nonces;
    for (const Seat& s : seats_) nonces.push_back(s.nonce);
    return nonces;
}

bool SeatTable::noncesIn() const {
    // A seat that is not Connected does not hold up the others; its nonce may stay empty.
    return std::all_of(seats_.begin(), seats_.end(),
                       [](const Seat& s) { return s.state != SeatState::Connected || !s.nonce.empty(); });
}

std::string SeatTable::snapshot(const nlohmann::json& game) const {
    std::vector<SeatLine> lines;
    for (int k = 1; k <= int(seats_.size()); ++k) lines.push_back(line(k));
    return encodeSnapshot(seq_, lines, game);
}

int SeatTable::watchers() const {
    return int(std::count_if(conns_.begin(), conns_.end(), [](const auto& c) { return c.second.hello && c.second.seat == 0; }));
}

void SeatTable::setState(int seat, SeatState state, Events& out) {
    // Without this, a repeated state would send the clients and the host a second notice of the
    // same change.
    if (at(seat).state == state) return;
    at(seat).state = state;
    sendAll(encodeSeat(line(seat)), out);
    out.push_back({.kind = Event::Seat, .seat = seat, .state = state});
}

void SeatTable::sendAll(const std::string& text, Events& out) const {
    // Connections that have not greeted are skipped, so they learn nothing of the game before
    // giving the code.
    for (const auto& [id, c] : conns_)
        if (c.hello) out.push_back({.kind = Event::Send, .conn = id, .text = text});
}

SeatLine SeatTable::line(int seat) const {
    const Seat& s = seats_[size_t(seat - 1)];
    return {seat, s.name, s.owner, s.state};
}

}  // namespace tw::net
