// The game's windows and their controls, found as a person finds them: by name.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "ui/game_windows.h"

namespace tw::test {

// A control under root by its objectName; the test stops when there is none. One of a row is
// found by its name and index: find<QLineEdit>(wizard, "txtName", 0) for txtName0.
template <class W> W* find(QObject* root, const QString& name) {
    W* w = root->findChild<W*>(name);
    if (!w) qFatal("no %s %s under %s", W::staticMetaObject.className(), qPrintable(name), qPrintable(root->objectName()));
    return w;
}
template <class W> W* find(QObject* root, const char* row, size_t i) { return find<W>(root, row + QString::number(i)); }

// A window of the game by its objectName: the one shown now, when there are two.
inline QWidget* findWindow(ui::GameWindows& w, const char* name) {
    if (w.mainWindow().objectName() == name) return &w.mainWindow();
    QWidget* found = nullptr;
    for (QWidget* d : w.mainWindow().findChildren<QWidget*>(name))
        if (!found || d->isVisible()) found = d;
    if (!found) qFatal("no window %s", name);
    return found;
}

// A control of that window by its objectName.
template <class T = QLabel> T* findIn(ui::GameWindows& w, const char* window, const char* name) {
    return find<T>(findWindow(w, window), name);
}

}  // namespace tw::test
