// bench_fenetre [--offscreen] [LIGNES [RUNS]]: the same conversion run of a generated file of LIGNES
// lines (Q98/2000 securities in francs to Q2000), RUNS times each, through the main window and
// through orvalis-convert's own code in the same process, the two alternated so that a drift of the
// machine touches both alike. Prints the median of each and their ratio.
//
// The window is drawn on a real X server, as a user sees it: the one of DISPLAY, or, when there is
// none, an Xvfb started for the benchmark (it says so). --offscreen draws it in memory instead.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Generateur_QIF.h"
#include "cli/Conversion_Ligne_Commande.h"
#include "platform/Systeme_Assemble.h"
#include "platform/posix/Dossier_Parametres_Posix.h"
#include "platform/posix/Fichiers_Posix.h"
#include "platform/posix/Horloge_Posix.h"
#include "platform/posix/Regional_Posix.h"
#include "platform/posix/Volumes_Posix.h"
#include "ui/Fenetre_Principale.h"
#include "ui/Listes_Disque.h"

using namespace orvalis;
using Horloge_Banc = std::chrono::steady_clock;

namespace {

class Lanceur_Inutile final : public Lanceur {
 public:
  void demarrer(const std::string&, const std::string&) override {}
};

double mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class T>
T* controle(QWidget& fenetre, const char* nom) {
  T* c = fenetre.findChild<T*>(QString::fromUtf8(nom));
  if (c == nullptr) throw std::runtime_error(nom);
  return c;
}

extern "C" char** environ;

// An X server of the benchmark's own, ended with it.
class Xvfb {
 public:
  Xvfb() {
    int tube[2];
    if (::pipe(tube) != 0) throw std::runtime_error("pipe");
    // Xvfb writes the number of the display it found free on the descriptor given.
    const std::string fd = std::to_string(tube[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int e = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    if (e != 0) {
      ::close(tube[0]);
      throw std::runtime_error("Xvfb cannot be started (apt-get install xvfb): " + std::string(std::strerror(e)));
    }
    std::string numero;
    char c = 0;
    while (::read(tube[0], &c, 1) == 1 && c != '\n') numero += c;
    ::close(tube[0]);
    if (numero.empty()) throw std::runtime_error("Xvfb gave no display");
    affichage_ = ":" + numero;
  }
  ~Xvfb() {
    ::kill(pid_, SIGTERM);
    int statut = 0;
    ::waitpid(pid_, &statut, 0);
  }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;
  const std::string& affichage() const { return affichage_; }

 private:
  pid_t pid_ = 0;
  std::string affichage_;
};

}  // namespace

int main(int argc, char* argv[]) {
  bool hors_ecran = false;
  std::vector<char*> positionnels;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--offscreen") == 0)
      hors_ecran = true;
    else
      positionnels.push_back(argv[k]);
  }
  const int lignes = positionnels.size() > 0 ? std::atoi(positionnels[0]) : 100000;
  const int runs = positionnels.size() > 1 ? std::atoi(positionnels[1]) : 20;
  if (lignes <= 0 || runs <= 0 || positionnels.size() > 2) {
    std::fputs("Usage : bench_fenetre [--offscreen] [LIGNES [RUNS]]\n", stderr);
    return 2;
  }
  std::unique_ptr<Xvfb> serveur;
  std::string ecran = "offscreen";
  if (hors_ecran) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else {
    qputenv("QT_QPA_PLATFORM", "xcb");
    const char* affichage = std::getenv("DISPLAY");
    if (affichage == nullptr || *affichage == '\0') {
      serveur = std::make_unique<Xvfb>();
      qputenv("DISPLAY", serveur->affichage().c_str());
      std::printf("No display: Xvfb started on %s for this benchmark.\n", serveur->affichage().c_str());
      std::fflush(stdout);
      ecran = "Xvfb " + serveur->affichage();
    } else {
      ecran = std::string("X server ") + affichage;
    }
  }
  QApplication application(argc, argv);

  QTemporaryDir dossier;
  const std::string d = dossier.path().toStdString();
  QDir(dossier.path()).mkpath("in");
  QDir(dossier.path()).mkpath("config/orvalis");
  qputenv("XDG_CONFIG_HOME", (d + "/config").c_str());
  {
    banc::Options_Generation o;
    o.lignes = lignes;
    o.graine = 2001;
    std::ofstream(d + "/in/COMPTES.QIF", std::ios::binary) << banc::Generer_QIF(o);
    // No report kept, no question at the end: the run alone is timed.
    std::ofstream(d + "/config/orvalis/Orvalis.INI", std::ios::binary)
        << "[Orvalis]\r\nDEST=" << d << "\r\nCRCR=N\r\nCRHD=N\r\nDECR=" << d << "\r\nMELU=O\r\n";
  }
  const std::string nouveau = d + "/New_COMPTES.QIF";

  Fichiers_Posix fichiers;
  Horloge_Posix horloge;
  Lanceur_Inutile lanceur;
  Dossier_Parametres_Posix parametres;
  Regional_Posix regional;
  Volumes_Posix volumes;
  Systeme_Assemble systeme(fichiers, horloge, lanceur, parametres, regional, volumes);
  QDir::setCurrent(dossier.path() + "/in");
  Fenetre_Principale fenetre(systeme);
  fenetre.Form_Load();
  fenetre.show();
  QApplication::processEvents();
  controle<QRadioButton>(fenetre, "OptionSource_Q98_ou_Q2000_Titres_Francs")->click();
  auto* liste = controle<Liste_Fichiers>(fenetre, "File1");
  auto* ok = controle<QPushButton>(fenetre, "OK1");

  std::string sortie_erreur;
  Environnement_Ligne_Commande env{systeme, d + "/in", false, [](std::string_view) {},
                                   [&](std::string_view t) { sortie_erreur += t; }};
  const std::vector<std::string> arguments{"--source", "Q98_ou_2000_Titres_Francs", "--silencieux", "COMPTES.QIF"};

  auto par_la_fenetre = [&] {
    std::remove(nouveau.c_str());
    liste->setCurrentRow(0);
    emit liste->fichierDoubleClique();
    QApplication::processEvents();
    const auto t0 = Horloge_Banc::now();
    ok->click();
    const auto t1 = Horloge_Banc::now();
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
  };
  auto par_la_ligne_de_commande = [&] {
    std::remove(nouveau.c_str());
    const auto t0 = Horloge_Banc::now();
    const int statut = Conversion_ligne_commande(arguments, env);
    const auto t1 = Horloge_Banc::now();
    if (statut != Sortie_Reussie) throw std::runtime_error("orvalis-convert: " + sortie_erreur);
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
  };
  std::vector<double> par_fenetre, par_ligne_commande;
  for (int k = 0; k < runs + 1; ++k) {
    // Each goes first every other time, so that neither always finds the caches as the other left them.
    double f = 0, c = 0;
    if (k % 2 == 0) {
      f = par_la_fenetre();
      c = par_la_ligne_de_commande();
    } else {
      c = par_la_ligne_de_commande();
      f = par_la_fenetre();
    }
    if (k == 0) continue;  // the first of each warms the caches
    par_fenetre.push_back(f);
    par_ligne_commande.push_back(c);
  }
  const double f = mediane(par_fenetre), c = mediane(par_ligne_commande);
  std::printf(
      "%d lines, median of %d runs: window (%s) %.2f ms, orvalis-convert %.2f ms, window / orvalis-convert %.2f\n",
      lignes, runs, ecran.c_str(), f, c, f / c);
  return 0;
}
