// Restoring and saving a game: the main window's file dialog and the restore itself.
#include <QDir>

#include "files/save_file.h"
#include "ui/file_words.h"
#include "ui/game_windows.h"
#include "ui/layout.h"
#include "view/file_dialogs.h"

namespace tw::ui {

void showFileError(QWidget* parent, const QString& what, const FileError& e) {
    notice(parent, what + "\n" + fileErrorWords(e));
}

// Saves go where the player chooses; the first dialog opens in the home folder.
QFileDialog& GameWindows::cdFile() {
    if (!cdFile_) {
        view::closeCompletionWithFileDialogs();
        cdFile_ = std::make_unique<QFileDialog>(&main);
        cdFile_->setOption(QFileDialog::DontUseNativeDialog);
        cdFile_->setNameFilter(kSaveFilter);
        cdFile_->setDirectory(QDir::homePath());
    }
    return *cdFile_;
}

// Timers run on while the dialog is open; the file is read or written in the state the game
// is in when it closes. The path is taken as chosen, no extension added.
bool GameWindows::chooseFile(const char* title, QFileDialog::AcceptMode mode) {
    cdFile().setWindowTitle(title);
    cdFile().setAcceptMode(mode);
    cdFile().setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (cdFile().exec() != QDialog::Accepted || cdFile().selectedFiles().isEmpty()) return false;
    cdFile().selectFile(cdFile().selectedFiles().first());  // the next use opens on it
    return true;
}

std::optional<GameSession> GameWindows::readGame(const QString& path, QWidget* parent) {
    Result<GameSession> read = readSave(path.toStdString());
    if (!read) {
        showFileError(parent, "ﾌｧｲﾙを読み込めません", read.error());
        return std::nullopt;
    }
    return std::move(read.value());
}

void GameWindows::restore(GameSession saved, bool keepResting) {
    act([&] { game.restoreGame(std::move(saved), keepResting); });
}

void GameWindows::restoreFromMenu() {
    if (!chooseFile("ﾌｧｲﾙの読み込み", QFileDialog::AcceptOpen)) return;
    if (std::optional<GameSession> saved = readGame(cdFile().selectedFiles().first(), &main))
        restore(std::move(*saved), true);
}

void GameWindows::saveFromMenu() {
    if (!chooseFile("ﾌｧｲﾙの保存", QFileDialog::AcceptSave)) return;
    if (std::optional<FileError> failed = saveGame(game.session, cdFile().selectedFiles().first().toStdString()))
        showFileError(&main, "ﾌｧｲﾙを保存できません", *failed);
}

}  // namespace tw::ui
