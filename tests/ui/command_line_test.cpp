// The game and the editor started as a user starts them from a shell: their options, Qt's
// options and `--`, and both programs where no display can be reached.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/command_line.h"

namespace {

// What a program left behind when it ended. A run that hits the time limit comes back as a default
// Run, so its status is -1, like that of a crash.
struct Run {
    int status = -1;  // -1 when the program did not exit normally
    QString out;
    QString err;
};

// Runs program with args, in this test's environment less `unset` and with `set` added.
Run run(const QString& program, const QStringList& args, const QStringList& unset,
        const QList<QPair<QString, QString>>& set = {}, const QString& folder = {}) {
    // Names are removed first and added after, so one that stands in both lists ends up with the
    // value from set.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset) env.remove(name);
    for (const auto& [name, value] : set) env.insert(name, value);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args);
    // False also when the program could not be started. After kill() the second wait collects the
    // process, so p is not destroyed while it still runs. Whatever such a run printed is dropped.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    Run r;
    // exitCode() means something just after a normal exit; a program ended by a signal gets -1,
    // which no test here expects.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// QT_QPA_PLATFORM is in the list because a value inherited from the test's surroundings, such as
// offscreen, would let the programs open a window without a display.
const QStringList kNoDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// An X display number no server listens on.
QString deadDisplay() {
    // A running server has a socket and a lock file named after its number, so a number counts as
    // free when neither exists. qFatal ends the test program when all hundred numbers are taken,
    // so no value is returned on that path.
    for (int n = 900; n < 1000; ++n)
        if (!QFileInfo::exists(QString("/tmp/.X11-unix/X%1").arg(n)) && !QFileInfo::exists(QString("/tmp/.X%1-lock").arg(n)))
            return QString(":%1").arg(n);
    qFatal("no free display number");
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data first fills the
// table of rows for its namesake. QFETCH looks a column up by name and type, so both must match
// the addColumn call.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // What the reader makes of a command line: Qt's options (with their values) for Qt, the
    // program's own, the files, and the first fault. A program's options here: --record FILE
    // and --quiet.
    void reader_data() {
        // args is split at blanks, so no argument here can contain one. read is the text that
        // reader() puts together: Qt's options, own options and files, then record, help, version
        // and fault where they apply, in that order.
        QTest::addColumn<QString>("args");  // split by blanks
        QTest::addColumn<QString>("read");
        QTest::newRow("nothing") << "" << "qt[] own[] files[]";
        QTest::newRow("a file") << "a.TWS" << "qt[] own[] files[a.TWS]";
        QTest::newRow("help and version") << "-h --version" << "qt[] own[] files[] help version";
        QTest::newRow("Qt's, each form") << "-platform xcb --display :3 -reverse -style=Fusion -style Fusion "
                                            "-stylesheet s.qss -qmljsdebugger=port:1 --qwindowtitle T -fontengine=freetype a.TWS"
                                         << "qt[-platform xcb --display :3 -reverse -style=Fusion -style Fusion "
                                            "-stylesheet s.qss -qmljsdebugger=port:1 --qwindowtitle T -fontengine=freetype] "
                                            "own[] files[a.TWS]";
        QTest::newRow("a Qt value may start with a dash") << "-qwindowtitle -x" << "qt[-qwindowtitle -x] own[] files[]";
        // Own options are noted in one form, name=value, whichever way they were typed; a flag has
        // nothing after the equals sign. Both values of --record stay in the list, and value()
        // gives the last.
        QTest::newRow("own, each form, the last value counts") << "--record r.rec --quiet --record=s.rec" << "qt[] own[--record=r.rec --quiet= --record=s.rec] files[] record=s.rec";
        QTest::newRow("-- ends the options") << "-- -platform" << "qt[] own[] files[-platform]";
        QTest::newRow("only the first --") << "-- --" << "qt[] own[] files[--]";
        QTest::newRow("a dash alone is a file") << "-" << "qt[] own[] files[-]";
        QTest::newRow("options after the file") << "a.TWS --help" << "qt[] own[] files[a.TWS] help";
        QTest::newRow("unknown long") << "--no-such-option a.TWS" << "qt[] own[] files[a.TWS] fault[unknown --no-such-option]";
        QTest::newRow("unknown short") << "-v" << "qt[] own[] files[] fault[unknown -v]";
        QTest::newRow("a file named like an option") << "-x.TWS" << "qt[] own[] files[] fault[unknown -x.TWS]";
        QTest::newRow("a flag given a value") << "--help=yes" << "qt[] own[] files[] fault[unknown --help=yes]";
        // The word on its own is unknown, so port:1 is not taken as its value and ends up among
        // the files.
        QTest::newRow("Qt's joined form only") << "-qmljsdebugger port:1" << "qt[] own[] files[port:1] fault[unknown -qmljsdebugger]";
        // The incomplete option is still handed on in Qt's list, whereas an own option without its
        // value, in the next row, is not noted at all.
        QTest::newRow("a Qt value missing") << "-platform" << "qt[-platform] own[] files[] fault[value -platform]";
        QTest::newRow("an own value missing") << "--record" << "qt[] own[] files[] fault[value --record]";
        // files keeps the first one, the fault names the second, and the third changes nothing.
        QTest::newRow("two files") << "a.TWS b.TWS c.TWS" << "qt[] own[] files[a.TWS] fault[many b.TWS]";
        // Reading goes on after a fault, so the file is still noted, but a later fault does not
        // replace the first.
        QTest::newRow("the first fault") << "-x a.TWS b.TWS" << "qt[] own[] files[a.TWS] fault[unknown -x]";
    }
    void reader() {
        QFETCH(QString, args);
        QFETCH(QString, read);
        std::vector<QByteArray> words{"tallowin"};
        // words owns the text and argv points into it, so words must be complete before the
        // pointers are taken and must not change after that.
        for (const QString& a : args.split(' ', Qt::SkipEmptyParts)) words.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& w : words) argv.push_back(w.data());
        const tw::ui::Option own[] = {{"--record", true}, {"--quiet", false}};
        const tw::ui::CommandLine line = tw::ui::readCommandLine(int(argv.size()), argv.data(), own, 1);
        // qtArgv follows the rules of main's argv: the program's name comes first and a null
        // pointer last, and the count leaves the null out.
        QCOMPARE(line.qtArgc, int(line.qtArgv.size()) - 1);
        QCOMPARE(line.qtArgv.front(), argv[0]);
        QCOMPARE(line.qtArgv.back(), nullptr);
        QStringList qt, given, files;
        for (int i = 1; i < line.qtArgc; ++i) qt << line.qtArgv[size_t(i)];
        for (const auto& [name, value] : line.options) given << QString::fromStdString(name + "=" + value);
        for (const std::string& f : line.files) files << QString::fromStdString(f);
        QString got = QString("qt[%1] own[%2] files[%3]").arg(qt.join(' '), given.join(' '), files.join(' '));
        // value() gives null when the option was not used, so rows without --record have no
        // record= part.
        if (const std::string* last = line.value("--record")) got += " record=" + QString::fromStdString(*last);
        if (line.help) got += " help";
        if (line.version) got += " version";
        using Fault = tw::ui::CommandLine::Fault;
        if (line.fault != Fault::None)
            got += QString(" fault[%1 %2]")
                       .arg(line.fault == Fault::UnknownOption ? "unknown" : line.fault == Fault::MissingValue ? "value" : "many",
                            QString::fromStdString(line.faulty));
        QCOMPARE(got, read);
        QCOMPARE(line.answersAlone(), line.fault != Fault::None || line.help || line.version);
    }

    // Command lines as a user types them: what each program prints where, in its language, with
    // what exit status, and which stage file it reads. Answers and usage errors need no display;
    // the rest choose the offscreen platform on the command line and quit at their first window.
    void commandLines_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");  // stdout's first line, or the program's window
        QTest::addColumn<QString>("err");  // stderr's first two lines, when it is a usage error
        QTest::addColumn<QString>("read"); // the stage file it reads, or none
        const QString game = TALLOWIN_GAME, editor = TALLOWIN_EDITOR;
        const QString ja = "使い方: tallowin [ｵﾌﾟｼｮﾝ] [STAGE.TWS | GAME.TWV]";
        const QString en = "usage: tallowin [OPTION]... [STAGE.TWS | GAME.TWV]";
        const QString editorEn = "usage: tallowin-editor [OPTION]... [STAGE.TWS]";
        const QString window = "(window)";
        const QStringList offscreen{"-platform", "offscreen"};
        // Under C.UTF-8 the game answers in Japanese; the English rows ask for their language
        // through LANG.
        QTest::newRow("help, Japanese") << game << QStringList{"--help"} << "C.UTF-8" << 0 << ja << "" << "";
        QTest::newRow("help, English") << game << QStringList{"-h"} << "en_US.UTF-8" << 0 << en << "" << "";
        QTest::newRow("version") << game << QStringList{"--version"} << "C.UTF-8" << 0 << "tallowin " TALLOWIN_VERSION << "" << "";
        QTest::newRow("unknown option") << game << QStringList{"--no-such-option"} << "en_US.UTF-8" << 2 << ""
                                        << "tallowin: unknown option --no-such-option\n" + en << "";
        QTest::newRow("unknown option, Japanese") << game << QStringList{"-v"} << "C.UTF-8" << 2 << ""
                                                  << "tallowin: -v というｵﾌﾟｼｮﾝはありません\n" + ja << "";
        QTest::newRow("a file named like an option") << game << QStringList{"-x.TWS"} << "en_US.UTF-8" << 2 << ""
                                                      << "tallowin: unknown option -x.TWS\n" + en << "";
        QTest::newRow("a Qt value missing") << game << QStringList{"x.TWS", "-platform"} << "en_US.UTF-8" << 2 << ""
                                            << "tallowin: option -platform needs a value\n" + en << "";
        // The second name counts as an option, so this is not yet the fault of two files; the next
        // row gets that far with --.
        QTest::newRow("two files") << game << QStringList{"x.TWS", "-x.TWS"} << "en_US.UTF-8" << 2 << ""
                                   << "tallowin: unknown option -x.TWS\n" + en << "";
        QTest::newRow("-- before two files") << game << QStringList{"--", "x.TWS", "-x.TWS"} << "en_US.UTF-8" << 2 << ""
                                             << "tallowin: only one file can be opened (-x.TWS)\n" + en << "";
        QTest::newRow("a stage") << game << offscreen + QStringList{"x.TWS"} << "C.UTF-8" << 0 << window << "" << "x.TWS";
        QTest::newRow("-- and a stage named -x.TWS") << game << offscreen + QStringList{"--", "-x.TWS"} << "C.UTF-8" << 0
                                                    << window << "" << "-x.TWS";
        // -x.TWS stands here twice: first as the window title, since -qwindowtitle takes the next
        // word whatever it looks like, then after -- as the stage.
        QTest::newRow("Qt's options") << game
                                      << QStringList{"--platform", "offscreen", "-reverse", "-style=Fusion", "-qwindowtitle",
                                                     "-x.TWS", "--", "-x.TWS"}
                                      << "C.UTF-8" << 0 << window << "" << "-x.TWS";
        QTest::newRow("editor help, English") << editor << QStringList{"--help"} << "en_US.UTF-8" << 0 << editorEn << "" << "";
        QTest::newRow("editor help, Japanese") << editor << QStringList{"-h"} << "ja_JP.UTF-8" << 0
                                               << "使い方: tallowin-editor [オプション] [STAGE.TWS]" << "" << "";
        QTest::newRow("editor version") << editor << QStringList{"--version"} << "C.UTF-8" << 0
                                        << "tallowin-editor " TALLOWIN_VERSION << "" << "";
        QTest::newRow("editor unknown option") << editor << QStringList{"-x.TWS"} << "en_US.UTF-8" << 2 << ""
                                               << "tallowin-editor: unknown option -x.TWS\n" + editorEn << "";
        QTest::newRow("editor two files") << editor << QStringList{"x.TWS", "y.TWS"} << "en_US.UTF-8" << 2 << ""
                                          << "tallowin-editor: only one file can be opened (y.TWS)\n" + editorEn << "";
        QTest::newRow("editor -- and a stage named -x.TWS") << editor << offscreen + QStringList{"--", "-x.TWS"} << "C.UTF-8"
                                                           << 0 << window << "" << "-x.TWS";
    }
    void commandLines() {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QString, lang);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, read);
        // The probe file has a folder of its own, because folder is watched and the probe would
        // show up there as a file the program opened.
        QTemporaryDir folder, probeDir;
        // Both stages exist in each row, so a wrong choice shows as the wrong name and not as a
        // missing file. The copies are made before the watch starts and leave no events in it.
        for (const char* name : {"x.TWS", "-x.TWS"})
            QVERIFY(QFile::copy(TALLOWIN_SOURCE_DIR "/stages/sample.TWS", folder.filePath(name)));
        // The kernel queues an event for each file opened in the folder while the program runs,
        // and they are read after it has ended. Non-blocking, because the read on the emptied
        // queue must return -1 and end the loop below.
        const int watch = inotify_init1(IN_NONBLOCK);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(folder.path()).constData(), IN_OPEN) >= 0);
        const QString probe = probeDir.filePath("shown");
        // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG and would override the row's
        // language. The working folder lets the rows give bare file names.
        const Run r = run(program, args, kNoDisplay + QStringList{"LC_ALL", "LC_MESSAGES", "LANGUAGE"},
                          {{"LANG", lang}, {"TALLOWIN_STARTUP_PROBE", probe}}, folder.path());
        QStringList opened;
        // Events differ in length: a fixed head, then len bytes of name, padded so that the next
        // head is aligned. That is why the buffer is aligned and each step adds sizeof plus len.
        alignas(inotify_event) char events[4096];
        // An event for the folder itself has a len of 0 and is passed over; a file opened more
        // than once is listed once.
        for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
            for (char* e = events; e < events + n; e += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(e)->len)
                if (const auto* ev = reinterpret_cast<inotify_event*>(e); ev->len && !opened.contains(ev->name)) opened << ev->name;
        ::close(watch);
        QCOMPARE(r.status, status);
        // For help, version and usage errors this means that no file was opened, not even one
        // named on the command line.
        QCOMPARE(opened.join(' '), read);
        const QString window = "(window)";
        QCOMPARE(QFileInfo::exists(probe), out == window);
        if (out != window) QCOMPARE(r.out.section('\n', 0, 0), out);
        // A usage error leaves stdout empty, and help and version leave stderr empty. What a run
        // with a window prints on stderr is not checked.
        if (!err.isEmpty()) {
            QCOMPARE(r.err.section('\n', 0, 1), err);
            QCOMPARE(r.out, QString());
        } else if (out != window) {
            QCOMPARE(r.err, QString());
        }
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
        // An abort would give -1 here and not 134, which is what a shell makes of signal 6.
        QCOMPARE(r.status, 1);
        const QString because = display.isEmpty() ? QString("DISPLAY is not set")
                                                  : QString("the X display %1 cannot be reached").arg(display);
        // The whole of stderr is compared, so an extra line from Qt before or after this one fails
        // the test.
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
        // run() removes QT_QPA_PLATFORM with the rest of kNoDisplay and then adds this value, so
        // offscreen holds whatever the test's own environment says.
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
                                        QStringList{"--replay", broken, "x.TWS"}}) {
            const Run r = run(TALLOWIN_GAME, args, kNoDisplay, offscreen);
            QCOMPARE(r.status, 2);
            QVERIFY2(r.err.contains("tallowin --replay RECORD.TWR\n"), qPrintable(r.err));
        }
        const Run r = run(TALLOWIN_GAME, {"--replay", broken}, kNoDisplay, offscreen);
        QCOMPARE(r.status, 1);
        // The start of stderr is left open, as Qt may write something of its own before the game's
        // line.
        QVERIFY2(r.err.endsWith("tallowin: " + broken + ":2: the stage is not hex digits\n"), qPrintable(r.err));
        const Run unwritable = run(TALLOWIN_GAME, {"--record", dir.filePath("no/such/folder.TWR")}, kNoDisplay, offscreen);
        QCOMPARE(unwritable.status, 1);
        QVERIFY2(unwritable.err.contains("tallowin: ") && unwritable.err.contains(dir.filePath("no/such")),
                 qPrintable(unwritable.err));
        // A record is an output like any other: a FIFO is refused, never waited on.
        const QString fifo = dir.filePath("fifo.TWR");
        // Opening a FIFO to write waits until someone opens it to read. A game that tried would
        // sit there until run() gives up after 60 seconds, and the status would be -1.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const Run toFifo = run(TALLOWIN_GAME, {"--record", fifo}, kNoDisplay, offscreen + QList<QPair<QString, QString>>{{"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}});
        QCOMPARE(toFifo.status, 1);
        QVERIFY2(toFifo.err.endsWith("tallowin: Cannot write the record: " + fifo + ": Not a regular file.\n"), qPrintable(toFifo.err));
    }
};

// The test itself opens no window: this main creates a QCoreApplication, so the test program needs
// no display either.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
