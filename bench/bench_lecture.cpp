// The input's reading alone (Lire_source) on generated files of 100 000 lines in both amount
// forms, the bytes handed over from memory as a read call would; and the cost of starting and
// joining a thread, against which a second thread for the reading would be weighed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

#include "bench/Generateur_QIF.h"
#include "engine/Lecture_Source.h"

namespace {

using namespace orvalis;

// The file's bytes from memory, at most `bloc` a call, as a system read hands them.
class Lecture_Memoire final : public Fichier_Lecture {
 public:
  explicit Lecture_Memoire(const std::string& octets) : octets_(octets) {}
  void fermer() override {}
  uint64_t taille() const override { return octets_.size(); }

 private:
  size_t puiser(char* vers, size_t n) override {
    n = std::min(n, octets_.size() - lu_);
    std::memcpy(vers, octets_.data() + lu_, n);
    lu_ += n;
    return n;
  }

  const std::string& octets_;
  size_t lu_ = 0;
};

void Lecture_source(benchmark::State& state) {
  const auto forme = state.range(0) == 0 ? banc::Forme_Montants::US : banc::Forme_Montants::Quicken_4_6;
  const std::string contenu = banc::Generer_QIF({100000, forme, 2001});
  Tableau_Lignes table;
  for (auto _ : state) {
    Lecture_Memoire source(contenu);
    const Source_Lue lue = Lire_source(source, table, 100000);
    benchmark::DoNotOptimize(lue.formes.virgule + lue.formes.point);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(contenu.size()));
}
BENCHMARK(Lecture_source)->ArgName("q4")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Fil_demarre_et_rejoint(benchmark::State& state) {
  for (auto _ : state) {
    int fait = 0;
    std::thread fil([&fait] { fait = 1; });
    fil.join();
    benchmark::DoNotOptimize(fait);
  }
}
BENCHMARK(Fil_demarre_et_rejoint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
