#!/bin/sh
# The Windows window program driven as a user drives it, under Wine in a virtual X display with
# openbox: the reminder answered, the parameters window opened and closed, the versions chosen
# (Quicken 98 or 2000 with securities in francs, to Quicken 2000), the file double-clicked in a
# folder that holds it alone, OK, the question on the report answered Non, its message OK, then
# Fichier, Quitter. Takes the pictures of the main window (question shown) and of the parameters
# window, and leaves the new file in DOSSIER/out. Run from windows.sh, in its Wine prefix.
#   scripts/fenetre-windows.sh PROGRAMME.exe FICHIER.QIF DOSSIER IMAGES
set -eu
programme=$1
fichier=$2
dossier=$3
images=$4
rm -rf "$dossier"
mkdir -p "$dossier/in" "$dossier/out" "$images"
cp "$fichier" "$dossier/in/"
sortie=$(winepath -w "$dossier/out")
# The settings of the run, the user's own put back afterwards; MELU=N: the reminder comes first.
ini="$WINEPREFIX/drive_c/windows/Orvalis.INI"
cp "$ini" "$dossier/Orvalis.INI.avant"
trap 'cp "$dossier/Orvalis.INI.avant" "$ini"' EXIT
printf '[Orvalis]\r\nDEST=%s\r\nCRCR=O\r\nCRHD=N\r\nDECR=%s\r\nMELU=N\r\n' "$sortie" "$sortie" >"$ini"

cat >"$dossier/conduite.sh" <<FIN
#!/bin/sh
set -eu
attendre() {  # the visible window whose title matches, waited for up to 30 s
  for _ in \$(seq 150); do
    w=\$(xdotool search --onlyvisible --name "\$1" 2>/dev/null | head -n 1) && [ -n "\$w" ] && { echo "\$w"; return 0; }
    sleep 0.2
  done
  echo "fenetre-windows.sh : pas de fenêtre « \$1 »" >&2
  import -window root "$images/ecran-en-echec.png" || true
  return 1
}
touche() {  # activates the window, then the key
  xdotool windowactivate --sync "\$1" >/dev/null 2>&1 || true
  sleep 0.3
  xdotool key --clearmodifiers "\$2"
}
openbox >/dev/null 2>&1 &
sleep 1
cd "$dossier/in"
wine "$programme" >"$dossier/programme.log" 2>&1 &
rappel=\$(attendre '^Rappel\$')
sleep 0.5
touche "\$rappel" Return
fenetre=\$(attendre '^Orvalis - ')
sleep 1
# The client area is the menu bar over the window's fixed area of 10545 x 7305 twips (15 twips to the
# pixel); the places below are those of the window's layout, in twips.
eval "\$(xdotool getwindowgeometry --shell "\$fenetre")"
menu=\$((HEIGHT - 7305 / 15))
cliquer() {  # cliquer X Y: a click at that point of the window's area, in twips
  xdotool mousemove --window "\$fenetre" \$((\$1 / 15)) \$((menu + \$2 / 15)) click 1
  sleep 0.3
}
# Fichier, Paramètres: the parameters window, its picture, closed with Escape.
touche "\$fenetre" alt+f
touche "\$fenetre" p
parametres=\$(attendre '^Paramètres\$')
sleep 1
import -frame -window "\$parametres" "$images/parametres.png"
touche "\$parametres" Escape
sleep 1
# Source: Quicken 98 or 2000, securities in francs (the frame at 120, 600, its second option at
# 120, 720, 255 high); target: Quicken 2000 (the frame at 120, 2400, its option at 120, 840).
cliquer 400 1447
cliquer 400 3367
# The file, first of the file list (7080, 720), double-clicked: the question is asked.
xdotool mousemove --window "\$fenetre" \$((7080 / 15 + 30)) \$((menu + 720 / 15 + 9)) click --repeat 2 --delay 80 1
sleep 1
import -frame -window "\$fenetre" "$images/principale.png"
# Enter on OK, which has the focus; then Non to reading the report, and OK to its message.
touche "\$fenetre" Return
termine=\$(attendre '^Traitement terminé\$')
sleep 0.5
touche "\$termine" Escape
lecture=\$(attendre '^Lecture Compte rendu\$')
sleep 0.5
touche "\$lecture" Return
sleep 1
touche "\$fenetre" alt+f
touche "\$fenetre" q
for _ in \$(seq 50); do
  xdotool search --onlyvisible --name '^Orvalis - ' >/dev/null 2>&1 || exit 0
  sleep 0.2
done
echo "fenetre-windows.sh : le programme ne s'est pas fermé" >&2
exit 1
FIN
chmod +x "$dossier/conduite.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$dossier/conduite.sh"
