#include "amounts/Ajustements_Cible.h"

#include <cstring>

#include "amounts/Formes_Nombres.h"
#include "amounts/Reecritures.h"
#include "base/Windows1252.h"
#include "errors/Gestionnaire.h"

namespace orvalis {

void Format_Vers_Q4(Contexte_Montants& c, std::string& Nouveau_Montant) {
  static const std::string nom = en_1252("Format_Vers_Q4");
  Sous_gestionnaire(c, nom, [&] {
    std::string& t = Nouveau_Montant;
    Verifier_longueur_16(t);
    if (c.Réglages.decimal == '.') Point_devient_Virgule(t);
    const auto virgule = t.find(',');
    const auto moins = t.find('-');
    const long position_virgule = virgule == std::string::npos ? 0 : static_cast<long>(virgule) + 1;
    const long n = moins != std::string::npos ? position_virgule - 2 : position_virgule - 1;
    if (n < 0) throw Faute(Argument_incorrect);
    if (moins != std::string::npos) t.erase(0, 1);
    // A point before every group of three digits counted back from the comma, never before the first.
    if (n >= 4 && n <= 10) {
      for (long p = n - 3; p > 0; p -= 3) t.insert(static_cast<size_t>(p), 1, '.');
    }
    if (moins == 0) t.insert(0, 1, '-');
  });
}

void Correction_Date_pour_Q6(std::string& Enr_Date) {
  Verifier_longueur_16(Enr_Date);
  Correction_Date_pour_Q6(Enr_Date.data(), Enr_Date.size());
}

void Correction_Date_pour_Q6_generale(char* Enr_Date, size_t taille) {
  // Quicken 6 writes the years 2000 to 2009 with a space for the tens: only that space is mended,
  // a year already written with two digits ('10 for 2010) is left alone.
  const void* const apostrophe = std::memchr(Enr_Date, '\'', taille);
  if (apostrophe == nullptr) return;
  const size_t p = static_cast<size_t>(static_cast<const char*>(apostrophe) - Enr_Date);
  if (p + 1 < taille && Enr_Date[p + 1] == ' ') Enr_Date[p + 1] = '0';
}

}  // namespace orvalis
