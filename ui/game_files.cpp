// Restoring and saving a game: the main window's file dialog and the restore itself.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "files/save_file.h"
#include "ui/file_words.h"
#include "ui/game_windows.h"
#include "ui/layout.h"
#include "view/file_dialogs.h"

namespace tw::ui {

QString saveFilter() { return QCoreApplication::translate("tw::ui::GameWindows", "Tallowin ｾｰﾌﾞﾌｧｲﾙ (*.TWV)"); }

namespace {
QString lastSaveFolder;  // empty until a save file is written or read
void saveUsed(const QString& path) { lastSaveFolder = QFileInfo(path).absolutePath(); }
}  // namespace

QString saveFolder() { return lastSaveFolder.isEmpty() ? QDir::homePath() : lastSaveFolder; }

// Saves go where the player chooses; after its first opening the dialog opens on the file last
// chosen in it.
QFileDialog& GameWindows::cdFile() {
    if (!cdFile_) {
        view::mendFileDialogs();
        cdFile_ = new QFileDialog(&main_);
        cdFile_->setOption(QFileDialog::DontUseNativeDialog);
        cdFile_->setNameFilter(saveFilter());
        cdFile_->setDirectory(saveFolder());
        connect(cdFile_, &QDialog::finished, this, [this](int result) {
            if (result != QDialog::Accepted || cdFile_->selectedFiles().isEmpty()) return;
            const QString path = cdFile_->selectedFiles().first();
            cdFile_->selectFile(path);  // the next use opens on it
            fileChosen(path);
        });
    }
    return *cdFile_;
}

// Timers run on while the dialog is open; the file is read or written in the state the game
// is in when it closes. The path is taken as chosen, no extension added.
void GameWindows::chooseFile(FileCommand command) {
    if (ended_) return;
    const bool restore = command == FileCommand::Restore;
    fileCommand_ = command;
    cdFile().setWindowTitle(restore ? tr("ﾌｧｲﾙの読み込み")
                                    : tr("ﾌｧｲﾙの保存"));
    cdFile().setAcceptMode(restore ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    cdFile().setFileMode(restore ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    main_.field()->surfaceRelease();
    openModal(&cdFile());
}

void GameWindows::fileChosen(const QString& path) {
    if (ended_) return;
    if (fileCommand_ == FileCommand::Restore) {
        if (std::optional<GameSession> saved = readGame(path, &main_, false)) restore(std::move(*saved), true);
        return;
    }
    // A remote seat is saved as MAN, the computer standing in for it or not.
    GameSession kept = game_->session();
    for (size_t i = 0; i < 4; ++i)
        if (game_->state().remote[i]) kept.players[i].controller = Controller::Man;
    if (std::optional<FileError> failed = saveGame(kept, path.toStdString()))
        openNotice(&main_, fileErrorText(tr("ﾌｧｲﾙを保存できません"), *failed));
    else {
        saveUsed(path);
        if (Result<std::string> saved = formatSave(kept); saved && recordStarted_) record_.write(saveLine(saved.value()));
    }
}

std::optional<GameSession> GameWindows::readGame(const QString& path, QWidget* parent, bool wait) {
    Result<GameSession> read = readSave(path.toStdString());
    if (!read) {
        const QString text = fileErrorText(tr("ﾌｧｲﾙを読み込めません"), read.error());
        if (wait)
            notice(parent, text);
        else
            openNotice(parent, text);
        return std::nullopt;
    }
    saveUsed(path);
    return std::move(read.value());
}

void GameWindows::restore(GameSession saved, bool keepResting) {
    run([&](Game& g) { g.restoreGame(std::move(saved), keepResting); });
}

}  // namespace tw::ui
