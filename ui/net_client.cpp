/*
 * Plays or watches a game that runs on a host, over a WebSocket. join opens the link, sayHello
 * introduces this client, and receive parses each frame for handle to act on. A snapshot replaces
 * the held game JSON and a did patches it; both must pass readClientView before show redraws the
 * windows. Input becomes a short action text that send lets out only when myTurn agrees, and the
 * board changes only when the host answers. lost, tick and retry_ keep the link alive or rejoin,
 * steered by link_. At the end checkEnd compares the host's dice and record with what was seen
 * here.
 */
#include "ui/net_client.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/headless.h"
#include "files/game_record.h"
#include "files/stage_file.h"
#include "net/base64.h"
#include "net/dice.h"
#include "net/game_view.h"
#include "net/limits.h"
#include "net/message.h"
#include "net/secret.h"
#include "ui/layout.h"
#include "ui/prompts.h"

namespace tw::ui {
namespace {

using nlohmann::json;

// Host messages are at most this long; a longer one closes the link.
constexpr qint64 kMaxHostBytes = 16 << 20;
// The deepest a host message nests: a did's view, its seats, a seat, its square.
constexpr int kMaxHostDepth = 5;

// A JSON number in lo..hi, else an exception as for a wrong type.
int bounded(const json& v, int lo, int hi) {
    // Read as 64 bits first, so a number too big for int fails the range test instead of wrapping
    // into it: 4294967297 cut to 32 bits would pass as 1.
    const int64_t n = v.get<int64_t>();
    if (n < lo || n > hi) throw std::out_of_range("range");
    return int(n);
}

// The first range test keeps each coordinate within the board limit before it is narrowed to
// int16_t; onStage then applies the limits of this particular stage.
GridPoint point(const json& v, const Stage& s) {
    if (!v.is_array() || v.size() != 2) throw std::out_of_range("point");
    const GridPoint p{int16_t(bounded(v[0], 0, kMaxBoardSide)), int16_t(bounded(v[1], 0, kMaxBoardSide))};
    if (!s.onStage(p)) throw std::out_of_range("point");
    return p;
}

// Seats count from 1 in messages. The money and rest prompts hold them from 0, so lander 2 becomes
// 1, but the event prompt keeps its seat from 1 and allows one past the last: 1 to 5 in a game of
// four. An unknown kind throws, which refuses the whole view.
Pending prompt(const json& v, int seats) {
    if (v.is_null()) return std::monostate{};
    const std::string kind = v.at("kind").get<std::string>();
    if (kind == "money")
        return MoneyPrompt{bounded(v.at("lander"), 1, seats) - 1, bounded(v.at("owner"), 1, seats) - 1,
                           v.at("amount").get<int32_t>(), v.at("plus").get<bool>(), v.at("ownSquare").get<bool>()};
    if (kind == "rest") return RestPrompt{bounded(v.at("seat"), 1, seats) - 1};
    if (kind == "event") return EventPrompt{bounded(v.at("event"), 0, 5), bounded(v.at("seat"), 1, seats + 1)};
    throw std::out_of_range("prompt");
}

GoKind goKind(const std::string& text) {
    if (text == "turn") return GoKind::Turn;
    if (text == "finish") return GoKind::Finish;
    if (text == "resume") return GoKind::Resume;
    throw std::out_of_range("go");
}

// Compares with the texts net::stateText itself gives, so the spelling is kept in one place. A
// text that matches none of the four states throws.
net::SeatState seatState(const json& v) {
    for (net::SeatState s : {net::SeatState::Waiting, net::SeatState::Connected, net::SeatState::Dropped, net::SeatState::Computer})
        if (v.get<std::string>() == net::stateText(s)) return s;
    throw std::out_of_range("state");
}

// The first field of the host's game that the replay gives otherwise, or empty.
std::string firstDifference(const json& replayed, const json& seen) {
    // Walks the replayed side's fields only; a field found in seen alone is not compared.
    for (const auto& [key, value] : replayed.items())
        if (!seen.contains(key) || seen[key] != value) return key;
    return {};
}

}  // namespace

// Builds a complete new view or gives none: a missing field, a wrong type or a value out of range
// ends in nullopt, and the callers then keep the view they have. The stage is read first because
// the seat count and every square are checked against it.
std::optional<ClientView> readClientView(const json& game) {
    try {
        std::optional<std::string> bytes = net::base64Decode(game.at("stage").get<std::string>());
        if (!bytes) return std::nullopt;
        Result<Stage> stage = parseStage(*bytes, "");
        if (!stage) return std::nullopt;
        ClientView v;
        GameSession& s = v.session;
        // Only the Stage part of the session is assigned here; the game's own fields are filled in
        // below.
        static_cast<Stage&>(s) = std::move(stage.value());
        s.captionBase = "Tallowin  <" + s.stageTitle + ">";
        const json& seats = game.at("seats");
        if (!seats.is_array() || seats.empty() || seats.size() > size_t(s.stageSeats)) return std::nullopt;
        const int n = int(seats.size());
        s.rules.seatCount = int16_t(n);
        s.rules.amountMode = game.at("fixed").get<bool>() ? AmountMode::Fixed : AmountMode::Random;
        for (int i = 0; i < n; ++i) {
            const json& seat = seats[size_t(i)];
            Player& p = s.players[size_t(i)];
            p.name = seat.at("name").get<std::string>();
            if (!net::seatNameBytes(p.name)) return std::nullopt;
            p.money = seat.at("money").get<int32_t>();
            p.pos = point(seat.at("pos"), s);
            p.resting = seat.at("resting").get<bool>();
            p.controller = seat.at("cpu").get<bool>() ? Controller::Cpu : Controller::Man;
            v.state.pieces[size_t(i)] = Piece{point(seat.at("piece"), s), seat.at("shown").get<bool>()};
        }
        // Each entry is a square's two coordinates and its amount, so [3, 4, 500] puts 500 on
        // square 3, 4. Squares not listed keep the amount from the stage.
        for (const json& a : game.at("amounts")) {
            if (!a.is_array() || a.size() != 3) return std::nullopt;
            s.cell(point(json::array({a[0], a[1]}), s)).amount = a[2].get<int32_t>();
        }
        GameState& st = v.state;
        st.round = int16_t(bounded(game.at("round"), 0, std::numeric_limits<int16_t>::max()));
        // 0 stands for no seat and becomes -1; in a game of four, 4 becomes 3. goSeat below is
        // read the same way.
        s.currentSeat = int16_t(bounded(game.at("current"), 0, n) - 1);
        const std::string phase = game.at("phase").get<std::string>();
        if (phase != "moving" && phase != "waiting") return std::nullopt;
        s.phase = phase == "moving" ? Phase::Moving : Phase::Waiting;
        s.movesLeft = int16_t(bounded(game.at("movesLeft"), 0, std::numeric_limits<int16_t>::max()));
        const json& go = game.at("go");
        st.goKind = goKind(go.at("kind").get<std::string>());
        st.goSeat = bounded(go.at("seat"), 0, n) - 1;
        st.goEnabled = go.at("enabled").get<bool>();
        // The die's face comes as 1 to 6 and is held as 0 to 5.
        st.die = bounded(game.at("die"), 1, 6) - 1;
        const json& lit = game.at("lit");
        if (!lit.is_array() || lit.size() != kSlots) return std::nullopt;
        for (size_t i = 0; i < kSlots; ++i) st.lit[i] = lit[i].get<bool>();
        st.pending = prompt(game.at("prompt"), n);
        // A prompt is answered by the current seat, so one that comes without a current seat is
        // refused.
        if (s.currentSeat < 0 && !std::holds_alternative<std::monostate>(st.pending)) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Turns a click on a square into the same action text as a number key. seat counts from 1 and
// currentSeat from 0, hence the + 1.
std::optional<std::string> boardStep(const ClientView& v, int seat, GridPoint square) {
    const GameSession& s = v.session;
    if (s.currentSeat + 1 != seat || s.phase != Phase::Moving || s.movesLeft <= 0) return std::nullopt;
    const Cell& c = s.cell(s.players[size_t(s.currentSeat)].pos);
    // Only lit exits count, and the first that leads to the square wins: a match in slot 2 gives
    // "step 3".
    for (size_t i = 0; i < kSlots; ++i)
        if (v.state.lit[i] && c.exits[i] == square) return "step " + std::to_string(i + 1);
    return std::nullopt;
}

ChatWindow::ChatWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("frmChat");
    setWindowTitle(tr("チャット"));
    lines_ = new QPlainTextEdit(this);
    lines_->setObjectName("txtLines");
    lines_->setReadOnly(true);
    box_ = new QLineEdit(this);
    box_->setObjectName("txtSay");
    // The box counts UTF-16 units, and one unit takes at most 3 bytes in UTF-8 (a surrogate pair
    // takes 4 for its two), so a full box still fits in kMaxChatBytes.
    box_->setMaxLength(int(net::kMaxChatBytes / 3));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lines_);
    layout->addWidget(box_);
    resize(px(4800), px(3600));
    box_->setFocus();
    // Enter hands the text out through said and clears the box; it does not write to the lines
    // itself.
    connect(box_, &QLineEdit::returnPressed, this, [this] {
        if (box_->text().isEmpty()) return;
        emit said(box_->text());
        box_->clear();
    });
}

// Names and texts from the network are shown as sent, never translated.
void ChatWindow::add(const QString& from, const QString& text) {
    // An empty sender marks this client's own notices from say, which get no "name: " in front.
    // Appending as plain text keeps markup in a received text from being interpreted.
    lines_->appendPlainText(from.isEmpty() ? text : from + ": " + text);
}

// Wires everything up without connecting; the link is opened by join. The dialogs and the chat
// window are children of main_, which deletes them.
NetClient::NetClient()
    : money_(new MoneyDialog(&main_)), rest_(new RestDialog(&main_)), event_(new EventDialog(&main_)),
      chat_(new ChatWindow(&main_)) {
    socket_.setMaxAllowedIncomingMessageSize(quint64(kMaxHostBytes));
    main_.field()->boardPressed = [this](view::MouseButton b, GridPoint sq) {
        if (b != view::MouseButton::Left || !view_) return;
        if (std::optional<std::string> step = boardStep(*view_, seat_, sq)) send(*step);
    };
    // These signals may come at any moment, out of turn too: send drops what this seat may not do
    // now.
    connect(&main_, &MainWindow::goPressed, this, [this] { send("go"); });
    connect(&main_, &MainWindow::boxKeyPressed, this, [this](int box) { send("step " + std::to_string(box)); });
    connect(money_, &LandingDialog::confirmed, this, [this] { send("answer money"); });
    connect(event_, &LandingDialog::confirmed, this, [this] { send("answer event"); });
    connect(rest_, &LandingDialog::confirmed, this, [this] { send("answer rest"); });
    connect(rest_, &RestDialog::closeBoxPressed, this, [this] { send("close"); });
    connect(&main_, &MainWindow::quitConfirmed, this, [this] {
        // Closed is set before the socket closes, so that lost sees an intended end and does not
        // start to rejoin.
        link_ = Link::Closed;
        socket_.sendTextMessage(QString::fromStdString(net::encodeClient(net::Bye{})));
        socket_.close();
        qApp->quit();
    });
    // The host saves and sets the game: a client's file menu holds the chat and the end only.
    for (const char* name : {"mnuFileItem0", "mnuFileItem1", "mnuFileItem3"})
        main_.findChild<QAction*>(name)->setVisible(false);
    auto* file = main_.menuBar()->findChild<QMenu*>("mnuFile");
    for (QAction* a : file->actions())
        if (a->isSeparator()) a->setVisible(false);
    QAction* quit = main_.findChild<QAction*>("mnuFileItem5");
    QAction* chat = new QAction(tr("チャット"), file);
    chat->setObjectName("mnuChat");
    // insertAction puts the new entry before quit, so the chat comes first, then giving up, then
    // the end.
    file->insertAction(quit, chat);
    connect(chat, &QAction::triggered, chat_, &QDialog::show);
    giveUp_ = new QAction(tr("再接続をやめる"), file);
    giveUp_->setObjectName("mnuGiveUp");
    // Enabled only while rejoining: lost turns it on, and a new welcome or stop turns it off.
    giveUp_->setEnabled(false);
    file->insertAction(quit, giveUp_);
    connect(giveUp_, &QAction::triggered, this, [this] { stop(tr("再接続をやめました")); });
    connect(chat_, &ChatWindow::said, this, [this](const QString& text) {
        // Chat does not pass through send, so watchers and seats that are not on turn can talk as
        // well.
        socket_.sendTextMessage(QString::fromStdString(net::encodeClient(net::Chat{text.toStdString()})));
    });
    // Another seat's prompt may stay open long: the menu and the chat stay usable under it.
    for (QDialog* d : std::initializer_list<QDialog*>{money_, rest_, event_}) d->setModal(false);

    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, &NetClient::tick);
    // Fires once for each failed try; lost starts it again if the next try fails too.
    retry_.setSingleShot(true);
    retry_.setInterval(kRejoinEveryMs);
    connect(&retry_, &QTimer::timeout, this, [this] {
        // The silence clock starts anew before the socket opens; otherwise the silence of the lost
        // link would count against the new try and tick could cut it at once.
        heard_.start();
        tick_.start();
        socket_.open(url_);
    });
    connect(&socket_, &QWebSocket::connected, this, &NetClient::sayHello);
    connect(&socket_, &QWebSocket::textMessageReceived, this, &NetClient::receive);
    connect(&socket_, &QWebSocket::pong, this, [this] { heard_.start(); });
    // A close announced while cutHere_ is unset is put down to the host. lost reads this flag to
    // tell a deliberate close from a broken link.
    connect(&socket_, &QWebSocket::aboutToClose, this, [this] { hostClosed_ = !cutHere_; });
    connect(&socket_, &QWebSocket::disconnected, this, &NetClient::lost);
}

NetClient::~NetClient() {
    // With the link marked Closed, a disconnect raised by the abort makes lost return early
    // instead of starting a retry.
    link_ = Link::Closed;
    socket_.abort();
}

void NetClient::join(const JoinRequest& request) {
    // Kept for the whole game, because sayHello needs the code and the name again on each
    // reconnect.
    request_ = request;
    url_.setScheme("ws");
    url_.setHost(request.host);
    url_.setPort(request.port);
    url_.setPath("/");
    heard_.start();
    tick_.start();
    socket_.open(url_);
}

// A seat comes back by its token alone; a watcher asks to watch again.
void NetClient::sayHello() {
    // The wait for the welcome is counted from here, not from the opening of the socket.
    heard_.start();
    net::Hello h;
    h.v = net::kVersion;
    h.code = request_.code.toStdString();
    h.name = request_.name.toStdString();
    h.watch = request_.watch;
    // Once a seat and its token are held, the token replaces the seat request, so the host can
    // give back that very seat.
    if (seat_ > 0 && !token_.empty()) h.token = token_;
    else if (!request_.watch) h.seat = request_.seat;
    socket_.sendTextMessage(QString::fromStdString(net::encodeClient(h)));
}

// Runs on each disconnect. The flags that belong to one connection are cleared first, then link_
// decides: Closed needs nothing more, Joining fails for good, Open begins to rejoin and Rejoining
// goes on trying.
void NetClient::lost() {
    tick_.stop();
    const bool byHost = std::exchange(hostClosed_, false);
    cutHere_ = false;
    // Both must be earned again on the next connection; until a new snapshot arrives myTurn stays
    // false and no move goes out.
    welcomedHere_ = synced_ = false;
    switch (link_) {
    case Link::Closed: return;
    case Link::Joining:
        link_ = Link::Closed;
        emit failed(tr("ﾎｽﾄにつながりません"));
        return;
    case Link::Open:
        if (byHost && !view_) return stop(tr("ﾎｽﾄにつながりません"));  // it stopped hosting before the game
        // A normal close by the host during the game is taken as another connection having claimed
        // this seat. Rejoining here could push that one out in turn, so the client stops.
        if (byHost && seat_ > 0 && socket_.closeCode() == QWebSocketProtocol::CloseCodeNormal)
            return stop(tr("この席はほかの接続に引き継がれました"));
        link_ = Link::Rejoining;
        // Started only when an open link breaks, not on each failed try, so kRejoinForMs covers
        // the whole run of tries.
        rejoinSince_.start();
        giveUp_->setEnabled(true);
        if (seat_ > 0) main_.showSeatState(seat_ - 1, net::SeatState::Dropped);  // as the others see it
        say(tr("ﾎｽﾄとの接続が切れました。再接続しています"));
        // Redraws so that GO and the prompt's OK are disabled while there is no link.
        if (view_) show();
        break;
    case Link::Rejoining: break;
    }
    // The limit is tested only after a failed try, so giving up comes with the first failure at or
    // past it.
    if (rejoinSince_.elapsed() >= kRejoinForMs) stop(tr("ﾎｽﾄにつながらないので再接続をやめました"));
    else retry_.start();
}

// The host pings every few seconds: a link silent for longer is as good as gone.
void NetClient::tick() {
    if (socket_.state() == QAbstractSocket::UnconnectedState) return;
    const auto silentFor = std::chrono::milliseconds(heard_.elapsed());
    // Before the welcome the limit is kHelloWithin, which also ends a connection attempt that
    // hangs; afterwards it is kSilentDrop. Received frames and pongs restart the clock.
    if (silentFor >= (welcomedHere_ ? net::kSilentDrop : net::kHelloWithin)) return cut();
    // pinged_ is not valid until the first ping, so the first tick after the first welcome pings
    // at once.
    if (welcomedHere_ && (!pinged_.isValid() || std::chrono::milliseconds(pinged_.elapsed()) >= net::kPingEvery)) {
        pinged_.start();
        socket_.ping();
    }
}

void NetClient::cut() {
    // Set before the abort, because the signals it raises look at this flag. link_ is left alone,
    // so lost goes on to its usual retry, unlike after stop.
    cutHere_ = true;
    socket_.abort();
}

void NetClient::stop(const QString& why) {
    // Closed comes before the abort so that lost does not schedule another try; stopping retry_
    // ends one already waiting.
    link_ = Link::Closed;
    retry_.stop();
    tick_.stop();
    giveUp_->setEnabled(false);
    socket_.abort();
    say(why);
    if (view_) show();
    else emit failed(why);  // no game shown yet: the wizard is the only window to say it
}

// One move for each seq: a second press before the host answers (a double click) sends nothing.
void NetClient::send(const std::string& action) {
    if (!myTurn() || !net::isSeatAction(action)) return;
    socket_.sendTextMessage(QString::fromStdString(net::encodeClient(net::Act{seq_, action})));
    // Marks this seq as used: after a move at seq 17 myTurn is false until the host sends another
    // seq, or a refusal or a snapshot sets sentAt_ back to -1.
    sentAt_ = seq_;
    show();
}

// Whether this seat may act now. It needs a game, a seat, an open link with a snapshot and no move
// still unanswered.
bool NetClient::myTurn() const {
    if (!view_ || seat_ <= 0 || link_ != Link::Open || !synced_ || sentAt_ == seq_) return false;
    const GameSession& s = view_->session;
    const GameState& st = view_->state;
    // A pending prompt is looked at before the phase, because it must be answered by the current
    // seat first. While waiting, only a GO of kind Turn for this seat counts, not a finish or a
    // resume; while moving, steps must be left.
    if (!std::holds_alternative<std::monostate>(st.pending)) return s.currentSeat + 1 == seat_;
    if (s.phase == Phase::Waiting) return st.goKind == GoKind::Turn && st.goSeat + 1 == seat_ && st.goEnabled;
    return s.currentSeat + 1 == seat_ && s.movesLeft > 0;
}

void NetClient::receive(const QString& frame) {
    bool tooDeep = false;
    const json m = json::parse(
        frame.toStdString(),
        [&tooDeep](int depth, json::parse_event_t, json&) {
            // Once the depth is passed the flag stays set, so the rest of the frame is discarded
            // instead of being built up in memory.
            tooDeep = tooDeep || depth > kMaxHostDepth;
            return !tooDeep;
        },
        false);
    // Returns before the clock restarts, so a frame nested too deep is no sign of life. Text that
    // is not JSON does restart it and then fails the is_object test, as parse was told not to
    // throw.
    if (tooDeep) return;
    heard_.start();
    if (!m.is_object() || !m.contains("t") || !m["t"].is_string()) return;
    try {
        handle(m);
    } catch (const std::exception&) {
        // A message whose fields are not as the protocol says changes nothing.
    }
}

void NetClient::handle(const json& m) {
    const std::string t = m["t"].get<std::string>();
    // Only the first welcome on a connection counts.
    if (t == "welcome" && !welcomedHere_) {
        const int seat = bounded(m.at("seat"), 0, net::kMaxSeats);
        const std::string token = m.at("token").get<std::string>();
        // A rejoin must give back the same seat. Otherwise welcomedHere_ stays false and the hello
        // time limit still applies.
        if (link_ == Link::Rejoining && seat != seat_) return;
        welcomedHere_ = true;
        if (link_ == Link::Joining) {
            seat_ = seat;
            if (net::isHex(token, 2 * net::kTokenBytes)) token_ = token;
            commit_ = m.at("commit").get<std::string>();
            // An empty commitment can never match, so checkEnd then reports that the dice are not
            // as promised.
            if (!net::isHex(commit_, 64)) commit_.clear();
            // Drawn only after the commitment has arrived, so the host fixed its seed without
            // knowing this nonce. It is kept for the comparison in checkEnd.
            if (seat_ > 0) nonce_ = toHex(net::secureBytes(net::kNonceBytes));
            link_ = Link::Open;
            emit welcomed();
        } else {
            link_ = Link::Open;
            giveUp_->setEnabled(false);
            say(tr("ﾎｽﾄに再接続しました"));
        }
        // Until the game starts the host may not have the nonce: a second one is refused, harmless.
        if (seat_ > 0 && !view_) socket_.sendTextMessage(QString::fromStdString(net::encodeClient(net::Nonce{nonce_})));
    } else if (t == "refused") {
        const std::string why = m.at("why").get<std::string>();
        if (welcomedHere_) {
            // The refused move no longer counts as sent, so the seat can act again at the same
            // seq.
            sentAt_ = -1;
            if (view_) show();
            if (why == "rate") say(tr("操作が速すぎます"));
            else if (why == "stale") say(tr("ｹﾞｰﾑが先に進んでいました"));
        } else if (link_ == Link::Joining) {
            const QString text = why == "code" ? tr("参加ｺｰﾄﾞが違います")
                                 : why == "full" ? tr("空いている席がありません")
                                 : why == "rate" ? tr("しばらく待ってから参加して下さい")
                                                 : tr("この名前では参加できません");
            // Closed before the abort, or lost would still see Joining and emit failed a second
            // time.
            link_ = Link::Closed;
            socket_.abort();
            emit failed(text);
        } else if (why == "code" || why == "bad") {
            stop(tr("ﾎｽﾄはこの席を受け付けませんでした"));  // a host started anew knows no old token
        } else {
            cut();  // full or rate: tried again later
        }
    } else if (t == "snapshot" && welcomedHere_) {
        seq_ = m.at("seq").get<int64_t>();
        sentAt_ = -1;  // a move lost with the link may go again
        synced_ = true;
        for (const json& line : m.at("seats")) showSeat(line);
        const json& game = m.at("game");
        // Before the game starts there is nothing to draw: the seq and the seats are taken, and
        // the window stays hidden.
        if (!game.is_object() || game.empty()) return;
        std::optional<ClientView> v = readClientView(game);
        if (!v) return;
        game_ = game;
        const bool first = !view_;
        view_ = std::move(v);
        // The field is given the address of the session inside view_, so this comes after view_
        // has been replaced.
        main_.field()->setSession(&view_->session);
        // Only the first game places and opens the window; a snapshot after a reconnect leaves it
        // where the player put it.
        if (first) {
            main_.field()->drawFieldBackground();
            main_.placeForNewGame();
            main_.show();
            emit gameShown();
        }
        show();
    } else if (t == "seat") {
        showSeat(m);
    } else if (t == "did" && view_ && synced_) {
        if (!m.at("view").is_object()) return;
        // The change is applied to a copy. Only when the result reads as a valid view are seq_,
        // game_ and view_ replaced, so the three stay in step.
        json next = game_;
        net::applyView(next, m.at("view"));
        std::optional<ClientView> v = readClientView(next);
        if (!v) return;
        seq_ = m.at("seq").get<int64_t>();
        game_ = std::move(next);
        view_ = std::move(v);
        main_.field()->setSession(&view_->session);
        show();
    } else if (t == "chat") {
        chat_->add(QString::fromStdString(m.at("from").get<std::string>()), QString::fromStdString(m.at("text").get<std::string>()));
    } else if (t == "end" && view_) {
        // The game is over, so the host's going away now is no loss to recover from. checkEnd runs
        // before show because show hides the prompts once there is a verdict.
        link_ = Link::Closed;
        checkEnd(m);
        show();
        emit ended();
    }
}

// The windows show the held game; what this seat may not do now is disabled.
void NetClient::show() {
    // Needs a view, so callers make sure view_ is set first.
    const GameSession& s = view_->session;
    const GameState& st = view_->state;
    main_.field()->renderer().drawBoard(s);
    main_.present(s, st);
    const bool mine = myTurn();
    // myTurn is also true for a step or a prompt, so GO needs the waiting phase as well.
    main_.goButton()->setEnabled(mine && s.phase == Phase::Waiting);
    main_.die()->setEnabled(false);
    const QDialog* waiting = presentPrompt(s, st.pending, *money_, *rest_, *event_);
    for (QDialog* d : std::initializer_list<QDialog*>{money_, rest_, event_}) {
        // An open prompt is shown to everyone, but only the seat that must answer gets an enabled
        // OK. The tests below call show and hide only on a change, so a dialog already open is
        // left as it is.
        const bool open = d == waiting && verdict_.isEmpty();
        d->findChild<QWidget*>("cmdOK")->setEnabled(mine);
        if (open && !d->isVisible()) d->show();
        else if (!open && d->isVisible()) d->hide();
    }
}

// Only a remote seat has a state to show; the host's own seats and its computer's have none.
void NetClient::showSeat(const json& line) {
    const int seat = bounded(line.at("seat"), 1, net::kMaxSeats);
    const bool remote = line.at("owner").get<std::string>() == net::ownerText(net::Owner::Remote);
    // The state is read only for a remote seat, so for the others an absent or unknown one does
    // not matter.
    main_.showSeatState(seat - 1, remote ? std::optional(seatState(line.at("state"))) : std::nullopt);
}

// The host's dice as committed, and its record replayed here to what this client saw.
void NetClient::checkEnd(const json& m) {
    // The checks run from the seed to the replay, each relying on the ones before; the first to
    // fail sets the verdict and ends the check.
    const std::string seedText = m.at("seed").get<std::string>();
    const std::string salt = m.at("salt").get<std::string>();
    std::vector<std::string> nonces;
    for (const json& n : m.at("nonces")) nonces.push_back(n.get<std::string>());
    uint64_t seed = 0;
    try {
        size_t used = 0;
        seed = std::stoull(seedText, &used);
        // stoull stops quietly at the first character that is no digit: "12x" gives 12 with 2 of 3
        // characters used, and is refused here.
        if (used != seedText.size()) throw std::invalid_argument("seed");
    } catch (const std::exception&) {
        verdict_ = tr("ﾎｽﾄのｻｲｺﾛの種が読めません");
        return say(verdict_);
    }
    // A nonce the host never got (lost with the link) leaves its place empty: the dice were then
    // not this seat's to share, which is not the same as a host that changed them.
    const std::string mine = seat_ > 0 && size_t(seat_) <= nonces.size() ? nonces[size_t(seat_ - 1)] : std::string();
    if (commit_.empty() || net::commitText(seed, salt) != commit_ || (seat_ > 0 && !mine.empty() && mine != nonce_)) {
        verdict_ = tr("ｻｲｺﾛは約束と違います");
        return say(verdict_);
    }
    if (seat_ > 0 && mine.empty()) {
        verdict_ = tr("この席の乱数はｻｲｺﾛに入っていません");
        return say(verdict_);
    }
    std::optional<std::string> bytes = net::base64Decode(m.at("record").get<std::string>());
    // Bad base64 is wrapped as a RecordProblem, so the one test below covers both kinds of
    // failure.
    auto parsed = bytes ? parseRecord(*bytes) : std::variant<GameRecord, RecordProblem>(RecordProblem{0, "base64"});
    const GameRecord* rec = std::get_if<GameRecord>(&parsed);
    if (!rec) {
        verdict_ = tr("記録が読めません");
        return say(verdict_);
    }
    // The record's dice are drawn from the committed seed and the seats' nonces, nothing else.
    if (rec->start.random != net::gameSeed(seed, nonces)) {
        verdict_ = tr("ｻｲｺﾛは約束と違います");
        return say(verdict_);
    }
    HeadlessGame replayed{RandomSource(rec->start.random)};
    if (std::optional<RecordProblem> p = replay(*rec, replayed)) {
        verdict_ = tr("記録を再生できません (%1 行目)").arg(p->line);
        return say(verdict_);
    }
    // The comparison uses the host's JSON as last held, not view_, so values are compared as they
    // were received.
    json seen = game_;
    seen.erase("stage");
    const std::string differs = firstDifference(net::playJson(replayed.game), seen);
    verdict_ = differs.empty() ? tr("記録は見たとおりのｹﾞｰﾑです") : tr("記録は見たｹﾞｰﾑと %1 が違います").arg(QString::fromStdString(differs));
    say(verdict_);
}

// Writes the notice to the status bar and keeps it in the chat lines, where the next notice does
// not replace it. The signal carries it to listeners outside these windows.
void NetClient::say(const QString& text) {
    main_.statusBar()->showMessage(text);
    chat_->add(QString(), text);
    emit statusChanged(text);
}

}  // namespace tw::ui
