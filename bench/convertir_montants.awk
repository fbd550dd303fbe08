# The yardstick of scripts/bench.sh: a straightforward conversion of the amount lines only (U, T
# and $ lines in the US form, -1,234.56) from francs to euros, every other line copied; lines are
# written with CR LF. No report, no investment rules, no checks.
#   awk -f bench/convertir_montants.awk FICHIER.QIF > New_FICHIER.QIF
BEGIN { RS = "\r?\n"; taux = 6.55957 }
/^[UT$]/ {
  montant = substr($0, 2)
  gsub(/,/, "", montant)
  printf "%s%.2f\r\n", substr($0, 1, 1), montant / taux
  next
}
{ printf "%s\r\n", $0 }
