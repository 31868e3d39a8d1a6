#!/usr/bin/env bash
# Soak: 200 games of four CPU seats at a 1 ms pace in the real windows (offscreen), built with
# AddressSanitizer and LeakSanitizer. Fails on a crash, a leak, a hang or a heap that grows
# from game to game. Takes some minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
games=${1:-200}
cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLOWIN_SANITIZE=ON -DTALLOWIN_TESTS=ON
cmake --build build-soak -j "$(nproc 2>/dev/null || echo 2)" --target ui_soak
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/soak/lsan.supp:print_suppressions=0"
build-soak/tests/ui/ui_soak stages/crossroads.TWS "$games"
