/*
 * Builds the About box in code, with its parts placed in twips, and opens it without waiting for
 * it to close. Each call makes a new dialog that deletes itself when it is finished.
 */
#include "ui/about.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "assets/assets.h"
#include "ui/layout.h"

namespace tw::ui {

namespace {
// A label with a transparent background, sized to its text.
QLabel* makeText(QWidget* parent, const char* name, const QString& text, QPoint twips, const QFont& font,
                 QColor colour) {
    QLabel* l = makeLabel(parent, text, twipsRect(twips.x(), twips.y(), 0, 0), false);
    l->setObjectName(name);
    l->setFont(font);
    // Changes a copy of the label's palette, so the other colours stay; WindowText is the role a
    // label draws its text in.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    // Must follow setFont, because the size depends on the font; the label was made with no width
    // or height.
    l->adjustSize();
    return l;
}
}  // namespace

void showAbout(QWidget* parent) {
    // Lives on the heap because it outlasts this function.
    auto* about = new QDialog(parent);
    // finished comes for OK as well as for closing the window. Without this, every showing would
    // leave a hidden dialog behind for as long as the parent lives.
    QObject::connect(about, &QDialog::finished, about, &QObject::deleteLater);
    about->setObjectName("frmAbout");
    about->setWindowTitle(QCoreApplication::translate("tw::ui::About", "ｱﾊﾞｳﾄ"));
    setDialogFrame(about, true);
    about->setFont(pGothic(9));
    about->setFixedSize(px(3075), px(1770));

    auto* image = new QLabel(about);
    image->setObjectName("Image1");
    image->setGeometry(twipsRect(240, 360, 480, 480));
    image->setPixmap(assets::windowIcon().pixmap(32, 32));
    // The title and its shadow, 30 twips right and 15 down, under it.
    makeText(about, "Label3", "Tallowin", {990, 255}, pGothic(12, true), Qt::black);
    // Made after the black label, since a later sibling is drawn on top; in the other order the
    // shadow would cover the title.
    makeText(about, "Label1", "Tallowin", {960, 240}, pGothic(12, true), toQColor(0xFFFF80));
    makeText(about, "Label5", "Version 1.02", {1980, 300}, pGothic(9), Qt::black);
    makeText(about, "Label2", "For 32Bit Windows", {960, 540}, pGothic(9), Qt::black);
    makeLine(about, 1260, 4260);
    auto* ok = new QPushButton(QCoreApplication::translate("tw::ui::About", "OK"), about);
    ok->setObjectName("Command1");
    ok->setGeometry(twipsRect(1740, 1380, 1215, 315));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, about, &QDialog::accept);
    centreOnScreen(about);
    openModal(about);
}

}  // namespace tw::ui
