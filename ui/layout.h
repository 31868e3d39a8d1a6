// Window layouts are written in twips, as designed; 15 twips make a pixel.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <cmath>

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
void setBack(QWidget* w, Colour c);  // kButtonFace gives the system's button face
QColor toQColor(Colour c);
// X11 window managers such as openbox give a dialog minimise and maximise buttons whatever
// Qt's hints say; a toolbar-type window gets neither, and no task bar entry. Call before the
// window is first shown. A close box may stay.
void withoutWindowButtons(QWidget* w);

// A dialog is centred on the screen when it is made.
void centreOnScreen(QWidget* w);

}  // namespace tw::ui
