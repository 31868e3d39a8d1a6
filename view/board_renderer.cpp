#include "view/board_renderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <sys/mman.h>

#include <cstdint>
#include <mutex>

#include "assets/assets.h"

namespace tw::view {

namespace {
constexpr int kTileCount = 10;
constexpr int kAmountChars = 5;
constexpr int kCharPx = 6;       // a half-width character of the surface's font
constexpr int kGlyphMargin = 3;  // room for ink beyond a character's cell
const QString kGlyphChars = QStringLiteral("-0123456789");
}  // namespace

void installFontSubstitutions() {
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QString::fromUtf8(kGothic), QStringLiteral("IPAGothic"));
        QFont::insertSubstitution(QString::fromUtf8(kPGothic), QStringLiteral("IPAPGothic"));
    });
}

QString amountText(int32_t amount) {
    const QString digits = QString::number(amount);
    if (digits.size() > kAmountChars) return {};
    return digits.rightJustified(kAmountChars, QLatin1Char(' '));
}

BoardRenderer::BoardRenderer() : tiles_(assets::tileStrip()) {
    installFontSubstitutions();
    font_ = QFont(QString::fromUtf8(kGothic));
    font_.setPixelSize(12);  // 9 pt at 96 dpi: half-width characters 6 pixels wide
    font_.setStyleStrategy(QFont::NoAntialias);
}

// Made at the first amount painted: loading the font is a good part of a window's start.
const std::array<QImage, 11>& BoardRenderer::glyphs() const {
    if (!glyphs_[0].isNull()) return glyphs_;
    const int ascent = QFontMetrics(font_).ascent();
    for (int i = 0; i < int(kGlyphChars.size()); ++i) {
        QImage& g = glyphs_[size_t(i)];
        g = QImage(kCharPx + 2 * kGlyphMargin, 12 + 2 * kGlyphMargin, QImage::Format_ARGB32_Premultiplied);
        g.fill(Qt::transparent);
        QPainter p(&g);
        p.setFont(font_);
        p.setPen(Qt::white);
        p.drawText(QPoint(kGlyphMargin, kGlyphMargin + ascent), QString(kGlyphChars[i]));
    }
    return glyphs_;
}

BoardRenderer::Look BoardRenderer::squareLook(const Cell& c, QRgb& boxColour) {
    Look l;
    l.kind = c.kind;
    if (!isOwnedKind(c.kind)) return l;
    if (c.sign == 0) boxColour = kPlusBox;
    if (c.sign == 1) boxColour = kMinusBox;
    l.box = boxColour;
    return l;
}

// Characters are written in white over what is there; where two amounts were written, both show.
// The glyphs are drawn without antialiasing, each pixel white or clear, so the order of writing
// does not change the pixels.
void BoardRenderer::write(Look& l, int32_t amount) {
    const QString text = amountText(amount);
    for (int k = 0; k < int(text.size()); ++k) {
        const qsizetype glyph = kGlyphChars.indexOf(text[k]);
        if (glyph >= 0) l.ink[size_t(k)] |= uint16_t(1u << glyph);  // a space leaves the box as it is
    }
}

// Each character is drawn from a picture of it made once with the surface's font: the same
// pixels as drawing the text, at a fraction of the cost.
void BoardRenderer::paintSquares(QPainter& p, const QRect& squares) const {
    for (int y = squares.top(); y <= squares.bottom(); ++y) {
        for (int x = squares.left(); x <= squares.right(); ++x) {
            const Look& l = looks_[size_t(y * width_ + x)];
            const QPoint at(x * kSquarePx, y * kSquarePx);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            if (l.kind >= 0 && l.kind < kTileCount)
                p.drawImage(at, tiles_, QRect(0, l.kind * kSquarePx, kSquarePx, kSquarePx));
            else
                p.fillRect(QRect(at, QSize(kSquarePx, kSquarePx)), QColor::fromRgb(kSurfaceBack));  // no such tile
            if (l.box != 0) {
                p.fillRect(at.x() + 1, at.y() + 20, 31, 1, Qt::black);
                p.fillRect(at.x() + 1, at.y() + 21, 30, 10, QColor::fromRgb(l.box));
            }
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            for (int k = 0; k < kAmountChars; ++k)
                for (size_t g = 0; g < glyphs_.size(); ++g)
                    if (l.ink[size_t(k)] >> g & 1)
                        p.drawImage(at + QPoint(1 + kCharPx * k - kGlyphMargin, 20 - kGlyphMargin), glyphs()[g]);
        }
    }
}

QImage BoardRenderer::picture(const QRect& r) const {
    const QRect on = r & QRect(QPoint(0, 0), size());
    if (on.isEmpty()) return {};
    QImage img(on.size(), QImage::Format_RGB32);
    QPainter p(&img);
    p.translate(-on.topLeft());
    paintSquares(p, QRect(QPoint(on.left() / kSquarePx, on.top() / kSquarePx),
                          QPoint(on.right() / kSquarePx, on.bottom() / kSquarePx)));
    return img;
}

void BoardRenderer::paint(QPainter& p, const QRect& r) const {
    const QRect on = r & QRect(QPoint(0, 0), size());
    for (int y = on.top() - on.top() % kSquarePx; y <= on.bottom(); y += kSquarePx) {
        const QRect band = on & QRect(on.left(), y, on.width(), kSquarePx);
        p.drawImage(band.topLeft(), picture(band));
    }
}

const QImage& BoardRenderer::surface() {
    if (!keepSurface_) {
        keepSurface_ = true;
        paintKept(QRect(0, 0, width_, height_));
    }
    return surface_;
}

void BoardRenderer::paintKept(const QRect& squares) {
    if (surface_.size() != size()) {
        surface_ = QImage(size(), QImage::Format_RGB32);
        preferHugePages(surface_);
    }
    if (surface_.isNull()) return;
    QPainter p(&surface_);
    paintSquares(p, squares);
}

// The squares changed: the kept picture follows and the view is told.
void BoardRenderer::changed(const QRect& squares) {
    if (keepSurface_) paintKept(squares);
    if (present)
        present(QRect(squares.x() * kSquarePx, squares.y() * kSquarePx, squares.width() * kSquarePx,
                      squares.height() * kSquarePx));
}

void BoardRenderer::drawBoard(const Stage& s, bool fixedAmounts) {
    width_ = s.boardWidth;
    height_ = s.boardHeight;
    looks_.assign(size_t(width_ * height_), Look{});
    QRgb boxColour = 0xFF000000;  // carried over squares whose sign has no colour
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Cell& c = s.cell(x, y);
            Look& l = look(x, y);
            l = squareLook(c, boxColour);
            // With fixed amounts every owned square has just been given its amount, which is
            // written even when the rules draw 0 or less.
            if (isOwnedKind(c.kind) && (c.amount > 0 || fixedAmounts)) write(l, c.amount);
        }
    }
    changed(QRect(0, 0, width_, height_));
}

void BoardRenderer::redrawCell(const Stage& s, int16_t x, int16_t y) {
    const Cell& c = s.cell(x, y);
    QRgb boxColour = 0xFF000000;
    Look& l = look(x, y);
    l = squareLook(c, boxColour);
    if (isOwnedKind(c.kind) && c.amount > 0) write(l, c.amount);
    changed(QRect(x, y, 1, 1));
}

void BoardRenderer::drawCellAmount(const Stage& s, int16_t x, int16_t y) {
    write(look(x, y), s.cell(x, y).amount);
    changed(QRect(x, y, 1, 1));
}

void preferHugePages(QImage& image) {
    constexpr uintptr_t kHuge = uintptr_t{2} << 20;  // only whole huge pages inside the image
    const auto at = reinterpret_cast<uintptr_t>(image.bits());
    const uintptr_t begin = (at + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t end = (at + static_cast<uintptr_t>(image.sizeInBytes())) & ~(kHuge - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

void paintField(QPainter& p, const QImage& tiles) {
    constexpr int kPattern = 16;
    p.fillRect(QRect(0, 0, 101 * kPattern, 76 * kPattern), QBrush(tiles.copy(0, 0, kPattern, kPattern)));
}

}  // namespace tw::view
