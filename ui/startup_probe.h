// For measuring start-up: with TALLOWIN_STARTUP_PROBE=FILE, the program writes the monotonic
// clock (nanoseconds) into FILE when its first window is first shown on screen, waits
// TALLOWIN_STARTUP_LINGER milliseconds (default 0), and quits. bench/startup.py reads it.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tw::ui {

class StartupProbe : public QObject {
public:
    explicit StartupProbe(const char* file) : file_(file) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            if (std::FILE* f = std::fopen(file_, "w")) {
                std::fprintf(f, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fclose(f);
            }
            qApp->removeEventFilter(this);
            const char* linger = std::getenv("TALLOWIN_STARTUP_LINGER");
            QTimer::singleShot(linger ? std::atoi(linger) : 0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    const char* file_;
};

// Call once the application object exists.
inline void armStartupProbe() {
    if (const char* file = std::getenv("TALLOWIN_STARTUP_PROBE"))
        qApp->installEventFilter(new StartupProbe(file));
}

}  // namespace tw::ui
