#!/bin/sh
# The Windows build, tested under Wine: cross-builds the core, orvalis-convert and every test with
# mingw-w64 into build-windows/ (static programs, GoogleTest built from Debian's sources), runs the
# whole CTest suite there (the golden whole runs included) in a fresh Wine prefix under a French
# locale, then converts every file of tests/data/qif-samples with the Linux and the Windows
# programs and compares what they write: the new files byte for byte, the reports and messages
# once the paths they print are written alike. Installs what it needs on Debian 12 (as root).
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)

./scripts/paquets.sh g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 googletest cmake ninja-build locales
# The Linux build, whose outputs the Windows ones are compared with: the preset ORVALIS_PRESET of
# setup.sh, dev (build/) unless told, or ci (build-ci/).
case "${ORVALIS_PRESET:-dev}" in
  dev) build_linux=build ;;
  ci) build_linux=build-ci ;;
  *) echo "windows.sh : ORVALIS_PRESET vaut dev ou ci" >&2; exit 2 ;;
esac
./scripts/setup.sh

# Wine without a display, asking nothing, in a prefix of its own that goes at the end.
travail=$(mktemp -d)
export WINEPREFIX="$travail/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
export LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 TZ=UTC
unset DISPLAY WAYLAND_DISPLAY
fin() {
  wineserver -k 2>/dev/null || true
  rm -rf "$travail"
}
trap fin EXIT
# One server for the whole script, and the prefix made now: the services that Wine starts with
# it then hold open no output of a build step or a test.
mkdir "$WINEPREFIX"
wineserver -p
wine cmd /c exit </dev/null >/dev/null 2>&1
# The settings file of every run in the prefix, written once so that runs side by side do not
# create it together.
printf '[Orvalis]\r\nDEST=C:\\WINDOWS\\TEMP\r\nCRCR=O\r\nCRHD=O\r\nDECR=C:\\WINDOWS\\TEMP\r\nMELU=N\r\n' \
  >"$WINEPREFIX/drive_c/windows/Orvalis.INI"

chaine="$racine/cmake/mingw-w64.cmake"
gtest="$racine/build-windows/googletest"
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$chaine" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
  cmake --build "$gtest/build" -j "$(nproc)"
  cmake --install "$gtest/build" >/dev/null
fi
[ -f build-windows/build.ninja ] ||
  cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE="$chaine" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGTest_DIR="$gtest/lib/cmake/GTest" -DORVALIS_WERROR=ON -DORVALIS_GUI=OFF
cmake --build build-windows -j "$(nproc)"

ctest --test-dir build-windows --output-on-failure -j "$(nproc)"

# Every sample through the four accepted pairs, with both programs.
linux="$racine/$build_linux/src/orvalis-convert"
windows="$racine/build-windows/src/orvalis-convert.exe"
mkdir -p "$travail/in"
cp tests/data/qif-samples/*.qif "$travail/in/"
travail_windows=$(winepath -w "$travail")
motif_windows=$(printf '%s' "$travail_windows" | sed 's/[\\|&.]/\\&/g')
# The paths the Windows program prints, in the form the Linux one gives them.
chemins_unix() {
  LC_ALL=C sed -e "s|$motif_windows|$travail|g" -e "\|$travail|s|\\\\|/|g" -e "s|$travail/windows/|$travail/linux/|g" \
    "$1" >"$1.unix"
  mv "$1.unix" "$1"
}
ecarts=0
comparaisons=0
for paire in Q4_ou_6:Q4_ou_6 Q4_ou_6:Q2000 Q98_ou_2000_Titres_Francs:Q2000 Q2000_Titres_Euros:Q2000; do
  source=${paire%%:*}
  cible=${paire##*:}
  for chemin in "$travail"/in/*.qif; do
    nom=$(basename "$chemin")
    for systeme in linux windows; do
      sortie="$travail/$systeme"
      rm -rf "$sortie" && mkdir -p "$sortie/out"
      if [ "$systeme" = linux ]; then
        programme="$linux"
        dossier="$sortie/out"
      else
        programme="wine $windows"
        dossier="$travail_windows\\windows\\out"
      fi
      statut=0
      # The samples are in the 1,234.56 form: --forcer converts them under a Quicken 4/6 source too.
      # shellcheck disable=SC2086
      (cd "$travail/in" && XDG_CONFIG_HOME="$sortie/config" $programme --source "$source" --cible "$cible" \
        --dest "$dossier" --dossier-cr "$dossier" --horodatage N --compte-rendu O --silencieux --forcer "$nom" \
        >/dev/null 2>"$sortie/messages") || statut=$?
      echo "$statut" >"$sortie/statut"
      rapport="$sortie/out/CR_Orvalis.WRI"
      if [ "$systeme" = windows ]; then
        chemins_unix "$sortie/messages"
        [ ! -f "$rapport" ] || chemins_unix "$rapport"
      fi
      # The date of the report's first line is the day's.
      [ ! -f "$rapport" ] || LC_ALL=C sed -i '1s|^[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9] - |DATE - |' "$rapport"
    done
    comparaisons=$((comparaisons + 1))
    for f in statut messages "out/New_$nom" out/CR_Orvalis.WRI; do
      # A file that neither program wrote is alike.
      [ -e "$travail/linux/$f" ] || [ -e "$travail/windows/$f" ] || continue
      if ! cmp -s "$travail/linux/$f" "$travail/windows/$f"; then
        echo "$nom ($source -> $cible): $f differs between the Linux and the Windows programs" >&2
        diff "$travail/linux/$f" "$travail/windows/$f" 2>&1 | head -10 >&2 || true
        ecarts=$((ecarts + 1))
      fi
    done
  done
done
echo "$comparaisons conversions compared between the Linux and the Windows programs: $ecarts differences"
[ "$ecarts" -eq 0 ]
