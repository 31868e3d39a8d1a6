/*
 * Shows the game in the main window and turns input into signals: a strip with names, money, steps
 * left, die and GO button lies above the board. State comes in through present(), which only reads
 * the session and sets the widgets from it. Buttons, most menu items and keys leave as signals,
 * the keys by way of an application-wide event filter. The seat notes lie on the name labels, so
 * present() and showSeatState both end in fitName for the seat they touch. Resizing, showing and
 * changes of window state all run applyResizeRule, which keeps the least width and fits the board.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <utility>

#include "assets/assets.h"
#include "ui/about.h"
#include "ui/layout.h"

namespace tw::ui {

namespace {
constexpr int kStripTwips = 1140;        // the board area starts here
// 84 px. At this inner height or less, applyResizeRule leaves the board's height as it was.
constexpr int kMinInnerHeightTwips = 1260;

QFrame* makeFrame(QWidget* parent, const char* name, QRect place) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setGeometry(place);
    return f;
}

// The application's filter also sees keys sent to objects that are not widgets, such as the
// QWindow behind a window; those do not count. A dialog is its own window(), so its keys do not
// count either, even when this window is its parent.
bool isMainWindowKey(QObject* watched, QWidget* main) {
    auto* w = qobject_cast<QWidget*>(watched);
    return w && w->window() == main;
}

}  // namespace

// The 0 key stands for box 10 and 1 to 9 for themselves. The result 0 means no box, so a caller
// can test it as a condition.
int targetBoxForKey(int key) {
    if (key == Qt::Key_0) return 10;
    if (key >= Qt::Key_1 && key <= Qt::Key_9) return key - Qt::Key_1 + 1;
    return 0;
}

DieBox::DieBox(QWidget* parent) : QFrame(parent), strip_(assets::dieStrip()) {
    setObjectName("picDice");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The box is laid out 36 px square; two pixels of frame on each side leave exactly the 32 by
    // 32 of a face.
    setLineWidth(2);
    setBack(this, 0xFFFFFF);
}

void DieBox::showFace(int face) {
    if (face == face_) return;
    face_ = face;
    update();
}

void DieBox::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    // The faces lie below one another in the strip: face 3 is cut from y = 96.
    p.drawImage(contentsRect().topLeft(), strip_, QRect(0, 32 * face_, 32, 32));
}

// A click: the left button pressed and released over the box.
void DieBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

MainWindow::MainWindow() {
    setObjectName("frmMain");
    setWindowTitle("Tallowin");
    setWindowIcon(assets::windowIcon());
    setFont(pGothic(9));
    inner_ = new QWidget(this);
    setCentralWidget(inner_);

    // The frames start 6 px above the window, which hides their upper edge. They are 81 px high
    // and so end at 75, just short of the board at 76.
    QFrame* frame3 = makeFrame(inner_, "Frame3", twipsRect(0, -90, 3315, 1215));
    for (int i = 0; i < 4; ++i) {
        txtName_[size_t(i)] = makeLabel(frame3, "", twipsRect(60, 180 + 240 * i, 2235, 240), true);
        txtMoney_[size_t(i)] = makeLabel(frame3, "", twipsRect(2340, 180 + 240 * i, 900, 240), true);
        txtMoney_[size_t(i)]->setFont(gothic(9, true));
        setBack(txtName_[size_t(i)], seatPaleColour(i));
        setBack(txtMoney_[size_t(i)], seatPaleColour(i));
        txtName_[size_t(i)]->setObjectName(QString("txtName%1").arg(i));
        txtMoney_[size_t(i)]->setObjectName(QString("txtMoney%1").arg(i));
        // As a child of the name label, the note is placed in the label's coordinates and
        // disappears with it when the seat is not in play.
        seatNote_[size_t(i)] = new QLabel(txtName_[size_t(i)]);
        seatNote_[size_t(i)]->setObjectName(QString("lblSeatState%1").arg(i));
        seatNote_[size_t(i)]->setAlignment(Qt::AlignCenter);
        // Without a filled background the end of a long name would show through the note.
        seatNote_[size_t(i)]->setAutoFillBackground(true);
        QPalette dim = seatNote_[size_t(i)]->palette();
        dim.setColor(QPalette::WindowText, toQColor(0x505050));
        seatNote_[size_t(i)]->setPalette(dim);
        seatNote_[size_t(i)]->hide();
    }

    QFrame* frame2 = makeFrame(inner_, "Frame2", twipsRect(3360, -90, 975, 1215));
    QLabel* label2 = makeLabel(frame2, tr("あと"), twipsRect(120, 720, 300, 195), false);
    label2->adjustSize();
    txtMove_ = makeLabel(frame2, "0", twipsRect(480, 360, 405, 570), true);
    txtMove_->setObjectName("txtMove");
    txtMove_->setFont(pGothic(27.75, true));
    setBack(txtMove_, 0xFFFFFF);

    QFrame* frame1 = makeFrame(inner_, "Frame1", twipsRect(4380, -90, 975, 1215));
    die_ = new DieBox(frame1);
    die_->setGeometry(twipsRect(210, 390, 540, 540));

    backOk_ = makeFrame(inner_, "BackOk", twipsRect(5400, -90, 1860, 1215));
    setBack(backOk_, 0x00FF00);
    cmdOK_ = new QPushButton("GO!", backOk_);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setGeometry(twipsRect(180, 195, 1515, 915));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &MainWindow::goPressed);

    field_ = new view::BoardArea(inner_);
    field_->move(0, px(kStripTwips));

    makeMenus();
    resize(px(kDesignTwips.width()), px(kDesignTwips.height()));
    // Installed last, because the filter uses the button and the board. It sits on the application
    // so that it sees a key before the focused control does.
    qApp->installEventFilter(this);
}

// The number in an item's name is its place in the menu, separators counted. WindowHost looks up
// mnuFile and mnuFileItem5 by name.
void MainWindow::makeMenus() {
    const auto item = [this](QMenu* menu, const char* name, const QString& caption, auto slot) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* file = menuBar()->addMenu(tr("ﾌｧｲﾙ(&F)"));
    file->setObjectName("mnuFile");
    item(file, "mnuFileItem0", tr("状態の復帰(&L)..."), &MainWindow::restoreChosen);
    item(file, "mnuFileItem1", tr("状態の保存(&S)..."), &MainWindow::saveChosen);
    file->addSeparator();
    item(file, "mnuFileItem3", tr("環境設定(&C)..."), &MainWindow::settingsChosen);
    file->addSeparator();
    // Quitting goes through close(), so it meets the same question as the close box.
    item(file, "mnuFileItem5", tr("終了(&X)"), &MainWindow::close);
    QMenu* help = menuBar()->addMenu(tr("ﾍﾙﾌﾟ(&H)"));
    help->setObjectName("mnuHelp");
    item(help, "mnuHelpItem0", tr("目次(&C)"), &MainWindow::showHelp)->setShortcut(Qt::Key_F1);
    help->addSeparator();
    item(help, "mnuHelpItem2", tr("ｱﾊﾞｳﾄ(&A)..."), [this] { showAbout(this); });
}

void MainWindow::showHelp() {
    // Made on first use and kept. It has no parent, so it is a window of its own, and help_ owns
    // it.
    if (!help_) help_ = std::make_unique<HelpViewer>();
    help_->openContents();
}

// Whatever closes the window asks first: OK (the default) ends the program, anything else keeps
// the game going.
void MainWindow::closeEvent(QCloseEvent* e) {
    // Reached on the second pass, after OK has set quitting_ and called close() again.
    if (quitting_) {
        QMainWindow::closeEvent(e);
        emit quitConfirmed();
        return;
    }
    e->ignore();
    // Closing again while the question is open must not stack up a second box.
    if (quitQuestion_) return;
    quitQuestion_ = openMessage(this, tr("終了します\nよろしいですか？"), "", QMessageBox::Ok | QMessageBox::Cancel,
                                [this](QMessageBox::StandardButton answer) {
                                    // The box deletes itself once answered, so the pointer is
                                    // dropped first; a later attempt to close can then ask again.
                                    quitQuestion_ = nullptr;
                                    if (answer != QMessageBox::Ok) return;
                                    quitting_ = true;
                                    close();
                                });
}

void MainWindow::present(const GameSession& s, const GameState& st) {
    // With no seat to go, the title and the button's text and colour stay as they were; everything
    // below is still updated.
    if (st.goSeat >= 0) {
        setWindowTitle(tr("%1 第%2ﾀｰﾝ").arg(QString::fromStdString(s.captionBase)).arg(st.round));
        // A pause that interrupted the finish keeps the finish's neutral colour: Resume over
        // Finish gets the button face, Resume over Turn the seat's colour.
        const bool finish = st.goKind == GoKind::Finish || (st.goKind == GoKind::Resume && st.pausedGoKind == GoKind::Finish);
        switch (st.goKind) {
        case GoKind::Turn: cmdOK_->setText(QString::fromStdString(s.players.at(size_t(st.goSeat)).name)); break;
        case GoKind::Finish: cmdOK_->setText(tr("Finish")); break;
        case GoKind::Resume: cmdOK_->setText(tr("CPU の再開")); break;
        }
        setBack(backOk_, finish ? kButtonFace : seatColour(st.goSeat));
    }
    cmdOK_->setEnabled(st.goEnabled);
    // While the die rolls the steps are not yet shown.
    txtMove_->setText(QString::number(st.rolling() ? 0 : s.movesLeft));
    die_->showFace(st.die);
    const int seatsShown = seatsInPlay(s);
    for (int i = 0; i < 4; ++i) {
        const Player& p = s.players[size_t(i)];
        txtName_[size_t(i)]->setText(QString::fromStdString(p.name));
        // A new name may have another width, so its place beside the note is worked out again.
        fitName(i);
        txtMoney_[size_t(i)]->setText(QString::number(p.money));
        txtName_[size_t(i)]->setVisible(i < seatsShown);
        txtMoney_[size_t(i)]->setVisible(i < seatsShown);
    }
    field_->showState(s, st);
}

// The note covers the right end of the name's label, inside its border, on the seat's colour.
void MainWindow::showSeatState(int seat, std::optional<net::SeatState> state) {
    // at() throws for a seat outside the array, before the unchecked accesses further down.
    QLabel* note = seatNote_.at(size_t(seat));
    if (!state) {
        note->hide();
        return fitName(seat);
    }
    switch (*state) {
    case net::SeatState::Waiting: note->setText(tr("待機中")); break;
    case net::SeatState::Connected: note->setText(tr("接続中")); break;
    case net::SeatState::Dropped: note->setText(tr("切断中")); break;
    case net::SeatState::Computer: note->setText(tr("CPU代行")); break;
    }
    const QLabel* name = txtName_[size_t(seat)];
    const int edge = name->frameWidth();
    // The text plus 6 px of room. In a label 149 px wide with a 1 px border, a text of 40 gives a
    // width of 46 and a left edge at 149 - 1 - 46 = 102.
    const int width = note->fontMetrics().horizontalAdvance(note->text()) + px(90);
    note->setGeometry(name->width() - edge - width, edge, width, name->height() - 2 * edge);
    note->show();
    // Comes after show(), because fitName asks whether the note is hidden.
    fitName(seat);
}

// A name stays centred, but for one that would run under its seat's note: it starts at the left.
void MainWindow::fitName(int seat) {
    QLabel* name = txtName_[size_t(seat)];
    const QLabel* note = seatNote_[size_t(seat)];
    // The sum halved is where a centred name ends. With a label of 149 and a note at 102, a name
    // of 80 px ends at 114 and moves left; one of 50 ends at 99 and stays centred. isHidden() goes
    // by the note's own flag, so this also works before the window is shown.
    const bool under = !note->isHidden() && (name->width() + name->fontMetrics().horizontalAdvance(name->text())) / 2 > note->x();
    name->setAlignment(under ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    name->setIndent(under ? px(60) : -1);
}

// The window sees keys before its controls: Enter presses GO, the release of Esc pauses. Only an
// Esc pressed here pauses: the press that closes a message box must not pause when the key is let
// go over this window.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return QMainWindow::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const bool here = isMainWindowKey(watched, this);
    // Noted for presses in other windows too: Esc pressed in a message box sets this to false, so
    // its release over this window does nothing.
    if (k->key() == Qt::Key_Escape && type == QEvent::KeyPress && !k->isAutoRepeat()) escPressedHere_ = here;
    if (here) {
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (enter && type == QEvent::KeyPress) {
            // Holding Enter presses GO once. The key is swallowed even when GO is disabled, so the
            // focused control does not act on it.
            if (!k->isAutoRepeat() && cmdOK_->isEnabled()) emit goPressed();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            // A held key can send repeated releases, which are skipped. The exchange clears the
            // mark, so one press pauses once.
            if (type == QEvent::KeyRelease && !k->isAutoRepeat() && std::exchange(escPressedHere_, false))
                emit escReleased();
            return true;
        }
        // Digits with Ctrl or Alt pass on as ordinary keys; Shift and the keypad do not matter.
        if (const int box = targetBoxForKey(k->key()); box && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (type == QEvent::KeyPress && !k->isAutoRepeat()) {
                field_->showBoxKeys();
                emit boxKeyPressed(box);
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::placeForNewGame() {
    whenFramed(this, [this] {
        const QRect screen = (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->geometry();
        // What the window manager's frame adds. move() counts the frame but resize() does not, so
        // it is taken off the sizes below.
        const QSize frame = frameGeometry().size() - size();
        const QSize design(px(kDesignTwips.width()), px(kDesignTwips.height()));
        // Centred as if the window had its design size, though it opens at the least width: the
        // left edge stays where the wider window's would be.
        move(screen.x() + (screen.width() - design.width()) / 2, screen.y() + (screen.height() - design.height()) / 2);
        resize(px(kMinWidthTwips) - frame.width(), design.height() - frame.height());
    });
}

void MainWindow::applyResizeRule() {
    const Qt::WindowStates state = windowState();
    const bool normal = !(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    const int outerWidth = frameGeometry().width();
    // Only a normal window is widened, as other states get their size from the window manager. If
    // the outer width is 20 px short, the inner one grows by 20, and the resize event this causes
    // finds nothing left to add.
    if (normal && outerWidth < px(kMinWidthTwips)) resize(width() + px(kMinWidthTwips) - outerWidth, height());
    const QSize inner = inner_->size();
    int fieldHeight = field_->height();
    // An inner height of 500 px leaves 424 for the board. A minimised or very low window keeps the
    // last height, so the board is not squeezed to nothing.
    if (inner.height() > px(kMinInnerHeightTwips) && !(state & Qt::WindowMinimized))
        fieldHeight = inner.height() - px(kStripTwips);
    field_->resize(inner.width(), fieldHeight);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    applyResizeRule();
}

void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // The state decides whether the least width applies, so leaving the maximised state needs a
    // new check.
    if (e->type() == QEvent::WindowStateChange) applyResizeRule();
}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    applyResizeRule();
}

}  // namespace tw::ui
