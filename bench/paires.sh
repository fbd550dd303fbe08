# The four accepted pairs and the two amount forms of the generated files, for the scripts of bench/
# that run orvalis-convert on each: sourced, not run.
#   options_paire PAIRE FORME   the options of orvalis-convert for that pair, --forcer when the
#                               file's amounts are not in the source's form
paires="a_plus_d a_plus_e b_plus_e c_plus_e"
formes="us q4"
options_paire() {
  case $1 in
    a_plus_d) o="--source Q4_ou_6 --cible Q4_ou_6" ;;
    a_plus_e) o="--source Q4_ou_6 --cible Q2000" ;;
    b_plus_e) o="--source Q98_ou_2000_Titres_Francs --cible Q2000" ;;
    c_plus_e) o="--source Q2000_Titres_Euros --cible Q2000" ;;
    *) echo "paire inconnue : $1" >&2; return 1 ;;
  esac
  case $1:$2 in
    a_plus_*:us | [bc]_plus_e:q4) o="$o --forcer" ;;
  esac
  echo "$o"
}
