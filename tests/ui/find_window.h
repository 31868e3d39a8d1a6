// The game's windows and their controls, found as a person finds them: by name.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "ui/game_windows.h"

namespace tw::test {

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
    T* c = findWindow(w, window)->findChild<T*>(name);
    if (!c) qFatal("no %s in %s", name, window);
    return c;
}

}  // namespace tw::test
