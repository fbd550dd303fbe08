#!/bin/sh
# Installs the Debian packages named (only those missing); as root on Debian 12.
#   scripts/paquets.sh PAQUET...
set -eu
manquants=""
for p in "$@"; do
  dpkg -s "$p" >/dev/null 2>&1 || manquants="$manquants $p"
done
[ -z "$manquants" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Paquets manquants :$manquants (installez-les en root : apt-get install$manquants)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
# shellcheck disable=SC2086
apt-get install -y --no-install-recommends $manquants
