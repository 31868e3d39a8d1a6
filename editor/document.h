// The stage being edited, its file, the warnings marked intended on it and its undo history.
// Every change goes through change(), which pushes one undoable step.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <sys/types.h>

#include <ctime>
#include <optional>

#include "core/lint.h"
#include "core/session.h"
#include "files/file_error.h"

namespace tw::editor {

class Document : public QObject {
    Q_OBJECT
public:
    explicit Document(QObject* parent = nullptr);

    const Stage& stage() const { return stage_; }
    const QString& path() const { return path_; }
    QUndoStack& undoStack() { return undo_; }
    bool modified() const { return !undo_.isClean(); }
    const std::vector<IntendedWarning>& marks() const { return marks_; }
    // The marks as they stand in the file beside the stage, just read or written.
    void setMarks(std::vector<IntendedWarning> marks);
    // An edit or its undo moved the marks since then.
    bool marksMoved() const { return marks_ != savedMarks_; }

    // Replaces the stage and its history, with no marks; the result counts as saved to `path`
    // (none: never saved).
    void reset(Stage s, const QString& path);
    // Reads a stage file. On failure nothing changes and the error is returned.
    std::optional<FileError> open(const QString& path);
    // Writes the stage atomically; on success it is the document's file and counts as saved.
    std::optional<FileError> saveAs(const QString& path);
    // The document's file is there but is not the one last opened or saved here: another
    // program wrote or replaced it (its device, inode, size or modification time differ).
    bool changedOnDisk() const;

    // Pushes one step that turns the stage into `after`. Steps with the same mergeKey (>= 0) in
    // a row become one, so a stroke of the brush is undone whole. No step when nothing changes.
    void change(const QString& text, const Stage& after, int mergeKey = -1);
    // The same for an edit that moves squares, and the marks with them: its undo takes back the
    // marks it moved and dropped, and leaves those marked since.
    void change(const QString& text, const Stage& after, const std::vector<IntendedWarning>& marks);

signals:
    // After every change of the stage, by an edit, undo, redo, open or new.
    void stageChanged();
    void pathChanged();
    // After reset: another stage with a history of its own, from Open or New.
    void replaced();
    // Another program wrote the document's file: changedOnDisk() holds.
    void changedElsewhere();

private:
    friend class StageChange;
    void setStage(Stage s);

    Stage stage_;
    QString path_;
    // What the file was when last opened or saved, to tell a change by another program.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
    };
    std::optional<Stamp> stamp_;
    static std::optional<Stamp> stampOf(const QString& path);
    // Watches the document's file, anew after each save or open: a file replaced by a rename is
    // no longer the one watched.
    void watch();
    QFileSystemWatcher watcher_;
    std::vector<IntendedWarning> marks_, savedMarks_;
    QUndoStack undo_;
};

}  // namespace tw::editor
