// The settings file at start-up, whatever bytes it holds. What must hold: the load never fails;
// every value is at most 80 characters; a file that had not six lines is rewritten as the six
// lines "[Orvalis]" and the five keys; loading again reads the same values and leaves the file as
// it is; no temporary file is left behind.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Systeme_Essai.h"
#include "engine/Etat.h"
#include "fuzz/Support_Fuzz.h"
#include "platform/Dossier_Parametres.h"
#include "settings/Chargement_Parametres.h"
#include "settings/Fichier_Ini.h"

namespace {

using namespace orvalis;
using fuzz::exiger;

class Dossier_Fuzz final : public Dossier_Parametres {
 public:
  std::string chemin() override { return fuzz::dossier_travail(); }
};

std::array<std::string, 5> valeurs(const Etat_Programme& p) {
  return {p.DEST, p.CRCR, p.CRHD, p.DECR, p.MELU};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string_view contenu(reinterpret_cast<const char*>(donnees), taille);
  const std::string ini = fuzz::dossier_travail() + "/" + std::string(Nom_Fichier_Ini);
  const std::string temporaire = fuzz::dossier_travail() + "/" + std::string(Nom_Nouveau_Fichier_Ini);
  fuzz::ecrire(ini, contenu);

  test::Fichiers_Systeme fichiers;
  Dossier_Fuzz dossier;
  Etat_Programme p;
  Chargement_Parametres(p, fichiers, dossier);
  for (const std::string& v : valeurs(p)) exiger(v.size() <= Longueur_Max_Valeur, "a value is at most 80 characters");
  exiger(!fuzz::existe(temporaire), "no temporary file is left");

  const std::string apres = fuzz::lire(ini);
  if (fuzz::nombre_lignes(contenu) == 6) {
    exiger(apres == contenu, "a six-line file is read as it stands");
  } else {
    exiger(fuzz::nombre_lignes(apres) == 6, "a repaired file has six lines");
    exiger(apres.compare(0, 11, "[Orvalis]\r\n") == 0, "a repaired file starts with its section");
    exiger(apres.find("\r\nDEST=") != std::string::npos && apres.find("\r\nMELU=") != std::string::npos,
           "a repaired file holds the keys");
  }

  Etat_Programme q;
  Chargement_Parametres(q, fichiers, dossier);
  exiger(valeurs(q) == valeurs(p), "loading again reads the same values");
  exiger(fuzz::lire(ini) == apres, "loading again leaves the file as it is");
  return 0;
}
