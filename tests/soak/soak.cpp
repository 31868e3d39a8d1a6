// Soak: whole games of four CPU seats at a 1 ms pace in the real windows, one after another,
// each in windows made anew. Prints the live heap after every game (under AddressSanitizer) and
// fails when it keeps growing. Run by scripts/soak.sh; not part of the default test command.
//
//   soak STAGE [GAMES] [ROUNDS]
#include <QApplication>
#include <QPixmapCache>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer's allocator
#endif

#include "files/stage_file.h"
#include "tools/words.h"
#include "ui/game_windows.h"

using namespace tw;

namespace {

// Bytes allocated and not yet freed.
size_t liveHeap() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// One game to the results form, which is then closed. False when the game stalls.
bool playOne(const NewGame& setup, uint64_t seed) {
    ui::GameWindows w(seed, ui::GameWindows::Options{false, 0});
    w.run([&](Game& g) {
        g.startGame(setup);
        g.confirmSettings(1, 1);
    });
    w.mainWindow().show();

    bool ended = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* results = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!results || results->objectName() != "frmFinish") return;
        ended = true;
        results->done(0);
    });
    watch.start(5);
    QTimer stall;  // a game of 25 rounds takes seconds; minutes mean it hangs
    stall.setSingleShot(true);
    QObject::connect(&stall, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stall.start(120'000);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (ended && !QApplication::activeModalWidget()) QCoreApplication::exit(0);
    });
    return QCoreApplication::exec() == 0 && ended;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt keeps drawn widget parts in a pixmap cache of up to 10 MB, which new windows fill over
    // the first few dozen games; without it, any growth left is the game's own.
    QPixmapCache::setCacheLimit(0);
    if (argc < 2) {
        std::fprintf(stderr, "usage: soak STAGE [GAMES] [ROUNDS]\n");
        return 2;
    }
    const int games = argc > 2 ? std::atoi(argv[2]) : 200;
    Result<Stage> stage = readStage(argv[1]);
    if (!stage) {
        std::fprintf(stderr, "%s\n", inEnglish(stage.error()).c_str());
        return 1;
    }
    NewGame setup = kWizardDefaults;
    setup.stage = stage.value();
    for (SeatSetup& seat : setup.seats) seat.controller = Controller::Cpu;
    if (argc > 3) setup.rules.turnLimit = static_cast<int16_t>(std::atoi(argv[3]));

    std::vector<size_t> heap;
    for (int game = 1; game <= games; ++game) {
        if (!playOne(setup, static_cast<uint64_t>(game))) {
            std::fprintf(stderr, "soak: game %d did not reach the results\n", game);
            return 1;
        }
        heap.push_back(liveHeap());
        std::printf("game %d: live heap %zu bytes\n", game, heap.back());
        std::fflush(stdout);
    }
    // After the first games have filled Qt's caches, the heap stays where it is.
    if (heap.size() >= 40) {
        const size_t early = heap[19], late = heap.back();
        const long long growth = static_cast<long long>(late) - static_cast<long long>(early);
        std::printf("soak: %d games; live heap after game 20 %zu, after game %d %zu (%+lld bytes)\n", games, early,
                    games, late, growth);
        if (growth > 256 * 1024) {
            std::fprintf(stderr, "soak: the heap grows from game to game\n");
            return 1;
        }
    }
    std::printf("soak: %d games, no hang\n", games);
    return 0;
}
