#include "ui/game_windows.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include "ui/layout.h"

namespace tw::ui {

namespace {
constexpr int kDieFramePauseMs = 8;
}

GameWindows::GameWindows(uint64_t seed) : money(&main), event(&main), game(*this, seed) {
    main.field()->setSession(&game.session);
    main.field()->boardPressed = [this](MouseButton b, GridPoint sq) { act([&] { game.pressBoard(b, sq); }); };
    connect(&main, &MainWindow::goPressed, this, [this] { act([&] { game.pressGo(); }); });
    connect(&main, &MainWindow::escReleased, this, [this] { act([&] { game.pressEsc(); }); });
    connect(main.die(), &DieBox::clicked, this, [this] { act([&] { game.clickDie(); }); });
    connect(&main, &MainWindow::restoreChosen, this, &GameWindows::restoreFromMenu);
    connect(&main, &MainWindow::saveChosen, this, &GameWindows::saveFromMenu);
    setUpFileDialog();
    connect(&money, &LandingPrompt::confirmed, this, [this] { act([&] { game.confirmMoney(); }); });
    connect(&event, &LandingPrompt::confirmed, this, [this] { act([&] { game.confirmEvent(); }); });
    makeRestPrompt();

    for (size_t i = 0; i < kTimerSlots.size(); ++i) {
        Pacer& p = pacers_[i];
        p.model = &kTimerSlots[i].timer(game.ui);
        connect(&p.timer, &QTimer::timeout, this, [this, tick = kTimerSlots[i].tick] { act([&] { (game.*tick)(); }); });
    }
}

GameWindows::~GameWindows() {
    for (Pacer& p : pacers_) p.timer.stop();
}

void GameWindows::makeRestPrompt() {
    rest = std::make_unique<RestPrompt>(&main);
    connect(rest.get(), &LandingPrompt::confirmed, this, [this] { act([&] { game.confirmRest(); }); });
    connect(rest.get(), &RestPrompt::closeBoxPressed, this, [this] {
        restClosed_ = true;
        act([&] { game.closeRest(); });
    });
}

void GameWindows::sync() {
    const Controls& ui = game.ui;
    main.showModel(ui.frmMain, seatsInPlay(game.session));
    if (ui.frmMoney.shown) money.showModel(ui.frmMoney);
    if (ui.frmAbsence.shown) rest->showModel(ui.frmAbsence);
    if (ui.frmEvent.shown) event.showModel(ui.frmEvent);
    for (Prompt p : {Prompt::Money, Prompt::Rest, Prompt::Event}) {
        QDialog& d = dialogFor(p);
        if (!promptSlot(p).shown(ui) && d.isVisible()) d.done(QDialog::Accepted);
    }
    for (Pacer& p : pacers_) {
        const Timer& t = *p.model;
        if (!t.ticks()) {  // a QTimer of interval 0 would fire flat out
            p.timer.stop();
            continue;
        }
        if (!p.timer.isActive() || t.starts != p.seenStarts || p.timer.interval() != t.intervalMs) {
            p.seenStarts = t.starts;
            p.timer.start(t.intervalMs);
        }
    }
}

QDialog& GameWindows::dialogFor(Prompt p) {
    switch (p) {
    case Prompt::Money: return money;
    case Prompt::Rest: return *rest;
    case Prompt::Event: break;
    }
    return event;
}

void GameWindows::playSound(const std::string& file, int mode) { sound_.play(file, mode); }

// Frames of a roll go straight to the screen, with a short pause before each.
void GameWindows::showDieFrame(int face) {
    QThread::msleep(kDieFramePauseMs);
    main.die()->showFace(face);
    main.die()->repaint();
}

void GameWindows::drawFieldBackground() { main.field()->drawFieldBackground(); }

void GameWindows::placeWindows() {
    centreOnScreen(&money);
    main.placeForNewGame();
}

void GameWindows::paintBoard() { main.field()->renderer().drawBoard(game.session); }
void GameWindows::paintCell(int16_t x, int16_t y) { main.field()->renderer().redrawCell(game.session, x, y); }
void GameWindows::paintCellAmount(int16_t x, int16_t y) {
    main.field()->renderer().drawCellAmount(game.session, x, y);
}
void GameWindows::centreView(int16_t x, int16_t y) { main.field()->centreView(x, y); }

void GameWindows::runModal(Prompt prompt) {
    if (prompt == Prompt::Rest && restClosed_) {
        restClosed_ = false;
        makeRestPrompt();
    }
    sync();
    main.field()->surfaceRelease();  // the modal window takes the pointer, and the release with it
    QDialog& d = dialogFor(prompt);
    while (promptSlot(prompt).shown(game.ui)) d.exec();
}

void GameWindows::showMessage(const std::string& text, const std::string& title) {
    sync();
    main.field()->surfaceRelease();
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, &main);
    box.exec();
}

// Until the results form exists: every seat's name and money, then the program ends.
void GameWindows::showResults() {
    sync();
    QString text;
    for (int i = 0; i < seatsInPlay(game.session); ++i) {
        const Player& p = game.session.players[size_t(i)];
        text += QString("%1  %2 Gold\n").arg(QString::fromStdString(p.name)).arg(p.money);
    }
    QMessageBox box(QMessageBox::NoIcon, "Tallowin", text, QMessageBox::Ok, &main);
    box.exec();
    QApplication::quit();
}

}  // namespace tw::ui
