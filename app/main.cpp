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

// The wizard's defaults for a new game.
void setWizardDefaults(tw::GameSession& s) {
    for (int i = 0; i < 4; ++i) {
        tw::Player& p = s.players[size_t(i)];
        p.name = "ﾌﾟﾚｲﾔｰ " + std::to_string(i + 1);
        p.controller = tw::kMan;
        p.money = 0;
    }
    tw::RuleSettings& r = s.rules;
    r.amountMode = 1;
    r.paymentMode = 0;
    r.settleAmounts = 1;
    r.turnLimit = 25;
    r.amountStep = 10;
    r.maxAmount = 500;
    r.minAmount = 10;
}

// Developer start, until the wizard exists: TALLOWIN_DEV_STAGE names a stage file and
// TALLOWIN_DEV_SEATS gives each seat's controller, M or C, seat 0 first (missing seats: M).
// Follows the wizard's completion: rules, stage, start squares, new game, show.
int startFromStage(tw::ui::GameWindows& w, const std::string& path, const std::string& seats) {
    tw::Game& g = w.game;
    tw::GameSession& s = g.session;
    setWizardDefaults(s);
    for (size_t i = 0; i < seats.size(); ++i) {
        if (i >= 4 || (seats[i] != 'M' && seats[i] != 'C')) {
            std::fprintf(stderr, "tallowin: TALLOWIN_DEV_SEATS takes up to four letters M or C, not '%s'\n",
                         seats.c_str());
            return 2;
        }
        s.players[i].controller = seats[i] == 'C' ? tw::kCpu : tw::kMan;
    }
    if (auto err = tw::previewStageHeader(path, s)) {
        std::fprintf(stderr, "tallowin: %s\n", err->message().c_str());
        return 1;
    }
    s.rules.seatCount = s.stageSeats;
    if (auto err = tw::loadStage(g, path)) {
        std::fprintf(stderr, "tallowin: %s\n", err->message().c_str());
        return 1;
    }
    for (int i = 0; i < 4; ++i) s.players[size_t(i)].pos = s.startPositions[size_t(i)];
    g.startNewGame();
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
