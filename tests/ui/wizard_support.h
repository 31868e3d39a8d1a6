// What the wizard and restore tests share: stage files on disk, answering modal windows from
// inside their event loops, and driving the file dialogs.
#pragma once

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include <functional>
#include <string>
#include <vector>

#include "files/save_file.h"
#include "files/stage_file.h"
#include "ui/file_words.h"
#include "support/ring.h"

namespace tw::test {

// A one-way ring of eight squares for `seats` seats, all starting on (0, 0): a plus square of
// seat 1 and a minus square of seat 2, a rest square, squares of seats 3 and 4 and an event.
inline Stage ringStage(int16_t seats) {
    Stage s;
    layRing(s, {PathCell, 1, 2, RestCell, 3, 4, EventCell, PathCell});
    s.cell(2, 0).sign = 1;
    s.stageSeats = seats;
    s.stageTitle = "輪の ｺｰｽ";
    return s;
}

inline QString writeStage(const QTemporaryDir& dir, const QString& name, const Stage& s) {
    const QString path = dir.filePath(name);
    if (std::optional<FileError> e = saveStage(s, path.toStdString())) qFatal("%s", qPrintable(ui::fileErrorText("saveStage", *e)));
    return path;
}

inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
    return path;
}

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `answer` on the next modal window of kind W (that `wanted` accepts), from inside its event
// loop, once one is open.
template <class W> void whenModal(std::function<void(W*)> answer, std::function<bool(W*)> wanted = {}) {
    auto* poll = new QTimer;
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, wanted] {
        auto* modal = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible() || (wanted && !wanted(modal))) return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}

// The message box that opens next: its text and title are kept, and it is answered with OK.
struct SeenMessage {
    QString text;
    QString title;
    QList<QAbstractButton*> buttons;
    bool seen = false;
};
inline void answerMessage(SeenMessage& seen) {
    whenModal<QMessageBox>([&seen](QMessageBox* box) {
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.buttons = box->buttons();
        seen.seen = true;
        box->accept();
    });
}

// The file dialog that opens next: its title, filter, folder and selection are kept; once
// `ready` says so (while the game goes on) it chooses `path` as a person types it and presses
// Open or Save, or is cancelled when path is empty.
struct SeenDialog {
    QString title;
    QStringList filters;
    QString directory;
    QStringList selected;
    bool seen = false;
};
inline void answerFileDialog(SeenDialog& seen, const QString& path, std::function<bool()> ready = {}) {
    whenModal<QFileDialog>([&seen, path, ready](QFileDialog* dialog) {
        seen.title = dialog->windowTitle();
        seen.filters = dialog->nameFilters();
        seen.directory = dialog->directory().absolutePath();
        seen.selected = dialog->selectedFiles();
        seen.seen = true;
        auto* wait = new QTimer(dialog);
        QObject::connect(wait, &QTimer::timeout, dialog, [dialog, path, ready, wait] {
            if (ready && !ready()) return;
            wait->stop();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        wait->start(1);
    });
}

// Presses `button` on the next message box that has one.
inline void pressInMessage(QMessageBox::StandardButton button, QString* text = nullptr) {
    whenModal<QMessageBox>(
        [button, text](QMessageBox* box) {
            if (text) *text = box->text();
            box->button(button)->click();
        },
        [button](QMessageBox* box) { return box->button(button) != nullptr; });
}

}  // namespace tw::test
