// tallowin: the game. `tallowin` opens the game wizard; `tallowin STAGE.TWS` opens it on its
// stage page with that stage chosen; `tallowin GAME.TWV` continues that saved game.
#include <QApplication>

#include <cstdio>
#include <memory>

#include "files/save_file.h"
#include "ui/game_windows.h"
#include "ui/layout.h"
#include "ui/startup_probe.h"
#include "ui/wizard.h"
#include "view/board_renderer.h"

int main(int argc, char** argv) {
    tw::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    tw::ui::armStartupProbe();
    tw::view::installFontSubstitutions();
    QApplication::setFont(tw::ui::pGothic(9));

    const QStringList args = QApplication::arguments();
    if (args.size() > 2) {
        std::fprintf(stderr, "usage: tallowin [STAGE.TWS | GAME.TWV]\n");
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
