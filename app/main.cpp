// tallowin: the game.
#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/stage_file.h"
#include "ui/game_windows.h"
#include "ui/layout.h"
#include "view/board_renderer.h"

namespace {

// Developer start: TALLOWIN_DEV_STAGE names a stage file and TALLOWIN_DEV_SEATS gives each
// seat's controller, M or C, seat 0 first (missing seats: M). The rest are the wizard's defaults.
int startFromStage(tw::ui::GameWindows& w, const std::string& path, const std::string& seats) {
    tw::NewGame setup = tw::kWizardDefaults;
    for (size_t i = 0; i < seats.size(); ++i) {
        if (i >= 4 || (seats[i] != 'M' && seats[i] != 'C')) {
            std::fprintf(stderr, "tallowin: TALLOWIN_DEV_SEATS takes up to four letters M or C, not '%s'\n",
                         seats.c_str());
            return 2;
        }
        setup.seats[i].controller = seats[i] == 'C' ? tw::Controller::Cpu : tw::Controller::Man;
    }
    tw::Result<tw::Stage> stage = tw::readStage(path);
    if (!stage) {
        std::fprintf(stderr, "tallowin: %s\n", stage.error().message().c_str());
        return 1;
    }
    setup.stage = std::move(stage.value());
    w.game.startGame(setup);
    w.sync();
    w.main.show();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tw::view::installFontSubstitutions();
    QApplication::setFont(tw::ui::pGothic(9));

    const char* stage = std::getenv("TALLOWIN_DEV_STAGE");
    if (!stage || !*stage) {
        QMessageBox::information(nullptr, "Tallowin",
                                 "ｹﾞｰﾑｳｨｻﾞｰﾄﾞはまだありません。\nThe game wizard is not built yet.");
        return 0;
    }
    const char* seats = std::getenv("TALLOWIN_DEV_SEATS");
    tw::ui::GameWindows windows;
    if (int rc = startFromStage(windows, stage, seats ? seats : "")) return rc;
    return app.exec();
}
