#include "ui/game_windows.h"

#include <QApplication>
#include <QFile>
#include <QThread>

#include "ui/layout.h"
#include "ui/paths.h"

namespace tw::ui {

GameWindows::GameWindows(uint64_t seed)
    : money(&main), event(&main), game(*this, seed), settings(game, &main), results(&main) {
    main.field()->setSession(&game.session);
    main.field()->boardPressed = [this](MouseButton b, GridPoint sq) { act([&] { game.pressBoard(b, sq); }); };
    connect(&main, &MainWindow::goPressed, this, [this] { act([&] { game.pressGo(); }); });
    connect(&main, &MainWindow::escReleased, this, [this] { act([&] { game.pressEsc(); }); });
    connect(main.die(), &DieBox::clicked, this, [this] { act([&] { game.clickDie(); }); });
    connect(&main, &MainWindow::restoreChosen, this, &GameWindows::restoreFromMenu);
    connect(&main, &MainWindow::saveChosen, this, &GameWindows::saveFromMenu);
    connect(&money, &LandingPrompt::confirmed, this, [this] { act([&] { game.confirmMoney(); }); });
    connect(&event, &LandingPrompt::confirmed, this, [this] { act([&] { game.confirmEvent(); }); });
    connect(&main, &MainWindow::boxKeyPressed, this, [this](int box) { act([&] { pressBoxKey(box); }); });
    connect(&main, &MainWindow::settingsChosen, this, [this] { act([&] { openSettings(); }); });
    connect(&main, &MainWindow::quitConfirmed, this, &GameWindows::endProgram);
    connect(&settings, &SettingsDialog::resultsChosen, this, [this] { act([&] { showResults(); }); });
    connect(&results, &ResultsForm::endPressed, this, &GameWindows::endProgram);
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
    settings.showModel();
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
        if (ended_ || !t.ticks()) {  // a QTimer of interval 0 would fire flat out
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

void GameWindows::playSound(const std::string& file, int mode) {
    sound_.play(QFile::encodeName(dataFile(QString::fromStdString("sounds/" + file))).toStdString(), mode);
}

// Frames of a roll go straight to the screen, with a short pause before each.
void GameWindows::showDieFrame(int face) {
    if (dieFramePauseMs > 0) QThread::msleep(static_cast<unsigned long>(dieFramePauseMs));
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

void GameWindows::openSettings() {
    game.ui.frmMain.timCPUMain.stop();
    sync();
    settings.exec();
}

void GameWindows::pressBoxKey(int box) {
    const TargetBox& b = game.ui.frmMain.toBox.at(size_t(box - 1));
    if (!b.visible) return;
    game.pressBoard(MouseButton::Left, squareAtTwips(b.place.left, b.place.top));
}

void GameWindows::endProgram() {
    if (ended_) return;
    ended_ = true;
    sync();
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    emit programEnded();
    if (quitsOnEnd) QCoreApplication::exit(0);
}

void GameWindows::runModal(Prompt prompt) {
    if (prompt == Prompt::Rest && restClosed_) {
        restClosed_ = false;
        makeRestPrompt();
    }
    sync();
    main.field()->surfaceRelease();  // the modal window takes the pointer, and the release with it
    QDialog& d = dialogFor(prompt);
    while (promptSlot(prompt).shown(game.ui) && !ended_) d.exec();
}

void GameWindows::showMessage(const std::string& text, const std::string& title) {
    sync();
    main.field()->surfaceRelease();
    askMessage(&main, QString::fromStdString(text), QString::fromStdString(title));
}

// Nothing in the game moves any more once the results show; END is the only way on.
void GameWindows::showResults() {
    for (const TimerSlot& slot : kTimerSlots) slot.timer(game.ui).stop();
    sync();
    main.field()->surfaceRelease();
    results.showModel(game.session);
    results.exec();
}

}  // namespace tw::ui
