#!/usr/bin/env bash
# Builds and runs every test: the full build with warnings as errors, the core and file tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLOWIN_WERROR=ON \
  -DTALLOWIN_TESTS=ON -DTALLOWIN_BENCH=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLOWIN_WERROR=ON \
  -DTALLOWIN_QT=OFF -DTALLOWIN_SANITIZE=ON -DTALLOWIN_TESTS=ON
cmake --build build-san -j "$jobs"
ctest --test-dir build-san --output-on-failure -j "$jobs"

bash scripts/fuzz.sh
echo "All tests passed."
