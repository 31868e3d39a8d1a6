// Whether the game's and the editor's windows can be shown. Qt ends a program whose window
// system it cannot reach with an abort; the programs say it in one line and exit with 1.
#pragma once

namespace tw::ui {

// Call before the QApplication is made. When the program would show its windows on X11 (no
// platform chosen, or xcb): false, after a line on stderr naming `program`, if no X display is
// named; else, until displayReached(), a failure of Qt's to open the display prints that line
// and ends the program with 1. Any other platform, chosen with QT_QPA_PLATFORM or -platform, and
// a Wayland session are left to Qt.
bool displayReachable(const char* program, int argc, char** argv);
// Call once the QApplication is made: Qt's own messages are Qt's again.
void displayReached();

}  // namespace tw::ui
