#!/usr/bin/env bash
# Fuzzes for a bounded time: builds the libFuzzer targets with clang in build-fuzz and runs each
# from its seed corpus. Fails on any crash, leak, hang, broken rule of the game or excess memory. FUZZ_SECONDS sets each
# target's time (at least 30); without it each runs for the seconds on its line below.
set -euo pipefail
cd "$(dirname "$0")/.."

# A crash report names functions only through the symbolizer of clang's version (on Debian 12
# package llvm-14, which scripts/deps.sh --test installs); without it, bare addresses.
if ! command -v "$(clang++ -print-prog-name=llvm-symbolizer)" >/dev/null; then
  echo "fuzz.sh: clang++ has no llvm-symbolizer, so a crash report would name no function (apt-get install llvm-14)" >&2
  exit 1
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTALLOWIN_FUZZ=ON -DTALLOWIN_QT=OFF >/dev/null
mkdir -p build-fuzz/artifacts
work=""
trap 'rm -rf "$work"' EXIT

# run TARGET SECONDS SEEDS...: new inputs go to a scratch folder; the committed seeds are only read.
run() {
  local target=$1 seconds=${FUZZ_SECONDS:-$2}
  shift 2
  if (( seconds < 30 )); then seconds=30; fi
  cmake --build build-fuzz --target "$target" -j "${FUZZ_JOBS:-4}"
  work=$(mktemp -d build-fuzz/corpus.XXXXXX)
  build-fuzz/fuzz/"$target" "$work" "$@" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1
  rm -rf "$work"
  echo "fuzz.sh: $target: no crash, leak or hang in ${seconds} s"
}

run files_fuzz 60 fuzz/corpus stages
run net_fuzz 30 fuzz/net_corpus
run actions_fuzz 30  # random action streams on fuzzed stages: no seeds
