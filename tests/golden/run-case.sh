#!/bin/sh
# One whole run of orvalis-convert: copies the case's input into a fresh folder, runs the program
# with the case's options, and compares the new file, the report (its first line's date masked),
# the messages and the exit status with what the case expects. A case's "args" file, when present,
# replaces the list of its input files on the command line. With ORVALIS_BLESS=1 the outputs of
# this run become the case's expectations (read them byte by byte before committing them).
# ORVALIS_EMULATEUR (wine) runs a Windows build: the folders are handed over in their Windows
# form, and the paths the program prints are read back in the form the case expects.
set -u
programme=$(readlink -f "$1")
cas=$(cd "$2" && pwd)
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
mkdir "$travail/in" "$travail/out"
[ -d "$cas/input" ] && cp "$cas"/input/* "$travail/in/" 2>/dev/null
options=$(cat "$cas/options" 2>/dev/null || true)
attendu=$(cat "$cas/status" 2>/dev/null || echo 0)
cd "$travail/in" || exit 1
if [ -f "$cas/args" ]; then fichiers=$(cat "$cas/args"); else fichiers=$(ls); fi
emulateur=${ORVALIS_EMULATEUR:-}
sortie="$travail/out"
chemins="s|$travail|WORK|g"
if [ -n "$emulateur" ]; then
  sortie=$(winepath -w "$travail/out")
  travail_windows=$(printf '%s' "${sortie%\\out}" | sed 's/[\\|&.]/\\&/g')
  chemins="s|$travail_windows|WORK|g; /WORK/s|\\\\|/|g"
fi
lancer() {
  # shellcheck disable=SC2086
  XDG_CONFIG_HOME="$travail/config" $emulateur "$programme" --dest "$sortie" --dossier-cr "$sortie" --horodatage N \
    --silencieux $options $fichiers >"$travail/stdout" 2>"$travail/stderr"
  statut=$?
}
lancer
# The program tells every run that does not end as expected; a status without a word or a file came
# from Wine starting it (seen on a loaded machine), and the run is made once more, said.
if [ -n "$emulateur" ] && [ "$statut" != "$attendu" ] && [ ! -s "$travail/stdout" ] && [ ! -s "$travail/stderr" ] &&
  [ -z "$(ls -A "$travail/out")" ]; then
  echo "run-case.sh : statut $statut sans message ni fichier sous $emulateur, exécution relancée" >&2
  lancer
fi
masquer() {
  LC_ALL=C sed -e '1s|^[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9] - |DATE - |' -e "$chemins" "$1"
}
if [ "${ORVALIS_BLESS:-0}" = 1 ]; then
  rm -rf "$cas/expected" && mkdir -p "$cas/expected"
  echo "$statut" >"$cas/status"
  LC_ALL=C sed "$chemins" "$travail/stderr" >"$cas/expected/messages"
  for obtenu in "$travail"/out/*; do
    [ -e "$obtenu" ] || continue
    case "$(basename "$obtenu")" in
      CR_*) masquer "$obtenu" >"$cas/expected/$(basename "$obtenu")" ;;
      *) cp "$obtenu" "$cas/expected/" ;;
    esac
  done
  exit 0
fi
echec=0
if [ "$statut" != "$attendu" ]; then
  echo "exit status $statut, expected $attendu"
  echec=1
fi
LC_ALL=C sed "$chemins" "$travail/stderr" >"$travail/messages"
if ! cmp -s "$travail/messages" "$cas/expected/messages"; then
  echo "messages differ:"
  diff "$cas/expected/messages" "$travail/messages" | head -20
  echec=1
fi
for attendu_fichier in "$cas"/expected/*; do
  nom=$(basename "$attendu_fichier")
  [ "$nom" = messages ] && continue
  obtenu="$travail/out/$nom"
  if [ ! -f "$obtenu" ]; then
    echo "missing $nom"
    echec=1
    continue
  fi
  case "$nom" in
    CR_*) masquer "$obtenu" >"$travail/compare" ;;
    *) cp "$obtenu" "$travail/compare" ;;
  esac
  if ! cmp -s "$travail/compare" "$attendu_fichier"; then
    echo "$nom differs:"
    cmp "$travail/compare" "$attendu_fichier"
    echec=1
  fi
done
for obtenu in "$travail"/out/*; do
  [ -e "$obtenu" ] || continue
  [ -e "$cas/expected/$(basename "$obtenu")" ] || { echo "unexpected $(basename "$obtenu")"; echec=1; }
done
for source in "$cas"/input/*; do
  [ -e "$source" ] || continue
  cmp -s "$source" "$travail/in/$(basename "$source")" || { echo "input $(basename "$source") was changed"; echec=1; }
done
exit $echec
