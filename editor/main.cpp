// tallowin-editor: makes and changes stage files. `tallowin-editor [STAGE.TWS]`; `--help` and
// `--version` tell how to run it and which it is (ui/command_line.h reads them).
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "editor/editor_window.h"
#include "files/replace_file.h"
#include "ui/command_line.h"
#include "ui/display.h"
#include "ui/startup_probe.h"
#include "view/board_renderer.h"
#include "view/file_dialogs.h"

namespace {

// The system's language chooses the translation; English, for any language without one.
void installTranslations() {
    // The application object owns both translators and keeps them for as long as it lives, so it
    // must exist before this runs.
    auto* qtBase = new QTranslator(QCoreApplication::instance());
    auto* own = new QTranslator(QCoreApplication::instance());
    if (qtBase->load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtBase);
        if (QLocale().language() == QLocale::Japanese) tw::view::installQtJapaneseGaps();
    }
    // Installed after Qt's own, and Qt asks the latest translator first, so these texts win where
    // both have one. Without a translation Qt fills in %n but leaves a "(s)" in the source text as
    // it stands.
    if (own->load(QLocale(), "tallowin-editor", "_", ":/i18n") || own->load("tallowin-editor_en", ":/i18n"))
        QCoreApplication::installTranslator(own);
}

// QT_TRANSLATE_NOOP only marks a text for the translation tools; the lambda looks it up when this
// runs, so the translators must be in place by then. The values fill tw::ui::Answers by position,
// so their order must follow its members.
tw::ui::Answers answers() {
    const auto text = [](const char* source) {
        return QCoreApplication::translate("tallowin-editor", source).toStdString();
    };
    return {
        text(QT_TRANSLATE_NOOP("tallowin-editor", "usage: tallowin-editor [OPTION]... [STAGE.TWS]\n")),
        text(QT_TRANSLATE_NOOP("tallowin-editor",
                               "Opens the stage editor, with a stage file to change, or else a new stage.\n"
                               "  -h, --help   show this text\n"
                               "  --version    show the version\n"
                               "  --           end the options: what follows is a file (-- -x.TWS)\n"
                               "Qt's options (-platform NAME, -display DISPLAY and the others) are taken too.\n")),
        "tallowin-editor " TALLOWIN_VERSION "\n",
        text(QT_TRANSLATE_NOOP("tallowin-editor", "tallowin-editor: unknown option %1")),
        text(QT_TRANSLATE_NOOP("tallowin-editor", "tallowin-editor: option %1 needs a value")),
        text(QT_TRANSLATE_NOOP("tallowin-editor", "tallowin-editor: only one file can be opened (%1)")),
    };
}

}  // namespace

int main(int argc, char** argv) {
    tw::ignoreFileSizeSignal();
    tw::ui::CommandLine line = tw::ui::readCommandLine(argc, argv, {}, 1);
    // Handled before the display is tried, so that help, the version or a complaint about the
    // options can be given without one.
    if (line.answersAlone()) return tw::ui::answer(line, [] {
        installTranslations();
        return answers();
    });
    // Tested first because QApplication ends the process itself when it cannot start its platform.
    if (!tw::ui::displayReachable("tallowin-editor", line.qtArgc, line.qtArgv.data())) return 1;
    QApplication app(line.qtArgc, line.qtArgv.data());
    tw::ui::displayReached();
    tw::ui::armStartupProbe();
    QApplication::setOrganizationName("Tallowin");
    QApplication::setApplicationName("tallowin-editor");
    tw::view::installFontSubstitutions();
    // Must come before the window is made, since its widgets look up their texts as they are
    // built.
    installTranslations();

    // The argument is bytes in the system's file name encoding, which decodeName turns into a
    // QString. An empty name stands for no file.
    tw::editor::EditorWindow window(line.files.empty() ? QString() : QFile::decodeName(line.files[0].c_str()));
    window.show();
    return app.exec();
}
