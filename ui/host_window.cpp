/*
 * Hosts a network game from the desktop: a dialog shows the join data and the seats, and an
 * adapter links the listener's sockets, the hosting logic and the game windows. GameWindows::host
 * builds the setup, makes the adapter and has it listen; when the hosting wants the game to begin
 * it calls startGame, which lands in startHosted. Socket events go into the hosting, and its
 * answers come back through the driver overrides. The dialog only displays: present() hands it a
 * full picture after events and once a second. A cancel before the start travels by signals to
 * GameWindows, which destroys the adapter.
 */
#include "ui/host_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QStandardPaths>

#include <limits>
#include <tuple>

#include "files/game_record.h"
#include "net/secret.h"

#include "server/listener.h"
#include "ui/game_windows.h"
#include "ui/layout.h"
#include "ui/net_client.h"

namespace tw::ui {

namespace {
// At 15 twips to the pixel, 368 by 276 pixels.
constexpr QSize kSizeTwips(5520, 4140);
constexpr int kGapPx = 5;

// A white, sunken box for a value the player reads off.
QLabel* valueBox(QWidget* parent, const char* name, QRect at) {
    QLabel* l = makeLabel(parent, QString(), at, true);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setBack(l, 0xFFFFFF);
    return l;
}

// A translated caption wider than its place pushes its box right by the difference.
void boxAfter(const QLabel* caption, QWidget* box) {
    // With a caption at 8 whose text needs 90 px and a box at 80, need is 8 + 90 + 5 - 80 = 23 and
    // the box moves to 103. A zero or negative need leaves the layout alone.
    const int need = caption->x() + caption->sizeHint().width() + kGapPx - box->x();
    if (need > 0) box->move(box->x() + need, box->y());
}

// The game's own autosave, in its data folder: the hosting writes it and, beside it, which seats
// are remote.
std::string autosavePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath also succeeds when the folder is already there. If it cannot be made, the path comes
    // back empty.
    return QDir().mkpath(folder) ? QFile::encodeName(folder + "/autosave.TWV").toStdString() : std::string();
}

}  // namespace

HostWindow::HostWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("frmHost");
    setWindowTitle(tr("ﾈｯﾄの対戦のﾎｽﾄ"));
    setDialogFrame(this, true);
    setFont(pGothic(9));
    setFixedSize(px(kSizeTwips.width()), px(kSizeTwips.height()));

    QLabel* addressLabel = makeLabel(this, tr("ｱﾄﾞﾚｽ"), twipsRect(120, 180, 1000, 195), false);
    lstAddress_ = new QListWidget(this);
    lstAddress_->setObjectName("lstAddress");
    lstAddress_->setGeometry(twipsRect(1200, 120, 4200, 780));
    QLabel* portLabel = makeLabel(this, tr("ﾎﾟｰﾄ"), twipsRect(120, 1080, 1000, 195), false);
    txtPort_ = valueBox(this, "txtPort", twipsRect(1200, 1020, 1215, 300));
    QLabel* codeLabel = makeLabel(this, tr("参加ｺｰﾄﾞ"), twipsRect(2640, 1080, 1000, 195), false);
    txtCode_ = valueBox(this, "txtCode", twipsRect(3720, 1020, 1680, 300));
    txtCode_->setFont(gothic(12, true));
    for (QLabel* l : {addressLabel, portLabel, codeLabel}) widenToText(l);
    boxAfter(addressLabel, lstAddress_);
    boxAfter(portLabel, txtPort_);
    // Left in place, the code box runs from 248 to 360 px, the laid-out 112. Pushed right by 20 it
    // is cut to 92, and 81 px is the least it gets.
    boxAfter(codeLabel, txtCode_);
    // The code's box keeps the window's right edge.
    txtCode_->resize(std::max(px(1215), width() - px(120) - txtCode_->x()), txtCode_->height());

    auto* seats = new QGroupBox(tr("席"), this);
    seats->setObjectName("Frame1");
    seats->setGeometry(twipsRect(120, 1440, 5280, 1500));
    // All four rows are built here, 19 px apart, whatever the game's size; present() hides the
    // ones without a seat.
    for (size_t i = 0; i < 4; ++i) {
        const int top = 300 + 285 * int(i);
        txtName_[i] = makeLabel(seats, QString(), twipsRect(240, top, 2895, 255), true);
        txtName_[i]->setObjectName(QString("txtName%1").arg(i));
        // QLabel would otherwise read a name that looks like HTML as rich text.
        txtName_[i]->setTextFormat(Qt::PlainText);
        txtName_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setBack(txtName_[i], seatPaleColour(int(i)));
        txtState_[i] = makeLabel(seats, QString(), twipsRect(3240, top, 1920, 255), true);
        txtState_[i]->setObjectName(QString("txtState%1").arg(i));
    }
    lblHint_ = makeLabel(this, tr("ﾈｯﾄの席がすべて埋まると始まります"), twipsRect(120, 3060, 5280, 195), false);
    lblHint_->setObjectName("lblHint");
    lblHint_->setWordWrap(true);
    makeLine(this, 3480, kSizeTwips.width());
    cmdStart_ = new QPushButton(tr("今すぐ開始"), this);
    cmdStart_->setObjectName("cmdStart");
    cmdStart_->setGeometry(twipsRect(2760, 3660, 1215, 315));
    cmdStart_->setToolTip(tr("空いている席は CPU が受け持ちます"));
    cmdClose_ = new QPushButton(tr("ｷｬﾝｾﾙ"), this);
    cmdClose_->setObjectName("cmdClose");
    cmdClose_->setGeometry(twipsRect(4185, 3660, 1215, 315));
    for (QPushButton* b : {cmdStart_, cmdClose_}) widenToText(b);
    // Widening may have changed both buttons, so the start button is set again from the other's
    // left edge. If neither grew, that is 279 - 5 - 81 = 193 px.
    cmdStart_->move(cmdClose_->x() - kGapPx - cmdStart_->width(), cmdStart_->y());
    connect(cmdStart_, &QPushButton::clicked, this, &HostWindow::startNow);
    connect(cmdClose_, &QPushButton::clicked, this, &HostWindow::reject);
    centreOnScreen(this);
}

// The link's state is looked at for remote seats only; the host's and the computer's seats are
// answered from the owner alone.
QString HostWindow::stateText(const net::SeatLine& seat) {
    switch (seat.owner) {
    case net::Owner::Local: return tr("ﾎｽﾄ");
    case net::Owner::Cpu: return QStringLiteral("CPU");
    case net::Owner::Remote: break;
    }
    switch (seat.state) {
    case net::SeatState::Waiting: return tr("参加待ち");
    case net::SeatState::Connected: return tr("接続中");
    case net::SeatState::Dropped: return tr("切断");
    case net::SeatState::Computer: return tr("CPU が代行");
    }
    return {};
}

void HostWindow::present(const QStringList& addresses, quint16 port, const QString& code,
                         const std::vector<net::SeatLine>& seats, bool started) {
    if (addresses != addresses_) {  // a list filled anew would lose its selection
        addresses_ = addresses;
        lstAddress_->clear();
        lstAddress_->addItems(addresses);
    }
    txtPort_->setText(QString::number(port));
    txtCode_->setText(code);
    for (size_t i = 0; i < 4; ++i) {
        // With three seats the fourth row is hidden and its old text left as it was; entries past
        // the fourth would not be shown.
        const bool shown = i < seats.size();
        txtName_[i]->setVisible(shown);
        txtState_[i]->setVisible(shown);
        if (!shown) continue;
        txtName_[i]->setText(QString::fromStdString(seats[i].name));
        txtState_[i]->setText(stateText(seats[i]));
    }
    // Kept for reject(), which has to know whether closing still means cancelling.
    started_ = started;
    cmdStart_->setEnabled(!started);
    lblHint_->setVisible(!started);
    cmdClose_->setText(started ? tr("閉じる") : tr("ｷｬﾝｾﾙ"));
}

void HostWindow::reject() {
    // The window is only hidden, so during the game the file menu's item can show it again.
    hide();
    if (!started_) emit cancelled();
}

void HostWindow::closeEvent(QCloseEvent* e) {
    // Refusing the event leaves the decision to reject(), so the close box, Esc and the button
    // behave alike.
    e->ignore();
    reject();
}

// paceMs_ must be read before setup is moved into the hosting. Members are initialised in the
// order the class declares them, so paceMs_ has to stay declared ahead of hosting_.
WindowHost::WindowHost(GameWindows& windows, net::HostSetup setup, QMainWindow& main)
    : windows_(windows), paceMs_(setup.paceMs), listener_(std::make_unique<server::Listener>()),
      hosting_(std::make_unique<net::Hosting>(std::move(setup), static_cast<net::HostDriver&>(*this), net::Clock::now())),
      window_(new HostWindow(&main)), chat_(new ChatWindow(&main)) {
    listener_->setHost(this);
    // The hosting has no timer of its own here: this tick tells it the time, and the refresh picks
    // up whatever changed meanwhile.
    connect(&second_, &QTimer::timeout, this, [this] {
        hosting_->tick(net::Clock::now());
        present();
    });
    second_.start(1000);
    nudge_.setSingleShot(true);
    connect(&nudge_, &QTimer::timeout, this, [this] { hosting_->nudge(); });
    connect(window_, &HostWindow::startNow, this, [this] {
        hosting_->startNow(net::Clock::now());
        present();
    });
    connect(window_, &HostWindow::cancelled, this, &WindowHost::cancelled);
    connect(chat_, &ChatWindow::said, this, [this](const QString& text) {
        // The name is fetched once, so the line sent out and the one in the host's own chat carry
        // the same sender.
        const QString from = hostName();
        hosting_->say(from.toStdString(), text.toStdString());
        chat_->add(from, text);
    });
    // Both are found by the object names MainWindow::makeMenus gives them, so renaming them there
    // breaks this. Each new item goes in just before the quit item, which leaves the host window's
    // item above the chat's.
    auto* file = main.findChild<QMenu*>("mnuFile");
    QAction* quit = main.findChild<QAction*>("mnuFileItem5");
    for (auto [name, caption, shown] : {std::tuple{"mnuHost", tr("ﾈｯﾄの対戦(&N)..."), static_cast<QWidget*>(window_)},
                                        std::tuple{"mnuChat", tr("チャット"), static_cast<QWidget*>(chat_)}}) {
        auto* item = new QAction(caption, file);
        item->setObjectName(name);
        file->insertAction(quit, item);
        connect(item, &QAction::triggered, shown, [shown] {
            shown->show();
            shown->raise();
        });
        items_.push_back(item);
    }
}

// The sockets go before the hosting they tell of.
WindowHost::~WindowHost() {
    listener_.reset();
    // The file menu owns the items and the main window owns both windows. They would outlive this
    // object, so they are deleted by hand.
    for (QAction* item : items_) delete item;
    delete window_;
    delete chat_;
}

bool WindowHost::listen(const QHostAddress& address, quint16 port) {
    // Port 0 lets the system pick a free one. The port shown is read back from the listener, so
    // the fallback's real number appears.
    if (!listener_->listen(address, port) && !listener_->listen(address, 0)) return false;
    addresses_.clear();
    for (const QHostAddress& a : server::listeningAddresses(address)) addresses_ << a.toString();
    present();
    return true;
}

void WindowHost::acted(const Action& a) { hosting_->acted(a, net::Clock::now()); }

void WindowHost::synced() {
    // A running timer is not restarted, or steady activity would keep putting the nudge off. With
    // a pace of 500 ms, syncs at 0, 200 and 400 give one nudge at 500.
    if (!nudge_.isActive()) nudge_.start(paceMs_);
    present();
}

void WindowHost::present() {
    window_->present(addresses_, listener_->port(), QString::fromStdString(hosting_->code()), hosting_->seats(),
                     hosting_->started());
}

// The host says its lines as the first seat played here, else as the host.
QString WindowHost::hostName() const {
    for (const net::SeatLine& seat : hosting_->seats())
        if (seat.owner == net::Owner::Local) return QString::fromStdString(seat.name);
    return HostWindow::tr("ﾎｽﾄ");  // as its window names the seats played here
}

// Neither this nor heard() refreshes the window; a change they cause shows at the next seatChanged
// or one-second tick.
void WindowHost::opened(net::ConnId conn, const std::string& address) { hosting_->opened(conn, address, net::Clock::now()); }
void WindowHost::received(net::ConnId conn, const std::string& frame) {
    hosting_->received(conn, frame, net::Clock::now());
    present();
}
void WindowHost::heard(net::ConnId conn) { hosting_->heard(conn, net::Clock::now()); }
void WindowHost::closed(net::ConnId conn) {
    hosting_->closed(conn, net::Clock::now());
    present();
}

// From here on the calls run the other way: the hosting acts through this object on the sockets,
// the game and the windows.
void WindowHost::send(net::ConnId conn, const std::string& text) { listener_->send(conn, text); }
void WindowHost::close(net::ConnId conn) { listener_->close(conn); }
void WindowHost::cut(net::ConnId conn) { listener_->cut(conn); }
void WindowHost::ping(net::ConnId conn) { listener_->ping(conn); }
Game& WindowHost::startGame(const RecordStart& start) { return windows_.startHosted(start); }
Refusal WindowHost::apply(const Action& a) { return windows_.applyHosted(a); }
void WindowHost::seatChanged(const net::SeatLine&) { present(); }

// Names and texts from the network are shown as sent.
void WindowHost::chat(const std::string& from, const std::string& text) {
    chat_->add(QString::fromStdString(from), QString::fromStdString(text));
}

bool GameWindows::host(HostPlan plan, QWidget* parent) {
    net::HostSetup setup;
    const bool saved = plan.save.has_value();
    const int seats = saved ? seatsInPlay(*plan.save) : plan.game.stage.stageSeats;
    for (size_t i = 0; i < size_t(seats); ++i) {
        const Controller c = saved ? plan.save->players[i].controller : plan.game.seats[i].controller;
        // A remote mark outweighs the controller. With seats human, human, CPU and the second
        // marked remote, the owners are Local, Remote, Cpu.
        setup.owners.push_back(plan.remote[i] ? net::Owner::Remote : c == Controller::Cpu ? net::Owner::Cpu : net::Owner::Local);
        setup.names[i] = saved ? plan.save->players[i].name : plan.game.seats[i].name;
    }
    // The moves empty the plan, so they come after the loop that reads its seats and names.
    setup.game = std::move(plan.game);
    setup.save = std::move(plan.save);
    setup.strengths = plan.strengths;
    // The switches come from the game the windows hold now, not from the plan, so game_ must hold
    // one.
    setup.switches = game_->state().switches;
    setup.code = net::newJoinCode();
    setup.seed = net::newSeed();
    setup.waitS = std::numeric_limits<int>::max();  // the host window's 今すぐ開始 decides
    setup.autosavePath = autosavePath();
    host_ = std::make_unique<WindowHost>(*this, std::move(setup), main_);
    if (!host_->listen(options_.hostAddress, options_.hostPort)) {
        // Done before the notice, which waits for OK: the added menu items are gone while it is
        // up.
        host_.reset();
        notice(parent, tr("ﾈｯﾄの対戦を開けません: ﾎﾟｰﾄを使えません"));
        return false;
    }
    // Once its window's click is over: the window goes with it.
    connect(host_.get(), &WindowHost::cancelled, this, [this] {
        QTimer::singleShot(0, this, [this] {
            // The signal follows the reset, so its receivers find the hosting already ended.
            host_.reset();
            emit hostingCancelled();
        });
    });
    host_->window().show();
    return true;
}

// A hosted game shows no roll's frames: the die's face comes with the roll.
Game& GameWindows::startHosted(const RecordStart& start) {
    animatesDie = false;
    game_.emplace(*this, RandomSource(start.random));
    // emplace has destroyed the previous game, so the board must be given the new session before
    // anything is drawn from it.
    main_.field()->setSession(&game_->session());
    startRecorded(*game_, start);
    main_.show();
    sync();
    // The reference points into game_ and holds until the next emplace or reset.
    return *game_;
}

Refusal GameWindows::applyHosted(const Action& action) {
    const Refusal r = game_->apply(action);
    // The windows are synced even after a refusal; the caller gets the refusal itself.
    sync();
    return r;
}

}  // namespace tw::ui
