#include "amounts/Conversion_Euro.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "amounts/Formes_Nombres.h"
#include "base/Windows1252.h"
#include "errors/Gestionnaire.h"

namespace orvalis {

// Texts compared with literals of known length, without a call.
using namespace std::string_view_literals;

namespace {

struct Bande {
  double seuil;  // francs: the band holds the prices below it
  double echelle;
  int32_t decimales;
  Motif motif;
};

// Each threshold is the first whole franc from which the scaled price no longer fits 32 bits.
constexpr Bande bandes[] = {
    {14087.0, 1000000.0, 6, Lire_motif("##,##0.000000")}, {140866.0, 100000.0, 5, Lire_motif("##,##0.00000")},
    {1408657.0, 10000.0, 4, Lire_motif("##,##0.0000")},   {14086570.0, 1000.0, 3, Lire_motif("##,##0.000")},
    {INFINITY, 100.0, 2, Lire_motif("##,##0.00")},
};

const Bande& bande_de(double francs) {
  for (const Bande& b : bandes)
    if (francs < b.seuil) return b;
  return bandes[4];
}

// To the nearest whole number, an exact half to the even neighbour; false outside the 32-bit range.
bool arrondi_32_bits(double v, int32_t& entier) {
  const double n = std::nearbyint(v);
  if (!(n >= -2147483648.0 && n <= 2147483647.0)) return false;
  entier = static_cast<int32_t>(n);
  return true;
}

int32_t arrondi_32(double v) {
  int32_t n = 0;
  if (!arrondi_32_bits(v, n)) throw Faute(Depassement_capacite);
  return n;
}

}  // namespace

int32_t Centimes_Euro(double francs) {
  return arrondi_32(francs / Taux_Euro * 100.0);
}

bool Centimes_Euro_32_bits(double francs, int32_t& centimes) {
  return arrondi_32_bits(francs / Taux_Euro * 100.0, centimes);
}

void Conversion_Euro(Contexte_Montants& c, std::string_view Montant, std::string& Nouveau_Montant,
                     std::string_view Code) {
  const Reglages_Numeriques& r = c.Réglages;
  static const std::string nom = en_1252("Conversion_Euro");
  Sous_gestionnaire(c, nom, [&] {
    const double x = Lecture_point_decimal(Montant);
    if (Code == "I"sv) {
      const Bande& b = bande_de(x);
      Nouveau_Montant = Format_motif(0.0, b.motif, r);
      const int32_t n = arrondi_32(x / Taux_Euro * b.echelle);
      // n / S shows the digits of n exactly.
      Nouveau_Montant = Format_motif(chiffres_decimaux(n, b.decimales), b.motif, r);
    } else {
      Nouveau_Montant = "0";
      const int32_t n = Centimes_Euro(x);
      // The cents n / 100 have at most ten digits: their 15-digit form is n with two decimals.
      Nouveau_Montant = Forme_regionale(chiffres_decimaux(n, 2), r.decimal);
    }
  });
}

}  // namespace orvalis
