#!/bin/sh
# The Windows build, tested under Wine: builds Qt for Windows when it is not in its cache
# (scripts/qt-windows.sh), cross-builds the core, orvalis-convert, the window program orvalis and
# every test with mingw-w64 into build-windows/ (static programs, GoogleTest built from Debian's
# sources), runs the whole CTest suite there (the golden whole runs and the window tests included)
# in a fresh Wine prefix under a French locale, then converts every file of tests/data/qif-samples
# with the Linux and the Windows programs and compares what they write: the new files byte for
# byte, the reports and messages once the paths they print are written alike. Last, the installer:
# made by CPack (NSIS), installed silently, the installed window program driven as a user drives
# it in a virtual display (scripts/fenetre-windows.sh), its new file compared with the Linux
# program's, then uninstalled, and what is left looked for. Installs what it needs on Debian 12
# (as root).
#   IMAGES=folder: where the pictures of the windows under Wine go (default build-windows/images);
#   ORVALIS_JOBS: parallel jobs of the builds and the tests (default: every core).
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
taches=${ORVALIS_JOBS:-$(nproc)}
export ORVALIS_JOBS="$taches"

./scripts/paquets.sh g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 googletest cmake ninja-build locales \
  nsis xvfb xauth openbox xdotool imagemagick fonts-dejavu-core
qt=$(./scripts/qt-windows.sh | tail -n 1)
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
  cmake --build "$gtest/build" -j "$taches"
  cmake --install "$gtest/build" >/dev/null
fi
# Qt from its cache folder, whose moc, rcc and uic are the host's (the same version).
cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE="$chaine" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGTest_DIR="$gtest/lib/cmake/GTest" -DORVALIS_WERROR=ON -DORVALIS_GUI=ON -DCMAKE_FIND_ROOT_PATH="$qt" \
  -DQt6_DIR="$qt/lib/cmake/Qt6" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
cmake --build build-windows -j "$taches"

ctest --test-dir build-windows --output-on-failure -j "$taches"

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
      convertir() {
        # shellcheck disable=SC2086
        (cd "$travail/in" && XDG_CONFIG_HOME="$sortie/config" $programme --source "$source" --cible "$cible" \
          --dest "$dossier" --dossier-cr "$dossier" --horodatage N --compte-rendu O --silencieux --forcer "$nom" \
          >/dev/null 2>"$sortie/messages") || statut=$?
      }
      convertir
      # The program tells every run that does not end normally; a status 1 with no word at all came
      # from Wine starting it (seen once on a loaded machine), and the run is made once more, said.
      if [ "$systeme" = windows ] && [ "$statut" -eq 1 ] && [ ! -s "$sortie/messages" ]; then
        echo "windows.sh : $nom ($source -> $cible) : statut 1 sans message sous Wine, conversion relancée" >&2
        rm -rf "$sortie/out" && mkdir -p "$sortie/out"
        statut=0
        convertir
      fi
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

# The installer, installed silently where a user's goes (Program Files, the Start menu).
rm -rf build-windows/paquets
(cd build-windows && cpack -G NSIS -B paquets >/dev/null)
installateur=$(ls build-windows/paquets/orvalis-*-win64.exe)
wine "$installateur" /S
c="$WINEPREFIX/drive_c"
installe="$c/Program Files/Orvalis"
menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvalis"
cle_desinstallation='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvalis'
for f in "$installe/orvalis.exe" "$installe/orvalis-convert.exe" "$installe/Desinstaller.exe" "$menu/Orvalis.lnk" \
  "$menu/Désinstaller Orvalis.lnk"; do
  [ -f "$f" ] || { echo "windows.sh : $f absent après l'installation" >&2; exit 1; }
done
wine reg query "$cle_desinstallation" >/dev/null 2>&1 || { echo "windows.sh : pas d'entrée de désinstallation" >&2; exit 1; }

# The installed program driven as a user drives it, on the example file in a folder of drive C:; its
# new file is the Linux program's, byte for byte.
images=${IMAGES:-$racine/build-windows/images}
./scripts/fenetre-windows.sh 'C:\Program Files\Orvalis\orvalis.exe' examples/Cpte01.QIF "$c/Comptes" "$images"
mkdir -p "$travail/reference"
(cd examples && XDG_CONFIG_HOME="$travail/reference/config" "$linux" --source Q98_ou_2000_Titres_Francs \
  --cible Q2000 --dest "$travail/reference" --dossier-cr "$travail/reference" --horodatage N --compte-rendu N \
  --silencieux Cpte01.QIF >/dev/null 2>"$travail/reference/messages") || { cat "$travail/reference/messages" >&2; exit 1; }
cmp "$travail/reference/New_Cpte01.QIF" "$c/Comptes/out/New_Cpte01.QIF"
echo "The window program installed under Wine, driven as a user: its New_Cpte01.QIF is the Linux program's"

# Uninstalled: the uninstaller runs from a copy of itself and returns at once, so what it removes is
# looked for until it is all gone (a slow machine takes seconds), then named if some of it stays.
wine "$installe/Desinstaller.exe" /S
restes_desinstallation() {
  restes=""
  for f in "$installe" "$menu"; do
    [ ! -e "$f" ] || restes="$restes $f"
  done
  wine reg query "$cle_desinstallation" >/dev/null 2>&1 && restes="$restes $cle_desinstallation"
  wine reg query 'HKLM\Software\VEXA Ruvezuda\Orvalis' >/dev/null 2>&1 && restes="$restes HKLM\Software\VEXA Ruvezuda\Orvalis"
  true
}
for _ in $(seq 120); do
  restes_desinstallation
  [ -n "$restes" ] || break
  sleep 0.5
done
[ -z "$restes" ] || { echo "windows.sh : restes de la désinstallation :$restes" >&2; exit 1; }
echo "Installed, started and uninstalled under Wine: nothing left but the user's settings file"
