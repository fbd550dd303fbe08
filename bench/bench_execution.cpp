// A whole conversion run in process, as the main window's OK starts it, on generated files of
// 1 000, 10 000 and 100 000 lines, for three version pairs: Quicken 4/6 to Quicken 4/6 (amounts
// -1.234,56), Quicken 98/2000 with securities in francs to Quicken 2000, and Quicken 2000 with
// securities in euros to Quicken 2000 (amounts -1,234.56). The new file and the report are
// written to a temporary folder; the new file of the run before is replaced (answer Yes). Each run
// is measured with the second reading of its new file and without it (relecture 1 and 0).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bench/Generateur_QIF.h"
#include "engine/Etat.h"
#include "engine/Pilote.h"
#include "platform/posix/Fichiers_Posix.h"
#include "settings/Versions.h"
#include "tests/support/Doublures_Muettes.h"

namespace {

using namespace orvalis;

class Dossier_Banc {
 public:
  Dossier_Banc() {
    std::string modele = (std::filesystem::temp_directory_path() / "orvalis-bench-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp");
    chemin = modele;
  }
  ~Dossier_Banc() {
    std::error_code e;
    std::filesystem::remove_all(chemin, e);
  }
  std::string chemin;
};

struct Paire {
  const char* source;
  const char* cible;
  banc::Forme_Montants forme;
};
constexpr Paire Paires[] = {
    {"Q4_ou_6", "Q4_ou_6", banc::Forme_Montants::Quicken_4_6},
    {"Q98_ou_2000_Titres_Francs", "Q2000", banc::Forme_Montants::US},
    {"Q2000_Titres_Euros", "Q2000", banc::Forme_Montants::US},
};

void Execution_complete(benchmark::State& state) {
  const auto lignes = static_cast<int32_t>(state.range(0));
  const Paire& paire = Paires[state.range(1)];
  Options_Execution options;
  options.relecture = state.range(2) != 0;
  Dossier_Banc dossier;
  const std::string contenu = banc::Generer_QIF({lignes, paire.forme, 2001});
  {
    std::ofstream f(dossier.chemin + "/COMPTES.QIF", std::ios::binary);
    f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
  }

  Fichiers_Posix fichiers;
  test::Horloge_Arretee horloge;
  test::Lanceur_Inerte lanceur;
  test::Fenetre_Muette fenetre;
  fenetre.dossier = dossier.chemin;
  fenetre.fichier = "COMPTES.QIF";
  Services services{fichiers, horloge, lanceur, fenetre};
  Etat_Programme p;
  p.DEST = p.DECR = dossier.chemin;
  p.CRCR = "O";
  p.CRHD = "N";
  p.MELU = "N";
  p.Réglages = {',', "\xA0"};
  p.Symbole_décimal = ",";
  p.Valeur_Ascii_espace = 0xA0;
  p.Version_Source = paire.source;
  p.Version_Cible = paire.cible;
  Gestion_Label_Source_Cible(p.Version_Source, p.Version_Cible, p.Texte_Version_Source, p.Texte_Version_Cible);

  for (auto _ : state) {
    Etat_Execution e;
    const Fin_Execution fin = OK1_Click(p, e, services, options);
    if (fin != Fin_Execution::Terminee || e.Fautes_Signalées != 0) {
      state.SkipWithError("the run did not end normally, or showed fault messages");
      break;
    }
    benchmark::DoNotOptimize(e.Numero_Transaction);
    state.counters["differences"] = e.Differences_Relecture;
  }
  state.SetItemsProcessed(state.iterations() * lignes);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(contenu.size()));
  state.counters["octets_entree"] = static_cast<double>(contenu.size());
}

BENCHMARK(Execution_complete)
    ->ArgNames({"lignes", "paire", "relecture"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
