// tallowin: the game. `tallowin` opens the game wizard; `tallowin STAGE.TWS` opens it on its
// stage page with that stage chosen; `tallowin GAME.TWV` continues that saved game;
// `--help` and `--version` tell how to run it and which it is.
#include <QApplication>

#include <cstdio>
#include <memory>
#include <string_view>

#include "files/save_file.h"
#include "files/replace_file.h"
#include "ui/display.h"
#include "ui/game_windows.h"
#include "ui/language.h"
#include "ui/layout.h"
#include "ui/startup_probe.h"
#include "ui/wizard.h"
#include "view/board_renderer.h"

namespace {
const char* const kUsage = "usage: tallowin [STAGE.TWS | GAME.TWV]\n";
const char* const kHelp =
    "Opens the game wizard; with a stage file, on its stage page with that stage chosen; with a\n"
    "save file, continues that game.\n"
    "  --help     show this text\n"
    "  --version  show the version\n";
}  // namespace

int main(int argc, char** argv) {
    tw::ignoreFileSizeSignal();
    // Answered before any window is needed, so they work without a display too.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::printf("%s%s", kUsage, kHelp);
            return 0;
        }
        if (a == "--version") {
            std::printf("tallowin %s\n", TALLOWIN_VERSION);
            return 0;
        }
    }
    if (!tw::ui::displayReachable("tallowin", argc, argv)) return 1;
    tw::useLocaleOf(tw::desktopLanguage());
    QApplication app(argc, argv);
    tw::ui::displayReached();
    tw::ui::armStartupProbe();
    tw::installTranslations(tw::desktopLanguage());
    tw::view::installFontSubstitutions();
    QApplication::setFont(tw::ui::pGothic(9));

    const QStringList args = QApplication::arguments();
    if (args.size() > 2) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    std::unique_ptr<tw::ui::GameWindows> windows;  // made when a game starts
    tw::ui::Wizard wizard(
        [&windows]() -> tw::ui::GameWindows& {
            if (!windows) windows = std::make_unique<tw::ui::GameWindows>();
            return *windows;
        },
        true);
    QObject::connect(&wizard, &tw::ui::Wizard::cancelled, &app, &QApplication::quit);

    const QString file = args.size() == 2 ? args[1] : QString();
    if (!file.isEmpty() && tw::isSaveFileName(file.toStdString())) {
        if (wizard.continueGame(file)) return app.exec();
        wizard.show();  // the wizard's start page, for another choice
    } else {
        wizard.show();
        if (!file.isEmpty()) wizard.openOnStage(file);
    }
    return app.exec();
}
