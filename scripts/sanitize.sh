#!/bin/sh
# Builds everything with clang under the address and undefined behaviour sanitizers (build-asan/,
# Debug) and runs every test there: the unit tests, the whole runs of orvalis-convert, the bad
# inputs and the replay of the fuzz corpus. Installs clang and its sanitizer runtime on Debian 12.
set -eu
cd "$(dirname "$0")/.."
./scripts/paquets.sh clang-14 libclang-rt-14-dev cmake ninja-build libgtest-dev libgmock-dev e2fsprogs util-linux qt6-base-dev \
  qt6-translations-l10n
# The preset "sanitize" of CMakePresets.json sets the compiler, the options and the sanitizers' settings.
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)"
