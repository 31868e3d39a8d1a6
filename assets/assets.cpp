/*
 * Each picture is read from the PNG resources under :/pictures and, except for the icon, converted
 * to a fixed pixel format; only the pawns keep transparency.
 */
#include "assets/assets.h"

#include <QString>

namespace tw::assets {

namespace {
QImage picture(const QString& name) {
    // A missing picture gives a null image, caught by the assertion only in builds with assertions
    // on.
    QImage img(":/pictures/" + name);
    Q_ASSERT_X(!img.isNull(), "assets", "picture missing from the resources");
    return img;
}
}  // namespace

QImage tileStrip() { return picture("tiles.png").convertToFormat(QImage::Format_RGB32); }
QImage dieStrip() { return picture("dice.png").convertToFormat(QImage::Format_RGB32); }
QImage piece(int seat) {
    return picture(QString("piece%1.png").arg(seat)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
QIcon windowIcon() { return QIcon(":/pictures/icon.png"); }

}  // namespace tw::assets
