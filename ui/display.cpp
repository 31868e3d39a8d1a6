#include "ui/display.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tw::ui {

namespace {

const char* gProgram = "";
const char* gDisplay = "";
QtMessageHandler gQtHandler = nullptr;  // Qt's own, while the application is made

// Qt reports a display it cannot open with warnings of its platform categories, then a fatal
// message and an abort: here the one line and exit status 1 instead.
void whileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: needs a display, and the X display %s cannot be reached\n", gProgram, gDisplay);
        std::_Exit(1);
    }
    const std::string_view category = context.category ? context.category : "";
    if (category != "qt.qpa.xcb" && category != "qt.qpa.plugin" && gQtHandler) gQtHandler(type, context, text);
}

}  // namespace

bool displayReachable(const char* program, int argc, char** argv) {
    const char* platformVar = std::getenv("QT_QPA_PLATFORM");
    std::string_view platform = platformVar ? platformVar : "";
    const char* display = nullptr;  // named by -display, else by DISPLAY
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-platform" || a == "--platform") platform = argv[i + 1];
        if (a == "-display" || a == "--display") display = argv[i + 1];
    }
    // Qt takes the first of a list of platforms, and a platform's options follow a colon.
    platform = platform.substr(0, platform.find_first_of(";:"));
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (platform.empty() && wayland && *wayland) return true;
    if (!platform.empty() && platform != "xcb") return true;
    if (!display) display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::fprintf(stderr, "%s: needs a display, and DISPLAY is not set\n", program);
        return false;
    }
    gProgram = program;
    gDisplay = display;
    gQtHandler = qInstallMessageHandler(whileOpening);
    return true;
}

void displayReached() {
    if (gQtHandler) qInstallMessageHandler(gQtHandler);
    gQtHandler = nullptr;
}

}  // namespace tw::ui
