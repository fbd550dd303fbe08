#!/bin/sh
# Builds build-bench/ (RelWithDebInfo, as scripts/setup.sh builds the program, with the benchmarks
# and the QIF generator), after installing the packages named besides those the build needs.
#   scripts/construire-bench.sh [PAQUET...]
set -eu
cd "$(dirname "$0")/.."
./scripts/paquets.sh g++ cmake ninja-build libbenchmark-dev "$@"
[ -f build-bench/build.ninja ] ||
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVALIS_BENCH=ON -DORVALIS_TESTS=OFF
cmake --build build-bench
