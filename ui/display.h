// Whether the game's and the editor's windows can be shown. Qt ends a program whose window
// system it cannot reach with an abort; the programs look first and say it in one line.
#pragma once

namespace tw::ui {

// False, after a line on stderr naming `program`, when the program would show its windows on
// X11 (no platform chosen, or xcb) and the X display cannot be connected to. Any other platform,
// chosen with QT_QPA_PLATFORM or -platform, and a Wayland session are left to Qt.
bool displayReachable(const char* program, int argc, char** argv);

}  // namespace tw::ui
