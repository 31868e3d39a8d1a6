#include "net/hosting.h"

#include <algorithm>

#include "files/replace_file.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "net/dice.h"
#include "net/game_view.h"
#include "net/message.h"
#include "net/secret.h"

namespace tw::net {
namespace {

std::string defaultName(size_t i) { return "ﾌﾟﾚｲﾔｰ" + std::to_string(i + 1); }

std::vector<SeatSetup> tableSeats(const HostSetup& s) {
    std::vector<SeatSetup> seats;
    // A remote seat keeps the host's name for it until a player takes it with a name of its own,
    // so that the computer standing in plays under it and no player takes it for another seat.
    for (size_t i = 0; i < s.owners.size(); ++i) seats.push_back({s.owners[i], s.names[i].empty() ? defaultName(i) : s.names[i]});
    return seats;
}

}  // namespace

Hosting::Hosting(HostSetup setup, HostDriver& driver, Instant now)
    : setup_(std::move(setup)), driver_(driver), salt_(newSalt()), commit_(commitText(setup_.seed, salt_)),
      table_(tableSeats(setup_), setup_.code, commit_, seconds(setup_.graceS)), waitSince_(now) {
    if (!setup_.recordPath.empty()) recordError_ = recordFile_.open(setup_.recordPath);
}

Hosting::~Hosting() = default;

void Hosting::opened(ConnId conn, const std::string& address, Instant now) { carry(table_.open(conn, address, now)); }

void Hosting::received(ConnId conn, const std::string& frame, Instant now) {
    carry(table_.receive(conn, frame, now));
    maybeStart(now);
}

void Hosting::heard(ConnId conn, Instant now) { table_.heard(conn, now); }

void Hosting::closed(ConnId conn, Instant now) {
    joined_.erase(conn);
    carry(table_.closed(conn, now));
    maybeStart(now);  // its nonce is no longer waited for
}

void Hosting::tick(Instant now) {
    if (!game_ && !waitingNonces_ && now - waitSince_ >= seconds(setup_.waitS)) return startNow(now);
    carry(table_.tick(now));
    maybeStart(now);
}

void Hosting::startNow(Instant now) {
    if (game_) return;
    for (int k = 1; k <= int(table_.seats().size()); ++k) carry(table_.standIn(k));
    carry(table_.tick(now));
    maybeStart(now);
}

// A snapshot goes out after the rest: after the stand-in's or the player's controller change that
// the same message brought, so that it shows the game as the client may act on it.
void Hosting::carry(const Events& events) {
    std::vector<ConnId> snapshots;
    for (const Event& e : events) {
        switch (e.kind) {
        case Event::Send: driver_.send(e.conn, e.text); break;
        case Event::Close:
        case Event::Cut:
            joined_.erase(e.conn);
            e.kind == Event::Cut ? driver_.cut(e.conn) : driver_.close(e.conn);
            break;
        case Event::Ping: driver_.ping(e.conn); break;
        case Event::Snapshot:
            joined_.insert(e.conn);
            snapshots.push_back(e.conn);
            break;
        case Event::Apply: act(e.conn, e.seat, e.text); break;
        case Event::Seat: seatChanged(e.seat, e.state); break;
        case Event::Chat: driver_.chat(e.from, e.text); break;
        }
    }
    for (ConnId conn : snapshots)
        if (joined_.count(conn)) driver_.send(conn, table_.snapshot(gameJson()));
}

nlohmann::json Hosting::gameJson() const {
    if (!game_) return nlohmann::json::object();
    return net::gameJson(*game_, started_).value_or(nlohmann::json::object());
}

std::vector<SeatLine> Hosting::seats() const {
    std::vector<SeatLine> lines;
    const std::vector<Seat>& seats = table_.seats();
    for (size_t i = 0; i < seats.size(); ++i) lines.push_back({int(i) + 1, seats[i].name, seats[i].owner, seats[i].state});
    return lines;
}

// The computer stands in at ふつう; the seat's person, back, plays it again.
void Hosting::seatChanged(int seat, SeatState state) {
    driver_.seatChanged(seats()[size_t(seat - 1)]);
    if (!game_ || ended_) return;
    Action a = makeAction(0, Verb::Controller, Origin::Timers);
    a.box = seat;
    if (state == SeatState::Computer) {
        a.controller = Controller::Cpu;
        a.strength = Strength::Normal;
    } else if (state == SeatState::Connected && game_->session().players[size_t(seat - 1)].controller == Controller::Cpu) {
        a.controller = Controller::Man;
    } else {
        return;
    }
    driver_.apply(a);
    if (state == SeatState::Computer) applyPace();  // starts the computer's timer if the seat is on turn
}

// The computer's pace, as the settings dialog's intervals.
void Hosting::applyPace() {
    Action pace = makeAction(0, Verb::Intervals, Origin::Timers);
    pace.moveMs = pace.cpuMs = setup_.paceMs;
    driver_.apply(pace);
}

void Hosting::act(ConnId conn, int seat, const std::string& action) {
    auto parsed = parseAction(std::to_string(seat) + ' ' + action, Origin::Remote);
    const Action* a = std::get_if<Action>(&parsed);
    const Refusal r = !game_ || ended_ || !a ? Refusal::NotPending : driver_.apply(*a);
    if (r != Refusal::None) driver_.send(conn, encodeRefused(Why::Bad));  // the table has checked the turn
}

void Hosting::acted(const Action& a, Instant now) {
    if (!game_ || ended_) return;
    const std::string line = actionText(a);
    writeRecord(line + '\n');
    const nlohmann::json view = viewJson(*game_, a, changedSeen_);
    changedSeen_ = game_->changedAmounts().size();
    carry(table_.announce(a.seat, std::string_view(line).substr(line.find(' ') + 1), view));
    waitFor(now);
    autosave();
    if (resultsShown_) end();
}

// The seat the game waits on: its GO, its steps or its prompt.
void Hosting::waitFor(Instant now) {
    const GameSession& s = game_->session();
    const GameState& st = game_->state();
    int seat = 0;
    if (st.waitsForPrompt() || (s.phase == Phase::Moving && s.movesLeft > 0)) seat = s.currentSeat + 1;
    else if (s.phase == Phase::Waiting && st.goKind == GoKind::Turn) seat = game_->seatFor(Verb::Go);
    table_.waitFor(seat, now);
}

void Hosting::nudge() {
    if (!game_ || ended_ || resultsShown_) return;
    const GameState& st = game_->state();
    if (st.goKind == GoKind::Finish && !st.rolling() && !st.waitsForPrompt())
        driver_.apply(makeAction(0, Verb::Go, Origin::Timers));
}

// Once a turn is handed over and its GO waits: the game as a save, a seat the computer stands in
// for as MAN, and beside it the remote seats ("remote 1 3").
void Hosting::autosave() {
    const GameState& st = game_->state();
    if (setup_.autosavePath.empty() || game_->session().phase != Phase::Waiting || st.goKind != GoKind::Turn ||
        !std::holds_alternative<std::monostate>(st.pending) || autosaved_ == std::pair(int(st.round), st.goSeat))
        return;
    autosaved_ = {st.round, st.goSeat};
    GameSession save = game_->session();
    std::string remote = "remote";
    for (size_t i = 0; i < setup_.owners.size(); ++i)
        if (setup_.owners[i] == Owner::Remote) {
            save.players[i].controller = Controller::Man;
            remote += ' ' + std::to_string(i + 1);
        }
    Result<std::string> bytes = formatSave(save);
    if (bytes && !replaceFile(setup_.autosavePath, bytes.value())) replaceFile(setup_.autosavePath + ".remote", remote + '\n');
}

void Hosting::writeRecord(const std::string& lines) {
    record_ += lines;
    recordFile_.write(lines);
}

void Hosting::maybeStart(Instant now) {
    if (game_ || ended_) return;
    const auto& seats = table_.seats();
    if (!waitingNonces_) {
        if (std::any_of(seats.begin(), seats.end(),
                        [](const Seat& s) { return s.owner == Owner::Remote && s.state == SeatState::Waiting; }))
            return;
        waitingNonces_ = true;
        noncesSince_ = now;
    }
    if (table_.noncesIn() || now - noncesSince_ >= kHelloWithin) start(now);
}

void Hosting::start(Instant now) {
    nonces_ = table_.closeNonces();
    const auto& seats = table_.seats();
    const auto controller = [&](size_t i) {
        const bool cpu = seats[i].owner == Owner::Cpu || seats[i].state == SeatState::Computer;
        return cpu ? Controller::Cpu : Controller::Man;
    };
    const auto strength = [&](size_t i) {
        return seats[i].owner == Owner::Cpu ? setup_.strengths[i] : controller(i) == Controller::Cpu ? Strength::Normal : Strength::Random;
    };
    RecordStart header;
    header.switches = setup_.switches;
    header.random = RandomSource(gameSeed(setup_.seed, nonces_)).state();
    if (setup_.save) {
        GameSession save = *setup_.save;
        for (size_t i = 0; i < seats.size(); ++i) {
            save.players[i].name = seats[i].name;
            save.players[i].controller = controller(i);
            header.strengths[i] = strength(i);
        }
        header.save = formatSave(save).value();
        started_ = save;
    } else {
        NewGame g = setup_.game;
        for (size_t i = 0; i < seats.size(); ++i) g.seats[i] = {seats[i].name, controller(i), strength(i), g.seats[i].money};
        header.stage = formatStage(g.stage).value();
        header.seats = g.seats;
        header.rules = g.rules;
        started_ = g.stage;
    }
    writeRecord(recordHeader(header));
    game_ = &driver_.startGame(header);
    std::array<bool, 4> remote{};
    for (size_t i = 0; i < seats.size(); ++i) remote[i] = seats[i].owner == Owner::Remote;
    game_->setRemoteSeats(remote);
    changedSeen_ = game_->changedAmounts().size();
    applyPace();  // first, so that the snapshot every connection gets is the game as it waits for GO
    waitFor(now);
    for (ConnId conn : joined_) driver_.send(conn, table_.snapshot(gameJson()));
}

void Hosting::end() {
    if (ended_) return;
    ended_ = true;
    const std::string text = encodeEnd(setup_.seed, salt_, nonces_, record_);
    for (ConnId conn : joined_) driver_.send(conn, text);
    for (ConnId conn : std::set<ConnId>(joined_)) driver_.close(conn);
    joined_.clear();
    driver_.endSent();
}

}  // namespace tw::net
