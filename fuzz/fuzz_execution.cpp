// A whole conversion run on any bytes as the input file, for any of the six version pairs and
// four regional settings (chosen by the first byte). What must hold whatever the bytes: the two
// refused pairs create nothing; a file that is not QIF is refused only when it holds a NUL byte or
// does not begin with a header, and creates nothing; the others end normally (or refuse more than
// 100000 lines); the input is left as it was; no unfinished new file or report is left; both files
// hold whole CR LF lines only; the report ends with its footer; every message but the two of the
// end and the question about the amounts' form is a fault message, and the run counts each one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Systeme_Essai.h"
#include "amounts/Formes_Nombres.h"
#include "engine/Etat.h"
#include "engine/Pilote.h"
#include "fuzz/Support_Fuzz.h"
#include "settings/Versions.h"

namespace {

using namespace orvalis;
using fuzz::exiger;

struct Paire {
  const char *source, *cible;
  bool refusee;
};
constexpr std::array<Paire, 6> Paires = {{
    {"Q4_ou_6", "Q4_ou_6", false},
    {"Q4_ou_6", "Q2000", false},
    {"Q98_ou_2000_Titres_Francs", "Q4_ou_6", true},
    {"Q98_ou_2000_Titres_Francs", "Q2000", false},
    {"Q2000_Titres_Euros", "Q4_ou_6", true},
    {"Q2000_Titres_Euros", "Q2000", false},
}};
const std::array<Reglages_Numeriques, 4> Reglages = {{{',', "\xA0"}, {',', " "}, {'.', ","}, {';', ""}}};

bool lignes_entieres(std::string_view octets) {
  for (size_t i = 0; i < octets.size(); ++i) {
    if (octets[i] == '\r' && (i + 1 == octets.size() || octets[i + 1] != '\n')) return false;
    if (octets[i] == '\n' && (i == 0 || octets[i - 1] != '\r')) return false;
  }
  return octets.empty() || octets.back() == '\n';
}

bool finit_par(std::string_view texte, std::string_view fin) {
  return texte.size() >= fin.size() && texte.substr(texte.size() - fin.size()) == fin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 1) return 0;
  const Paire& paire = Paires[donnees[0] % Paires.size()];
  const Reglages_Numeriques& reglages = Reglages[(donnees[0] / Paires.size()) % Reglages.size()];
  const std::string_view contenu(reinterpret_cast<const char*>(donnees + 1), taille - 1);

  const std::string& dossier = fuzz::dossier_travail();
  const std::string source = dossier + "/COMPTE.QIF", nouveau = dossier + "/New_COMPTE.QIF",
                    rapport = dossier + "/CR_Orvalis.WRI";
  fuzz::effacer(nouveau);
  fuzz::effacer(rapport);
  fuzz::ecrire(source, contenu);

  test::Fichiers_Systeme fichiers;
  fuzz::Horloge_Arretee horloge;
  fuzz::Lanceur_Inerte lanceur;
  fuzz::Fenetre_Muette fenetre;
  fenetre.dossier = dossier;
  fenetre.fichier = "COMPTE.QIF";
  Services services{fichiers, horloge, lanceur, fenetre};
  Etat_Programme p;
  p.DEST = p.DECR = dossier;
  p.CRCR = "O";
  p.CRHD = "N";
  p.MELU = "N";
  p.Réglages = reglages;
  p.Symbole_décimal = std::string(1, reglages.decimal);
  p.Valeur_Ascii_espace = static_cast<unsigned char>(Format_motif(9999.99, "##,##0.00", reglages)[1]);
  p.Version_Source = paire.source;
  p.Version_Cible = paire.cible;
  Gestion_Label_Source_Cible(p.Version_Source, p.Version_Cible, p.Texte_Version_Source, p.Texte_Version_Cible);
  Etat_Execution e;

  const Fin_Execution fin = OK1_Click(p, e, services);

  exiger(fuzz::lire(source) == contenu, "the input file is left as it was");
  exiger(!fuzz::existe(dossier + "/" + Nom_temporaire("COMPTE.QIF")), "no unfinished new file is left");
  exiger(!fuzz::existe(dossier + "/" + Nom_temporaire_compte_rendu("CR_Orvalis.WRI")), "no unfinished report is left");
  if (paire.refusee) {
    exiger(fin == Fin_Execution::Paire_refusee, "a refused pair ends the run at once");
    exiger(!fuzz::existe(nouveau) && !fuzz::existe(rapport), "a refused pair creates no file");
    exiger(fenetre.messages == 1, "a refused pair shows one message");
    return 0;
  }
  if (fin == Fin_Execution::Fichier_non_QIF) {
    exiger(contenu.find('\0') != std::string_view::npos || (!contenu.empty() && contenu[0] != '!'),
           "a file that begins with a header and holds no NUL byte is taken as QIF");
    exiger(!fuzz::existe(nouveau) && !fuzz::existe(rapport), "a file that is not QIF creates no file");
    exiger(fenetre.messages == 1, "a file that is not QIF shows one message");
    return 0;
  }
  if (fuzz::nombre_lignes(contenu) > Lignes_Maximum) {
    exiger(fin == Fin_Execution::Trop_de_lignes, "more than 100000 lines are refused");
    exiger(!fuzz::existe(nouveau), "no new file for more than 100000 lines");
    return 0;
  }
  exiger(fin == Fin_Execution::Terminee, "the run ends normally");
  const std::string n = fuzz::lire(nouveau), r = fuzz::lire(rapport);
  exiger(lignes_entieres(n), "the new file holds whole CR LF lines only");
  exiger(lignes_entieres(r), "the report holds whole CR LF lines only");
  exiger(r.compare(0, 13, "05/03/2001 - ") == 0, "the report starts with its header");
  exiger(finit_par(r, " \r\n ***** Fin du compte-rendu *****\r\n"), "the report ends with its footer");
  exiger(fenetre.questions_forme <= 1, "the amounts' form is asked about once at most");
  const size_t bilan = r.rfind("\r\nRelecture du nouveau fichier : ");
  exiger(bilan != std::string::npos && r.find("\r\n", bilan + 2) + 2 == r.size() - 37,
         "the second reading's summary stands right before the footer");
  // The faults, the form question, the second reading's differences when there are some, the
  // question and the report's place.
  exiger(
      fenetre.messages == e.Fautes_Signalées + fenetre.questions_forme + (e.Differences_Relecture > 0 ? 1 : 0) + 2,
      "every message of the run is a counted fault, the form question, the second reading's, or one of the last two");
  return 0;
}
