// The game's windows: the Qt side of the frontend. After every operation on the game it has the
// windows' presenters show the state, opens or hides the dialogs the state asks for, runs a
// QTimer for each of the core's timers and feeds clicks, keys and ticks back in. Nothing here
// waits: every dialog is shown without a nested event loop and answers through its signals.
#pragma once

#include <QFileDialog>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/game.h"
#include "files/game_record.h"
#include "sound/sound.h"
#include "ui/main_window.h"
#include "ui/settings.h"

namespace tw::ui {

class MoneyDialog;
class RestDialog;
class EventDialog;
class SettingsDialog;
class ResultsForm;

// The file dialogs' filter for save files.
QString saveFilter();
// The folder of the save file last written or read in this run, else the home folder: where the
// menu's file dialog and the wizard's continue first open.
QString saveFolder();

class WindowHost;

// A game to host: a new one or a saved one, and which seats play at other machines.
struct HostPlan {
    NewGame game;                         // a new game's stage, seats and rules
    std::optional<GameSession> save;      // or a saved game to go on with, its controllers chosen
    std::array<Strength, 4> strengths{};  // of the CPU seats
    RemoteSeats remote{};
};

class GameWindows : public QObject, public Frontend {
    Q_OBJECT
public:
    struct Options {
        bool quitsOnEnd = true;  // the end quits the application; tests watch programEnded
        int dieFrameMs = 8;      // one frame of a roll; a soak run that plays hundreds of games sets 0
        // Where a hosted game listens; a port that is taken gives way to any free one.
        QHostAddress hostAddress = QHostAddress::Any;
        quint16 hostPort = 7430;  // tallowin-server's too
    };
    explicit GameWindows(uint64_t seed = RandomSource::clockSeed());
    GameWindows(uint64_t seed, Options options);
    ~GameWindows() override;

    const Game& game() const { return *game_; }
    MainWindow& mainWindow() { return main_; }
    // Every gesture, key and tick of the windows comes here as an action; the windows then
    // show what it changed. A refused action changes nothing and is not said.
    void act(const Action& action);
    // A seat's (0..3) controller, as the settings dialog's lists choose it.
    void chooseController(int seat, Controller controller, Strength strength);
    // Runs what is no action (a new game, a restore, a timer's tick, which applies the action
    // it is), then shows it.
    void run(const std::function<void(Game&)>& op);

    // The file menu's settings item: the CPU pauses while the dialog is open.
    void openSettings();
    // END or the quit question's OK: every window closes and nothing more happens.
    void endProgram();
    bool ended() const { return ended_; }
    // The main window's one file dialog for restore and save, made at its first use (a file
    // dialog takes long to make); it keeps the last path chosen.
    QFileDialog& cdFile();
    // Reads a save file; on failure says so over parent (waiting for OK when `wait`) and gives
    // none. The game is untouched.
    std::optional<GameSession> readGame(const QString& path, QWidget* parent, bool wait);
    // Takes over a game read from a save file and shows it.
    void restore(GameSession saved, bool keepResting);

    void playSound(Sound sound, int mode) override;
    void drawFieldBackground() override;
    void placeWindows() override;
    void paintBoard() override;
    void paintCell(int16_t x, int16_t y) override;
    void paintCellAmount(int16_t x, int16_t y) override;
    void centreView(int16_t x, int16_t y) override;
    void promptOpened(Prompt prompt) override;
    void cpuPaused() override;
    void showResults() override;
    void acted(const Action& action) override;
    void started(const NewGame& setup) override;
    void restored(const GameSession& loaded, bool keepResting) override;
    // Writes the game's record to `path` as it goes (tallowin --record); what stops the file
    // being made, if anything.
    std::optional<FileError> recordTo(const QString& path);
    // Plays a record in these windows (tallowin --replay), one line at the CPU's pace: the game's
    // own timers do not run, no control acts, Esc pauses and goes on, and the settings dialog sets
    // only the pace. Made with the record's random state (RandomSource(start.random)) and frames
    // shown as it says. What is wrong when its stage or save does not read.
    std::optional<std::string> replay(GameRecord record);
    bool replaying() const { return replay_.has_value(); }

    // Listens for the players of the plan's remote seats and shows the host window; the game
    // starts when they are in, or at the window's 今すぐ開始. False, after a message over
    // parent, when no port can be had.
    bool host(HostPlan plan, QWidget* parent);
    WindowHost* hosting() { return host_.get(); }
    // The hosting's side of its game: the start, on the hosted game's dice, and the actions of
    // remote seats and of the hosting itself.
    Game& startHosted(const RecordStart& start);
    Refusal applyHosted(const Action& action);

signals:
    void programEnded();
    // The host window's ｷｬﾝｾﾙ before the game began: nothing is listening any more.
    void hostingCancelled();

private:
    struct Pacer {
        QTimer timer;
        uint32_t seenStarts = 0;
    };
    enum class FileCommand { Restore, Save };
    void sync();
    void answer(Prompt prompt);  // a landing dialog's OK
    void makeRestDialog();
    void chooseFile(FileCommand command);
    void fileChosen(const QString& path);

    Options options_;
    MainWindow main_;
    std::optional<Game> game_;  // made anew on the hosted game's dice when it starts
    // Owned by the main window.
    MoneyDialog* money_;
    RestDialog* rest_ = nullptr;  // made anew after its close box was used
    EventDialog* event_;
    SettingsDialog* settings_;
    ResultsForm* results_;
    SoundPlayer sound_;
    std::array<Pacer, kTimerSlots.size()> pacers_;
    QFileDialog* cdFile_ = nullptr;  // owned by the main window
    FileCommand fileCommand_ = FileCommand::Restore;
    bool restClosed_ = false;
    RecordWriter record_;
    struct Replay {
        GameRecord record;
        size_t next = 0;  // the next of its lines
        QTimer pace;
    };
    std::optional<Replay> replay_;
    void replayNext();
    void replayFails(const RecordProblem& problem);
    bool recordStarted_ = false;  // the header is written
    void writeHeader(RecordStart start);
    bool ended_ = false;
    std::unique_ptr<WindowHost> host_;
};

}  // namespace tw::ui
