#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLOWIN_BENCH=OFF
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target tallowin
# Until the setup wizard exists, the game opens the sample stage with four seats.
export TALLOWIN_DEV_STAGE="${TALLOWIN_DEV_STAGE:-$PWD/stages/sample.TWS}"
export TALLOWIN_DEV_SEATS="${TALLOWIN_DEV_SEATS:-MCCC}"
cd build/app  # the sound effects lie beside the program
exec ./tallowin "$@"
