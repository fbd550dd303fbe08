#include "amounts/Conversion_Euro.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "amounts/Formes_Nombres.h"
#include "base/Windows1252.h"
#include "errors/Gestionnaire.h"

namespace orvalis {

// Texts compared with literals of known length, without a call.
using namespace std::string_view_literals;

namespace {

// The pattern of each price band, in the order of Bandes_Cours.
constexpr Motif motifs_cours[] = {
    Lire_motif("##,##0.000000"), Lire_motif("##,##0.00000"), Lire_motif("##,##0.0000"),
    Lire_motif("##,##0.000"),    Lire_motif("##,##0.00"),
};
static_assert(std::size(motifs_cours) == std::size(Bandes_Cours));

int32_t arrondi_32(double v) {
  int32_t n = 0;
  if (!Arrondi_32_bits(v, n)) throw Faute(Depassement_capacite);
  return n;
}

}  // namespace

int32_t Centimes_Euro(double francs) {
  return arrondi_32(francs / Taux_Euro * 100.0);
}

void Conversion_Euro(Contexte_Montants& c, std::string_view Montant, std::string& Nouveau_Montant,
                     std::string_view Code) {
  const Reglages_Numeriques& r = c.Réglages;
  static const std::string nom = en_1252("Conversion_Euro");
  Sous_gestionnaire(c, nom, [&] {
    const double x = Lecture_point_decimal(Montant);
    if (Code == "I"sv) {
      const Bande_Cours& b = Bande_cours(x);
      const Motif& motif = motifs_cours[&b - Bandes_Cours];
      Nouveau_Montant = Format_motif(0.0, motif, r);
      const int32_t n = arrondi_32(x / Taux_Euro * b.echelle);
      // n / S shows the digits of n exactly.
      Nouveau_Montant = Format_motif(chiffres_decimaux(n, b.decimales), motif, r);
    } else {
      Nouveau_Montant = "0";
      const int32_t n = Centimes_Euro(x);
      // The cents n / 100 have at most ten digits: their 15-digit form is n with two decimals.
      Nouveau_Montant = Forme_regionale(chiffres_decimaux(n, 2), r.decimal);
    }
  });
}

}  // namespace orvalis
