// tallowin-tool render, run as a program.
#include <QTemporaryDir>
#include <QtTest>

#include "files/stage_file.h"
#include "support/tool_run.h"
#include "view/board_renderer.h"

namespace {

// A 3 x 2 stage for one seat: a plus square without an amount, a minus square with 345, a path
// square; then grass, an event square and a blank square.
const char* kStage =
    "3,2,1,\"Tiny\",0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0\r\n";
const int kSquares[6][3] = {{1, 0, 0}, {2, 1, 345}, {5, 0, 0}, {0, 0, 0}, {8, 0, 0}, {9, 0, 0}};

QString writeStage(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath("tiny.TWS");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(text);
    return path;
}

QByteArray tinyStage() {
    QByteArray text(kStage);
    for (const auto& sq : kSquares) {
        text += QByteArray::number(sq[0]) + "," + QByteArray::number(sq[1]) + "," + QByteArray::number(sq[2]) + ",0,0";
        for (int i = 0; i < 40; ++i) text += ",0";
        text += "\r\n";
    }
    return text;
}

// The tool must do without a display by itself.
int run(const QStringList& args, QByteArray* err = nullptr) {
    static const tw::test::TempDir out;
    std::vector<std::string> words{"render"};
    for (const QString& a : args) words.push_back(a.toStdString());
    const tw::test::ToolRun r = tw::test::runTool(out, words, {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    if (err) *err = QByteArray::fromStdString(r.err);
    return r.status;
}

}  // namespace

class RenderToolTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString stage;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        stage = writeStage(dir, tinyStage());
        QVERIFY(!stage.isEmpty());
    }

    // The picture is the board as the game's renderer draws it, 32 pixels a square.
    void rendersTheStage() {
        const QString out = dir.filePath("tiny.png");
        QCOMPARE(run({stage, "--out", out}), 0);
        const QImage png(out);
        QCOMPARE(png.size(), QSize(3 * 32, 2 * 32));

        tw::Result<tw::Stage> read = tw::readStage(stage.toStdString());
        QVERIFY(bool(read));
        tw::view::BoardRenderer r;
        r.drawBoard(read.value());
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), r.surface());
    }

    // --fixed draws the missing amounts; the same seed gives the same picture.
    void fixedAmountsFollowTheSeed() {
        const QString a = dir.filePath("a.png"), b = dir.filePath("b.png"), plain = dir.filePath("plain.png");
        QCOMPARE(run({stage, "--out", a, "--fixed", "--seed", "5"}), 0);
        QCOMPARE(run({"--seed", "5", "--fixed", stage, "--out", b}), 0);
        QCOMPARE(run({stage, "--out", plain}), 0);
        const QImage fixedA(a), fixedB(b), random(plain);
        QCOMPARE(fixedA, fixedB);
        const QRect firstBox(1, 20, 30, 12), secondSquare(32, 0, 64, 64);
        QVERIFY(fixedA.copy(firstBox) != random.copy(firstBox));  // an amount was drawn there
        QCOMPARE(fixedA.copy(secondSquare), random.copy(secondSquare));  // 345 stays 345
    }

    void usageAndBadFiles_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("help") << QStringList{"--help"} << 0;
        QTest::newRow("nothing") << QStringList{} << 2;
        QTest::newRow("no --out") << QStringList{"x.TWS"} << 2;
        QTest::newRow("--out without a value") << QStringList{"x.TWS", "--out"} << 2;
        QTest::newRow("bad seed") << QStringList{"x.TWS", "--out", "y.png", "--seed", "-3"} << 2;
        QTest::newRow("seed too big") << QStringList{"x.TWS", "--out", "y.png", "--seed", "18446744073709551616"} << 2;
        QTest::newRow("unknown option") << QStringList{"x.TWS", "--out", "y.png", "--big"} << 2;
        QTest::newRow("two files") << QStringList{"x.TWS", "z.TWS", "--out", "y.png"} << 2;
        QTest::newRow("missing file") << QStringList{"no-such.TWS", "--out", "y.png"} << 1;
    }
    void usageAndBadFiles() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QCOMPARE(run(args), status);
    }

    // A stage that ends early is reported with its line, and no picture is written.
    void brokenStageWritesNothing() {
        QTemporaryDir broken;
        const QString path = writeStage(broken, tinyStage().left(200));
        const QString out = broken.filePath("broken.png");
        QByteArray err;
        QCOMPARE(run({path, "--out", out}, &err), 1);
        QVERIFY2(err.contains("tiny.TWS:"), err.constData());
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_MAIN(RenderToolTest)
#include "render_tool_test.moc"
