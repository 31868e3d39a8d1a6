// tallowin-editor: makes and changes stage files. `tallowin-editor [STAGE.TWS]`.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "editor/editor_window.h"
#include "files/replace_file.h"
#include "ui/display.h"
#include "ui/startup_probe.h"
#include "view/board_renderer.h"

int main(int argc, char** argv) {
    tw::ignoreFileSizeSignal();
    // Must come before QApplication, whose constructor aborts the process when it cannot start a
    // display platform.
    if (!tw::ui::displayReachable("tallowin-editor", argc, argv)) return 1;
    QApplication app(argc, argv);
    tw::ui::displayReached();
    tw::ui::armStartupProbe();
    QApplication::setOrganizationName("Tallowin");
    QApplication::setApplicationName("tallowin-editor");
    tw::view::installFontSubstitutions();

    // The system's language chooses the translation; English, for any language without one.
    QTranslator qtBase, own;
    if (qtBase.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtBase);
    // Qt asks the translator installed last first, so the editor's own texts win over Qt's. Both
    // objects live until exec() returns, as installed translators must.
    if (own.load(QLocale(), "tallowin-editor", "_", ":/i18n") || own.load("tallowin-editor_en", ":/i18n"))
        QApplication::installTranslator(&own);

    // Made after the translators are installed, so that texts set during construction are already
    // translated.
    tw::editor::EditorWindow window;
    const QStringList args = QApplication::arguments();
    // QApplication has taken its own options out of the arguments, so the first one left is the
    // file.
    if (args.size() > 1) window.openFile(args[1]);
    window.show();
    return app.exec();
}
