#!/bin/sh
# The time of a whole orvalis-convert run against the floor of writing the same bytes, for each
# accepted pair and each amount form: the run's new file and report are made once, then the floor
# `sh -c 'cat NEW > a; cat REPORT > b'` (the same bytes written to fresh files) and the run
# alternate, median of PAIRES pairs (orvalis-alterner). Then the time per line at several sizes, up
# to the line limit (pair b_plus_e, US form). Target: run / floor at most 1.5 on 100 000 lines,
# peak resident memory under 10 MiB, the time per line about the same at every size.
#   bench/temps.sh [CONSTRUCTION [PAIRES]]
#   CONSTRUCTION: a build tree with src/orvalis-convert and bench/ (default build-bench/)
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
construction=$(cd "${1:-build-bench}" && pwd)
paires_mesurees=${2:-30}
. "$racine/bench/paires.sh"

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export XDG_CONFIG_HOME="$travail/config" LC_ALL=C TZ=UTC
convert="$construction/src/orvalis-convert"
alterner="$construction/bench/orvalis-alterner"

# mesurer LIGNES PAIRE FORME: «plancher_ms execution_ms rapport rss_kio octets_écrits»
mesurer() {
  d="$travail/$1-$2-$3"
  mkdir -p "$d/ref" "$d/sortie"
  "$construction/bench/orvalis-generer-qif" "$1" "$3" 2001 >"$d/COMPTES.QIF"
  run="exec $convert $(options_paire "$2" "$3") --horodatage N --silencieux"
  sh -c "$run --dest $d/ref --dossier-cr $d/ref $d/COMPTES.QIF" >/dev/null 2>&1 || [ $? -eq 3 ]
  octets=$(cat "$d/ref/New_COMPTES.QIF" "$d/ref/CR_Orvalis.WRI" | wc -c)
  resultat=$("$alterner" "$paires_mesurees" "rm -f $d/a $d/b $d/sortie/*" \
    "cat $d/ref/New_COMPTES.QIF > $d/a; cat $d/ref/CR_Orvalis.WRI > $d/b" \
    "$run --dest $d/sortie --dossier-cr $d/sortie $d/COMPTES.QIF >/dev/null 2>&1")
  echo "$resultat $octets"
  rm -rf "$d"
}

echo "100000 lines, median of $paires_mesurees alternating pairs, $(nproc) processors, $(uname -r):"
printf '%-9s %-5s %9s %9s %8s %9s %10s\n' paire forme "floor ms" "run ms" run/floor "RSS KiB" octets
for forme in $formes; do
  for paire in $paires; do
    mesurer 100000 "$paire" "$forme" |
      awk -v p="$paire" -v f="$forme" '{ printf "%-9s %-5s %9.2f %9.2f %8.2f %9d %10d\n", p, f, $1, $2, $3, $4, $5 }'
  done
done
echo
echo "Time per line, b_plus_e, US form:"
printf '%8s %9s %9s %8s %12s\n' lignes "floor ms" "run ms" run/floor "run us/ligne"
for lignes in 10000 50000 100000; do
  mesurer "$lignes" b_plus_e us |
    awk -v l="$lignes" '{ printf "%8d %9.2f %9.2f %8.2f %12.3f\n", l, $1, $2, $3, $2 * 1000 / l }'
done
