#include "server/host.h"

#include <set>

#include "files/replace_file.h"
#include "files/save_file.h"
#include "files/stage_file.h"
#include "net/dice.h"
#include "net/game_view.h"
#include "net/message.h"
#include "net/secret.h"

namespace tw::server {
namespace {

std::string defaultName(int seat) { return "ﾌﾟﾚｲﾔｰ" + std::to_string(seat); }

std::vector<net::SeatSetup> tableSeats(const HostSetup& s) {
    std::vector<net::SeatSetup> seats;
    for (size_t i = 0; i < s.owners.size(); ++i)
        seats.push_back({s.owners[i], s.owners[i] == net::Owner::Cpu ? defaultName(int(i) + 1) : std::string()});
    return seats;
}

// The seat (0..3) that timCPUMain's tick would step or press GO for; -1 for none or the game.
int actsFor(const Game& g) {
    if (g.session().phase == Phase::Moving) return g.session().currentSeat;
    return g.seatFor(Verb::Go) - 1;
}

}  // namespace

Host::Host(HostSetup setup, Transport& transport)
    : setup_(std::move(setup)), transport_(transport), salt_(net::newSalt()),
      commit_(net::commitText(setup_.seed, salt_)),
      table_(std::make_unique<net::SeatTable>(tableSeats(setup_), setup_.code, commit_, net::seconds(setup_.graceS))),
      waitSince_(now()) {
    showsWindows = false;
    tracesCleared = false;
    connect(&second_, &QTimer::timeout, this, &Host::tick);
    second_.start(1000);
    nudge_.setSingleShot(true);
    connect(&nudge_, &QTimer::timeout, this, &Host::nudge);
    for (size_t i = 0; i < pacers_.size(); ++i) {
        pacers_[i].timer.setTimerType(Qt::PreciseTimer);
        connect(&pacers_[i].timer, &QTimer::timeout, this, [this, i] {
            if (!game_ || ended_) return;
            // A person's seat steps and presses GO by its person alone, even while the computer's
            // timer runs on from a stand-in.
            const Timer& timer = kTimerSlots[i].timer(game_->state());
            const bool walks = &timer == &game_->state().timers.timCPUMain || &timer == &game_->state().timers.timMove;
            if (walks && actsFor(*game_) >= 0 &&
                game_->session().players[size_t(actsFor(*game_))].controller == Controller::Man)
                return;
            (game_.get()->*kTimerSlots[i].tick)();
            sync();
        });
    }
    if (!setup_.recordPath.empty()) recordError_ = recordFile_.open(setup_.recordPath);
}

Host::~Host() = default;

void Host::opened(net::ConnId conn, const std::string& address) { carry(table_->open(conn, address, now())); }

void Host::received(net::ConnId conn, const std::string& frame) {
    carry(table_->receive(conn, frame, now()));
    maybeStart();
}

void Host::heard(net::ConnId conn) { table_->heard(conn, now()); }

void Host::closed(net::ConnId conn) {
    joined_.erase(conn);
    carry(table_->closed(conn, now()));
}

// A snapshot goes out after the rest: after the stand-in's or the player's controller change that
// the same message brought, so that it shows the game as the client may act on it.
void Host::carry(const net::Events& events) {
    std::vector<net::ConnId> snapshots;
    for (const net::Event& e : events) {
        switch (e.kind) {
        case net::Event::Send: transport_.send(e.conn, e.text); break;
        case net::Event::Close:
            joined_.erase(e.conn);
            transport_.close(e.conn);
            break;
        case net::Event::Ping: transport_.ping(e.conn); break;
        case net::Event::Snapshot:
            joined_.insert(e.conn);
            snapshots.push_back(e.conn);
            break;
        case net::Event::Apply: act(e.conn, e.seat, e.text); break;
        case net::Event::Seat: seatChanged(e.seat, e.state); break;
        case net::Event::Chat: break;  // no window here to show it
        }
    }
    for (net::ConnId conn : snapshots)
        if (joined_.count(conn)) transport_.send(conn, table_->snapshot(gameJson()));
}

nlohmann::json Host::gameJson() const {
    if (!game_) return nlohmann::json::object();
    return net::gameJson(*game_, started_).value_or(nlohmann::json::object());
}

// The computer stands in at ふつう; the seat's person, back, plays it again.
void Host::seatChanged(int seat, net::SeatState state) {
    if (!game_ || ended_) return;
    Action a = makeAction(0, Verb::Controller);
    a.box = seat;
    if (state == net::SeatState::Computer) {
        a.controller = Controller::Cpu;
        a.strength = Strength::Normal;
    } else if (state == net::SeatState::Connected && game_->session().players[size_t(seat - 1)].controller == Controller::Cpu) {
        a.controller = Controller::Man;
    } else {
        return;
    }
    apply(a);
    if (state == net::SeatState::Computer) applyPace();  // starts the computer's timer if the seat is on turn
}

void Host::applyPace() {
    Action pace = makeAction(0, Verb::Intervals);
    pace.moveMs = pace.cpuMs = setup_.paceMs;
    apply(pace);
}

void Host::act(net::ConnId conn, int seat, const std::string& action) {
    auto parsed = parseAction(std::to_string(seat) + ' ' + action, Origin::Remote);
    const Action* a = std::get_if<Action>(&parsed);
    const Refusal r = !game_ || ended_ || !a ? Refusal::NotPending : game_->apply(*a);
    if (r == Refusal::None) return sync();
    transport_.send(conn, net::encodeRefused(net::Why::Bad));  // the table has checked the turn
}

void Host::apply(const Action& a) {
    game_->apply(a);
    sync();
}

void Host::acted(const Action& a) {
    const std::string line = actionText(a);
    writeRecord(line + '\n');
    const nlohmann::json view = net::viewJson(*game_, a, changedSeen_);
    changedSeen_ = game_->changedAmounts().size();
    carry(table_->announce(a.seat, std::string_view(line).substr(line.find(' ') + 1), view));
    autosave();
}

// Once a turn is handed over and its GO waits: the game as a save, a seat the computer stands in
// for as MAN, and beside it the remote seats ("remote 1 3").
void Host::autosave() {
    const GameState& st = game_->state();
    if (setup_.autosavePath.empty() || game_->session().phase != Phase::Waiting || st.goKind != GoKind::Turn ||
        !std::holds_alternative<std::monostate>(st.pending) || autosaved_ == std::pair(int(st.round), st.goSeat))
        return;
    autosaved_ = {st.round, st.goSeat};
    GameSession save = game_->session();
    std::string remote = "remote";
    for (size_t i = 0; i < setup_.owners.size(); ++i)
        if (setup_.owners[i] == net::Owner::Remote) {
            save.players[i].controller = Controller::Man;
            remote += ' ' + std::to_string(i + 1);
        }
    Result<std::string> bytes = formatSave(save);
    if (bytes && !replaceFile(setup_.autosavePath, bytes.value())) replaceFile(setup_.autosavePath + ".remote", remote + '\n');
}

void Host::showResults() {
    resultsShown_ = true;
    QTimer::singleShot(0, this, &Host::end);  // after the did of the action that ended it
}

void Host::writeRecord(const std::string& lines) {
    record_ += lines;
    recordFile_.write(lines);
}

void Host::maybeStart() {
    if (game_) return;
    const auto& seats = table_->seats();
    if (!waitingNonces_) {
        if (std::any_of(seats.begin(), seats.end(), [](const net::Seat& s) {
                return s.owner == net::Owner::Remote && s.state == net::SeatState::Waiting;
            }))
            return;
        waitingNonces_ = true;
        noncesSince_ = now();
    }
    if (table_->noncesIn() || now() - noncesSince_ >= net::kHelloWithin) start();
}

void Host::start() {
    nonces_ = table_->closeNonces();
    game_ = std::make_unique<Game>(static_cast<Frontend&>(*this), RandomSource(net::gameSeed(setup_.seed, nonces_)));
    const auto& seats = table_->seats();
    const auto seatName = [&](size_t i) { return seats[i].name.empty() ? defaultName(int(i) + 1) : seats[i].name; };
    const auto controller = [&](size_t i) {
        const bool cpu = seats[i].owner == net::Owner::Cpu || seats[i].state == net::SeatState::Computer;
        return cpu ? Controller::Cpu : Controller::Man;
    };
    const auto strength = [&](size_t i) {
        return seats[i].owner == net::Owner::Cpu ? setup_.strengths[i] : controller(i) == Controller::Cpu ? Strength::Normal : Strength::Random;
    };
    RecordStart header;
    header.switches = game_->state().switches;
    header.random = game_->random().state();
    if (setup_.save) {
        GameSession save = *setup_.save;
        for (size_t i = 0; i < seats.size(); ++i) {
            save.players[i].name = seatName(i);
            save.players[i].controller = controller(i);
            header.strengths[i] = strength(i);
        }
        header.save = formatSave(save).value();
        started_ = save;
        writeRecord(recordHeader(header));
        startRecorded(*game_, header);
    } else {
        NewGame g = setup_.game;
        for (size_t i = 0; i < seats.size(); ++i) g.seats[i] = {seatName(i), controller(i), strength(i), g.seats[i].money};
        header.stage = formatStage(g.stage).value();
        header.seats = g.seats;
        header.rules = g.rules;
        started_ = g.stage;
        writeRecord(recordHeader(header));
        game_->startGame(std::move(g));
    }
    changedSeen_ = game_->changedAmounts().size();
    applyPace();  // first, so that the snapshot every connection gets is the game as it waits for GO
    for (net::ConnId conn : joined_) transport_.send(conn, table_->snapshot(gameJson()));
}

void Host::sync() {
    if (!game_ || ended_) return;
    const GameSession& s = game_->session();
    const GameState& st = game_->state();
    int waits = 0;
    if (st.waitsForPrompt() || (s.phase == Phase::Moving && s.movesLeft > 0)) waits = s.currentSeat + 1;
    else if (s.phase == Phase::Waiting && st.goKind == GoKind::Turn) waits = game_->seatFor(Verb::Go);
    table_->waitFor(waits, now());
    for (size_t i = 0; i < kTimerSlots.size(); ++i) {
        Pacer& p = pacers_[i];
        const Timer& t = kTimerSlots[i].timer(st);
        if (resultsShown_ || !t.ticks()) {
            p.timer.stop();
        } else if (!p.timer.isActive() || t.starts != p.seenStarts || p.timer.interval() != t.intervalMs) {
            p.seenStarts = t.starts;
            p.timer.start(t.intervalMs);
        }
    }
    if (!nudge_.isActive()) nudge_.start(setup_.paceMs);
}

void Host::nudge() {
    if (!game_ || ended_ || resultsShown_) return;
    const GameState& st = game_->state();
    const int seat = game_->session().currentSeat + 1;
    if (st.goKind == GoKind::Finish && !st.rolling() && !st.waitsForPrompt()) {
        apply(makeAction(0, Verb::Go, Origin::Timers));
    } else if (const TimerSlot* prompt = promptSlot(st.pending); prompt && !prompt->timer(st).ticks() && seat >= 1 &&
               game_->session().players[size_t(seat - 1)].controller == Controller::Cpu) {
        (game_.get()->*prompt->tick)();  // a stand-in came during its prompt
        sync();
    }
}

void Host::tick() {
    if (!game_ && !waitingNonces_ && now() - waitSince_ >= net::seconds(setup_.waitS))
        for (int k = 1; k <= int(table_->seats().size()); ++k) carry(table_->standIn(k));
    carry(table_->tick(now()));
    maybeStart();
}

void Host::end() {
    if (ended_) return;
    ended_ = true;
    const std::string text = net::encodeEnd(setup_.seed, salt_, nonces_, record_);
    for (net::ConnId conn : joined_) transport_.send(conn, text);
    for (net::ConnId conn : std::set<net::ConnId>(joined_)) transport_.close(conn);
    emit finished();
}

}  // namespace tw::server
