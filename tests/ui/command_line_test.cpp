// The game and the editor started as a user starts them from a shell: the game's --help and
// --version, and both programs where no display can be reached.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int status = -1;  // -1 when the program did not exit normally
    QString out;
    QString err;
};

// Runs program with args, in this test's environment less `unset` and with `set` added.
Run run(const QString& program, const QStringList& args, const QStringList& unset,
        const QList<QPair<QString, QString>>& set = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset) env.remove(name);
    for (const auto& [name, value] : set) env.insert(name, value);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    Run r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

const QStringList kNoDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// An X display number no server listens on.
QString deadDisplay() {
    for (int n = 900; n < 1000; ++n)
        if (!QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)) && !QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n)))
            return QString(":%1").arg(n);
    qFatal("no free display number");
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Both answer on stdout and exit 0, with no window and so without a display.
    void helpAndVersion() {
        const Run help = run(TALLOWIN_GAME, {"--help"}, kNoDisplay);
        QCOMPARE(help.status, 0);
        QVERIFY2(help.out.startsWith("usage: tallowin [--record FILE] [STAGE.TWS | GAME.TWV]\n"), qPrintable(help.out));
        QVERIFY(help.out.contains("--version"));
        QCOMPARE(help.err, QString());
        const Run version = run(TALLOWIN_GAME, {"--version"}, kNoDisplay);
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QString("tallowin " TALLOWIN_VERSION "\n"));
        QCOMPARE(version.err, QString());
    }

    // Without a display, or with one no server answers at, a program says so in one line and
    // exits 1; Qt's own abort would end it with status 134.
    void noDisplay_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("display");
        for (const auto& [program, name] : {qMakePair(QString(TALLOWIN_GAME), QString("tallowin")),
                                            qMakePair(QString(TALLOWIN_EDITOR), QString("tallowin-editor"))}) {
            QTest::newRow(qPrintable(name + " unset")) << program << name << QString();
            QTest::newRow(qPrintable(name + " dead")) << program << name << deadDisplay();
        }
    }
    void noDisplay() {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QFETCH(QString, display);
        QList<QPair<QString, QString>> set;
        if (!display.isEmpty()) set << qMakePair(QString("DISPLAY"), display);
        const Run r = run(program, {}, kNoDisplay, set);
        QCOMPARE(r.status, 1);
        const QString because = display.isEmpty() ? QString("DISPLAY is not set")
                                                  : QString("the X display %1 cannot be reached").arg(display);
        QCOMPARE(r.err, QString("%1: needs a display, and %2\n").arg(name, because));
        QCOMPARE(r.out, QString());
    }

    // A platform chosen with QT_QPA_PLATFORM runs as before, whatever DISPLAY says: the program
    // shows its first window (and, told so, quits then).
    void chosenPlatformRuns_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("display");
        for (const char* program : {TALLOWIN_GAME, TALLOWIN_EDITOR}) {
            QTest::newRow(qPrintable(QFileInfo(program).fileName() + " unset")) << QString(program) << QString();
            QTest::newRow(qPrintable(QFileInfo(program).fileName() + " dead")) << QString(program) << deadDisplay();
        }
    }
    void chosenPlatformRuns() {
        QFETCH(QString, program);
        QFETCH(QString, display);
        QTemporaryDir dir;
        const QString probe = dir.filePath("shown");
        QList<QPair<QString, QString>> set{{"QT_QPA_PLATFORM", "offscreen"}, {"TALLOWIN_STARTUP_PROBE", probe}};
        if (!display.isEmpty()) set << qMakePair(QString("DISPLAY"), display);
        const Run r = run(program, {}, kNoDisplay, set);
        QCOMPARE(r.status, 0);
        QVERIFY(QFileInfo::exists(probe));
    }

    // The record options: one file each, not both, and --replay with no other file; a record
    // that does not read is said on stderr, exit 1, before a window opens.
    void recordOptions() {
        QTemporaryDir dir;
        const QString broken = dir.filePath("broken.TWR");
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("tallowin-record 1\nstage zz\n");
        f.close();
        const QList<QPair<QString, QString>> offscreen{{"QT_QPA_PLATFORM", "offscreen"}};
        for (const QStringList& args : {QStringList{"--record"}, QStringList{"--replay"},
                                        QStringList{"--record", "a.TWR", "--replay", broken},
                                        QStringList{"--replay", broken, "x.TWS"},
                                        QStringList{"--record", "a.TWR", "--record", "b.TWR"}}) {
            const Run r = run(TALLOWIN_GAME, args, kNoDisplay, offscreen);
            QCOMPARE(r.status, 2);
            QVERIFY2(r.err.contains("usage: tallowin"), qPrintable(r.err));
        }
        const Run r = run(TALLOWIN_GAME, {"--replay", broken}, kNoDisplay, offscreen);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.endsWith("tallowin: " + broken + ":2: the stage is not hex digits\n"), qPrintable(r.err));
        const Run unwritable = run(TALLOWIN_GAME, {"--record", dir.filePath("no/such/folder.TWR")}, kNoDisplay, offscreen);
        QCOMPARE(unwritable.status, 1);
        QVERIFY2(unwritable.err.contains("cannot be written"), qPrintable(unwritable.err));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
