#!/bin/sh
# The bytes a change must leave as they are: runs two builds of orvalis-convert on the same inputs
# (the golden cases' inputs, the sample files of other programs, generated files in both amount
# forms), for each accepted pair, with and without --forcer, under several regional settings, and
# compares byte by byte the new files, the reports (their first line's date masked), the messages
# and the exit codes. Regional settings missing from the machine are compiled into a folder of the
# run when localedef can (LOCPATH), else left out and named.
#   bench/comparer_octets.sh AVANT APRES [LIGNES]
#   AVANT, APRES: orvalis-convert programs; LIGNES: size of the generated files (20000 by default;
#   the generator is taken from the build of APRES, of AVANT or build-bench/)
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
avant=$(readlink -f "$1")
apres=$(readlink -f "$2")
lignes=${3:-20000}
. "$racine/bench/paires.sh"
generateur=""
for g in "$(dirname "$(dirname "$apres")")" "$(dirname "$(dirname "$avant")")" "$racine/build-bench"; do
  [ -x "$g/bench/orvalis-generer-qif" ] && { generateur="$g/bench/orvalis-generer-qif"; break; }
done
[ -n "$generateur" ] || { echo "orvalis-generer-qif introuvable (cmake --preset bench)" >&2; exit 1; }

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export TZ=UTC
mkdir -p "$travail/entrees" "$travail/locales"
for cas in tests/golden/*/input; do
  for f in "$cas"/*; do [ -f "$f" ] && cp "$f" "$travail/entrees/$(basename "$(dirname "$cas")")-$(basename "$f")"; done
done
cp tests/data/qif-samples/*.qif tests/data/qif-samples/*.QIF "$travail/entrees/" 2>/dev/null || true
for forme in $formes; do
  for graine in 2001 7; do "$generateur" "$lignes" "$forme" "$graine" >"$travail/entrees/GENERE_${forme}_$graine.QIF"; done
done

# C, French and English; Swiss German groups with an apostrophe.
regions="C"
for r in fr_FR.UTF-8 en_US.UTF-8 de_CH.UTF-8; do
  base=${r%.UTF-8}
  if locale -a 2>/dev/null | grep -qix "$base.utf-\{0,1\}8"; then
    regions="$regions $r"
  elif localedef -i "$base" -f UTF-8 "$travail/locales/$r" >/dev/null 2>&1; then
    regions="$regions $r"
  else
    echo "Réglages régionaux absents, non comparés : $r"
  fi
done
export LOCPATH="$travail/locales:/usr/lib/locale"

# lancer PROGRAMME DOSSIER REGION OPTIONS FICHIER: the run's outputs in DOSSIER
lancer() {
  rm -rf "$travail/run" && mkdir -p "$travail/run/out" "$2"
  # shellcheck disable=SC2086
  LC_ALL=$3 XDG_CONFIG_HOME="$travail/run/config" "$1" --dest "$travail/run/out" --dossier-cr "$travail/run/out" \
    --horodatage N --silencieux $4 "$5" >"$2/stdout" 2>"$2/stderr" </dev/null && echo 0 >"$2/code" || echo $? >"$2/code"
  for f in "$travail"/run/out/*; do
    [ -e "$f" ] || continue
    LC_ALL=C sed '1s|^[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9] - |DATE - |' "$f" >"$2/$(basename "$f")"
  done
}

cas=0
differences=0
for region in $regions; do
  for paire in $paires; do
    for forcer in "" --forcer; do
      options="$(options_paire "$paire" us | sed 's/ --forcer//') $forcer"
      for entree in "$travail"/entrees/*; do
        lancer "$avant" "$travail/avant" "$region" "$options" "$entree"
        lancer "$apres" "$travail/apres" "$region" "$options" "$entree"
        cas=$((cas + 1))
        if ! diff -r "$travail/avant" "$travail/apres" >/dev/null; then
          differences=$((differences + 1))
          echo "DIFFÉRENT : LC_ALL=$region $options $(basename "$entree")"
          diff -r "$travail/avant" "$travail/apres" | head -n 10
        fi
        rm -rf "$travail/avant" "$travail/apres"
      done
    done
  done
done
echo "Régions : $regions"
echo "$cas exécutions comparées, $differences différentes."
[ "$differences" -eq 0 ]
