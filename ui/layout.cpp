/*
 * Builds the common parts of the windows: fonts, colours, labels, dialog frames, message boxes and
 * placement. What depends on the window manager cannot be settled when a window is made, so small
 * event filters, children of the window they watch, react later and go with it. Message boxes are
 * fully set up before they are shown, and of the functions here only notice() waits for the
 * answer.
 */
#include "ui/layout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include "view/board_renderer.h"

namespace tw::ui {

namespace {
// The size is set in pixels, so the screen's own dpi does not upset the layouts: 9 points become
// 12 pixels, 10.5 become 14.
QFont face(const char* family, double points, bool bold) {
    view::installFontSubstitutions();
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}
// Until the window manager adds a frame, both rectangles are the same.
bool framed(const QWidget* w) { return w->frameGeometry() != w->geometry(); }

// Watches a window until its frame is known, then runs the placement once more and goes.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* w, std::function<void()> place) : QObject(w), window_(w), place_(std::move(place)) {
        setObjectName("frameWatch");
        w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        const auto t = e->type();
        // The filter comes off before place_ runs, since the placement moves or resizes the window
        // and those events would lead back here. deleteLater is used because this object is still
        // handling the event.
        if ((t == QEvent::Move || t == QEvent::Resize || t == QEvent::WindowActivate) && framed(window_)) {
            window_->removeEventFilter(this);
            place_();
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> place_;
};
// Brings a dialog back, with the window it belongs to, when the window manager minimises it.
class NoMinimise : public QObject {
public:
    explicit NoMinimise(QWidget* w) : QObject(w), window_(w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange && (window_->windowState() & Qt::WindowMinimized)) {
            // Deferred to the event loop so that the state change is finished first; with window_
            // as context the call is dropped if the dialog is gone by then. Clearing just the
            // minimised bit keeps others, such as maximised.
            QTimer::singleShot(0, window_, [w = window_] {
                if (QWidget* owner = w->parentWidget()) owner->window()->setWindowState(owner->window()->windowState() & ~Qt::WindowMinimized);
                w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            });
        }
        return false;
    }

private:
    QWidget* window_;
};
}  // namespace

QFont gothic(double points, bool bold) { return face(view::kGothic, points, bold); }
QFont pGothic(double points, bool bold) { return face(view::kPGothic, points, bold); }

// kButtonFace is a marker looked up in the palette. Other values are read as 0xRRGGBB, so 0x00FF00
// is green.
QColor toQColor(Colour c) {
    if (c == kButtonFace) return QGuiApplication::palette().color(QPalette::Button);
    return QColor::fromRgb(QRgb(c));
}

void withoutWindowButtons(QWidget* w) {
    // The property below is read by Qt's xcb plugin; on other platforms the window keeps its usual
    // frame.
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

// Never narrows: a width of 80 with a hint of 95 becomes 95, with a hint of 60 it stays 80. The
// text must be set before.
void widenToText(QWidget* w) { w->resize(std::max(w->width(), w->sizeHint().width()), w->height()); }

int missingItemWidth(const QComboBox* list) {
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    // The room is the edit field alone, without the arrow. With 76 pixels of room, a longest item
    // of 90, a list 100 wide and a hint of 118, the result is 18.
    const int room = list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list).width();
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    // The style's own width for the items, with its margins, once one of them does not fit.
    return widest > room ? std::max(0, list->sizeHint().width() - list->width()) : 0;
}

// Call before the dialog is shown, as setWindowFlags hides a visible window, and once, as each
// call adds another NoMinimise.
void setDialogFrame(QWidget* dialog, bool closeBox) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    dialog->setWindowFlags(flags);
    new NoMinimise(dialog);
}

QWidget* makeLine(QWidget* parent, int topTwips, int widthTwips) {
    auto* line = new QWidget(parent);
    line->setObjectName("Line1");
    // 1500 twips give pixel 100, so the rule covers rows 99 and 100.
    line->setGeometry(0, px(topTwips) - 1, px(widthTwips), 2);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::WindowText));
    line->setPalette(pal);
    line->setAutoFillBackground(true);
    return line;
}

void openModal(QWidget* dialog) {
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

QMessageBox* openMessage(QWidget* parent, const QString& text, const QString& title,
                         QMessageBox::StandardButtons buttons,
                         std::function<void(QMessageBox::StandardButton)> answered) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, buttons, parent);
    // The returned pointer is good only until the box closes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    setDialogFrame(box, true);
    box->setDefaultButton(QMessageBox::Ok);
    if (answered)
        QObject::connect(box, &QDialog::finished, box, [answered](int result) { answered(QMessageBox::StandardButton(result)); });
    openModal(box);
    return box;
}

namespace {
QMessageBox* noticeBox(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, QCoreApplication::translate("tw::ui::Notice", "注意"), text,
                                QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    withoutWindowButtons(box);
    return box;
}
}  // namespace

void notice(QWidget* parent, const QString& text) { noticeBox(parent, text)->exec(); }

void openNotice(QWidget* parent, const QString& text) {
    openModal(noticeBox(parent, text));
}

void whenFramed(QWidget* w, std::function<void()> place) {
    place();
    // FrameWatch has no Q_OBJECT, so the name is what singles it out among the children. Removing
    // an earlier watch leaves one at most, and the latest placement wins.
    delete w->findChild<FrameWatch*>("frameWatch", Qt::FindDirectChildrenOnly);
    if (!(w->isVisible() && framed(w))) new FrameWatch(w, std::move(place));
}

void centreOnScreen(QWidget* w) {
    whenFramed(w, [w] {
        const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        // The whole screen counts, task bar included. The screen's own origin is added: on one
        // 1920 wide starting at x 1920, a window 640 wide goes to 2560.
        const QRect s = screen->geometry();
        const QSize outer = w->frameGeometry().size();
        w->move(s.x() + (s.width() - outer.width()) / 2, s.y() + (s.height() - outer.height()) / 2);
    });
}

}  // namespace tw::ui
