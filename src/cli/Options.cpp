/*
 * Reads the command line into an Analyse_Options and builds the usage text. Lecture_Options walks
 * the arguments once, looks each option up in the table Options_Connues, and stores its value
 * through the pointer to member of the row found, or directly for the two versions. The error text
 * doubles as the stop signal: once it is filled the walk ends, and the caller must look at it
 * before using the options, which may be half filled.
 */
#include "cli/Options.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string_view>

#include "settings/Versions.h"

namespace orvalis {
namespace {

// The codes of a table joined for the usage and the messages ("Q4_ou_6 ou Q2000").
template <size_t N>
std::string liste_codes(const std::array<Version_Quicken, N>& table, std::string_view entre, std::string_view dernier) {
  std::string liste;
  for (size_t k = 0; k < N; ++k) {
    // The last separator replaces the ordinary one before the final code: A, B and C with ", " and
    // " ou " give "A, B ou C", and two codes use only the last one.
    if (k > 0) liste += k + 1 == N ? dernier : entre;
    liste += table[k].code;
  }
  return liste;
}

}  // namespace

// The codes and the defaults come from the version tables and follow them, but the option lines
// are written by hand and must be kept in step with Options_Connues.
std::string usage() {
  return "Usage : orvalis-convert [options] FICHIER...\n"
         "Convertit chaque FICHIER QIF en francs vers un nouveau fichier en euros, \"New_\" suivi de son nom.\n"
         "\n"
         "  --source CODE         " +
         liste_codes(Versions_Source, " | ", " | ") +
         "\n"
         "                        (par défaut " +
         std::string(Source_Initiale.code) +
         ")\n"
         "  --cible CODE          " +
         liste_codes(Versions_Cible, " | ", " | ") + " (par défaut " + std::string(Cible_Initiale.code) +
         ")\n"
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

namespace {

// Decides whether an option takes a value and how that value is checked; only Drapeau takes none.
enum class Genre_Option { Drapeau, Oui_Non, Dossier, Source, Cible };

// An option and the member of the options that it sets.
struct Option {
  std::string_view nom;
  Genre_Option genre;
  // A Drapeau row must fill drapeau, and an Oui_Non or Dossier row texte, because option() goes
  // through them without a null test. Source and Cible rows need neither.
  bool Options_Ligne_Commande::*drapeau = nullptr;
  std::optional<std::string> Options_Ligne_Commande::*texte = nullptr;
};
using O = Options_Ligne_Commande;
constexpr Option Options_Connues[] = {
    {"--source", Genre_Option::Source},
    {"--cible", Genre_Option::Cible},
    {"--dest", Genre_Option::Dossier, nullptr, &O::dest},
    {"--dossier-cr", Genre_Option::Dossier, nullptr, &O::dossier_cr},
    {"--compte-rendu", Genre_Option::Oui_Non, nullptr, &O::compte_rendu},
    {"--horodatage", Genre_Option::Oui_Non, nullptr, &O::horodatage},
    {"--remplacer", Genre_Option::Drapeau, &O::remplacer},
    {"--forcer", Genre_Option::Drapeau, &O::forcer},
    {"--silencieux", Genre_Option::Drapeau, &O::silencieux},
    {"--help", Genre_Option::Drapeau, &O::aide},
    {"--version", Genre_Option::Drapeau, &O::version},
};

// Reads the arguments in order; the first error ends the reading.
class Lecture_Options {
 public:
  explicit Lecture_Options(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  // Meant for one call per object: i_ starts again at zero, but r_ keeps what it gathered.
  Analyse_Options lire() {
    bool fin_options = false;
    for (i_ = 0; i_ < arguments_.size() && r_.erreur.empty(); ++i_) {
      const std::string& argument = arguments_[i_];
      if (fin_options || !argument.starts_with("--")) {
        // A lone "-" counts as a file name, while "-x" is refused unless a "--" came before it.
        if (!fin_options && argument.size() > 1 && argument[0] == '-')
          r_.erreur = "option inconnue « " + argument + " »";
        else
          r_.options.fichiers.push_back(argument);
      } else if (argument == "--") {
        fin_options = true;
      } else {
        option(argument);
      }
    }
    const Options_Ligne_Commande& o = r_.options;
    // Help and version need no file; an earlier error keeps its own message.
    if (r_.erreur.empty() && o.fichiers.empty() && !o.aide && !o.version) r_.erreur = "aucun fichier à convertir";
    return r_;
  }

 private:
  // "--nom" or "--nom=valeur".
  void option(std::string argument) {
    // Only the first "=" separates: "--dest=/a=b" gives the value "/a=b". "--dest=" gives an empty
    // value, which is not the same as none.
    std::optional<std::string> jointe;
    if (const auto egal = argument.find('='); egal != std::string::npos) {
      jointe = argument.substr(egal + 1);
      argument.resize(egal);
    }
    const auto connue = std::find_if(std::begin(Options_Connues), std::end(Options_Connues),
                                     [&](const Option& o) { return o.nom == argument; });
    if (connue == std::end(Options_Connues)) {
      r_.erreur = "option inconnue « " + argument + " »";
      return;
    }
    Options_Ligne_Commande& o = r_.options;
    if (connue->genre == Genre_Option::Drapeau) {
      if (jointe) r_.erreur = "l'option « " + argument + " » ne prend pas de valeur";
      // The arrow binds before ".*": the row gives the member pointer, which is then applied to o.
      // The flag is set even after the error above, which takes precedence for the caller.
      o.*connue->drapeau = true;
      return;
    }
    std::string v;
    if (!valeur(argument, jointe, v)) return;
    switch (connue->genre) {
      case Genre_Option::Source:
        o.source = v;
        if (Version_source(v) == nullptr)
          r_.erreur = "version source inconnue « " + v + " » (" + liste_codes(Versions_Source, ", ", " ou ") + ")";
        break;
      case Genre_Option::Cible:
        o.cible = v;
        if (Version_cible(v) == nullptr)
          r_.erreur = "version cible inconnue « " + v + " » (" + liste_codes(Versions_Cible, ", ", " ou ") + ")";
        break;
      case Genre_Option::Oui_Non:
        // Upper case only: "o" is refused.
        if (v != "O" && v != "N")
          r_.erreur = "l'option « " + argument + " » attend O ou N, pas « " + v + " »";
        else
          o.*connue->texte = v;
        break;
      case Genre_Option::Dossier:
        // An empty folder would otherwise be resolved as a relative path and come out as the
        // current folder.
        if (v.empty())
          r_.erreur = "l'option « " + argument + " » attend un dossier";
        else
          o.*connue->texte = v;
        break;
      // Flags have already returned above; the case only completes the switch.
      case Genre_Option::Drapeau: break;
    }
  }

  // The value joined by "=", else the next argument.
  bool valeur(const std::string& argument, const std::optional<std::string>& jointe, std::string& v) {
    if (jointe) {
      v = *jointe;
      return true;
    }
    if (i_ + 1 >= arguments_.size()) {
      r_.erreur = "l'option « " + argument + " » attend une valeur";
      return false;
    }
    // Moving i_ here keeps lire() from reading the value again as a file. The argument is taken
    // whatever it looks like: "--dest --forcer" names a folder "--forcer".
    v = arguments_[++i_];
    return true;
  }

  // Held by reference, so the caller's vector must outlive the reader.
  const std::vector<std::string>& arguments_;
  size_t i_ = 0;
  Analyse_Options r_;
};

}  // namespace

Analyse_Options analyser_options(const std::vector<std::string>& arguments) {
  return Lecture_Options(arguments).lire();
}

}  // namespace orvalis
