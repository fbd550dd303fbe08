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

for p in valgrind g++ cmake ninja-build libbenchmark-dev; do
  dpkg -s "$p" >/dev/null 2>&1 || manquants="${manquants:-} $p"
done
if [ -n "${manquants:-}" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  # shellcheck disable=SC2086
  apt-get install -y --no-install-recommends $manquants
fi
[ -f build-bench/build.ninja ] ||
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVALIS_BENCH=ON -DORVALIS_TESTS=OFF
cmake --build build-bench

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export XDG_CONFIG_HOME="$travail/config" LC_ALL=C TZ=UTC
"$racine/build-bench/bench/orvalis-generer-qif" "$lignes" "$forme" 2001 >"$travail/COMPTES.QIF"
valgrind --tool=callgrind --callgrind-out-file="$travail/callgrind.out" \
  "$racine/build-bench/src/orvalis-convert" --source "$source" --cible "$cible" --dest "$travail" \
  --dossier-cr "$travail" --horodatage N --silencieux "$travail/COMPTES.QIF" 2>"$travail/valgrind.txt" ||
  { cat "$travail/valgrind.txt"; exit 1; }
grep -E "Collected" "$travail/valgrind.txt" || true
# One line per function: instructions, share, name without its parameters.
resume() {
  grep -E '^ *[0-9,]+ \(' | sed -E 's/ \[[^]]*\]$//; s/\?\?\?://; s/\(([^()]|\([^()]*\))*\)( \[clone[^]]*\])?$/()/' |
    cut -c1-150 | head -n "$1"
}
echo "== inclusive (the function and everything it calls)"
callgrind_annotate --inclusive=yes "$travail/callgrind.out" | resume 40
echo "== exclusive (the function's own instructions)"
callgrind_annotate "$travail/callgrind.out" | resume 25
if [ -n "${ORVALIS_PROFIL_GARDER:-}" ]; then cp "$travail/callgrind.out" "$ORVALIS_PROFIL_GARDER"; fi
