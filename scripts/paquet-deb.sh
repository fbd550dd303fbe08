#!/bin/sh
# The .deb of the preset ORVALIS_PRESET (default release, build-release/), made by CPack in
# <build>/paquets/ and checked: its files and its computed dependencies (dpkg-deb), lintian with no
# error, and an installation into a throw-away root where the programs, the menu entry and the
# icons are where the desktop looks for them. Installs what it needs on Debian 12 (as root).
set -eu
cd "$(dirname "$0")/.."
export ORVALIS_PRESET="${ORVALIS_PRESET:-release}"
case "$ORVALIS_PRESET" in
  release) build="build-release" ;;
  dev) build=build ;;
  ci) build="build-ci" ;;
  *) echo "paquet-deb.sh : ORVALIS_PRESET vaut release, dev ou ci" >&2; exit 2 ;;
esac
./scripts/paquets.sh dpkg-dev lintian desktop-file-utils
./scripts/setup.sh
rm -rf "$build/paquets"
(cd "$build" && cpack -G DEB -B paquets >/dev/null)
deb=$(ls "$build"/paquets/orvalis_*.deb)

echecs=0
echec() {
  echo "paquet-deb.sh : $*" >&2
  echecs=$((echecs + 1))
}
contenu=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in ./usr/bin/orvalis ./usr/bin/orvalis-convert ./usr/share/applications/orvalis.desktop \
  ./usr/share/icons/hicolor/48x48/apps/orvalis.png ./usr/share/icons/hicolor/256x256/apps/orvalis.png \
  ./usr/share/doc/orvalis/copyright ./usr/share/doc/orvalis/changelog.gz; do
  printf '%s\n' "$contenu" | grep -qx "$f" || echec "$f absent du paquet"
done
# The dependencies are those dpkg-shlibdeps finds in the programs: Qt's libraries among them.
depends=$(dpkg-deb -f "$deb" Depends)
for bibliotheque in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  printf '%s\n' "$depends" | grep -q "$bibliotheque" || echec "Depends sans $bibliotheque : $depends"
done
# lintian: no error (E:); its warnings are shown.
lintian --tag-display-limit 0 "$deb" >"$build/paquets/lintian.txt" 2>&1 || true
cat "$build/paquets/lintian.txt"
! grep -q '^E:' "$build/paquets/lintian.txt" || echec "lintian signale des erreurs"

# Installed into a throw-away root: dpkg's own unpacking, its list of files, the programs run there.
racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
mkdir -p "$racine/var/lib/dpkg/updates" "$racine/var/lib/dpkg/info"
touch "$racine/var/lib/dpkg/status"
dpkg --root="$racine" --force-depends --force-not-root --log=/dev/null --unpack "$deb" >/dev/null
dpkg --root="$racine" -L orvalis | grep -qx /usr/bin/orvalis || echec "dpkg ne liste pas /usr/bin/orvalis"
desktop-file-validate "$racine/usr/share/applications/orvalis.desktop" || echec "orvalis.desktop invalide"
"$racine/usr/bin/orvalis-convert" --version >/dev/null || echec "orvalis-convert ne démarre pas"
# The window program starts from there and is still up two seconds later (its first start's reminder
# waits for an answer), with a settings folder of its own.
XDG_CONFIG_HOME="$racine/config" QT_QPA_PLATFORM=offscreen "$racine/usr/bin/orvalis" >"$racine/orvalis.log" 2>&1 &
programme=$!
sleep 2
if kill -0 "$programme" 2>/dev/null; then
  kill "$programme"
  wait "$programme" 2>/dev/null || true
else
  echec "orvalis installé ne démarre pas : $(cat "$racine/orvalis.log")"
fi
[ "$echecs" -eq 0 ] || exit 1
echo "$deb"
