#!/bin/sh
# Lists every C++ file of the repository that differs from what clang-format makes of it under
# .clang-format, and fails when there is one. ORVALIS_FORMAT_BLOQUANT=0 lists them without
# failing. `scripts/verifier-format.sh --corriger` formats them in place.
# Installs clang-format on Debian 12 as root.
set -eu
cd "$(dirname "$0")/.."
./scripts/paquets.sh clang-format-14
if [ "${1:-}" = "--corriger" ]; then
  git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format-14 -i
  exit 0
fi
differents=0
for f in $(git ls-files -- '*.cpp' '*.h'); do
  if ! clang-format-14 "$f" | cmp -s - "$f"; then
    echo "pas à la forme de .clang-format : $f" >&2
    differents=$((differents + 1))
  fi
done
[ "$differents" -eq 0 ] && exit 0
echo "$differents fichier(s) à reformater : scripts/verifier-format.sh --corriger" >&2
[ "${ORVALIS_FORMAT_BLOQUANT:-1}" = "0" ] && exit 0
exit 1
