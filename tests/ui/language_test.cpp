// The game's language from the desktop's settings, in gettext's order.
#include <QtTest>

#include <map>
#include <string>

#include "ui/language.h"

using tw::Language;

// Checks which language is picked from environment variables, and that applying a locale leaves
// those variables alone. The first test runs once per table row: it turns the row's text into a
// map and hands tw::desktopLanguage a lookup over that map, so the process's real environment
// plays no part. The second test does change the real environment, and leaves both of its
// variables unset when it passes.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void chosenInGettextsOrder_data() {
        QTest::addColumn<QString>("env");  // NAME=value pairs split by blanks
        // False means only "not English": the rows do not tell which other language was chosen.
        QTest::addColumn<bool>("english");
        QTest::newRow("nothing set") << "" << false;
        QTest::newRow("C") << "LANG=C" << false;
        QTest::newRow("C.UTF-8") << "LANG=C.UTF-8" << false;
        QTest::newRow("POSIX") << "LANG=POSIX" << false;
        QTest::newRow("English desktop") << "LANG=en_US.UTF-8" << true;
        QTest::newRow("British") << "LANG=en_GB.UTF-8" << true;
        QTest::newRow("Japanese desktop") << "LANG=ja_JP.UTF-8" << false;
        QTest::newRow("a third language") << "LANG=de_DE.UTF-8" << false;
        QTest::newRow("LC_MESSAGES before LANG") << "LANG=ja_JP.UTF-8 LC_MESSAGES=en_US.UTF-8" << true;
        QTest::newRow("LC_ALL before LC_MESSAGES") << "LC_MESSAGES=en_US.UTF-8 LC_ALL=ja_JP.UTF-8" << false;
        QTest::newRow("LC_ALL=C wins") << "LANG=en_US.UTF-8 LC_ALL=C" << false;
        QTest::newRow("LANGUAGE before the locale") << "LANG=en_US.UTF-8 LANGUAGE=ja" << false;
        // de and fr are passed over, en_GB decides, and the ja after it no longer counts.
        QTest::newRow("LANGUAGE's first known entry") << "LANG=de_DE.UTF-8 LANGUAGE=de:fr:en_GB:ja" << true;
        QTest::newRow("LANGUAGE without a known entry") << "LANG=en_US.UTF-8 LANGUAGE=de:fr" << false;
        QTest::newRow("LANGUAGE ignored under C") << "LANG=C LANGUAGE=en" << false;
        QTest::newRow("LANGUAGE ignored under LC_ALL=C.UTF-8") << "LANG=en_US.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=en:ja" << false;
    }
    void chosenInGettextsOrder() {
        QFETCH(QString, env);
        QFETCH(bool, english);
        std::map<std::string, std::string> vars;
        // Skipping empty parts makes the "nothing set" row an empty map rather than one nameless
        // entry.
        for (const QString& pair : env.split(' ', Qt::SkipEmptyParts)) {
            const auto eq = pair.indexOf('=');
            vars[pair.left(eq).toStdString()] = pair.mid(eq + 1).toStdString();
        }
        // Like the C library's getenv, gives null for an unset name; the pointers stay valid
        // because vars no longer changes.
        const auto getenv = [&](const char* name) -> const char* {
            const auto it = vars.find(name);
            return it == vars.end() ? nullptr : it->second.c_str();
        };
        QCOMPARE(tw::desktopLanguage(getenv) == Language::English, english);
    }

    // Setting Qt's locale leaves the environment, which the C library and child processes read,
    // as it was: set or unset.
    void localeLeavesTheEnvironment() {
        // The cast gives both list elements one type, which a bare nullptr would not.
        for (const char* value : {"C.UTF-8", static_cast<const char*>(nullptr)}) {
            for (const char* name : {"LC_ALL", "LANGUAGE"})
                value ? qputenv(name, value) : qunsetenv(name);
            tw::useLocaleOf(Language::English);
            for (const char* name : {"LC_ALL", "LANGUAGE"}) {
                QCOMPARE(qEnvironmentVariableIsSet(name), value != nullptr);
                if (value) QCOMPARE(qgetenv(name), QByteArray(value));
            }
        }
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "language_test.moc"
