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
}

void BoardRenderer::show(const QRect& r) {
    if (present) present(r);
}

void BoardRenderer::paintSquare(QPainter& p, const Cell& c, int x, int y, QRgb& boxColour) {
    const QPoint at(x * kSquarePx, y * kSquarePx);
    if (c.kind >= 0 && c.kind < kTileCount)
        p.drawImage(at, tiles_, QRect(0, c.kind * kSquarePx, kSquarePx, kSquarePx));
    else
        p.fillRect(QRect(at, QSize(kSquarePx, kSquarePx)), QColor::fromRgb(kSurfaceBack));  // no such tile
    if (!isOwnedKind(c.kind)) return;
    if (c.sign == 0) boxColour = kPlusBox;
    if (c.sign == 1) boxColour = kMinusBox;
    p.fillRect(at.x() + 1, at.y() + 20, 31, 1, Qt::black);
    p.fillRect(at.x() + 1, at.y() + 21, 30, 10, QColor::fromRgb(boxColour));
}

// Each character of an amount is drawn from a picture of it made once with the surface's font:
// the same pixels as drawing the text, at a fraction of the cost.
void BoardRenderer::writeAmount(QPainter& p, const Cell& c, int x, int y) {
    const QString text = amountText(c.amount);
    for (int k = 0; k < int(text.size()); ++k) {
        const qsizetype glyph = kGlyphChars.indexOf(text[k]);
        if (glyph < 0) continue;  // a space leaves the box as it is
        p.drawImage(QPoint(x * kSquarePx + 1 + kCharPx * k - kGlyphMargin, y * kSquarePx + 20 - kGlyphMargin),
                    glyphs_[size_t(glyph)]);
    }
}

void BoardRenderer::drawBoard(const Stage& s, bool fixedAmounts) {
    const QSize size(s.boardWidth * kSquarePx, s.boardHeight * kSquarePx);
    if (surface_.size() != size) {
        surface_ = QImage(size, QImage::Format_RGB32);
        preferHugePages(surface_);
        surface_.fill(kSurfaceBack);
    }
    if (!surface_.isNull()) {
        QPainter p(&surface_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        QRgb boxColour = 0xFF000000;  // carried over squares whose sign has no colour
        for (int y = 0; y < s.boardHeight; ++y) {
            for (int x = 0; x < s.boardWidth; ++x) {
                const Cell& c = s.cell(x, y);
                paintSquare(p, c, x, y, boxColour);
                // With fixed amounts every owned square has just been given its amount, which is
                // written even when the rules draw 0 or less.
                if (isOwnedKind(c.kind) && (c.amount > 0 || fixedAmounts)) {
                    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
                    writeAmount(p, c, x, y);
                    p.setCompositionMode(QPainter::CompositionMode_Source);
                }
            }
        }
    }
    show(surface_.rect());
}

void BoardRenderer::redrawCell(const Stage& s, int16_t x, int16_t y) {
    const Cell& c = s.cell(x, y);
    {
        QPainter p(&surface_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        QRgb boxColour = 0xFF000000;
        paintSquare(p, c, x, y, boxColour);
    }
    if (isOwnedKind(c.kind) && c.amount > 0) drawCellAmount(s, x, y);
    show(QRect(x * kSquarePx, y * kSquarePx, kSquarePx, kSquarePx));
}

void BoardRenderer::drawCellAmount(const Stage& s, int16_t x, int16_t y) {
    {
        QPainter p(&surface_);
        writeAmount(p, s.cell(x, y), x, y);
    }
    show(QRect(x * kSquarePx, y * kSquarePx, kSquarePx, kSquarePx));
}

void preferHugePages(QImage& image) {
    constexpr uintptr_t kHuge = uintptr_t{2} << 20;  // only whole huge pages inside the image
    const auto at = reinterpret_cast<uintptr_t>(image.bits());
    const uintptr_t begin = (at + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t end = (at + static_cast<uintptr_t>(image.sizeInBytes())) & ~(kHuge - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

QImage fieldBackground(const QImage& tiles) {
    constexpr int kPattern = 16;
    QImage field(101 * kPattern, 76 * kPattern, QImage::Format_RGB32);
    QPainter p(&field);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(field.rect(), QBrush(tiles.copy(0, 0, kPattern, kPattern)));  // one tiled fill
    return field;
}

}  // namespace tw::view
