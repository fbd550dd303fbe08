#!/bin/sh
# Builds the libFuzzer targets with clang, under the address and undefined behaviour sanitizers
# (build-fuzz/), and runs each for SECONDS (default 15) from the committed seed corpus fuzz/corpus/.
# The corpus grown by the run stays in a temporary folder: the committed one does not change. A
# crash stops the script with the input that caused it; keep that input under
# fuzz/regressions/TARGET/ once the fault is mended, so that every build's tests replay it.
#   scripts/fuzz.sh [SECONDS [TARGET...]]
set -eu
cd "$(dirname "$0")/.."
racine=$(pwd)
secondes=${1:-15}
[ $# -gt 0 ] && shift
cibles=${*:-fuzz_lecture_point_decimal fuzz_lecture_regionale fuzz_execution fuzz_fichier_ini fuzz_montant_direct}
./scripts/paquets.sh clang-14 libclang-rt-14-dev cmake ninja-build
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
export LC_ALL=C TZ=UTC ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echec=0
reussies=0
ratees=0
for cible in $cibles; do
  mkdir -p "$travail/$cible/corpus" "$travail/$cible/crash"
  # The tokens of QIF and settings files, for the targets that read whole files.
  case $cible in
    fuzz_execution | fuzz_fichier_ini) dictionnaire="-dict=$racine/fuzz/qif.dict" ;;
    *) dictionnaire="" ;;
  esac
  # The target's own folder in the temporary folder, the seeds read from the repository.
  if ! "$racine/build-fuzz/fuzz/$cible" -max_total_time="$secondes" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$travail/$cible/crash/" $dictionnaire \
    "$travail/$cible/corpus" "$racine/fuzz/corpus/$cible" >"$travail/$cible/log" 2>&1; then
    echo "$cible: FAILED"
    tail -n 60 "$travail/$cible/log"
    for f in "$travail/$cible/crash"/*; do
      [ -f "$f" ] || continue
      echo "input ($(basename "$f")), base64:"
      base64 "$f"
    done
    echec=1
    ratees=$((ratees + 1))
  else
    echo "$cible: $(grep -E '^Done [0-9]+ runs' "$travail/$cible/log" || echo done), no crash"
    reussies=$((reussies + 1))
  fi
done
echo "fuzz: $reussies passed, $ratees failed"
exit $echec
