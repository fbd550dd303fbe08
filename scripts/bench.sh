#!/bin/sh
# Times the whole orvalis-convert process on generated QIF files of 1 000, 10 000 and 100 000 lines,
# side by side with `cat` copying the same file and with a straightforward awk conversion of the
# amount lines only (bench/convertir_montants.awk), each the median of several runs (hyperfine), and
# gives the peak resident memory of each (/usr/bin/time). Then the run against the floor of writing
# its own bytes, for each pair and amount form (bench/temps.sh), the in-process benchmark (Google
# Benchmark), and the same run through the main window beside orvalis-convert (bench_fenetre), on an
# X server (Xvfb, installed here when missing) and offscreen.
# Installs what it needs on Debian 12 as root; builds into build-bench/.
#   scripts/bench.sh [RUNS]          RUNS: runs per command and size (default 30)
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
runs=${1:-30}

./scripts/construire-bench.sh hyperfine time mawk xvfb

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export XDG_CONFIG_HOME="$travail/config" LC_ALL=C TZ=UTC
convert="$racine/build-bench/src/orvalis-convert"
awk_script="$racine/bench/convertir_montants.awk"

# Peak resident memory in KiB, the largest of three runs.
pic() {
  m=0
  for _ in 1 2 3; do
    k=$(/usr/bin/time -f '%M' sh -c "$1" 2>&1 >/dev/null | tail -n 1)
    [ "$k" -gt "$m" ] && m=$k
  done
  echo "$m"
}
# Median in milliseconds of the command in hyperfine's CSV.
mediane() { awk -F, -v n="$2" 'NR > 1 && $1 == n { printf "%.3f", $4 * 1000 }' "$1"; }

echo
printf '%8s %9s %9s %9s %10s %10s %8s %12s %9s %9s\n' lignes "cat ms" "awk ms" "ours ms" \
  "ours/cat" "ours/awk" "us/ligne" "RSS ours KiB" "RSS cat" "RSS awk" >"$travail/table"
for lignes in 1000 10000 100000; do
  d="$travail/$lignes"
  mkdir -p "$d"
  "$racine/build-bench/bench/orvalis-generer-qif" "$lignes" us 2001 >"$d/COMPTES.QIF"
  c_cat="cat $d/COMPTES.QIF > $d/copie.QIF"
  c_awk="awk -f $awk_script $d/COMPTES.QIF > $d/awk.QIF"
  c_ours="$convert --source Q98_ou_2000_Titres_Francs --dest $d --dossier-cr $d --horodatage N --remplacer --silencieux $d/COMPTES.QIF"
  hyperfine --style basic --warmup 3 --runs "$runs" --export-csv "$d/temps.csv" \
    -n cat "$c_cat" -n awk "$c_awk" -n orvalis-convert "$c_ours" >"$d/hyperfine.txt" 2>&1 ||
    { cat "$d/hyperfine.txt"; exit 1; }
  t_cat=$(mediane "$d/temps.csv" cat)
  t_awk=$(mediane "$d/temps.csv" awk)
  t_ours=$(mediane "$d/temps.csv" orvalis-convert)
  r_ours=$(pic "$c_ours")
  r_cat=$(pic "$c_cat")
  r_awk=$(pic "$c_awk")
  awk -v l="$lignes" -v c="$t_cat" -v a="$t_awk" -v o="$t_ours" -v ro="$r_ours" -v rc="$r_cat" -v ra="$r_awk" 'BEGIN {
    printf "%8d %9.2f %9.2f %9.2f %10.1f %10.2f %8.3f %12d %9d %9d\n", l, c, a, o, o / c, o / a, o * 1000 / l, ro, rc, ra }' \
    >>"$travail/table"
done
echo "Whole processes, median of $runs runs (hyperfine), $(nproc) processors, $(uname -r):"
cat "$travail/table"
echo "Targets on 100000 lines: ours/cat at most 3, peak RSS under 10240 KiB, us/ligne about the same at every size."
echo
echo "The run against the floor of writing its own bytes, each pair and amount form:"
"$racine/bench/temps.sh" "$racine/build-bench" "$runs"
echo "Target: run/floor at most 1.5 for the pairs whose amounts are in the file's form."
echo
echo "In process (Google Benchmark):"
"$racine/build-bench/bench/bench_execution" --benchmark_min_time=0.5
echo
echo "The same run through the main window and through orvalis-convert, in one process, the window drawn on an X"
echo "server (an Xvfb of its own when there is no display), then offscreen:"
"$racine/build-bench/bench/bench_fenetre" 100000 "$runs"
"$racine/build-bench/bench/bench_fenetre" --offscreen 100000 "$runs"
echo "Target: window / orvalis-convert at most 1.3 on the X server."
