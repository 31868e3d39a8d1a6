#include "ui/layout.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include "view/board_renderer.h"

namespace tw::ui {

namespace {
QFont face(const char* family, double points, bool bold) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}
}  // namespace

QFont gothic(double points, bool bold) { return face(view::kGothic, points, bold); }
QFont pGothic(double points, bool bold) { return face(view::kPGothic, points, bold); }

QColor toQColor(Colour c) {
    if (c == kButtonFace) return QGuiApplication::palette().color(QPalette::Button);
    return QColor::fromRgb(QRgb(c));
}

void setBack(QWidget* w, Colour c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, toQColor(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QLabel* makeLabel(QWidget* parent, const QString& text, QRect place, bool bordered) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    if (bordered) {
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setLineWidth(1);
        l->setAlignment(Qt::AlignCenter);
    }
    return l;
}

void centreOnScreen(QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QRect s = screen->geometry();
    const QSize outer = w->frameGeometry().size();
    w->move(s.x() + (s.width() - outer.width()) / 2, s.y() + (s.height() - outer.height()) / 2);
}

}  // namespace tw::ui
