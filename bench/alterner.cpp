// orvalis-alterner PAIRES PREPARATION PLANCHER EXECUTION: times two shell commands in alternating
// pairs, the floor then the run, each after the preparation (untimed), so that both meet the same
// state of the machine. Prints the median of each, the median of the pairs' ratios and the run's
// peak resident memory:
//   plancher_ms execution_ms rapport rss_kio
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct Mesure {
  double ms = 0;
  long rss_kio = 0;
};

// Runs `sh -c commande`; false when it cannot start or ends with a code other than 0 or 3 (3: lines
// that could not be converted, a result of the input, not a failure of the run).
bool lancer(const char* commande, Mesure& m) {
  const char* argv[] = {"/bin/sh", "-c", commande, nullptr};
  const auto debut = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
  int statut = 0;
  rusage usage{};
  if (wait4(pid, &statut, 0, &usage) != pid) return false;
  m.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
  m.rss_kio = usage.ru_maxrss;
  return WIFEXITED(statut) && (WEXITSTATUS(statut) == 0 || WEXITSTATUS(statut) == 3);
}

double mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int paires = 0;
  const std::string_view texte = argc == 5 ? argv[1] : "";
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), paires);
  if (argc != 5 || erreur != std::errc() || fin != texte.data() + texte.size() || paires < 1) {
    std::fputs("Usage : orvalis-alterner PAIRES PREPARATION PLANCHER EXECUTION\n", stderr);
    return 2;
  }
  std::vector<double> plancher, execution, rapports;
  long rss = 0;
  Mesure m;
  for (int i = 0; i < paires; ++i) {
    if (!lancer(argv[2], m) || !lancer(argv[3], m)) return 1;
    plancher.push_back(m.ms);
    if (!lancer(argv[2], m) || !lancer(argv[4], m)) return 1;
    execution.push_back(m.ms);
    rss = std::max(rss, m.rss_kio);
    rapports.push_back(execution.back() / plancher.back());
  }
  std::printf("%.3f %.3f %.3f %ld\n", mediane(plancher), mediane(execution), mediane(rapports), rss);
  return 0;
}
