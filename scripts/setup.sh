#!/bin/sh
# Installs the Debian packages the build needs (only those missing), then configures and builds the
# preset ORVALIS_PRESET of CMakePresets.json (default dev: build/, warnings as errors), from nothing
# or bringing an existing build up to date. Run as root on Debian 12.
set -eu
cd "$(dirname "$0")/.."

./scripts/paquets.sh g++ cmake ninja-build libgtest-dev libgmock-dev locales qt6-base-dev qt6-translations-l10n "$@"

# The tests run the conversion under a French locale too.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
  if [ "$(id -u)" -eq 0 ]; then
    localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
  else
    echo "Locale fr_FR.UTF-8 absente : les essais sous cette locale tourneront avec les valeurs par défaut." >&2
  fi
fi

preset=${ORVALIS_PRESET:-dev}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
