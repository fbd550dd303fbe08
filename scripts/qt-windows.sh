#!/bin/sh
# Builds the Qt of the Windows window program from Debian's own source of qtbase, the version of the
# host's qt6-base-dev (whose moc, rcc and uic it uses), with the toolchain cmake/mingw-w64.cmake and
# the options of cmake/qt-windows.options. The result goes to a cache folder outside the clone,
# named by the version and a hash of the options and the toolchain, so that a second run finds it
# and builds nothing; it is moved there whole once built, so an interrupted build leaves no half
# of one. Prints the folder on its last line. Installs what it needs on Debian 12 (as root).
#   ORVALIS_CACHE (default /var/cache/orvalis), ORVALIS_JOBS (default: every core).
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
cache=${ORVALIS_CACHE:-/var/cache/orvalis}
taches=${ORVALIS_JOBS:-$(nproc)}

./scripts/paquets.sh qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev \
  cmake ninja-build dpkg-dev wine wine64

chaine="$racine/cmake/mingw-w64.cmake"
options=$(grep -v '^#' "$racine/cmake/qt-windows.options" | tr '\n' ' ')
version=$(dpkg-query -W -f '${Version}' qt6-base-dev)
empreinte=$( (echo "$options"; cat "$chaine") | sha256sum | cut -c1-12)
qt="$cache/qt-$version-$empreinte"
if [ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$qt"
  exit 0
fi

# The source of the same version: apt-get source wants a deb-src entry for bookworm.
if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "qt-windows.sh : la source de qt6-base $version n'est pas accessible (entrée deb-src absente)" >&2
    exit 1
  fi
  cat >/etc/apt/sources.list.d/debian-sources.sources <<'FIN'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
FIN
  apt-get update
fi

mkdir -p "$cache"
travail=$(mktemp -d "$cache/.qt-construction.XXXXXX")
trap 'rm -rf "$travail"' EXIT
chmod 755 "$travail"  # apt-get source fetches as the user _apt
debut=$(date +%s)
(cd "$travail" && apt-get source --only-source "qt6-base=$version" >/dev/null)
source=$(find "$travail" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
# shellcheck disable=SC2086
(mkdir "$travail/build" && cd "$travail/build" &&
  "$source/configure" $options -prefix "$qt" -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$chaine" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$travail/configure.log" 2>&1) || {
  tail -40 "$travail/configure.log" >&2
  exit 1
}
configure=$(date +%s)
cmake --build "$travail/build" -j "$taches" >"$travail/build.log" 2>&1 || {
  tail -40 "$travail/build.log" >&2
  exit 1
}
construit=$(date +%s)
# Installed under a staging root beside the cache, then moved to its final name at once.
DESTDIR="$travail/racine" cmake --install "$travail/build" >/dev/null
mv "$travail/racine$qt" "$qt"
echo "Qt $version pour Windows : configure $((configure - debut)) s, construction $((construit - configure)) s ($taches tâches)" >&2
echo "$qt"
