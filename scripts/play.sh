#!/usr/bin/env bash
# Builds the game in build/ and starts it; arguments go to the game (a .TWS stage or a .TWV save).
set -euo pipefail
args=()
for a in "$@"; do args+=("$(realpath -- "$a")"); done  # named from where the script was started
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target tallowin
cd build/app  # the sound effects lie beside the program
exec ./tallowin "${args[@]}"
