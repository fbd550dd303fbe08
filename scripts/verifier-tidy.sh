#!/bin/sh
# clang-tidy under .clang-tidy on the sources of src/ that this system builds, with the compile
# commands of the preset ORVALIS_PRESET (default dev: build/; ci: build-ci/), which must be built
# (scripts/setup.sh); fails on any finding. Installs clang-tidy on Debian 12 as root.
set -eu
cd "$(dirname "$0")/.."
./scripts/paquets.sh clang-tidy-14
case "${ORVALIS_PRESET:-dev}" in
  dev) construction=build ;;
  ci) construction=build-ci ;;
  *) echo "verifier-tidy.sh : préréglage dev ou ci" >&2; exit 2 ;;
esac
# The Windows layer and main are built only by the cross-build, which has no compile commands here.
sortie=$(mktemp)
trap 'rm -f "$sortie"' EXIT
statut=0
# shellcheck disable=SC2046
run-clang-tidy-14 -p "$construction" -j "$(nproc)" -quiet \
  $(git ls-files -- 'src/*.cpp' | grep -v -e '^src/platform/windows/' -e '^src/cli/main_windows.cpp$') \
  >"$sortie" 2>&1 || statut=$?
# Each finding once (a header's is met in every file that includes it), without the colours.
sed 's/\x1b\[[0-9;]*m//g' "$sortie" | grep -E '(warning|error):' | sort -u >&2 || true
exit "$statut"
