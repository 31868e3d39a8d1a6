// The shipped files' lookup: working directory, beside the program, the install prefix found
// from the program (in bin/ or games/), then the source tree; and the wizard's stage folder
// found by it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/paths.h"
#include "ui/wizard.h"

namespace {

bool touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

}  // namespace

class PathsTest : public QObject {
    Q_OBJECT
    QTemporaryDir cwd;
    QString home;

private slots:
    void init() {
        home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(cwd.path()));
    }
    void cleanup() { QDir::setCurrent(home); }

    void firstPlaceThatHasTheFileWins() {
        // A made-up sound, so that no file of a real build or install stands in the way.
        const QString name = QStringLiteral("paths-test-%1.wav").arg(QCoreApplication::applicationPid());
        const QString program = QCoreApplication::applicationDirPath();
        const QString beside = program + '/' + name;
        const QString installed = QDir::cleanPath(program + "/../share/tallowin/sounds/" + name);
        const auto found = [&] { return QDir::cleanPath(tw::dataFile("sounds/" + name)); };
        QCOMPARE(tw::dataFile("sounds/" + name), QString());

        QVERIFY(touch(installed));
        QCOMPARE(found(), installed);
        QVERIFY(touch(beside));
        QCOMPARE(found(), beside);
        QVERIFY(touch(cwd.filePath(name)));
        QCOMPARE(found(), QDir::cleanPath(cwd.filePath(name)));

        QFile::remove(beside);
        QFile::remove(installed);
        QDir().rmpath(QFileInfo(installed).path());  // the folders made above, now empty
    }

    // The same lookup from games/, where the Debian package puts the programs: this test run
    // again from a copy there.
    void fromTheGamesFolder() {
        QTemporaryDir tree;
        QVERIFY(QDir(tree.path()).mkdir("games"));
        const QString copy = tree.filePath("games/ui_paths_test");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QCOMPARE(QProcess::execute(copy, {"-silent", "firstPlaceThatHasTheFileWins"}), 0);
    }

    void sourceTreeLast() {
        QCOMPARE(tw::dataFile("stages/sample.TWS"), QStringLiteral(TALLOWIN_SOURCE_DIR "/stages/sample.TWS"));
        QCOMPARE(QFileInfo(tw::dataFile("stages")).isDir(), true);
    }

    // The wizard's stage dialog first opens where the lookup finds the stages.
    void wizardStagesFolder() {
        QCOMPARE(tw::ui::stagesFolder(), QDir(TALLOWIN_SOURCE_DIR "/stages").canonicalPath());
        QVERIFY(QDir().mkdir("stages"));
        QCOMPARE(tw::ui::stagesFolder(), QDir(cwd.filePath("stages")).canonicalPath());
        QVERIFY(QDir().rmdir("stages"));
    }
};

QTEST_GUILESS_MAIN(PathsTest)
#include "paths_test.moc"
