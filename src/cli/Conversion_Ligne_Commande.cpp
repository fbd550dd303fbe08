/*
 * Turns one call of orvalis-convert into conversion runs and an exit code. The arguments are
 * parsed first, so a wrong command line, the help and the version end the call before any
 * start-up. Démarrage then prepares the program's state, the options of the call are laid over it,
 * and the files go through OK1_Click in turn. The runs share that state, the console and one
 * record of written files, so what a run leaves there is met by the next.
 */
#include "cli/Conversion_Ligne_Commande.h"

#include <filesystem>
#include <optional>

#include "amounts/Formes_Nombres.h"
#include "base/Windows1252.h"
#include "cli/Options.h"
#include "engine/Etat.h"
#include "engine/Pilote.h"
#include "platform/Chemins_Utf8.h"
#include "platform/console/Console.h"
#include "settings/Demarrage.h"
#include "settings/Versions.h"

namespace orvalis {
namespace {

// Works on the text of the path alone: "../a.qif" under "/home/x" gives "/home/a.qif" without
// looking at the disk, so symbolic links are not resolved.
std::string absolu(const std::string& chemin, const std::string& dossier_courant) {
  std::filesystem::path p = chemin_utf8(chemin);
  if (p.is_relative()) p = chemin_utf8(dossier_courant) / p;
  return texte_utf8(p.lexically_normal());
}

// The settings of this call over those of the settings file; false, said, when a folder has no
// Windows-1252 form.
bool appliquer_options(const Options_Ligne_Commande& o, Etat_Programme& p, Environnement_Ligne_Commande& env) {
  auto dossier_option = [&](const std::optional<std::string>& option, std::string& cible) -> bool {
    // An absent option leaves cible as it was.
    if (!option) return true;
    const auto texte = depuis_utf8(absolu(*option, env.dossier_courant));
    if (!texte) {
      env.sortie_erreur("orvalis-convert : le dossier « " + *option +
                        " » contient un caractère que ce programme ne sait pas écrire (hors Windows-1252)\n");
      return false;
    }
    cible = *texte;
    return true;
  };
  if (!dossier_option(o.dest, p.DEST) || !dossier_option(o.dossier_cr, p.DECR)) return false;
  if (o.compte_rendu) p.CRCR = *o.compte_rendu;
  if (o.horodatage) p.CRHD = *o.horodatage;
  // Unlike the options above, the two versions replace what p held on every call, since source and
  // cible carry a default code when their option is absent.
  p.Version_Source = o.source;
  p.Version_Cible = o.cible;
  Gestion_Label_Source_Cible(p.Version_Source, p.Version_Cible, p.Texte_Version_Source, p.Texte_Version_Cible);
  return true;
}

}  // namespace

int Conversion_ligne_commande(const std::vector<std::string>& arguments, Environnement_Ligne_Commande& env) {
  const Analyse_Options analyse = analyser_options(arguments);
  if (!analyse.erreur.empty()) {
    env.sortie_erreur("orvalis-convert : " + analyse.erreur + "\n\n" + usage());
    return Sortie_Ligne_Commande;
  }
  const Options_Ligne_Commande& o = analyse.options;
  if (o.aide) {
    env.sortie_standard(usage());
    return Sortie_Reussie;
  }
  if (o.version) {
    env.sortie_standard("orvalis-convert " ORVALIS_VERSION "\n");
    return Sortie_Reussie;
  }

  Console_Conversion console(env.sortie_erreur, o.remplacer, env.erreur_est_terminal && !o.silencieux, o.forcer);
  Etat_Programme p;
  // The main window's start-up, its warnings printed like every message box.
  Démarrage(p, env.systeme, console);

  if (!appliquer_options(o, p, env)) return Sortie_Ligne_Commande;

  Services services = Services_de(env.systeme, console);
  Etat_Execution e;
  // A new file or a report written by one file of the call is never replaced by another's.
  Ecrits_Meme_Appel ecrits;
  bool toutes_terminees = true, fautes = false;
  for (size_t k = 0; k < o.fichiers.size(); ++k) {
    // Several files: each one's messages under a line that names it as it was given.
    if (o.fichiers.size() > 1) env.sortie_erreur("==> " + o.fichiers[k] + " <==\n");
    const std::filesystem::path chemin = chemin_utf8(absolu(o.fichiers[k], env.dossier_courant));
    const auto dossier = depuis_utf8(texte_utf8(chemin.parent_path()));
    const auto nom = depuis_utf8(texte_utf8(chemin.filename()));
    if (!dossier || !nom) {
      env.sortie_erreur("orvalis-convert : le chemin « " + o.fichiers[k] +
                        " » contient un caractère que ce programme ne sait pas écrire (hors Windows-1252) ; "
                        "fichier non converti\n\n");
      // The other files are still tried, but the call will end with Sortie_Echec.
      toutes_terminees = false;
      continue;
    }
    console.choisir(*dossier, *nom);
    Options_Execution execution;
    execution.ecrits = &ecrits;
    // Numbered by place on the command line, skipped files included: the third file gets "_3" even
    // when the second was passed over.
    if (o.fichiers.size() > 1) execution.suffixe_compte_rendu = "_" + Forme_entier(static_cast<int64_t>(k + 1));
    const Fin_Execution fin = OK1_Click(p, e, services, execution);
    if (fin != Fin_Execution::Terminee) toutes_terminees = false;
    if (e.Fautes_Signalées > 0 || e.Differences_Relecture > 0) fautes = true;
    // e outlives the run, so its counts are cleared once fautes has kept the result, and the next
    // file starts from zero.
    e.Fautes_Signalées = 0;
    e.Differences_Relecture = 0;
  }
  // A run that did not end normally outranks faults: with one of each, the code is 1, not 3.
  if (!toutes_terminees) return Sortie_Echec;
  return fautes ? Sortie_Fautes_Signalees : Sortie_Reussie;
}

}  // namespace orvalis
