// A game as the wizard starts it when only its stage and seat controllers are chosen.
#pragma once

#include <string>
#include <utility>

#include "core/game.h"
#include "ui/wizard.h"

namespace tw::test {

// The wizard's defaults and seat names on `stage`; seat i is the CPU where controllers[i] is 'C',
// a man where it is another letter; seats past the string keep the defaults.
inline NewGame wizardGame(Stage stage, const std::string& controllers = "") {
    NewGame setup = kWizardDefaults;
    setup.stage = std::move(stage);
    for (size_t i = 0; i < 4; ++i) setup.seats[i].name = ui::defaultSeatName(int(i)).toStdString();
    for (size_t i = 0; i < controllers.size(); ++i)
        setup.seats[i].controller = controllers[i] == 'C' ? Controller::Cpu : Controller::Man;
    return setup;
}

}  // namespace tw::test
