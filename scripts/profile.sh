#!/bin/sh
# Where the time of a whole orvalis-convert run goes: callgrind (instruction counts, repeatable from
# one run to the next) on a generated file of 100 000 lines (US form, securities in francs), then
# the functions by inclusive and by exclusive cost. Installs valgrind on Debian 12 as root; uses
# the build of scripts/bench.sh (build-bench/).
#   scripts/profile.sh [LIGNES [us|q4 [SOURCE [CIBLE]]]]
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
lignes=${1:-100000}
forme=${2:-us}
source=${3:-Q98_ou_2000_Titres_Francs}
cible=${4:-Q2000}

./scripts/construire-bench.sh valgrind

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export XDG_CONFIG_HOME="$travail/config" LC_ALL=C TZ=UTC
"$racine/build-bench/bench/orvalis-generer-qif" "$lignes" "$forme" 2001 >"$travail/COMPTES.QIF"
valgrind --tool=callgrind --callgrind-out-file="$travail/callgrind.out" \
  "$racine/build-bench/src/orvalis-convert" --source "$source" --cible "$cible" --dest "$travail" \
  --dossier-cr "$travail" --horodatage N --silencieux "$travail/COMPTES.QIF" 2>"$travail/valgrind.txt" ||
  { cat "$travail/valgrind.txt"; exit 1; }
grep -E "Collected" "$travail/valgrind.txt" || true
# One line per function, its parameters and its source file left out. Inlining spreads a function
# over several source files: its inclusive cost is the largest of its parts, its own cost their sum.
resume() { # max|somme COUNT
  grep -E '^ *[0-9,]+ \( *[0-9.]+%\) ' | awk -v mode="$1" '
      { n = $1; gsub(/,/, "", n); n += 0; nom = $0; sub(/^ *[0-9,]+ \( *[0-9.]+%\) +/, "", nom)
        d = index(nom, ":"); if (d > 0 && substr(nom, 1, d - 1) ~ /[\/.?]/) nom = substr(nom, d + 1)
        gsub(/\(anonymous namespace\)/, "{anonyme}", nom)
        p = index(nom, "("); if (p > 1) nom = substr(nom, 1, p - 1)
        sub(/ \[[^]]*\]$/, "", nom)
        if (nom == "PROGRAM TOTALS") { total = n; next }
        if (mode == "max") { if (n > cout[nom]) cout[nom] = n } else cout[nom] += n }
      END { for (f in cout) printf "%14d %6.2f%%  %s\n", cout[f], 100 * cout[f] / total, f }' |
    sort -rn | head -n "$2"
}
echo "== inclusive (the function and everything it calls)"
callgrind_annotate --auto=no --inclusive=yes "$travail/callgrind.out" | resume max 30
echo "== exclusive (the function's own instructions)"
callgrind_annotate --auto=no "$travail/callgrind.out" | resume somme 20
if [ -n "${ORVALIS_PROFIL_GARDER:-}" ]; then cp "$travail/callgrind.out" "$ORVALIS_PROFIL_GARDER"; fi
