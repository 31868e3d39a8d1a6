// Window layouts are written in twips, as designed; 15 twips make a pixel.
#pragma once

#include <QColor>
#include <QFont>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QRect>
#include <QWidget>

#include <cmath>
#include <functional>

#include "core/session.h"

namespace tw::ui {

inline int px(double twips) { return twipsToPx(twips); }
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

// The game's two faces, fixed pitch and proportional, at a size in points on a 96 dpi screen.
QFont gothic(double points, bool bold = false);
QFont pGothic(double points, bool bold = false);

// A label as the windows use them: optionally with a single border and centred text.
QLabel* makeLabel(QWidget* parent, const QString& text, QRect place, bool bordered);
// A control at its laid-out width, or wider where its text needs it.
void widenToText(QWidget* w);
// The pixels a drop-down list must grow by to show its longest item whole; 0 when all fit.
int missingItemWidth(const QComboBox* list);
void setBack(QWidget* w, Colour c);  // kButtonFace gives the system's button face
QColor toQColor(Colour c);
// X11 window managers such as openbox give a dialog minimise and maximise buttons whatever
// Qt's hints say; a toolbar-type window gets neither, and no task bar entry. Call before the
// window is first shown. A close box may stay.
void withoutWindowButtons(QWidget* w);

// A dialog's frame: a title bar, and a close box only where the dialog has one; no minimise or
// maximise box. A window manager that draws a minimise box anyway (openbox does, and minimises
// the main window with the dialog) has the minimising undone at once.
void setDialogFrame(QWidget* dialog, bool closeBox);

// Line1 of a dialog: a rule two pixels high across the window, centred on `top` twips.
QWidget* makeLine(QWidget* parent, int topTwips, int widthTwips);

// Shows a dialog application-modal without waiting for it (QDialog::open would make it
// window-modal): the game goes on through its signals.
void openModal(QWidget* dialog);

// The game's message boxes: no icon, OK (the default) and perhaps Cancel, the dialog frame.
// Shown with openModal; `answered` gets the button pressed, closing the box
// counting as its last button. The box deletes itself when answered.
QMessageBox* openMessage(QWidget* parent, const QString& text, const QString& title,
                         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                         std::function<void(QMessageBox::StandardButton)> answered = {});

// The wizard's and the file errors' "注意" box: no icon, OK only, no window buttons. notice
// waits for OK (the wizard's boxes); openNotice returns at once (boxes during play).
void notice(QWidget* parent, const QString& text);
void openNotice(QWidget* parent, const QString& text);

// Runs `place` now and once more when the window manager has put its frame around `w`, so a
// placement that counts the frame comes out right on the first showing too.
void whenFramed(QWidget* w, std::function<void()> place);

// A dialog is centred on the screen, frame included, when it is made.
void centreOnScreen(QWidget* w);

}  // namespace tw::ui
