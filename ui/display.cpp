#include "ui/display.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tw::ui {

namespace {

// Connects to the X display as Qt's X11 platform does, through the same library, loaded here so
// that the programs need nothing more to build or to install.
bool xConnects(const char* display) {
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb) return true;  // then Qt cannot use X11 either, and says why
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool connects = true;
    if (connect && hasError && disconnect) {
        void* c = connect(display, nullptr);  // never null: a failed connection reports an error
        connects = hasError(c) == 0;
        disconnect(c);
    }
    dlclose(xcb);
    return connects;
}

}  // namespace

bool displayReachable(const char* program, int argc, char** argv) {
    const char* platformVar = std::getenv("QT_QPA_PLATFORM");
    std::string_view platform = platformVar ? platformVar : "";
    const char* display = nullptr;  // the DISPLAY variable's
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
    if (xConnects(display)) return true;
    if (!display) display = std::getenv("DISPLAY");
    if (display && *display)
        std::fprintf(stderr, "%s: needs a display, and the X display %s cannot be reached\n", program, display);
    else
        std::fprintf(stderr, "%s: needs a display, and DISPLAY is not set\n", program);
    return false;
}

}  // namespace tw::ui
