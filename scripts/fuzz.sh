#!/usr/bin/env bash
# Fuzzes the file readers for a bounded time: builds the libFuzzer target with clang in
# build-fuzz and runs it from the seed corpus (fuzz/corpus and the stages). Fails on any crash,
# leak, hang or excess memory. FUZZ_SECONDS sets the time (at least 60).
set -euo pipefail
cd "$(dirname "$0")/.."

# A crash report names functions only through the symbolizer of clang's version (on Debian 12
# package llvm-14, which scripts/deps.sh --test installs); without it, bare addresses.
if ! command -v "$(clang++ -print-prog-name=llvm-symbolizer)" >/dev/null; then
  echo "fuzz.sh: clang++ has no llvm-symbolizer, so a crash report would name no function (apt-get install llvm-14)" >&2
  exit 1
fi

seconds=${FUZZ_SECONDS:-60}
if (( seconds < 60 )); then seconds=60; fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTALLOWIN_FUZZ=ON -DTALLOWIN_QT=OFF >/dev/null
cmake --build build-fuzz --target files_fuzz -j "${FUZZ_JOBS:-4}"

work=$(mktemp -d build-fuzz/corpus.XXXXXX)
mkdir -p build-fuzz/artifacts
trap 'rm -rf "$work"' EXIT
# New inputs go to the scratch folder; the committed seeds are only read.
build-fuzz/fuzz/files_fuzz "$work" fuzz/corpus stages \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1
echo "fuzz.sh: no crash, leak or hang in ${seconds} s"
