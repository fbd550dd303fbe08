// Bad input and hostile surroundings, through the whole orvalis-convert program: for each case the
// exact messages the user reads, the exit status, and the proof that nothing was lost (every input
// file keeps its bytes, the settings file keeps its bytes, an existing new file is kept when it is
// not to be replaced). Each run has its own settings folder (XDG_CONFIG_HOME) holding a settings
// file whose DEST and DECR are the case's out/ folder. The cases that act in the middle of a run (a
// file that vanishes after it was chosen) run the conversion in process: test_fichier_disparu.cpp.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "base/Windows1252.h"
#include "support/Dossier_Temporaire.h"

namespace orvalis {
namespace {

using test::Dossier_Temporaire;
using test::lire_fichier;
namespace fs = std::filesystem;

// What the user reads at the end of a run that went well (the report in out/).
const std::string Fin_normale =
    "Traitement terminé.\n"
    "Traitement terminé: Souhaitez-vous lire le compte-rendu\nd'exécution ?\n-> Non\n\n"
    "Lecture Compte rendu: Compte rendu d'exécution dans le fichier:\nWORK/out/CR_Orvalis.WRI\n\n";

// The driver's message for a failure of its own steps, naming the path at fault; it names the report
// only once the run has created it.
std::string echec(int numero, const std::string& cause, const std::string& chemin, const std::string& rapport = "") {
  // The two blanks after "n°" and the empty line at the end belong to the text, which the tests
  // compare whole. The path is given with WORK in place of the case's folder, as lancer rewrites
  // it: echec(76, "Chemin d'accès introuvable", "WORK/absent/New_COMPTE.QIF").
  return "Erreur: L’erreur n°  " + std::to_string(numero) + " a été provoquée. \nCause : " + cause + " : " + chemin +
         (rapport.empty() ? "" : "\nCompte rendu d'exécution dans le fichier:\n" + rapport) + "\n\n";
}

// The message of a conversion procedure's fault handler on one line.
std::string faute_ligne(int numero, const std::string& procedure, const std::string& ligne, const std::string& cause) {
  // The faulty line is quoted whole, whatever its length, and neither the file nor the report is
  // named. The number and the cause must go together, as in 6 with "Dépassement de capacité".
  return "Erreur: L’erreur n°  " + std::to_string(numero) + " a été provoquée par la procédure " + procedure +
         " sur l 'enregistrement :\n-> " + ligne + "\nCause : " + cause + "\n\n";
}

// Follows a run given up by an answer "Non" or by an input that the run itself would overwrite. It
// ends with one LF, where the messages above end with an empty line.
const std::string Annule = "Traitement annulé.\n";

// The last line gets its CR LF too: {"T5", "^"} gives "T5\r\n^\r\n", and an empty list gives an
// empty string. A case that needs a cut last line has to add it by hand.
std::string lignes_crlf(const std::vector<std::string>& lignes) {
  std::string r;
  for (const auto& l : lignes) r += l + "\r\n";
  return r;
}

// Applied in the child process between fork and execv, so that the test process keeps its own
// limits and rights. A default value leaves the program unrestricted.
struct Limites {
  rlim_t taille_fichier = RLIM_INFINITY;  // what `prlimit --fsize` sets: a disk that fills at that size
  bool sans_privilege = false;            // as root, the program runs as the user nobody
};

// In these cases the status is 0 for a normal end, 1 for a run refused or stopped, 3 for a run
// that reached its end with faults on some lines. It stays -1 when the program hung or died on a
// signal, which matches none of them.
struct Sortie {
  int statut = -1;
  std::string messages;  // standard error, the case's folder written WORK
  std::string standard;
};

// A case's folder: in/ (the input files), out/ (DEST and DECR of the settings file), config/.
class Entrees_Hostiles : public ::testing::Test {
 protected:
  // The case's folder is opened to reading and crossing by everyone because the program may run as
  // the user nobody, who has to reach in/, out/ and config/ below it.
  void SetUp() override {
    fs::permissions(dossier.chemin(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
    fs::create_directories(in(""));
    fs::create_directories(out(""));
    fs::create_directories(dossier / "config/orvalis");
    ini = dossier / "config/orvalis/Orvalis.INI";
    // Comes last: parametres writes at the path held by ini, in a folder that must exist by then.
    parametres(out(""), out(""));
  }

  // Runs after each case, whatever the case checked itself, and holds the promise common to them
  // all: registered files and settings keep their bytes. A file that is gone ends the checks at
  // once, since there is nothing left to compare.
  void TearDown() override {
    for (const auto& [chemin, octets] : entrees) {
      std::error_code e;
      ASSERT_TRUE(fs::is_regular_file(chemin, e)) << chemin << " is gone";
      EXPECT_EQ(lire_fichier(chemin), octets) << chemin << " was changed";
    }
    // Compared with the bytes last noted in ini_octets, so a case that writes its own settings
    // must update that field along with the file.
    EXPECT_EQ(lire_fichier(ini), ini_octets) << "the settings file was changed";
    // A run never leaves its unfinished new file behind, whichever way it ended.
    std::error_code e;
    for (const auto& f : fs::recursive_directory_iterator(dossier.chemin(), e))
      EXPECT_FALSE(f.path().filename().string().starts_with("~New_")) << f.path() << " was left behind";
  }

  // An empty name stands for the folder itself, which is how SetUp creates it and how the cases
  // set rights on it.
  std::string in(const std::string& nom) const { return dossier / ("in/" + nom); }
  std::string out(const std::string& nom) const { return dossier / ("out/" + nom); }

  // An input file whose bytes the end of the test compares.
  std::string entree(const std::string& chemin, const std::string& octets) {
    // Also serves for files in out/ that must survive the run. A file the run is expected to
    // replace has to be written with ecrire_fichier instead, or TearDown reports it as changed.
    // Registering the same path again replaces the expected bytes.
    test::ecrire_fichier(chemin, octets);
    entrees[chemin] = octets;
    return chemin;
  }

  // Keeps the expected bytes and the file in step. All six lines are present, so the start-up
  // finds nothing to repair; the case that wants a repair writes five lines itself.
  void parametres(const std::string& dest, const std::string& decr) {
    ini_octets = lignes_crlf({"[Orvalis]", "DEST=" + dest, "CRCR=O", "CRHD=N", "DECR=" + decr, "MELU=N"});
    test::ecrire_fichier(ini, ini_octets);
  }

  // orvalis-convert with these arguments, from in/, without a terminal.
  Sortie lancer(const std::vector<std::string>& arguments, const Limites& limites = {}) {
    const std::string erreurs = dossier / "stderr", standard = dossier / "stdout";
    // From here the child must end by execv or _exit: returning would run the rest of the test a
    // second time, and exit would flush buffers copied from the parent. Each failed step has its
    // own status, 120 to 124, so that a broken set-up is not taken for an answer of the program.
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::chdir(in("").c_str()) != 0) ::_exit(120);
      // Opened before the change of user below: the descriptors stay usable after it, although
      // nobody may not create files in the case's folder.
      const int e = ::open(erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int s = ::open(standard.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      // With nothing to read on standard input the questions get their default answer, which the
      // expected messages show as "-> Non"; --remplacer turns the replace question into "-> Oui".
      const int n = ::open("/dev/null", O_RDONLY);
      if (e < 0 || s < 0 || n < 0 || ::dup2(n, 0) < 0 || ::dup2(s, 1) < 0 || ::dup2(e, 2) < 0) ::_exit(121);
      ::setenv("XDG_CONFIG_HOME", (dossier / "config").c_str(), 1);
      ::setenv("HOME", dossier.chemin().c_str(), 1);
      ::setenv("LC_ALL", "C", 1);
      ::setenv("TZ", "UTC", 1);
      // The limit holds for each file separately. A write beyond it also raises SIGXFSZ, whose
      // default action ends the process, so a case with this limit passes just when the program
      // outlives the signal and reports the failed write itself.
      if (limites.taille_fichier != RLIM_INFINITY) {
        const rlimit l{limites.taille_fichier, limites.taille_fichier};
        if (::setrlimit(RLIMIT_FSIZE, &l) != 0) ::_exit(122);
      }
      // The order matters: once setuid has given up root, the groups can no longer be changed.
      // When the tests are not run as root nothing is done here, since permissions already hold
      // for that user.
      if (limites.sans_privilege && ::geteuid() == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(123);
      }
      // execv wants pointers to non-const characters but leaves the strings alone; the casts point
      // into strings that live until the process image is replaced.
      std::vector<char*> argv{const_cast<char*>(programme.c_str())};
      for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(programme.c_str(), argv.data());
      ::_exit(124);
    }
    Sortie r;
    int statut = 0;
    // A guard against a hang, far beyond any normal run.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // waitpid with WNOHANG gives 0 while the program still runs, which lets the loop watch the
    // deadline; a blocking wait could not be interrupted by a hang.
    while (::waitpid(pid, &statut, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > limite) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &statut, 0);
        // Does not stop the test by itself. The result goes back with status -1 and empty
        // messages, so the caller's own comparisons fail as well.
        ADD_FAILURE() << "orvalis-convert did not end";
        return r;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A crash counts as a failure in every case, even one that expects a fault: the program has to
    // end by itself with a status.
    EXPECT_TRUE(WIFEXITED(statut)) << "orvalis-convert ended on signal " << WTERMSIG(statut);
    r.statut = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    r.messages = lire_fichier(erreurs);
    // Searching again from the start is sound because WORK does not contain the folder's path, so
    // each turn removes one occurrence and the loop ends. Expected messages can then be fixed
    // texts although the folder's name changes from run to run.
    for (size_t p; (p = r.messages.find(dossier.chemin())) != std::string::npos;)
      r.messages.replace(p, dossier.chemin().size(), "WORK");
    r.standard = lire_fichier(standard);
    return r;
  }

  // Every file of the case's folder but the program's own output, by path, with its bytes.
  std::map<std::string, std::string> instantane() const {
    // Keyed by path, so that comparing two snapshots shows a file added, removed or changed alike.
    // The two output files are left out because lancer rewrites them between the snapshots.
    std::map<std::string, std::string> r;
    for (const auto& f : fs::recursive_directory_iterator(dossier.chemin())) {
      const std::string chemin = f.path().string();
      if (f.is_regular_file() && chemin != dossier / "stderr" && chemin != dossier / "stdout")
        r[chemin] = lire_fichier(chemin);
    }
    return r;
  }

  // Looks at the name itself and does not follow a link: a link whose target is missing still
  // counts as present, where fs::exists on the path would say no.
  bool present(const std::string& chemin) const {
    std::error_code e;
    return fs::exists(fs::symlink_status(chemin, e));
  }

  Dossier_Temporaire dossier;
  // A field and not a constant, because Lecture_Seule runs a copy placed in the case's folder.
  std::string programme = ORVALIS_CONVERT;
  std::string ini, ini_octets;
  // Path to expected bytes, filled by entree and read by TearDown.
  std::map<std::string, std::string> entrees;
};

// The amount is in francs and the expected one in euros: 1,234.56 / 6.55957 = 188.2075, rounded to
// 188.21. The new file drops the thousands separator and keeps the other lines byte for byte.
const std::string Banque = lignes_crlf({"!Type:Bank", "D1/15'01", "T-1,234.56", "^"});
const std::string Banque_Convertie = lignes_crlf({"!Type:Bank", "D1/15'01", "T-188.21", "^"});

// ---- Contents of the input file ------------------------------------------------------------

struct Cas_Contenu {
  // Becomes part of the test's name in GoogleTest, so it may hold letters and digits but no blanks
  // or punctuation, and must be unique in its table.
  const char* nom;
  std::string contenu;
  int statut;
  std::string messages;
  std::string nouveau;  // the new file's expected bytes
};

std::string repete(const std::string& motif, size_t fois) {
  std::string r;
  r.reserve(motif.size() * fois);
  for (size_t i = 0; i < fois; ++i) r += motif;
  return r;
}

// T and 39999 digits, 40000 characters in all, is a sum too large to convert. The M line below is
// just as long and is copied unchanged, which shows that the value causes the fault and not the
// length of the line.
const std::string Longue_Somme = "T" + std::string(39999, '1');
const std::string Longue_Note = "M" + std::string(39999, 'x');

// The long sum gives status 3 but does not stop the run: T0.00 is written in its place, and the
// check of the new file reports the difference, quoting 80 digits and then "…". That text comes
// between the first line of Fin_normale and the rest, hence the substr. The last case has 1 + 3 x
// 33333 = 100000 lines, exactly the most that is accepted.
std::vector<Cas_Contenu> cas_contenu() {
  // MixedLineEnds traced: after "U-1,234.56" the first CR ends that line, CR LF then ends an empty
  // one and LF another; "^" ends at its LF, the CR after it gives one more empty line, and T5 is
  // ended by the end of the file. That makes nine lines, all written with CR LF, and 5 / 6.55957
  // gives T0.76.
  return {
      {"Empty", "", 0, Fin_normale, ""},
      {"LineOf40000Characters", lignes_crlf({"!Type:Bank", Longue_Somme, Longue_Note, "^"}), 3,
       faute_ligne(6, "Format_US_Vers_Europe", Longue_Somme, "Dépassement de capacité") +
           faute_ligne(6, "Conversion_Euro", Longue_Somme, "Dépassement de capacité") + "Traitement terminé.\n" +
           "Relecture: Relecture du nouveau fichier : 1 opération, 1 montant, 1 différence.\n"
           "Relecture, ligne 2 : « T0.00 » : " +
           std::string(80, '1') + "… F n'a pas pu être converti (ligne 2 du fichier d'origine).\n\n" +
           Fin_normale.substr(std::string("Traitement terminé.\n").size()),
       lignes_crlf({"!Type:Bank", "T0.00", Longue_Note, "^"})},
      {"OnlyCarets", repete("^\r\n", 5000), 0, Fin_normale, repete("^\r\n", 5000)},
      {"CarriageReturnsOnly", "!Type:Bank\rD1/15'01\rT-1,234.56\r^\r", 0, Fin_normale, Banque_Convertie},
      {"MixedLineEnds", "!Type:Bank\r\nD1/15'01\nT-1,234.56\rU-1,234.56\r\r\n\n^\n\rT5", 0, Fin_normale,
       lignes_crlf({"!Type:Bank", "D1/15'01", "T-188.21", "U-188.21", "", "", "^", "", "T0.76"})},
      {"AHundredThousandLines", "!Type:Bank\r\n" + repete("D1/15'01\r\nT-1,234.56\r\n^\r\n", 33333), 0, Fin_normale,
       "!Type:Bank\r\n" + repete("D1/15'01\r\nT-188.21\r\n^\r\n", 33333)},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failure could print the contents themselves, more than 800,000 bytes for the
// longest case.
void PrintTo(const Cas_Contenu& c, std::ostream* os) {
  *os << c.nom;
}

class Contenus : public Entrees_Hostiles, public ::testing::WithParamInterface<Cas_Contenu> {};

TEST_P(Contenus, GiveTheirMessagesAndTheirNewFile) {
  const Cas_Contenu& c = GetParam();
  entree(in("COMPTE.QIF"), c.contenu);
  // Messages go to standard error even with --silencieux; standard output is expected to stay
  // empty.
  const Sortie s = lancer({"--source", "Q98_ou_2000_Titres_Francs", "--silencieux", "COMPTE.QIF"});
  EXPECT_EQ(s.statut, c.statut);
  EXPECT_EQ(s.messages, c.messages);
  EXPECT_EQ(s.standard, "");
  EXPECT_EQ(lire_fichier(out("New_COMPTE.QIF")), c.nouveau);
  // Holds for status 3 too: a fault on one line leaves a finished report.
  EXPECT_TRUE(lire_fichier(out("CR_Orvalis.WRI")).ends_with(" \r\n ***** Fin du compte-rendu *****\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Entrees, Contenus, ::testing::ValuesIn(cas_contenu()),
                         [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(Entrees_Hostiles, ABinaryFileUnderAHeaderEndsNormallyInWholeLines) {
  // Bytes of every kind but NUL in a fixed pseudo-random order after a header line, cut into lines
  // at their own CR and LF bytes.
  std::string octets = "!Type:Bank\r\n";
  // A fixed start value gives the same file on every run, so a failure can be repeated. The
  // product wraps modulo 2^64, which is defined for unsigned numbers.
  uint64_t x = 2001;
  for (int i = 0; i < 8192; ++i) {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top byte is taken because the low bits of such a generator repeat after short periods.
    // NUL is skipped since one NUL is enough to have the file refused as not QIF, and the
    // conversion would not be reached.
    if (const auto octet = static_cast<char>(x >> 56); octet != '\0') octets += octet;
  }
  entree(in("binaire.qif"), octets);
  const Sortie s = lancer({"binaire.qif"});
  // Which lines fail is not fixed here; the status just has to agree with the messages.
  const bool fautes = s.messages.find("Erreur: ") != std::string::npos;
  EXPECT_EQ(s.statut, fautes ? 3 : 0);
  // Must stop the test: with shorter messages the subtraction below would wrap around and substr
  // would throw.
  ASSERT_GE(s.messages.size(), Fin_normale.size());
  EXPECT_EQ(s.messages.substr(s.messages.size() - Fin_normale.size()), Fin_normale);
  const std::string nouveau = lire_fichier(out("New_binaire.qif"));
  // at() checks the ends as well: a CR as last byte, or an LF as first byte (i - 1 wraps around),
  // throws and fails the test instead of reading outside the string.
  for (size_t i = 0; i < nouveau.size(); ++i) {
    if (nouveau[i] == '\r') {
      ASSERT_EQ(nouveau.at(i + 1), '\n') << "a lone CR in the new file at " << i;
    }
    if (nouveau[i] == '\n') {
      ASSERT_EQ(nouveau.at(i - 1), '\r') << "a lone LF in the new file at " << i;
    }
  }
}

TEST_F(Entrees_Hostiles, MoreThanAHundredThousandLinesAreRefusedAndNoNewFileIsMade) {
  entree(in("COMPTE.QIF"), "!Type:Bank\r\n" + repete("D1/15'01\r\nT-1,234.56\r\n^\r\n", 33333) + "^");
  const std::string Limite =
      "Choix du fichier: Le fichier choisi contient 100001 enregistrements.\n"
      "Ce programme ne traite que des fichiers contenant \nau maximum 100000 enregistrements.\n"
      "Scindez votre fichier en deux et ré-essayez.\n\n";
  Sortie s = lancer({"COMPTE.QIF"});
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages, Limite);
  EXPECT_FALSE(present(out("New_COMPTE.QIF")));
  EXPECT_FALSE(present(out("CR_Orvalis.WRI")));

  // The files of an earlier run stay as they were; the replace question does not come, since the
  // input is refused before anything is asked.
  entree(out("New_COMPTE.QIF"), "converti hier\r\n");
  entree(out("CR_Orvalis.WRI"), "compte-rendu d'hier\r\n");
  s = lancer({"--remplacer", "COMPTE.QIF"});
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages, Limite);
}

// ---- Files that are not QIF ---------------------------------------------------------------

struct Cas_Non_QIF {
  // The flag qif is the expected verdict: true for a file that is converted, false for one that is
  // refused.
  const char* nom;
  std::string contenu;
  bool qif;
};

// As the cases show, a NUL byte refuses the file, even one that has a header or a "^" line.
// Otherwise a header after any empty lines is enough, and so is a "^" line without a header; a
// file without any text is accepted. Strings holding NUL are built with their length, 20 and 6
// bytes, since a plain literal would be cut at the first NUL.
std::vector<Cas_Non_QIF> cas_non_qif() {
  return {
      {"Picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20) + "^\r\n", false},
      {"Zeros", std::string(1 << 20, '\0'), false},
      {"NulInACopiedLine", lignes_crlf({"!Type:Bank", std::string("P\0Caf\xE9", 6), "T-1,234.56", "^"}), false},
      {"TextWithoutHeaderOrCaret", "Relev\xE9 de compte\r\nT-1,234.56\r\n", false},
      {"CsvAfterEmptyLines", "\r\n\r\nDate;Montant\r\n15/01/2001;-1234,56\r\n", false},
      {"Empty", "", true},
      {"EmptyLinesOnly", "\r\n\r\n", true},
      {"HeaderAfterEmptyLines", "\r\n!Type:Bank\r\nT-1,234.56\r\n", true},
      {"CaretWithoutHeader", "D1/15'01\r\nT-1,234.56\r\n^\r\n", true},
  };
}

void PrintTo(const Cas_Non_QIF& c, std::ostream* os) {
  *os << c.nom;
}

class Non_QIF : public Entrees_Hostiles, public ::testing::WithParamInterface<Cas_Non_QIF> {};

TEST_P(Non_QIF, AreRefusedBeforeAnythingIsAskedOrWritten) {
  const Cas_Non_QIF& c = GetParam();
  entree(in("IMAGE.QIF"), c.contenu);
  // Not registered with entree, because the accepted cases replace both files. For the refused
  // ones the snapshot below makes the same proof.
  test::ecrire_fichier(out("New_IMAGE.QIF"), "converti hier\r\n");
  test::ecrire_fichier(out("CR_Orvalis.WRI"), "compte-rendu d'hier\r\n");
  const auto avant = instantane();
  // Leave to replace is given on purpose: the refusal has to come first, and the exact message
  // shows that no question was put.
  const Sortie s = lancer({"--remplacer", "IMAGE.QIF"});
  if (!c.qif) {
    EXPECT_EQ(s.statut, 1);
    EXPECT_EQ(s.messages, "Choix du fichier: Le fichier choisi n'est pas un fichier QIF.\nIMAGE.QIF\n\n");
    EXPECT_EQ(instantane(), avant);
  } else {
    EXPECT_EQ(s.statut, 0);
    // Compared at the end only, as the replace question and its answer come before.
    EXPECT_TRUE(s.messages.ends_with(Fin_normale)) << s.messages;
    EXPECT_NE(lire_fichier(out("New_IMAGE.QIF")), "converti hier\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Entrees, Non_QIF, ::testing::ValuesIn(cas_non_qif()),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// ---- Files and folders in the way ---------------------------------------------------------

TEST_F(Entrees_Hostiles, AnExistingNewFileIsKeptWhenTheAnswerIsNo) {
  entree(in("COMPTE.QIF"), Banque);
  // Registered, so that TearDown proves that the answer "Non" left it alone.
  entree(out("New_COMPTE.QIF"), "converti hier\r\n");
  entree(out("CR_Orvalis.WRI"), "compte-rendu d'hier\r\n");  // the earlier report stays too
  const Sortie s = lancer({"COMPTE.QIF"});
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages,
            "Fichier à créer: New_COMPTE.QIF est déjà créé.\nVoulez-vous le supprimer et recommencer le traitement ?\n"
            "-> Non\n\n" +
                Annule);
}

TEST_F(Entrees_Hostiles, AnExistingNewFileAndReportAreReplacedWhenTheAnswerIsYes) {
  entree(in("COMPTE.QIF"), Banque);
  test::ecrire_fichier(out("New_COMPTE.QIF"), "converti hier\r\n");
  test::ecrire_fichier(out("CR_Orvalis.WRI"), "compte-rendu d'hier\r\n");
  // What a run stopped by force left behind is cleaned: a link is removed, not written through.
  const std::string autre = entree(dossier / "autre.txt", "garde\n");
  fs::create_symlink(autre, out("~New_COMPTE.QIF.tmp"));
  const Sortie s = lancer({"--remplacer", "COMPTE.QIF"});
  EXPECT_EQ(s.statut, 0);
  EXPECT_EQ(s.messages,
            "Fichier à créer: New_COMPTE.QIF est déjà créé.\nVoulez-vous le supprimer et recommencer le "
            "traitement ?\n-> Oui\n\n" +
                Fin_normale);
  EXPECT_EQ(lire_fichier(out("New_COMPTE.QIF")), Banque_Convertie);
  EXPECT_TRUE(lire_fichier(out("CR_Orvalis.WRI")).ends_with(" ***** Fin du compte-rendu *****\r\n"));
  EXPECT_FALSE(present(out("~New_COMPTE.QIF.tmp")));
}

TEST_F(Entrees_Hostiles, AFolderGivenAsTheInputIsRefused) {
  fs::create_directory(in("DOSSIER.QIF"));
  const Sortie s = lancer({"DOSSIER.QIF"});
  EXPECT_EQ(s.statut, 1);
  // The message gives the full path although the argument was relative to in/. No report is named,
  // since none was created.
  EXPECT_EQ(s.messages, echec(75, "Erreur d'accès au chemin/fichier", "WORK/in/DOSSIER.QIF"));
  EXPECT_TRUE(fs::is_directory(in("DOSSIER.QIF")));
  EXPECT_FALSE(present(out("New_DOSSIER.QIF")));
}

TEST_F(Entrees_Hostiles, AMissingDestinationFolderStopsTheRunBeforeAnyFileIsWritten) {
  entree(in("COMPTE.QIF"), Banque);
  // Replaces the settings written by SetUp; the report folder stays valid, so the fault can come
  // from the destination alone.
  parametres(dossier / "absent", out(""));
  const Sortie s = lancer({"COMPTE.QIF"});
  EXPECT_EQ(s.statut, 1);
  // The path named is that of the file to be created, not of the folder that is missing.
  EXPECT_EQ(s.messages, echec(76, "Chemin d'accès introuvable", "WORK/absent/New_COMPTE.QIF"));
  EXPECT_FALSE(present(dossier / "absent"));
  EXPECT_FALSE(present(out("CR_Orvalis.WRI")));
}

TEST_F(Entrees_Hostiles, AMissingReportFolderStopsTheRunWithoutANewFile) {
  entree(in("COMPTE.QIF"), Banque);
  Sortie s = lancer({"--dossier-cr", dossier / "absent", "COMPTE.QIF"});
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages, echec(76, "Chemin d'accès introuvable", "WORK/absent/CR_Orvalis.WRI"));
  EXPECT_FALSE(present(out("New_COMPTE.QIF")));

  // Second round with an earlier new file and leave to replace it: the file must still be there,
  // so it may not be deleted before the report is known to be possible.
  entree(out("New_COMPTE.QIF"), "converti hier\r\n");
  s = lancer({"--dossier-cr", dossier / "absent", "--remplacer", "COMPTE.QIF"});
  EXPECT_EQ(s.statut, 1);
  EXPECT_TRUE(s.messages.ends_with(echec(76, "Chemin d'accès introuvable", "WORK/absent/CR_Orvalis.WRI")))
      << s.messages;
}

TEST_F(Entrees_Hostiles, AReportNameThatIsAFolderStopsTheRunAndTheFolderStays) {
  entree(in("COMPTE.QIF"), Banque);
  fs::create_directory(out("CR_Orvalis.WRI"));
  // A file inside shows that the folder was neither emptied nor removed to make room for the
  // report.
  entree(out("CR_Orvalis.WRI/note.txt"), "garde\n");
  const Sortie s = lancer({"COMPTE.QIF"});
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages, echec(75, "Erreur d'accès au chemin/fichier", "WORK/out/CR_Orvalis.WRI"));
}

TEST_F(Entrees_Hostiles, ANewFileNameThatIsAFolderStopsTheRunAndTheFolderStays) {
  entree(in("COMPTE.QIF"), Banque);
  fs::create_directory(out("New_COMPTE.QIF"));
  entree(out("New_COMPTE.QIF/note.txt"), "garde\n");
  const Sortie s = lancer({"--remplacer", "COMPTE.QIF"});
  EXPECT_EQ(s.statut, 1);
  // The folder is met before anything is written: no report either.
  EXPECT_EQ(s.messages, echec(75, "Erreur d'accès au chemin/fichier", "WORK/out/New_COMPTE.QIF"));
  EXPECT_FALSE(present(out("CR_Orvalis.WRI")));
}

TEST_F(Entrees_Hostiles, AnInputThatIsTheReportOfTheRunIsRefusedBeforeAnythingIsDeleted) {
  // The input bears the name the report will have in DECR, so opening the report would destroy it.
  // TearDown checks that its bytes are intact.
  entree(out("CR_Orvalis.WRI"), Banque);
  const Sortie s = lancer({"--remplacer", out("CR_Orvalis.WRI")});
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages,
            "Choix du fichier: Le fichier choisi est aussi le compte-rendu d'exécution de ce traitement :\n"
            "il serait effacé. Choisissez un autre dossier pour le compte-rendu.\n\n" +
                Annule);
  EXPECT_FALSE(present(out("New_CR_Orvalis.WRI")));
}

TEST_F(Entrees_Hostiles, AnInputThatIsTheNewFileOfTheRunIsRefusedBeforeAnythingIsDeleted) {
  const std::string Refus =
      "Choix du fichier: Le fichier choisi est aussi le nouveau fichier de ce traitement :\n"
      "il serait effacé. Choisissez un autre dossier de destination.\n\n" +
      Annule;
  entree(in("COMPTE.QIF"), Banque);
  // Two names for one file: comparing paths would not reveal it, so the program has to compare the
  // files themselves.
  fs::create_hard_link(in("COMPTE.QIF"), out("New_COMPTE.QIF"));
  Sortie s = lancer({"--remplacer", "COMPTE.QIF"});
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages, Refus);
  // Still the same file under both names; a new file made in its place would hold the same name
  // but no longer be equivalent.
  EXPECT_TRUE(fs::equivalent(in("COMPTE.QIF"), out("New_COMPTE.QIF")));

  fs::remove(out("New_COMPTE.QIF"));
  // Same question through a symbolic link, where deleting would remove just the link but writing
  // through it would overwrite the input.
  fs::create_symlink(in("COMPTE.QIF"), out("New_COMPTE.QIF"));
  s = lancer({"--remplacer", "COMPTE.QIF"});
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages, Refus);
  EXPECT_TRUE(fs::is_symlink(out("New_COMPTE.QIF")));
}

TEST_F(Entrees_Hostiles, PathsWithSpacesQuotesDollarsSemicolonsAndAccentsAreConverted) {
  // Characters that a shell would expand, split or run. lancer passes them by execv without a
  // shell, so any harm to them would come from the program.
  const std::string sous_dossier = "dossier spécial; $HOME 'a' \"b\" `c`";
  const std::string nom = "Relevé d'été \"2001\"; $(rm -rf x) & ça.QIF";
  fs::create_directory(in(sous_dossier));
  entree(in(sous_dossier + "/" + nom), Banque);
  const Sortie s = lancer({"--dest", in(sous_dossier), "--dossier-cr", in(sous_dossier), sous_dossier + "/" + nom});
  EXPECT_EQ(s.statut, 0);
  EXPECT_EQ(s.messages,
            "Traitement terminé.\nTraitement terminé: Souhaitez-vous lire le compte-rendu\nd'exécution ?\n"
            "-> Non\n\nLecture Compte rendu: Compte rendu d'exécution dans le fichier:\nWORK/in/" +
                sous_dossier + "/CR_Orvalis.WRI\n\n");
  EXPECT_EQ(lire_fichier(in(sous_dossier + "/New_" + nom)), Banque_Convertie);
  // The report names the input in Windows-1252.
  const std::string rapport = lire_fichier(in(sous_dossier + "/CR_Orvalis.WRI"));
  // The optional can be read directly: the accented letters of these names all exist in
  // Windows-1252. The report has that encoding, whereas the messages above are UTF-8.
  EXPECT_NE(rapport.find("Conversion du fichier: " + *depuis_utf8(in(sous_dossier + "/" + nom)) + "\r\n"),
            std::string::npos);
}

TEST_F(Entrees_Hostiles, ANameThatWindows1252CannotWriteIsRefusedWithAMessage) {
  // Cyrillic letters have no place in Windows-1252. The refusal quotes the path as it was typed
  // and comes before any file is created.
  entree(in("счёт.QIF"), Banque);
  const Sortie s = lancer({"счёт.QIF"});
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages,
            "orvalis-convert : le chemin « счёт.QIF » contient un caractère que ce programme ne sait pas écrire "
            "(hors Windows-1252) ; fichier non converti\n\n");
  EXPECT_FALSE(present(out("New_счёт.QIF")));
  EXPECT_FALSE(present(out("CR_Orvalis.WRI")));
}

// ---- Read-only folders and full disks -----------------------------------------------------

// root writes everywhere: the program then runs as the user nobody, for whom permissions hold.
class Lecture_Seule : public Entrees_Hostiles {
 protected:
  void SetUp() override {
    Entrees_Hostiles::SetUp();
    fs::create_directory(dossier / "lecture");
    // nobody must be able to create the new file and the report in out/, so that lecture/ is the
    // one place that refuses.
    fs::permissions(out(""), fs::perms::all);
    // A copy that nobody may run, wherever the build folder is.
    programme = dossier / "orvalis-convert";
    fs::copy_file(ORVALIS_CONVERT, programme);
    fs::permissions(programme, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  }
  void TearDown() override {
    // Rights come back first: a user other than root could not delete what a read-only folder
    // holds when the case's folder is cleaned up.
    fs::permissions(dossier / "lecture", fs::perms::owner_all);
    Entrees_Hostiles::TearDown();
  }
  // To be called once the case has put its own files in lecture/; after that, an ordinary user can
  // no longer add any.
  void proteger() {
    fs::permissions(dossier / "lecture", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  }
};

TEST_F(Lecture_Seule, AReadOnlyDestinationStopsTheRunWithAPermissionFault) {
  entree(in("COMPTE.QIF"), Banque);
  proteger();
  const Sortie s = lancer({"--dest", dossier / "lecture", "COMPTE.QIF"}, {.sans_privilege = true});
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages, echec(70, "Permission refusée", "WORK/lecture/New_COMPTE.QIF"));
  EXPECT_FALSE(present(dossier / "lecture/New_COMPTE.QIF"));
}

TEST_F(Lecture_Seule, AReadOnlyReportFolderStopsTheRunWithAPermissionFault) {
  entree(in("COMPTE.QIF"), Banque);
  proteger();
  const Sortie s = lancer({"--dossier-cr", dossier / "lecture", "COMPTE.QIF"}, {.sans_privilege = true});
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages, echec(70, "Permission refusée", "WORK/lecture/CR_Orvalis.WRI"));
  EXPECT_FALSE(present(dossier / "lecture/CR_Orvalis.WRI"));
  // out/ could be written, yet no new file is made: a run without a possible report leaves none.
  EXPECT_FALSE(present(out("New_COMPTE.QIF")));
}

TEST_F(Lecture_Seule, ANewFileThatCannotBeDeletedIsKept) {
  entree(in("COMPTE.QIF"), Banque);
  // Replacing or deleting a file takes write permission on its folder, not on the file, so
  // protecting lecture/ is enough to keep it.
  const std::string ancien = entree(dossier / "lecture/New_COMPTE.QIF", "converti hier\r\n");
  proteger();
  const Sortie s = lancer({"--dest", dossier / "lecture", "--remplacer", "COMPTE.QIF"}, {.sans_privilege = true});
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages,
            "Fichier à créer: New_COMPTE.QIF est déjà créé.\nVoulez-vous le supprimer et recommencer le traitement ?\n"
            "-> Oui\n\n" +
                echec(70, "Permission refusée", "WORK/lecture/New_COMPTE.QIF"));
  EXPECT_EQ(lire_fichier(ancien), "converti hier\r\n");
}

TEST_F(Lecture_Seule, ASettingsFileThatCannotBeRepairedIsLeftAsItIsAndItsValuesServe) {
  entree(in("COMPTE.QIF"), Banque);
  // Five lines: the start-up would repair it, but its folder is read-only.
  ini_octets = lignes_crlf({"[Orvalis]", "DEST=" + out(""), "CRCR=O", "CRHD=N", "DECR=" + out("")});
  test::ecrire_fichier(ini, ini_octets);
  fs::permissions(dossier / "config/orvalis",
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  const Sortie s = lancer({"COMPTE.QIF"}, {.sans_privilege = true});
  // Given back before the checks, so that the folder can be cleaned up whatever they find.
  fs::permissions(dossier / "config/orvalis", fs::perms::owner_all);
  EXPECT_EQ(s.statut, 0);
  EXPECT_EQ(s.messages, Fin_normale);
  EXPECT_EQ(lire_fichier(out("New_COMPTE.QIF")), Banque_Convertie);
}

TEST_F(Entrees_Hostiles, AnImmutableDestinationStopsTheRunWithAPermissionFault) {
  entree(in("COMPTE.QIF"), Banque);
  fs::create_directory(dossier / "fige");
  // The immutable flag binds root as well, unlike permissions, so this case runs without changing
  // user. Setting it takes a privilege and a file system that knows it, hence the skip.
  const std::string chattr = "chattr +i '" + (dossier / "fige") + "' 2>/dev/null";
  if (std::system(chattr.c_str()) != 0) GTEST_SKIP() << "this file system or this user cannot set the immutable flag";
  // The flag is taken off straight after the run and before any check, as nothing could be deleted
  // from the folder with it on.
  const Sortie s = lancer({"--dest", dossier / "fige", "COMPTE.QIF"});
  (void)std::system(("chattr -i '" + (dossier / "fige") + "'").c_str());
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages, echec(70, "Permission refusée", "WORK/fige/New_COMPTE.QIF"));
  EXPECT_FALSE(present(dossier / "fige/New_COMPTE.QIF"));
}

TEST_F(Entrees_Hostiles, ADiskThatFillsStopsTheRunKeepsTheReportAndNoUnfinishedNewFile) {
  std::vector<std::string> lignes{"!Type:Bank"};
  // 12001 lines, enough for the report to pass 20000 bytes well before the end of the run.
  for (int i = 0; i < 3000; ++i) lignes.insert(lignes.end(), {"D1/15'01", "T-1,234.56", "PSuper March\xE9", "^"});
  entree(in("COMPTE.QIF"), lignes_crlf(lignes));
  // In the second round the report of the first is there as well, and the replace question comes
  // before the fault, which is why the end of the messages is compared.
  for (const bool hier : {false, true}) {
    if (hier) entree(out("New_COMPTE.QIF"), "converti hier\r\n");  // stays as it was
    const Sortie s =
        lancer({"--source", "Q98_ou_2000_Titres_Francs", "--remplacer", "COMPTE.QIF"}, {.taille_fichier = 20000});
    EXPECT_EQ(s.statut, 1);
    // The report appears twice, as the file that could not be written and as the one to read.
    EXPECT_TRUE(s.messages.ends_with(echec(61, "Disque plein", "WORK/out/CR_Orvalis.WRI", "WORK/out/CR_Orvalis.WRI")))
        << s.messages;
    if (!hier) {
      EXPECT_FALSE(present(out("New_COMPTE.QIF")));
    }
    // The report, which the message names, holds what was written before the disk was full.
    const std::string rapport = lire_fichier(out("CR_Orvalis.WRI"));
    // Exactly the limit: the write that crosses it stores what still fits before the next one
    // fails.
    EXPECT_EQ(rapport.size(), 20000u);
    EXPECT_NE(rapport.find("Code T -1,234.56 F = -188.21 \x80\r\n"), std::string::npos);
  }
}

TEST_F(Entrees_Hostiles, AReportNameThatIsADeviceStopsTheRunBeforeAnythingIsWritten) {
  entree(in("COMPTE.QIF"), Banque);
  // Every write to /dev/full fails for lack of space. Fault 75 instead of 61 shows that the name
  // was refused for what it is, before any write was tried.
  fs::create_symlink("/dev/full", out("CR_Orvalis.WRI"));
  const Sortie s = lancer({"COMPTE.QIF"});
  EXPECT_EQ(s.statut, 1);
  EXPECT_EQ(s.messages, echec(75, "Erreur d'accès au chemin/fichier", "WORK/out/CR_Orvalis.WRI"));
  EXPECT_TRUE(fs::is_symlink(out("CR_Orvalis.WRI")));
  EXPECT_FALSE(present(out("New_COMPTE.QIF")));
}

}  // namespace
}  // namespace orvalis
