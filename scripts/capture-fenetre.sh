#!/bin/sh
# Takes the screenshot of the main window shown in the README (docs/fenetre-principale.png): the
# program under Xvfb in a folder holding the example file, the file double-clicked so that the
# question is shown, its title bar drawn by openbox. Installs xvfb, openbox, xdotool and imagemagick
# on Debian 12 as root.
#   scripts/capture-fenetre.sh [IMAGE]
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
image=${1:-$racine/docs/fenetre-principale.png}
./scripts/paquets.sh xvfb xauth openbox xdotool imagemagick
./scripts/setup.sh >/dev/null

# A fixed folder, so that the folder list shows the same names at every capture.
travail=/tmp/orvalis-capture
rm -rf "$travail"
mkdir -p "$travail"
trap 'rm -rf "$travail"' EXIT
mkdir -p "$travail/config/orvalis" "$travail/Comptes"
cp examples/Cpte01.QIF "$travail/Comptes/"
# The reminder of the user guide is not wanted on the picture.
printf '[Orvalis]\r\nDEST=%s\r\nCRCR=O\r\nCRHD=O\r\nDECR=%s\r\nMELU=O\r\n' "$travail" "$travail" \
  >"$travail/config/orvalis/Orvalis.INI"
cat >"$travail/capture.sh" <<FIN
#!/bin/sh
set -eu
cd "$travail/Comptes"
openbox >/dev/null 2>&1 &
sleep 1
XDG_CONFIG_HOME="$travail/config" LC_ALL=C.UTF-8 "$racine/build/src/orvalis" &
programme=\$!
for _ in \$(seq 50); do
  fenetre=\$(xdotool search --onlyvisible --name '^Orvalis - ' 2>/dev/null | head -n 1) && [ -n "\$fenetre" ] && break
  sleep 0.2
done
sleep 1
# The first file of File1 (7080, 720 twips; 15 twips to the pixel), below the menu bar.
xdotool mousemove --window "\$fenetre" 490 80 click --repeat 2 --delay 80 1
sleep 1
import -frame -window "\$fenetre" "$travail/fenetre.png"
kill "\$programme"
FIN
chmod +x "$travail/capture.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$travail/capture.sh"
mkdir -p "$(dirname "$image")"
convert "$travail/fenetre.png" -strip -colors 128 PNG8:"$image"
echo "$image"
