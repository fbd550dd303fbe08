#!/bin/sh
# Builds orvalis-convert and converts the example file examples/Cpte01.QIF (a Quicken 98 file in
# francs: a bank account and an investment section) for Quicken 2000, into out/.
set -eu
cd "$(dirname "$0")/.."
ORVALIS_PRESET=dev ./scripts/setup.sh
mkdir -p out
./build/src/orvalis-convert --source Q98_ou_2000_Titres_Francs --cible Q2000 --dest out --dossier-cr out \
  --horodatage N --remplacer examples/Cpte01.QIF
echo
echo "Nouveau fichier : out/New_Cpte01.QIF ; compte-rendu : out/CR_Orvalis.WRI"
