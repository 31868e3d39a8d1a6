#!/usr/bin/env bash
# Fuzzes for a bounded time: builds the libFuzzer targets with clang in build-fuzz and runs each,
# the file readers from the seed corpus (fuzz/corpus and the stages), then random action streams
# on fuzzed stages. Fails on any crash, leak, hang, broken rule of the game or excess memory.
# FUZZ_SECONDS sets each target's time (at least 60).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
if (( seconds < 60 )); then seconds=60; fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTALLOWIN_FUZZ=ON -DTALLOWIN_QT=OFF >/dev/null
cmake --build build-fuzz --target files_fuzz actions_fuzz -j "${FUZZ_JOBS:-4}"

work=$(mktemp -d build-fuzz/corpus.XXXXXX)
mkdir -p build-fuzz/artifacts
trap 'rm -rf "$work"' EXIT
# New inputs go to the scratch folder; the committed seeds are only read.
build-fuzz/fuzz/files_fuzz "$work" fuzz/corpus stages \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1
actions=$(mktemp -d build-fuzz/actions.XXXXXX)
trap 'rm -rf "$work" "$actions"' EXIT
build-fuzz/fuzz/actions_fuzz "$actions" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
  -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1
echo "fuzz.sh: no crash, leak or hang in ${seconds} s for each target"
