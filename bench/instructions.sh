#!/bin/sh
# Instructions of a whole orvalis-convert run (callgrind), per line of the input, for each accepted
# pair and each amount form, on a generated file.
#   bench/instructions.sh [CONSTRUCTION [LIGNES]]
#   CONSTRUCTION: a build tree holding src/orvalis-convert and bench/orvalis-generer-qif
#   (default build-bench/); LIGNES: 100000 by default.
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
construction=$(cd "${1:-build-bench}" && pwd)
lignes=${2:-100000}
. "$racine/bench/paires.sh"

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export XDG_CONFIG_HOME="$travail/config" LC_ALL=C TZ=UTC
printf '%-9s %-5s %14s %10s\n' paire forme instructions "par ligne"
for forme in $formes; do
  "$construction/bench/orvalis-generer-qif" "$lignes" "$forme" 2001 >"$travail/COMPTES.QIF"
  for paire in $paires; do
    rm -f "$travail"/New_* "$travail"/CR_*
    # shellcheck disable=SC2046
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$construction/src/orvalis-convert" \
      $(options_paire "$paire" "$forme") --dest "$travail" --dossier-cr "$travail" --horodatage N --silencieux \
      "$travail/COMPTES.QIF" 2>"$travail/valgrind.txt" >/dev/null || {
      code=$?
      [ "$code" -eq 3 ] || { cat "$travail/valgrind.txt"; exit 1; }
    }
    n=$(sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$travail/valgrind.txt")
    awk -v p="$paire" -v f="$forme" -v n="$n" -v l="$lignes" 'BEGIN { printf "%-9s %-5s %14d %10.0f\n", p, f, n, n / l }'
  done
done
