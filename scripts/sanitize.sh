#!/bin/sh
# Builds everything with clang under the address and undefined behaviour sanitizers (build-asan/,
# Debug) and runs every test there: the unit tests, the whole runs of orvalis-convert, the bad
# inputs and the replay of the fuzz corpus. Installs clang and its sanitizer runtime on Debian 12.
set -eu
cd "$(dirname "$0")/.."
./scripts/paquets.sh clang-14 libclang-rt-14-dev cmake ninja-build libgtest-dev libgmock-dev e2fsprogs util-linux
[ -f build-asan/build.ninja ] ||
  CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVALIS_SANITIZE=ON
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
