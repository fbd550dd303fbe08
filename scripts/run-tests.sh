#!/bin/sh
# Builds everything from nothing when needed and runs every test.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
