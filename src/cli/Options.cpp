#include "cli/Options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "settings/Versions.h"

namespace orvalis {
namespace {

// The codes of a table joined for the usage and the messages ("Q4_ou_6 ou Q2000").
template <size_t N>
std::string liste_codes(const std::array<Version_Quicken, N>& table, std::string_view entre, std::string_view dernier) {
  std::string liste;
  for (size_t k = 0; k < N; ++k) {
    if (k > 0) liste += k + 1 == N ? dernier : entre;
    liste += table[k].code;
  }
  return liste;
}

}  // namespace

std::string usage() {
  return "Usage : orvalis-convert [options] FICHIER...\n"
         "Convertit chaque FICHIER QIF en francs vers un nouveau fichier en euros, \"New_\" suivi de son nom.\n"
         "\n"
         "  --source CODE         " + liste_codes(Versions_Source, " | ", " | ") + "\n"
         "                        (par défaut " + std::string(Source_Initiale.code) + ")\n"
         "  --cible CODE          " + liste_codes(Versions_Cible, " | ", " | ") + " (par défaut " +
         std::string(Cible_Initiale.code) + ")\n"
         "  --dest DOSSIER        dossier du nouveau fichier (par défaut le paramètre DEST)\n"
         "  --dossier-cr DOSSIER  dossier du compte-rendu (par défaut le paramètre DECR)\n"
         "  --compte-rendu O|N    conserver le compte-rendu (par défaut le paramètre CRCR)\n"
         "  --horodatage O|N      date et heure dans le nom du compte-rendu (par défaut le paramètre CRHD)\n"
         "  --remplacer           remplacer un nouveau fichier déjà créé\n"
         "  --forcer              convertir un fichier dont les montants ne sont pas écrits sous la forme\n"
         "                        de la version source (1.234,56 pour Q4_ou_6, 1,234.56 sinon)\n"
         "  --silencieux          sans affichage de la progression\n"
         "  --help, --version\n"
         "\n"
         "Avec plusieurs fichiers, les messages de chacun suivent une ligne \"==> FICHIER <==\" et le\n"
         "compte-rendu du n-ième porte \"_n\" avant \".WRI\".\n"
         "Code de sortie : 0 tout est converti ; 3 converti, mais des lignes n'ont pu l'être (messages\n"
         "d'erreur) ou la relecture du nouveau fichier trouve des différences ; 1 au moins un traitement\n"
         "n'a pas abouti ; 2 ligne de commande incorrecte.\n";
}

Analyse_Options analyser_options(const std::vector<std::string>& arguments) {
  Analyse_Options r;
  Options_Ligne_Commande& o = r.options;
  bool fin_options = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::string argument = arguments[i];
    if (fin_options || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
      if (!fin_options && argument.size() > 1 && argument[0] == '-') {
        r.erreur = "option inconnue « " + argument + " »";
        return r;
      }
      o.fichiers.push_back(argument);
      continue;
    }
    if (argument == "--") {
      fin_options = true;
      continue;
    }
    std::optional<std::string> valeur_jointe;
    if (const auto egal = argument.find('='); egal != std::string::npos) {
      valeur_jointe = argument.substr(egal + 1);
      argument.resize(egal);
    }
    auto valeur = [&](std::string& v) -> bool {
      if (valeur_jointe) {
        v = *valeur_jointe;
        return true;
      }
      if (i + 1 >= arguments.size()) {
        r.erreur = "l'option « " + argument + " » attend une valeur";
        return false;
      }
      v = arguments[++i];
      return true;
    };
    auto sans_valeur = [&]() -> bool {
      if (!valeur_jointe) return true;
      r.erreur = "l'option « " + argument + " » ne prend pas de valeur";
      return false;
    };
    auto oui_non = [&](std::optional<std::string>& cible) -> bool {
      std::string v;
      if (!valeur(v)) return false;
      if (v != "O" && v != "N") {
        r.erreur = "l'option « " + argument + " » attend O ou N, pas « " + v + " »";
        return false;
      }
      cible = v;
      return true;
    };
    auto dossier = [&](std::optional<std::string>& cible) -> bool {
      std::string v;
      if (!valeur(v)) return false;
      if (v.empty()) {
        r.erreur = "l'option « " + argument + " » attend un dossier";
        return false;
      }
      cible = v;
      return true;
    };
    bool bon = true;
    if (argument == "--source") {
      bon = valeur(o.source);
      if (bon && Version_source(o.source) == nullptr) {
        r.erreur = "version source inconnue « " + o.source + " » (" + liste_codes(Versions_Source, ", ", " ou ") + ")";
        bon = false;
      }
    } else if (argument == "--cible") {
      bon = valeur(o.cible);
      if (bon && Version_cible(o.cible) == nullptr) {
        r.erreur = "version cible inconnue « " + o.cible + " » (" + liste_codes(Versions_Cible, ", ", " ou ") + ")";
        bon = false;
      }
    } else if (argument == "--dest") {
      bon = dossier(o.dest);
    } else if (argument == "--dossier-cr") {
      bon = dossier(o.dossier_cr);
    } else if (argument == "--compte-rendu") {
      bon = oui_non(o.compte_rendu);
    } else if (argument == "--horodatage") {
      bon = oui_non(o.horodatage);
    } else if (argument == "--remplacer") {
      bon = sans_valeur();
      o.remplacer = true;
    } else if (argument == "--forcer") {
      bon = sans_valeur();
      o.forcer = true;
    } else if (argument == "--silencieux") {
      bon = sans_valeur();
      o.silencieux = true;
    } else if (argument == "--help") {
      bon = sans_valeur();
      o.aide = true;
    } else if (argument == "--version") {
      bon = sans_valeur();
      o.version = true;
    } else {
      r.erreur = "option inconnue « " + argument + " »";
      bon = false;
    }
    if (!bon) return r;
  }
  if (o.fichiers.empty() && !o.aide && !o.version) r.erreur = "aucun fichier à convertir";
  return r;
}

}  // namespace orvalis
