// simulate's pictures and the tool's PNG writer: what the pictures show, and pixels kept exactly.
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <numeric>

#include "files/stage_file.h"
#include "sim/simulation.h"
#include "support/tool_run.h"
#include "tools/pictures/pictures.h"

using namespace tw;

namespace {

const QString kSample = QStringLiteral(TALLOWIN_SOURCE_DIR "/stages/sample.TWS");

// Runs the tool as a process of its own, unlike sim::simulate, which the tests below call
// directly. The folder for its output is static, so each call overwrites the stdout and stderr of
// the last.
int simulate(const QStringList& args, QByteArray* err = nullptr) {
    static const tw::test::TempDir out;
    std::vector<std::string> words{"simulate", kSample.toStdString(), "--games", "20", "--seed", "7"};
    for (const QString& a : args) words.push_back(a.toStdString());
    const tw::test::ToolRun r = tw::test::runTool(out, words);
    if (err) *err = QByteArray::fromStdString(r.err);
    return r.status;
}

}  // namespace

// Qt Test runs each private slot as a test, except one ending in _data, which supplies the rows
// for the slot it is named after.
class PicturesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void pngKeepsEveryPixel_data() {
        QTest::addColumn<int>("colours");
        QTest::addColumn<bool>("withPalette");
        QTest::newRow("few colours: a palette") << 40 << true;
        // 256 and 257 sit on either side of what a one-byte palette index can tell apart.
        QTest::newRow("256 colours: a palette") << 256 << true;
        QTest::newRow("257 colours: true colour") << 257 << false;
    }
    void pngKeepsEveryPixel() {
        QFETCH(int, colours);
        QFETCH(bool, withPalette);
        // Over 97 x 31 pixels x * 7 + y takes every value from 0 to 702, so every remainder occurs
        // and the picture has exactly `colours` colours. Remainder 256 wraps to red 0, but its
        // green of 128 keeps it apart from remainder 0.
        QImage picture(97, 31, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 7 + y) % colours, ((x * 7 + y) % colours) / 2, 200));
        QCOMPARE(!tool::paletted(picture).isNull(), withPalette);
        const std::string png = tool::pngBytes(picture);
        // A palette picture may load in an indexed format; converting it back compares pixels in
        // the format they were drawn in.
        QCOMPARE(QImage::fromData(QByteArray::fromStdString(png), "png").convertToFormat(QImage::Format_RGB32), picture);
    }

    void roundMoneyAndEndings() {
        Result<Stage> stage = readStage(kSample.toStdString());
        QVERIFY(bool(stage));
        sim::SimOptions o;
        o.games = 5;
        o.seed = 3;
        o.turns = 10;
        o.money = 1000;
        sim::SimResult r;
        QVERIFY(!sim::simulate(stage.value(), o, r));
        // One entry for the start and one after each of the 10 rounds.
        QCOMPARE(int(r.roundMoney.size()), 11);
        for (int seat = 0; seat < 4; ++seat) {
            // Entries are totals over the games, not averages: 5 games of 1000 make 5000 a seat.
            QCOMPARE(r.roundMoney[0][size_t(seat)], 5 * 1000);
            QCOMPARE(r.roundMoney[10][size_t(seat)], r.seat[size_t(seat)].sum);
        }
        // Money only changes hands: after every round the seats hold what they began with.
        bool moved = false;
        for (const auto& round : r.roundMoney) {
            // Four seats, five games and 1000 each: 20000 in every round.
            QCOMPARE(std::accumulate(round.begin(), round.end(), int64_t{0}), int64_t{4 * 5 * 1000});
            moved = moved || round != r.roundMoney[0];
        }
        // Without this, a table that merely repeated its first entry would pass the sums above.
        QVERIFY(moved);
        int64_t landings = 0;
        for (const auto& [kind, n] : r.landings) landings += n;
        // Landings are counted by kind and endings apart from them; both must total the same
        // number of ended walks.
        QCOMPARE(std::accumulate(r.endings.begin(), r.endings.end(), int64_t{0}), landings);
        QVERIFY(landings > 0);
    }

    // The money that changed hands on a square is what the trace's payments there add up to;
    // landing on one's own square moves nothing.
    void movedMoneyAgreesWithTheTrace() {
        Result<Stage> stage = readStage(kSample.toStdString());
        QVERIFY(bool(stage));
        sim::SimOptions o;
        o.games = 20;
        o.seed = 5;
        QByteArray lines;
        sim::SimResult r;
        // The trace arrives in pieces, joined here before any matching, so a piece may end
        // anywhere.
        QVERIFY(!sim::simulate(stage.value(), o, r, [&](std::string_view text) {
            lines.append(text.data(), qsizetype(text.size()));
        }));
        std::vector<int64_t> paid(r.moved.size(), 0);
        // Depends on the order of the fields and on there being no spaces; a payment written
        // otherwise would not match and would be missing from the sums. Captures 3 and 4 are x and
        // y.
        const QRegularExpression money(
            R"re("e":"money","seat":(\d),"owner":(\d),"at":\[(\d+),(\d+)\],"amount":(-?\d+))re");
        for (auto it = money.globalMatch(QString::fromLatin1(lines)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1) == m.captured(2)) continue;
            // Squares are numbered row by row: [6,3] on a board 12 wide is 3 * 12 + 6 = 42. The
            // amount's sign is dropped, as money moved counts alike in either direction.
            paid[size_t(m.captured(4).toInt() * stage.value().boardWidth + m.captured(3).toInt())] +=
                std::abs(m.captured(5).toLongLong());
        }
        QCOMPARE(r.moved, paid);
        // Two tables of zeros would agree as well, so some payment must have been seen.
        QVERIFY(std::accumulate(paid.begin(), paid.end(), int64_t{0}) > 0);
    }

    void heatmapShadesWhereWalksEnded() {
        const QString png = dir.filePath("heat.png");
        QCOMPARE(simulate({"--heatmap", png}), 0);
        const QImage heat(png);
        // 12 x 9 squares drawn at twice their size, with margins, a title and a legend.
        QCOMPARE(heat.width(), 12 * 64 + 32);
        QVERIFY(heat.height() > 9 * 64);
        // Samples one pixel near the top left corner of a square, past a margin of 16 and a top of
        // 34: square (6, 3) is read at (408, 230).
        const auto at = [&](int x, int y) { return QColor(heat.pixel(16 + x * 64 + 8, 34 + y * 64 + 4)); };
        // Grass off the track is grey and dimmed; track squares turn warm (yellow to red).
        const QColor grass = at(0, 0);
        // Equal channels mean grey, and the low lightness means dimmed.
        QVERIFY2(grass.red() == grass.green() && grass.green() == grass.blue() && grass.lightness() < 110,
                 qPrintable(grass.name()));
        const QColor track = at(6, 3);  // the event square in the middle
        QVERIFY2(track.red() > 150 && track.red() > track.blue() + 80, qPrintable(track.name()));
    }

    void plotDrawsEverySeatInItsColour() {
        const QString png = dir.filePath("plot.png");
        QCOMPARE(simulate({"--plot", png}), 0);
        const QImage plot = QImage(png).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(plot.size(), QSize(960, 560));
        for (int seat = 0; seat < 4; ++seat) {
            int seen = 0;
            // Only exact matches count, so pixels blended at a line's edge are left out. The mask
            // drops the alpha byte before the comparison.
            for (int y = 0; y < plot.height(); ++y)
                for (int x = 0; x < 760; ++x)  // the plot area, left of the legend
                    seen += (plot.pixel(x, y) & 0xFFFFFF) == seatColour(seat);
            QVERIFY2(seen > 200, qPrintable(QString("seat %1: %2 pixels").arg(seat).arg(seen)));
        }
    }

    void unwritablePictureFails() {
        QByteArray err;
        // The folders do not exist, so this also shows that the tool does not create them.
        QCOMPARE(simulate({"--plot", dir.filePath("no/such/dir/plot.png")}, &err), 1);
        QVERIFY2(err.contains("plot.png"), err.constData());
    }
};

// Defines main. The .moc file below holds what Q_OBJECT needs for a class declared in a .cpp file,
// and must come after the class.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
