// The About box frmAbout, made anew and centred at each showing; shown without waiting.
#pragma once

#include <QWidget>

namespace tw::ui {

void showAbout(QWidget* parent);

}  // namespace tw::ui
