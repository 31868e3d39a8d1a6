#!/usr/bin/env bash
# Installs the Debian packages that are missing: those that building and playing need, and with
# --test also the test tools (clang and its symbolizer, GoogleTest, Google Benchmark, Xvfb, xdotool,
# ImageMagick, and for the Debian package's check dpkg-dev, file, lintian, appstream and desktop-file-utils).
# As root it runs apt-get; otherwise it prints the exact commands to run as root and fails.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsdl2-mixer-dev libasound2-dev libssl-dev
  qt6-l10n-tools qt6-tools-dev
  fonts-ipafont-gothic qt6-translations-l10n
  nlohmann-json3-dev libssl-dev qt6-websockets-dev
)
if [ "${1:-}" = "--test" ]; then
  packages+=(
    clang libclang-rt-14-dev llvm-14
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool imagemagick
    python3 dpkg-dev file desktop-file-utils lintian appstream
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Run as root, then start again:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
