#include "engine/Commission_Titres_Euros.h"

#include <cstdint>
#include <cstring>

#include "amounts/Conversion_Euro.h"
#include "amounts/Montant_Direct.h"
#include "amounts/Reecritures.h"
#include "base/Windows1252.h"

namespace orvalis {
namespace {

// The settings under which the general path's last step gives «[-]digits[.d[d]]».
bool reglages_simples(const Etat_Programme& p) {
  const char d = p.Réglages.decimal;
  const int32_t espace = p.Valeur_Ascii_espace;
  if (d != ',' && d != '.') return false;
  if (espace < 0 || espace > 255) return false;
  const auto e = static_cast<char>(espace);
  return !(e >= '0' && e <= '9') && e != '-' && e != '+' && e != '.';
}

// The cents as the regional plain form writes them, the point for its decimal symbol: the cents'
// trailing zeros dropped, none at all for whole euros, a 0 before the point.
void ecrire_euros(int32_t centimes, Texte_Commission& texte) {
  uint32_t m = centimes < 0 ? 0U - static_cast<uint32_t>(centimes) : static_cast<uint32_t>(centimes);
  // The digits end halfway, so that the room's whole length can be copied from their start.
  char tampon[32] = {};
  char* const fin = tampon + 16;
  char* p = fin;
  const uint32_t cents = m % 100;
  m /= 100;
  if (cents != 0) {
    if (cents % 10 != 0) *--p = static_cast<char>('0' + cents % 10);
    *--p = static_cast<char>('0' + cents / 10);
    *--p = '.';
  }
  do {
    *--p = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  if (centimes < 0) *--p = '-';
  texte.taille = static_cast<size_t>(fin - p);
  std::memcpy(texte.octets.data(), p, texte.octets.size());  // of a fixed length: no call
}

}  // namespace

bool Commission_Euros_directe(Contexte& c, std::string_view Montant, Texte_Commission& Nouveau_Montant) {
  if (!reglages_simples(c.programme)) return false;
  Montant_Francs francs;
  int32_t centimes = 0;
  if (!Lire_montant_simple(Montant, Forme_Texte::US, francs) || !Centimes_Euro_32_bits(francs.valeur(), centimes))
    return false;
  ecrire_euros(centimes, Nouveau_Montant);
  // The procedure in hand is the one the general path ends in.
  static const std::string nom = en_1252("Format_Europe_Vers_US");
  c.programme.Procédure_Courante = nom;
  return true;
}

void Commission_Euros_generale(Contexte& c, std::string_view Montant, std::string& Nouveau_Montant) {
  std::string& francs = c.execution.Montant;
  francs = Montant;
  Format_US_Vers_Europe(c, francs);
  Conversion_Euro(c, francs, Nouveau_Montant, "O");
  Format_Europe_Vers_US(c, Nouveau_Montant, c.programme.Valeur_Ascii_espace);
}

}  // namespace orvalis
