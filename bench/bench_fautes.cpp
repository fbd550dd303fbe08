// The fault messages of a forced run, from the handler to the console's buffer: one message per
// amount line, each under the same procedure and fault, the line in hand changing. The lines are
// those of a generated file's amounts, of the same length in a row or of lengths that change at
// every line; the console writes to a sink that counts the bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Faute.h"
#include "base/Windows1252.h"
#include "errors/Gestionnaire.h"
#include "platform/console/Console.h"
#include "settings/Etat_Programme.h"

namespace {

using namespace orvalis;

// What a conversion run gives the handler: its procedure, its line, its box (the console), the
// message kept as the program's last.
class Rapport_Console final : public Rapport_Fautes {
 public:
  explicit Rapport_Console(Console_Conversion& console) : console_(console) {}
  std::string_view& Procédure_Courante() override { return procedure_; }
  const std::string_view* Enregistrement() const override { return &ligne; }
  int32_t message(const std::string& texte, int32_t style, const std::string& titre,
                  const Reference_Aide& aide) override {
    return Message_programme(programme_, console_, texte, style, titre, aide);
  }
  int32_t message_faute(const std::string& texte, const Reference_Aide& aide) override {
    return Message_faute_programme(programme_, console_, texte, aide);
  }
  // The run's own way, as Contexte does it: the frame and the line handed on apart.
  int32_t message_faute_compose(const Message_Faute_Compose& m, const Reference_Aide& aide) override {
    return Message_faute_programme(programme_, console_, m, aide);
  }

  std::string_view ligne;

 private:
  Console_Conversion& console_;
  Etat_Programme programme_;
  std::string_view procedure_;
};

std::vector<std::string> lignes_montants(bool longueurs_changeantes) {
  std::vector<std::string> lignes;
  for (int32_t k = 0; k < 1000; ++k) {
    const int32_t centimes = longueurs_changeantes ? (k * 7919) % 10000000 : 100000 + (k * 7919) % 900000;
    std::string l = (k % 2 == 0 ? "U-" : "T-") + std::to_string(centimes / 100) + "." +
                    std::to_string(centimes % 100 / 10) + std::to_string(centimes % 10);
    lignes.push_back(std::move(l));
  }
  return lignes;
}

void BM_Messages_Forces(benchmark::State& state) {
  static const std::string procedure = en_1252("Création_Nouvel_Enregistrement");
  const std::vector<std::string> lignes = lignes_montants(state.range(0) != 0);
  size_t octets = 0;
  Console_Conversion console([&](std::string_view t) { octets += t.size(); }, false, false, true);
  Rapport_Console rapport(console);
  size_t k = 0;
  for (auto _ : state) {
    rapport.ligne = lignes[k];
    k = k + 1 == lignes.size() ? 0 : k + 1;
    Signaler_sous_gestionnaire(rapport, procedure, Type_incompatible);
  }
  console.vider();
  benchmark::DoNotOptimize(octets);
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(octets));
}
BENCHMARK(BM_Messages_Forces)->ArgName("longueurs_changeantes")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
