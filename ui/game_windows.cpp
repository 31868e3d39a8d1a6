/*
 * Joins the windows to the game in both directions. Signals of the windows become actions for
 * act(), while timer ticks and restores go through run(); both finish with sync(), which sets
 * windows, prompts and timers from the game's state. In a replay, act() keeps only pausing and the
 * pace, and replayNext() feeds the game from the record instead. The overrides the game calls back
 * draw, play sounds, open messages and write the record. Once ended_ is set, act() and run() do
 * nothing.
 */
#include "ui/game_windows.h"

#include <QApplication>
#include <QFile>

#include <utility>

#include "files/save_file.h"
#include "files/stage_file.h"
#include "ui/host_window.h"
#include "ui/layout.h"
#include "ui/paths.h"
#include "ui/prompts.h"
#include "ui/results.h"
#include "ui/settings.h"

namespace tw::ui {

GameWindows::GameWindows(uint64_t seed) : GameWindows(seed, Options{}) {}

// The game gets this object as its frontend while the object is still being built. main_ is
// declared before game_ and the dialogs, so it exists when they are made and, as their parent, it
// also deletes the dialogs.
GameWindows::GameWindows(uint64_t seed, Options options)
    : options_(options),
      game_(std::in_place, *this, seed),
      money_(new MoneyDialog(&main_)),
      event_(new EventDialog(&main_)),
      settings_(new SettingsDialog(&main_)),
      results_(new ResultsForm(&main_)) {
    // writeHeader() reads this flag too: a record says the die is shown only if it is set and the
    // die timer's interval is above 0.
    animatesDie = true;
    game_->setDieFrameMs(options.dieFrameMs);
    main_.field()->setSession(&game_->session());
    // A press that means nothing in the present state yields no action, and then not even sync()
    // runs.
    main_.field()->boardPressed = [this](view::MouseButton b, GridPoint sq) {
        if (std::optional<Action> a = view::boardPress(*game_, b, sq)) act(*a);
    };
    // The seat is asked for when the signal arrives, not when it is connected, so the action goes
    // to whoever is to act at that moment.
    connect(&main_, &MainWindow::goPressed, this, [this] { act(makeAction(game_->seatFor(Verb::Go), Verb::Go)); });
    connect(&main_, &MainWindow::escReleased, this, [this] { act(makeAction(0, Verb::Pause)); });
    connect(main_.die(), &DieBox::clicked, this, [this] { act(makeAction(0, Verb::Die)); });
    connect(&main_, &MainWindow::boxKeyPressed, this, [this](int box) {
        if (std::optional<Action> a = boxKey(*game_, box)) act(*a);
    });
    connect(&main_, &MainWindow::restoreChosen, this, [this] { chooseFile(FileCommand::Restore); });
    connect(&main_, &MainWindow::saveChosen, this, [this] { chooseFile(FileCommand::Save); });
    connect(&main_, &MainWindow::settingsChosen, this, &GameWindows::openSettings);
    connect(&main_, &MainWindow::quitConfirmed, this, &GameWindows::endProgram);
    connect(money_, &LandingDialog::confirmed, this, [this] { answer(Prompt::Money); });
    connect(event_, &LandingDialog::confirmed, this, [this] { answer(Prompt::Event); });
    connect(settings_, &SettingsDialog::switchesChanged, this, [this](Switches sw) {
        Action a = makeAction(0, Verb::Switches);
        a.switches = sw;
        act(a);
    });
    connect(settings_, &SettingsDialog::controllerChosen, this, &GameWindows::chooseController);
    connect(settings_, &SettingsDialog::confirmed, this, [this](int32_t moveMs, int32_t cpuMs) {
        Action a = makeAction(0, Verb::Intervals);
        a.moveMs = moveMs;
        a.cpuMs = cpuMs;
        act(a);
    });
    connect(settings_, &SettingsDialog::resultsChosen, this, [this] { act(makeAction(0, Verb::Results)); });
    connect(results_, &ResultsForm::endPressed, this, &GameWindows::endProgram);
    // Has to come before the first sync(), which dereferences rest_.
    makeRestDialog();

    // Each QTimer is tied for good to one of the core's timers by its place in kTimerSlots. The
    // tick, a pointer to a member of Game, goes through run(), so the windows show what it
    // changed.
    for (size_t i = 0; i < kTimerSlots.size(); ++i)
        connect(&pacers_[i].timer, &QTimer::timeout, this,
                [this, tick = kTimerSlots[i].tick] { run([tick](Game& g) { (g.*tick)(); }); });
}

GameWindows::~GameWindows() {
    host_.reset();  // its connections close before the game they watch goes
    for (Pacer& p : pacers_) p.timer.stop();
}

// sync() follows even when the game refuses the action, so the windows show the state again and
// not what was asked for.
void GameWindows::act(const Action& action) {
    if (ended_) return;
    if (replay_) {
        // A replay takes no one's actions: Esc pauses it, the settings set its pace.
        if (action.verb == Verb::Pause && replay_->pace.isActive()) {
            replay_->pace.stop();
            main_.field()->surfaceRelease();
            openMessage(&main_, tr("再生の一時停止"), tr("報告"));
        } else if (action.verb == Verb::Pause && replay_->next < replay_->record.lines.size()) {
            // Esc goes on from a pause only while lines are left; at the end of the record it does
            // nothing.
            replay_->pace.start();
        } else if (action.verb == Verb::Intervals && action.cpuMs > 0) {
            // While paused this only stores the new pace, as setting the interval does not start a
            // stopped QTimer. A value of 0 is passed over because the timer would then fire on
            // every pass of the event loop.
            replay_->pace.setInterval(action.cpuMs);
        }
        return sync();
    }
    game_->apply(action);
    sync();
}

// If the record's start does not read, replay_ stays empty and the windows go on as for a played
// game. It is filled before sync(), so that the first showing already disables the controls and
// keeps the core's timers off.
std::optional<std::string> GameWindows::replay(GameRecord record) {
    if (std::optional<std::string> failed = startRecorded(*game_, record.start)) return failed;
    replay_.emplace();
    replay_->record = std::move(record);
    connect(&replay_->pace, &QTimer::timeout, this, &GameWindows::replayNext);
    // The pace starts at the interval of the CPU timer, at least 1 ms: 500 stays 500, and 0
    // becomes 1.
    replay_->pace.start(std::max(1, game_->state().timers.timCPUMain.intervalMs));
    sync();
    return std::nullopt;
}

// Plays one line for each tick of the pace. next moves on before the line is read, and a line that
// fails leaves through replayFails().
void GameWindows::replayNext() {
    if (ended_ || replay_->next >= replay_->record.lines.size()) return replay_->pace.stop();
    const RecordLine& line = replay_->record.lines[replay_->next++];
    auto read = readRecordLine(line.text);
    if (const std::string* problem = std::get_if<std::string>(&read)) return replayFails(RecordProblem{line.number, *problem});
    if (const Action* a = std::get_if<Action>(&read)) {
        // Applied to the game directly, since act() lets no action through during a replay. The
        // record holds actions the game once took, so a refusal means the two have parted.
        if (const Refusal r = game_->apply(*a); r != Refusal::None)
            return replayFails(RecordProblem{line.number, std::string(refusalText(r))});
    } else if (RecordedRestore* restore = std::get_if<RecordedRestore>(&read)) {
        game_->restoreGame(std::move(restore->save), restore->keepResting);
    } else if (Result<std::string> saved = formatSave(game_->session());
               !saved || sha256Hex(saved.value()) != std::get<RecordedSave>(read).hash) {
        // A save line writes no file: the present session is formatted and its SHA-256 compared
        // with the recorded one, which checks that the replay still matches the recorded game.
        return replayFails(RecordProblem{line.number, "the game here saves other bytes than the record's"});
    }
    sync();
}

// The record's words are the tool's: they come from the file's reader, not the windows.
void GameWindows::replayFails(const RecordProblem& problem) {
    if (replay_) replay_->pace.stop();
    main_.field()->surfaceRelease();
    // The reason is inserted last, so a percent sign in it is not taken for a place to fill.
    openMessage(&main_, tr("記録を再生できません (%1 行目): %2").arg(problem.line).arg(QString::fromStdString(problem.reason)),
                tr("報告"));
}

void GameWindows::chooseController(int seat, Controller controller, Strength strength) {
    Action a = makeAction(0, Verb::Controller);
    // Seats count from 0 and boxes from 1: seat 0 is box 1, seat 3 is box 4.
    a.box = seat + 1;
    a.controller = controller;
    a.strength = strength;
    act(a);
}

void GameWindows::run(const std::function<void(Game&)>& op) {
    if (ended_) return;
    op(*game_);
    sync();
}

void GameWindows::answer(Prompt prompt) { act(answerAction(game_->seatFor(Verb::Answer), prompt)); }

// The rest prompt closed by its close box is made anew for the next one.
void GameWindows::acted(const Action& action) {
    // Only noted here; promptOpened() makes the new dialog when the game next opens a rest prompt.
    if (action.verb == Verb::Close) restClosed_ = true;
    // Nothing is written before the header, which has to be the record's first entry.
    if (recordStarted_) record_.write(actionText(action) + '\n');
    if (host_) host_->acted(action);
}

// Only opens the file. The header follows from started() or restored(), so this has to be called
// before the game to be recorded begins.
std::optional<FileError> GameWindows::recordTo(const QString& path) { return record_.open(QFile::encodeName(path).toStdString()); }

// The record's header holds what the game starts from, the random state before a draw.
void GameWindows::writeHeader(RecordStart start) {
    // The caller has filled in either the stage, seats and rules or the save; what both kinds of
    // start share is added here.
    const GameState& st = game_->state();
    start.switches = st.switches;
    start.dieShown = animatesDie && st.timers.timDie.intervalMs > 0;
    start.random = game_->random().state();
    record_.write(recordHeader(start));
    recordStarted_ = true;
}

void GameWindows::started(const NewGame& setup) {
    // Only the first start gets a header.
    if (!record_.isOpen() || recordStarted_) return;
    RecordStart start;
    Result<std::string> stage = formatStage(setup.stage);
    if (!stage) return;  // a stage read from its file formats again
    start.stage = std::move(stage.value());
    start.seats = setup.seats;
    start.rules = setup.rules;
    writeHeader(std::move(start));
}

// A restore from the menu is a line of the record; the first, a continued game's header.
void GameWindows::restored(const GameSession& loaded, bool keepResting) {
    if (!record_.isOpen()) return;
    Result<std::string> bytes = formatSave(loaded);
    if (!bytes) return;  // a game read from its file formats again
    if (recordStarted_) return record_.write(restoreLine(bytes.value(), keepResting));
    RecordStart start;
    start.save = std::move(bytes.value());
    for (size_t i = 0; i < 4; ++i)  // the strengths that stay, as the restore keeps them
        if (loaded.players[i].controller == Controller::Cpu) start.strengths[i] = game_->state().strengths[i];
    writeHeader(std::move(start));
}

void GameWindows::makeRestDialog() {
    // deleteLater() waits for the event loop, so the old dialog may still be in the middle of one
    // of its own signals. Its connections go with it, which is why the new one is connected again.
    if (rest_) rest_->deleteLater();
    rest_ = new RestDialog(&main_);
    connect(rest_, &LandingDialog::confirmed, this, [this] { answer(Prompt::Rest); });
    connect(rest_, &RestDialog::closeBoxPressed, this, [this] { act(makeAction(game_->seatFor(Verb::Close), Verb::Close)); });
}

// Every window shows the state; a prompt the game waits for is open, any other is hidden; each
// running core timer has its QTimer.
void GameWindows::sync() {
    const GameSession& s = game_->session();
    const GameState& st = game_->state();
    main_.present(s, st);
    settings_->present(s, st);
    // A replay's windows act on nothing: what would act is disabled, all but Esc and the pace.
    if (replay_) {
        // This comes after the presenters, so that the disabling has the last word.
        main_.goButton()->setEnabled(false);
        main_.die()->setEnabled(false);
        // The buttons are found by object name and used at once, so each of the three dialogs must
        // keep a child named cmdOK. The list's type is written out because the pointers are of
        // different classes.
        for (QWidget* d : std::initializer_list<QWidget*>{money_, rest_, event_})
            d->findChild<QWidget*>("cmdOK")->setEnabled(false);
        for (const char* name : {"chkMapMove", "chkUnitMove", "chkCpuButton", "txtInterval", "Command2", "cmbMC0",
                                 "cmbMC1", "cmbMC2", "cmbMC3"})
            settings_->findChild<QWidget*>(name)->setEnabled(false);
    }
    // Nobody here acts for a seat played at another machine.
    if (host_) {
        const auto remote = [&](Verb verb) { return game_->remoteSeat(game_->seatFor(verb)); };
        if (remote(Verb::Go)) main_.goButton()->setEnabled(false);
        // Set both ways, unlike the go button above: OK works again as soon as the answer falls to
        // a seat played here.
        for (QWidget* d : std::initializer_list<QWidget*>{money_, rest_, event_})
            d->findChild<QWidget*>("cmdOK")->setEnabled(!remote(Verb::Answer));
        main_.findChild<QAction*>("mnuFileItem0")->setEnabled(false);
    }
    const QDialog* waiting = presentPrompt(s, st.pending, *money_, *rest_, *event_);
    for (QDialog* d : std::initializer_list<QDialog*>{money_, rest_, event_}) {
        // With no prompt waiting, or after the end, none of the three is wanted and those still
        // open are hidden. One already visible is left alone, as sync() runs after every action
        // and tick.
        const bool wanted = d == waiting && !ended_;
        if (wanted && !d->isVisible()) {
            main_.field()->surfaceRelease();  // the modal window takes the pointer, and the release with it
            openModal(d);
        } else if (!wanted && d->isVisible()) {
            d->hide();
        }
    }
    for (size_t i = 0; i < kTimerSlots.size(); ++i) {
        Pacer& p = pacers_[i];
        const Timer& t = kTimerSlots[i].timer(st);
        if (ended_ || replay_ || !t.ticks()) {  // a QTimer of interval 0 would fire flat out
            p.timer.stop();
            continue;
        }
        // A timer that runs unchanged is not touched: starting it again on each sync() would set
        // it back, and a 500 ms timer beside one ticking every 100 ms would never fire. Comparing
        // starts catches a core timer that was stopped and started again between two calls with
        // the same interval.
        if (!p.timer.isActive() || t.starts != p.seenStarts || p.timer.interval() != t.intervalMs) {
            p.seenStarts = t.starts;
            p.timer.start(t.intervalMs);
        }
    }
    if (host_) host_->synced();
}

void GameWindows::playSound(Sound sound, int mode) {
    // Indexed by the value of Sound, so the order has to follow that enum, and a new sound needs
    // its file at the same place.
    static const char* const kFiles[] = {"sounds/begin.wav", "sounds/go.wav", "sounds/plus.wav", "sounds/minus.wav"};
    sound_.play(QFile::encodeName(dataFile(kFiles[static_cast<size_t>(sound)])).toStdString(), mode);
}

void GameWindows::drawFieldBackground() { main_.field()->drawFieldBackground(); }

void GameWindows::placeWindows() {
    centreOnScreen(money_);
    main_.placeForNewGame();
}

// This and the next two draw from the session as it is at the moment of the call, without waiting
// for sync().
void GameWindows::paintBoard() { main_.field()->renderer().drawBoard(game_->session()); }
void GameWindows::paintCell(int16_t x, int16_t y) { main_.field()->renderer().redrawCell(game_->session(), x, y); }
void GameWindows::paintCellAmount(int16_t x, int16_t y) {
    main_.field()->renderer().drawCellAmount(game_->session(), x, y);
}
void GameWindows::centreView(int16_t x, int16_t y) { main_.field()->centreView(x, y); }

void GameWindows::openSettings() {
    // Comes first so that the game has taken the action, and sync() has filled the dialog, before
    // it opens. In a replay only the sync() happens, and the dialog still opens to set the pace.
    act(makeAction(0, Verb::Settings));
    main_.field()->surfaceRelease();
    openModal(settings_);
}

void GameWindows::endProgram() {
    if (ended_) return;
    // Set before sync(), which then hides the open prompt and stops the core's timers. A replay's
    // pace stops at its next tick. A second call returns above, so programEnded is emitted once.
    ended_ = true;
    sync();
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    emit programEnded();
    if (options_.quitsOnEnd) QCoreApplication::exit(0);
}

// A rest prompt closed by its close box is made anew for the next one.
void GameWindows::promptOpened(Prompt prompt) {
    // Replaced here, before the sync() that ends the operation, so that the new dialog is the one
    // filled and opened.
    if (prompt == Prompt::Rest && restClosed_) {
        restClosed_ = false;
        makeRestDialog();
    }
}

void GameWindows::cpuPaused() {
    main_.field()->surfaceRelease();
    openMessage(&main_, tr("CPU の一時停止"), tr("報告"));
}

// Nothing in the game moves any more once the results show; END is the only way on.
void GameWindows::showResults() {
    if (host_) host_->resultsShown();
    main_.field()->surfaceRelease();
    // sync() does not refresh this form, so it is filled here, before it opens.
    results_->present(game_->session());
    openModal(results_);
}

}  // namespace tw::ui
