// Writes the game's icon at the sizes of the hicolor icon theme: OUTPUT_DIR/NxN/apps/tallowin.png.
// The icon is 32 x 32 pixel art: larger sizes repeat its pixels, smaller ones are smoothed.
#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_DIR\n");
        return 2;
    }
    const QImage icon(QStringLiteral(":/pictures/icon.png"));
    if (icon.isNull()) {
        std::fprintf(stderr, "make_icons: the icon is missing from the resources\n");
        return 1;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const Qt::TransformationMode mode = size % icon.width() == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
        const QString dir = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/%1x%1/apps").arg(size);
        const QString path = dir + QStringLiteral("/tallowin.png");
        if (!QDir().mkpath(dir) || !icon.scaled(size, size, Qt::IgnoreAspectRatio, mode).save(path, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
