#!/bin/sh
# Builds build-bench/ (RelWithDebInfo, as scripts/setup.sh builds the program, with the benchmarks
# and the QIF generator), after installing the packages named besides those the build needs.
#   scripts/construire-bench.sh [PAQUET...]
set -eu
cd "$(dirname "$0")/.."
./scripts/paquets.sh g++ cmake ninja-build libbenchmark-dev qt6-base-dev "$@"
cmake --preset bench >/dev/null
cmake --build --preset bench
