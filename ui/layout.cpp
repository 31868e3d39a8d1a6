#include "ui/layout.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWindow>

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

void withoutWindowButtons(QWidget* w) {
    if (QGuiApplication::platformName() != "xcb") return;
    w->winId();  // the type is read when the native window is made, so it is made again
    w->windowHandle()->setProperty("_q_xcb_wm_window_type", 0x08);  // toolbar
    w->windowHandle()->destroy();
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
