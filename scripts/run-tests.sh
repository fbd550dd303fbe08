#!/bin/sh
# Builds everything from nothing when needed and runs every test, in the preset ORVALIS_PRESET
# (default dev, build/; CI uses ci, build-ci/).
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
ctest --preset "${ORVALIS_PRESET:-dev}" -j "$(nproc)"
# clang-tidy under .clang-tidy on that build's sources, then every C++ file against .clang-format.
# Every C++ file must stand as .clang-format writes it (scripts/verifier-format.sh --corriger
# formats them); ORVALIS_FORMAT_BLOQUANT=0 only lists those that differ.
./scripts/verifier-tidy.sh
./scripts/verifier-format.sh
# The .deb of that build: its files and computed dependencies, lintian, an installation in a
# throw-away root.
ORVALIS_PRESET="${ORVALIS_PRESET:-dev}" ./scripts/paquet-deb.sh >/dev/null
# The same tests under the address and undefined behaviour sanitizers, then each fuzz target for
# 15 seconds from its seed corpus.
./scripts/sanitize.sh
./scripts/fuzz.sh 15
