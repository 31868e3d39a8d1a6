// Pixels of the board surface.
#include <QPainter>
#include <QtTest>

#include "assets/assets.h"
#include "view/board_renderer.h"

using namespace tw;
using tw::view::BoardRenderer;

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

// A board of random amounts, the wizard's default: drawBoard writes only amounts above 0.
GameSession board(int16_t w, int16_t h) {
    GameSession s;
    s.resetBoard(w, h);
    s.rules.amountMode = AmountMode::Random;
    return s;
}

void setCell(GameSession& s, int x, int y, int16_t kind, int16_t sign, int32_t amount = 0) {
    Cell& c = s.cell(x, y);
    c.kind = kind;
    c.sign = sign;
    c.amount = amount;
}

QImage square(const QImage& surface, int x, int y) { return surface.copy(32 * x, 32 * y, 32, 32); }
QImage tile(int kind) { return assets::tileStrip().copy(0, 32 * kind, 32, 32); }

// The colour filling the money box, or 0 when the box is not one colour.
QRgb boxColour(const QImage& sq) {
    const QRgb c = sq.pixel(1, 21);
    for (int y = 21; y <= 30; ++y)
        for (int x = 1; x <= 30; ++x)
            if (sq.pixel(x, y) != c) return 0;
    return c;
}

// Which of the five character cells of the box hold white ink, as "..xxx".
QString inkedCells(const QImage& sq) {
    QString cells;
    for (int k = 0; k < 5; ++k) {
        bool ink = false;
        for (int y = 20; y < 32; ++y)
            for (int x = 1 + 6 * k; x < 7 + 6 * k; ++x) ink = ink || sq.pixel(x, y) == kWhite;
        cells += ink ? 'x' : '.';
    }
    return cells;
}

// The square with the texts drawn over its box in the surface's font, one after another.
QImage withTexts(QImage sq, const QFont& font, const QStringList& texts) {
    QPainter p(&sq);
    p.setFont(font);
    p.setPen(Qt::white);
    for (const QString& text : texts) p.drawText(QPoint(1, 20 + QFontMetrics(font).ascent()), text);
    return sq;
}

}  // namespace

class RendererTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { view::installFontSubstitutions(); }

    // Squares without money boxes are exact copies of their tiles, whatever sign and amount hold.
    void tilesAreCopiedWhole() {
        GameSession s = board(6, 1);
        const int16_t kinds[] = {0, 5, 6, 7, 8, 9};
        for (int x = 0; x < 6; ++x) setCell(s, x, 0, kinds[x], int16_t(x % 2), 345);
        BoardRenderer r;
        r.drawBoard(s);
        QCOMPARE(r.surface().size(), QSize(6 * 32, 32));
        for (int x = 0; x < 6; ++x) QCOMPARE(square(r.surface(), x, 0), tile(kinds[x]));
    }

    // The separator on row 20, columns 1..31, and the box on columns 1..30, rows 21..30; the rest
    // of the square is the tile.
    void moneyBoxGeometry() {
        GameSession s = board(1, 1);
        setCell(s, 0, 0, 2, 1);
        BoardRenderer r;
        r.drawBoard(s);
        const QImage sq = square(r.surface(), 0, 0), t = tile(2);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                QRgb want = t.pixel(x, y);
                if (y == 20 && x >= 1) want = kBlack;
                if (y >= 21 && y <= 30 && x >= 1 && x <= 30) want = view::kMinusBox;
                QVERIFY2(sq.pixel(x, y) == want, qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }

    // Sign 0 is blue, 1 red; any other sign takes the last colour chosen in the same pass
    // (black before any), and is always black when one square is painted again.
    void boxColoursBySign() {
        GameSession s = board(7, 2);
        setCell(s, 0, 0, 3, 2);  // first owned square of the pass: nothing to carry
        setCell(s, 1, 0, 1, 0);
        setCell(s, 2, 0, 2, 5);
        setCell(s, 3, 0, 3, 1);
        setCell(s, 4, 0, 5, 0);  // path square between: carries nothing of its own
        setCell(s, 5, 0, 4, -1);
        setCell(s, 0, 1, 1, 2);  // the next row carries on from the row before
        BoardRenderer r;
        r.drawBoard(s);
        const QImage& img = r.surface();
        QCOMPARE(boxColour(square(img, 0, 0)), kBlack);
        QCOMPARE(boxColour(square(img, 1, 0)), view::kPlusBox);
        QCOMPARE(boxColour(square(img, 2, 0)), view::kPlusBox);
        QCOMPARE(boxColour(square(img, 3, 0)), view::kMinusBox);
        QCOMPARE(boxColour(square(img, 5, 0)), view::kMinusBox);
        QCOMPARE(boxColour(square(img, 0, 1)), view::kMinusBox);

        r.redrawCell(s, 2, 0);
        r.redrawCell(s, 0, 1);
        QCOMPARE(boxColour(square(img, 2, 0)), kBlack);
        QCOMPARE(boxColour(square(img, 0, 1)), kBlack);
        r.redrawCell(s, 1, 0);
        QCOMPARE(boxColour(square(img, 1, 0)), view::kPlusBox);
    }

    void amountPadding_data() {
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cells");
        QTest::newRow("7") << 7 << "    7" << "....x";
        QTest::newRow("345") << 345 << "  345" << "..xxx";
        QTest::newRow("12345") << 12345 << "12345" << "xxxxx";
        QTest::newRow("-42") << -42 << "  -42" << "..xxx";
        QTest::newRow("100000") << 100000 << "" << ".....";
    }
    // Right-aligned in five 6-pixel cells from (1, 20), white, over the box without a background.
    void amountPadding() {
        QFETCH(int, amount);
        QFETCH(QString, text);
        QFETCH(QString, cells);
        QCOMPARE(view::amountText(amount), text);
        GameSession s = board(1, 1);
        setCell(s, 0, 0, 1, 0, 0);
        BoardRenderer r;
        r.drawBoard(s);
        const QImage expected = withTexts(square(r.surface(), 0, 0), r.font(), {text});
        s.cell(0, 0).amount = amount;
        r.drawCellAmount(s, 0, 0);
        const QImage sq = square(r.surface(), 0, 0);
        QCOMPARE(sq, expected);  // the surface's font, drawn as one text
        QCOMPARE(inkedCells(sq), cells);
        for (int y = 21; y <= 30; ++y)
            for (int x = 1; x <= 30; ++x)
                QVERIFY(sq.pixel(x, y) == kWhite || sq.pixel(x, y) == view::kPlusBox);
        for (int y = 0; y < 32; ++y) QVERIFY(sq.pixel(31, y) != kWhite);
    }

    // drawBoard writes the amounts above 0 on owned squares, and only there.
    void drawBoardWritesAmounts() {
        GameSession s = board(3, 1);
        setCell(s, 0, 0, 1, 0, 345);
        setCell(s, 1, 0, 2, 1, 0);
        setCell(s, 2, 0, 4, 1, -7);
        BoardRenderer r;
        r.drawBoard(s);
        QCOMPARE(inkedCells(square(r.surface(), 0, 0)), QString("..xxx"));
        QCOMPARE(inkedCells(square(r.surface(), 1, 0)), QString("....."));
        QCOMPARE(inkedCells(square(r.surface(), 2, 0)), QString("....."));
    }

    // With fixed amounts drawBoard writes every owned square's amount, one of 0 or below too.
    void drawBoardWritesFixedAmounts() {
        GameSession s = board(2, 1);
        s.rules.amountMode = AmountMode::Fixed;
        setCell(s, 0, 0, 1, 0, -90);
        setCell(s, 1, 0, 5, 0, -90);
        BoardRenderer r;
        r.drawBoard(s);
        QCOMPARE(inkedCells(square(r.surface(), 0, 0)), QString("..xxx"));
        QCOMPARE(square(r.surface(), 1, 0), tile(5));
    }

    // A square whose amount was cleared shows its tile, separator and box, and no number.
    void clearedAmountLeavesAnEmptyBox() {
        GameSession s = board(2, 1);
        setCell(s, 0, 0, 3, 1, 12345);
        setCell(s, 1, 0, 3, 1, 0);
        BoardRenderer r;
        r.drawBoard(s);
        QCOMPARE(inkedCells(square(r.surface(), 0, 0)), QString("xxxxx"));
        s.cell(0, 0).amount = 0;
        r.redrawCell(s, 0, 0);
        QCOMPARE(square(r.surface(), 0, 0), square(r.surface(), 1, 0));
        QCOMPARE(boxColour(square(r.surface(), 0, 0)), view::kMinusBox);
    }

    // Every operation shows its new pixels at once, also one that paints no box or nothing at all.
    void everyOperationPresents() {
        GameSession s = board(2, 2);
        setCell(s, 1, 1, 1, 0, 20);
        BoardRenderer r;
        QList<QRect> shown;
        r.present = [&](const QRect& rect) { shown << rect; };
        r.drawBoard(s);
        QCOMPARE(shown.takeLast(), QRect(0, 0, 64, 64));
        r.redrawCell(s, 0, 1);
        QCOMPARE(shown.takeLast(), QRect(0, 32, 32, 32));
        r.drawCellAmount(s, 1, 1);
        QCOMPARE(shown.takeLast(), QRect(32, 32, 32, 32));
        GameSession empty = board(0, 0);
        shown.clear();
        r.drawBoard(empty);
        QCOMPARE(shown.size(), 1);
        QVERIFY(r.surface().isNull());
    }

    // An amount written over another leaves both, as two texts drawn one over the other.
    void amountsWrittenTwiceBothShow() {
        GameSession s = board(1, 1);
        setCell(s, 0, 0, 2, 1, 0);
        BoardRenderer r;
        r.drawBoard(s);
        const QImage expected = withTexts(square(r.surface(), 0, 0), r.font(), {"  345", "-9018"});
        for (int32_t amount : {345, -9018}) {
            s.cell(0, 0).amount = amount;
            r.drawCellAmount(s, 0, 0);
        }
        QCOMPARE(square(r.surface(), 0, 0), expected);
    }

    // The characters' ink stays inside their square: its neighbours keep their tiles.
    void amountsStayInTheirSquare() {
        GameSession s = board(3, 3);
        setCell(s, 1, 1, 1, 0, 0);
        BoardRenderer r;
        r.drawBoard(s);
        for (int32_t amount : {88888, -8888, 12345, 67890, 90123, -1000}) {
            s.cell(1, 1).amount = amount;
            r.drawCellAmount(s, 1, 1);
        }
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                if (x != 1 || y != 1) QCOMPARE(square(r.surface(), x, y), tile(0));
    }

    // Any rectangle painted alone is that rectangle of the whole picture, also after amounts are
    // written and squares painted again, and with the whole picture asked for before or after.
    void pictureOfARectangle_data() {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("onBoard");
        QTest::newRow("whole board") << QRect(0, 0, 160, 128) << QRect(0, 0, 160, 128);
        QTest::newRow("one square") << QRect(64, 32, 32, 32) << QRect(64, 32, 32, 32);
        QTest::newRow("cutting squares") << QRect(17, 9, 70, 50) << QRect(17, 9, 70, 50);
        QTest::newRow("one pixel of a box") << QRect(37, 53, 1, 1) << QRect(37, 53, 1, 1);
        QTest::newRow("past the right and bottom edges") << QRect(130, 100, 100, 100) << QRect(130, 100, 30, 28);
        QTest::newRow("past the top left corner") << QRect(-20, -5, 45, 40) << QRect(0, 0, 25, 35);
        QTest::newRow("off the board") << QRect(160, 0, 10, 10) << QRect();
    }
    void pictureOfARectangle() {
        QFETCH(QRect, rect);
        QFETCH(QRect, onBoard);
        GameSession s = board(5, 4);
        const int16_t kinds[] = {1, 2, 3, 4, 0, 5, 12, -1, 9, 1};
        for (int i = 0; i < 20; ++i)
            setCell(s, i % 5, i / 5, kinds[i % 10], int16_t(i % 3), i % 4 == 0 ? 0 : 100 * i + 7);
        BoardRenderer early, late;
        early.surface();  // kept from the start
        for (BoardRenderer* r : {&early, &late}) {
            r->drawBoard(s);
            s.cell(1, 1).amount = 4321;
            r->drawCellAmount(s, 1, 1);
            s.cell(3, 2).amount = 0;
            r->redrawCell(s, 3, 2);
            s.cell(0, 3).amount = 55555;
            r->redrawCell(s, 0, 3);
            s.cell(0, 3).amount = 12;
            r->drawCellAmount(s, 0, 3);
        }
        for (BoardRenderer* r : {&early, &late}) {
            const QImage part = r->picture(rect);
            if (onBoard.isNull()) {
                QVERIFY(part.isNull());
                continue;
            }
            QCOMPARE(part, r->surface().copy(onBoard));
        }
        QCOMPARE(early.surface(), late.surface());
    }

    // The board area's background repeats the top-left 16 x 16 of the grass tile over 1616 x 1216
    // pixels, and paints nothing beyond.
    void fieldRepeatsTheGrass() {
        const QImage tiles = assets::tileStrip();
        QImage field(1700, 1300, QImage::Format_RGB32);
        field.fill(Qt::magenta);
        {
            QPainter p(&field);
            view::paintField(p, tiles);
        }
        const QImage pattern = tiles.copy(0, 0, 16, 16).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(field.copy(0, 0, 16, 16), pattern);
        QCOMPARE(field.copy(1600, 1200, 16, 16), pattern);
        QCOMPARE(field.copy(16 * 37, 16 * 51, 16, 16), pattern);
        QCOMPARE(field.pixel(1616, 0), QColor(Qt::magenta).rgb());
        QCOMPARE(field.pixel(0, 1216), QColor(Qt::magenta).rgb());
    }
};

QTEST_MAIN(RendererTest)
#include "renderer_test.moc"
