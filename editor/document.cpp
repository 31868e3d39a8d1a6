/*
 * Keeps a stage together with its file and its undo history. change() compares the new stage with
 * the current one and pushes a StageChange; the stack's push calls redo(), and only there does the
 * stage change. undo() and redo() swap the marks and then hand the stage to setStage(), whose
 * signal makes listeners read both. open() and saveAs() also take a stamp of the file, so that a
 * later write by another program can be told from their own.
 */
#include "editor/document.h"

#include <QFile>
#include <QUndoCommand>

#include <sys/stat.h>

#include <algorithm>
#include <map>

#include "files/save_file.h"
#include "files/stage_file.h"

namespace tw::editor {

// One step: the header before and after, and the squares that differ. When the size changes
// the whole boards are kept instead. The marks the step took away and put in are kept apart.
class StageChange : public QUndoCommand {
public:
    StageChange(Document& doc, const QString& text, const Stage& before, const Stage& after, int mergeKey,
                const std::vector<IntendedWarning>& marksAfter)
        : QUndoCommand(text), doc_(doc), mergeKey_(mergeKey), before_(headOf(before)), after_(headOf(after)),
          marksGone_(without(doc.marks_, marksAfter)), marksPut_(without(marksAfter, doc.marks_)) {
        // Cells are kept by their index in the board, which names another square once the size
        // changes.
        if (before.boardWidth != after.boardWidth || before.boardHeight != after.boardHeight) {
            before_.board = before.board;
            after_.board = after.board;
            return;
        }
        for (size_t i = 0; i < after.board.size(); ++i)
            if (!(before.board[i] == after.board[i])) cells_[i] = {before.board[i], after.board[i]};
    }
    void undo() override {
        // Marks go first: apply() emits stageChanged(), and its listeners read the marks with the
        // stage.
        swapMarks(marksPut_, marksGone_);
        apply(before_, false);
    }
    void redo() override {
        swapMarks(marksGone_, marksPut_);
        apply(after_, true);
    }
    // All keyed steps share id 1, which only lets the stack ask; mergeWith() compares the real
    // keys. -1 means never merged.
    int id() const override { return mergeKey_ < 0 ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* o = static_cast<const StageChange*>(other);
        if (o->mergeKey_ != mergeKey_ || !o->after_.board.empty() || !before_.board.empty() || !o->marksGone_.empty() ||
            !o->marksPut_.empty())
            return false;
        for (const auto& [i, change] : o->cells_) {
            // The first old cell and the last new one are kept: kind 0 to 1, then 1 to 2, becomes
            // 0 to 2.
            auto [it, fresh] = cells_.try_emplace(i, change);
            if (!fresh) it->second.second = change.second;
        }
        after_ = o->after_;
        return true;
    }

private:
    static std::vector<IntendedWarning> without(std::vector<IntendedWarning> a, const std::vector<IntendedWarning>& b) {
        std::erase_if(a, [&](const IntendedWarning& m) { return std::find(b.begin(), b.end(), m) != b.end(); });
        return a;
    }
    // The marks `out` leave and `in` come; a mark made or taken away since stays as it is.
    void swapMarks(const std::vector<IntendedWarning>& out, const std::vector<IntendedWarning>& in) {
        // If a step swapped mark A for B and C was marked since, undo turns B, C into C, A.
        std::vector<IntendedWarning> marks = without(doc_.marks_, out);
        for (const IntendedWarning& m : without(in, marks)) marks.push_back(m);
        doc_.marks_ = std::move(marks);
    }
    static Stage headOf(const Stage& s) {
        Stage head;
        head.boardWidth = s.boardWidth;
        head.boardHeight = s.boardHeight;
        head.stageSeats = s.stageSeats;
        head.stageTitle = s.stageTitle;
        head.startPositions = s.startPositions;
        head.stagePairs = s.stagePairs;
        return head;
    }
    void apply(const Stage& head, bool forward) {
        Stage s;
        if (!head.board.empty()) {
            s = head;
        } else {
            // The differing squares are laid over the current board, which fits since the stack
            // undoes and redoes in order.
            std::vector<Cell> board = doc_.stage_.board;
            s = head;
            s.board = std::move(board);
            for (const auto& [i, change] : cells_) s.board[i] = forward ? change.second : change.first;
        }
        doc_.setStage(std::move(s));
    }

    Document& doc_;
    int mergeKey_;
    Stage before_, after_;
    std::map<size_t, std::pair<Cell, Cell>> cells_;
    std::vector<IntendedWarning> marksGone_, marksPut_;
};

Document::Document(QObject* parent) : QObject(parent) {
    // The signal for this document's own save comes after saveAs() has renewed stamp_, so
    // changedOnDisk() is false for it.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        watch();
        if (changedOnDisk()) emit changedElsewhere();
    });
}

void Document::watch() {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (stampOf(path_)) watcher_.addPath(path_);
}

void Document::setStage(Stage s) {
    stage_ = std::move(s);
    emit stageChanged();
}

void Document::setMarks(std::vector<IntendedWarning> marks) {
    marks_ = savedMarks_ = std::move(marks);
}

void Document::reset(Stage s, const QString& path) {
    undo_.clear();
    // Path and marks are set before the stage, since listeners of stageChanged() read them;
    // replaced() comes last, when all is in place.
    path_ = path;
    stamp_ = stampOf(path);
    watch();
    setMarks({});
    setStage(std::move(s));
    emit pathChanged();
    emit replaced();
}

std::optional<Document::Stamp> Document::stampOf(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return Stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

bool Document::changedOnDisk() const {
    const std::optional<Stamp> now = stampOf(path_);
    if (!now) return false;  // gone: a save loses nothing
    if (!stamp_) return true;
    return now->device != stamp_->device || now->inode != stamp_->inode || now->size != stamp_->size ||
           now->modified.tv_sec != stamp_->modified.tv_sec || now->modified.tv_nsec != stamp_->modified.tv_nsec;
}

std::optional<FileError> Document::open(const QString& path) {
    // Taken before the read: a change while it reads is then told at the next save.
    const std::optional<Stamp> stamp = stampOf(path);
    Result<Stage> read = readStage(QFile::encodeName(path).toStdString());
    if (!read) return read.error();
    reset(std::move(read.value()), path);
    // reset() has stamped the file as it is now; the stamp from before the read takes its place.
    stamp_ = stamp;
    return std::nullopt;
}

std::optional<FileError> Document::saveAs(const QString& path) {
    // A failed write returns before the stamp, clean state or path change.
    if (auto error = saveStage(stage_, QFile::encodeName(path).toStdString())) return error;
    stamp_ = stampOf(path);
    undo_.setClean();
    if (path != path_) {
        path_ = path;
        emit pathChanged();
    }
    watch();
    return std::nullopt;
}

void Document::change(const QString& text, const Stage& after, int mergeKey) {
    if (after == stage_) return;
    // The same marks go in as marksAfter, so the step moves none and may merge; the stack owns it.
    undo_.push(new StageChange(*this, text, stage_, after, mergeKey, marks_));
}

void Document::change(const QString& text, const Stage& after, const std::vector<IntendedWarning>& marks) {
    if (after == stage_ && marks == marks_) return;
    undo_.push(new StageChange(*this, text, stage_, after, -1, marks));
}

}  // namespace tw::editor
