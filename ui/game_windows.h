// The game's windows: the Qt side of the frontend. It shows the core's models after every
// event, runs a QTimer for each of the core's timers and feeds clicks, keys and ticks back in.
#pragma once

#include <QFileDialog>
#include <QObject>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

#include "core/game.h"
#include "files/file_error.h"
#include "sound/sound.h"
#include "ui/main_window.h"
#include "ui/prompts.h"
#include "ui/results.h"
#include "ui/settings.h"

namespace tw::ui {

// The file dialogs' filter for save files.
inline constexpr const char* kSaveFilter = "Tallowin ｾｰﾌﾞﾌｧｲﾙ (*.TWV)";
// A file that could not be read or written: what failed, then the file, line and reason.
void showFileError(QWidget* parent, const QString& what, const FileError& e);

class GameWindows : public QObject, public Frontend {
    Q_OBJECT
public:
    explicit GameWindows(uint64_t seed = RandomSource::clockSeed());
    ~GameWindows() override;

    MainWindow main;
    MoneyPrompt money;
    std::unique_ptr<RestPrompt> rest;  // made anew after its close box was used
    EventPrompt event;
    Game game;
    SettingsDialog settings;
    ResultsForm results;
    // The end quits the application; tests keep it running and watch programEnded.
    bool quitsOnEnd = true;
    // The pause before each of a roll's 51 frames; a soak run that plays hundreds of games sets 0.
    int dieFramePauseMs = 8;

    // Copies every model into its widgets and starts or stops the QTimers to match.
    void sync();

    // The file menu's settings item: the CPU pauses while the dialog is open.
    void openSettings();
    // Keyboard play: a key takes the target box, as a click on its square would.
    void pressBoxKey(int box);
    // END or the quit question's OK: every window closes and nothing more happens.
    void endProgram();
    bool ended() const { return ended_; }
    // The main window's one file dialog for restore and save, made at its first use (a file
    // dialog takes long to make); it keeps the last path chosen.
    QFileDialog& cdFile();
    // Reads a save file; on failure says so over parent and gives none. The game is untouched.
    std::optional<GameSession> readGame(const QString& path, QWidget* parent);
    // Takes over a game read from a save file and shows it.
    void restore(GameSession saved, bool keepResting);

    void playSound(const std::string& file, int mode) override;
    void showDieFrame(int face) override;
    void drawFieldBackground() override;
    void placeWindows() override;
    void paintBoard() override;
    void paintCell(int16_t x, int16_t y) override;
    void paintCellAmount(int16_t x, int16_t y) override;
    void centreView(int16_t x, int16_t y) override;
    void runModal(Prompt prompt) override;
    void showMessage(const std::string& text, const std::string& title) override;
    void showResults() override;

signals:
    void programEnded();

private:
    struct Pacer {
        Timer* model = nullptr;
        QTimer timer;
        uint32_t seenStarts = 0;
    };
    // Runs `op` on the game, then shows what it changed.
    template <class Op> void act(Op op) {
        if (ended_) return;
        op();
        sync();
    }
    void makeRestPrompt();
    void restoreFromMenu();
    void saveFromMenu();
    bool chooseFile(const char* title, QFileDialog::AcceptMode mode);
    QDialog& dialogFor(Prompt p);

    SoundPlayer sound_;
    std::array<Pacer, kTimerSlots.size()> pacers_;
    std::unique_ptr<QFileDialog> cdFile_;
    bool restClosed_ = false;
    bool ended_ = false;
};

}  // namespace tw::ui
