// The common fault handler composes each message with the frame kept from the last fault: the text
// must be the one composed whole, whatever fault, procedure or line came before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Faute.h"
#include "errors/Gestionnaire.h"
#include "errors/Message_Faute.h"
#include "errors/Traitement_des_erreurs.h"

namespace orvalis {
namespace {

// Records what the handler tells; `pendant` runs while a message is being shown.
class Rapport_Note final : public Rapport_Fautes {
 public:
  std::string_view procedure;
  std::string_view ligne;
  bool avec_ligne = true;
  std::vector<std::string> textes;
  std::vector<std::string> titres;
  int32_t fautes = 0;
  std::function<void()> pendant;

  std::string_view& Procédure_Courante() override { return procedure; }
  const std::string_view* Enregistrement() const override { return avec_ligne ? &ligne : nullptr; }
  int32_t message(const std::string& texte, int32_t style, const std::string& titre, const Reference_Aide&) override {
    EXPECT_EQ(style, 0);
    titres.push_back(titre);
    if (pendant) {
      const std::function<void()> une_fois = std::move(pendant);
      pendant = nullptr;
      const std::string avant = texte;
      une_fois();
      // The text shown stays whole while another fault is told.
      EXPECT_EQ(texte, avant);
    }
    textes.push_back(texte);
    return 1;
  }
  void faute_signalée() override { ++fautes; }
};

TEST(Traitement_des_erreurs, EachMessageIsTheWholeTextWhateverCameBefore) {
  struct Cas {
    Faute faute;
    std::string_view procedure, ligne;
    bool avec_ligne;
  };
  const std::vector<Cas> cas = {
      {Faute(Type_incompatible), "Création_Nouvel_Enregistrement", "U-9.914,92", true},
      {Faute(Type_incompatible), "Création_Nouvel_Enregistrement", "T-9.914,92", true},
      {Faute(Type_incompatible), "Création_Nouvel_Enregistrement", "", true},
      {Faute(Type_incompatible), "Traitement_Compte_Bourse", "T-9.914,92", true},
      {Faute(Type_incompatible), "Création", "T-9.914,92", true},  // a name that starts the last one
      {Faute(Depassement_capacite), "Création", "T-9.914,92", true},
      {Faute(Depassement_capacite, "Autre description", false), "Création", "T1", true},
      {Faute(Depassement_capacite, "Autre description", true), "Création", "T1", true},
      {Faute_fichier(Disque_plein, "C:\\TEMP\\New_A.QIF"), "Création", "T1", true},
      {Faute_fichier(Disque_plein, "C:\\TEMP\\New_B.QIF"), "Création", "T1", true},
      {Faute(Disque_plein).sur_chemin("C:\\TEMP\\New_B.QIF"), "Création", "T1", true},
      {Faute(Type_incompatible), "Vérification_symbole_décimal", "", false},
      {Faute(Type_incompatible), "Vérification_symbole_décimal", "", true},
      {Faute(-5), "P", "x", true},
      {Faute(5), "P", "x", true},
  };
  for (const bool inverse : {false, true}) {
    Rapport_Note r;
    for (size_t k = 0; k < cas.size(); ++k) {
      const Cas& c = cas[inverse ? cas.size() - 1 - k : k];
      r.ligne = c.ligne;
      r.avec_ligne = c.avec_ligne;
      Traitement_des_erreurs(r, c.procedure, c.faute);
      ASSERT_EQ(r.textes.size(), k + 1);
      EXPECT_EQ(r.textes.back(), Message_faute_procedure(c.faute, c.procedure, c.avec_ligne ? &c.ligne : nullptr));
      EXPECT_EQ(r.titres.back(), "Erreur");
    }
    EXPECT_EQ(r.fautes, static_cast<int32_t>(cas.size()));
  }
}

// A message reaches the reporter as its frame and its line: one number for one frame, another for
// every other, and the line alone between them.
TEST(Traitement_des_erreurs, AFramesNumberNamesItsTexts) {
  struct Rapport_Cadres final : Rapport_Fautes {
    std::string_view procedure, ligne;
    std::vector<uint64_t> cadres;
    std::vector<std::string> avants, apres;
    std::string_view& Procédure_Courante() override { return procedure; }
    const std::string_view* Enregistrement() const override { return &ligne; }
    int32_t message(const std::string&, int32_t, const std::string&, const Reference_Aide&) override { return 1; }
    int32_t message_faute_compose(const Message_Faute_Compose& m, const Reference_Aide&) override {
      EXPECT_EQ(m.ligne, ligne);
      EXPECT_EQ(m.ligne.data(), ligne.data());
      EXPECT_NE(m.cadre, 0U);
      cadres.push_back(m.cadre);
      avants.emplace_back(m.avant);
      apres.emplace_back(m.apres);
      return 1;
    }
  } r;
  const std::vector<std::pair<Faute, std::string_view>> fautes = {
      {Faute(Type_incompatible), "P"},    {Faute(Type_incompatible), "P"}, {Faute(Type_incompatible), "Q"},
      {Faute(Depassement_capacite), "Q"}, {Faute(Type_incompatible), "P"}, {Faute(Type_incompatible), "P"},
  };
  for (const auto& [faute, nom] : fautes) {
    r.ligne = nom == "P" ? "T1,234.56" : "T1";
    Traitement_des_erreurs(r, nom, faute);
  }
  ASSERT_EQ(r.cadres.size(), fautes.size());
  for (size_t a = 0; a < fautes.size(); ++a) {
    for (size_t b = 0; b < fautes.size(); ++b) {
      const bool memes_textes = r.avants[a] == r.avants[b] && r.apres[a] == r.apres[b];
      // The frame is made again when another came between: the same texts may have a new number.
      if (r.cadres[a] == r.cadres[b]) {
        EXPECT_TRUE(memes_textes) << a << " " << b;
      }
      if (b == a + 1 && memes_textes) {
        EXPECT_EQ(r.cadres[a], r.cadres[b]) << a;
      }
    }
  }
}

// Under the same frame the line is written in place of the last one: lines longer, shorter, of the
// same length, empty, long, each message the text composed whole.
TEST(Traitement_des_erreurs, ALineInPlaceOfTheLastOneWhateverItsLength) {
  const std::vector<std::string> lignes = {
      "T1,234.56", "U9,876.54", "T1", "",          "T-1,234,567.89", std::string(300, '9'),
      "T",         "",          "x",  "\xE9t\xE9", "T1,234.56"};
  Rapport_Note r;
  for (const std::string& ligne : lignes) {
    r.ligne = ligne;
    Signaler_sous_gestionnaire(r, "Création_Nouvel_Enregistrement", Type_incompatible);
    const std::string_view enr = ligne;
    ASSERT_FALSE(r.textes.empty());
    EXPECT_EQ(r.textes.back(),
              Message_faute_procedure(Faute(Type_incompatible), "Création_Nouvel_Enregistrement", &enr));
  }
  EXPECT_EQ(r.textes.size(), lignes.size());
}

// A fault told while another's box is shown (a window's own loop running a procedure) has its own
// text, and the first one's is left as it was.
TEST(Traitement_des_erreurs, AFaultToldDuringAnotherKeepsBothTexts) {
  Rapport_Note r;
  r.ligne = "T1";
  r.pendant = [&] {
    const std::string_view autre = "T2";
    const std::string_view garde = r.ligne;
    r.ligne = autre;
    Traitement_des_erreurs(r, "Q", Faute(Depassement_capacite));
    r.ligne = garde;
  };
  Traitement_des_erreurs(r, "P", Faute(Type_incompatible));
  const std::string_view t1 = "T1", t2 = "T2";
  ASSERT_EQ(r.textes.size(), 2U);
  EXPECT_EQ(r.textes[0], Message_faute_procedure(Faute(Depassement_capacite), "Q", &t2));
  EXPECT_EQ(r.textes[1], Message_faute_procedure(Faute(Type_incompatible), "P", &t1));
}

// A fault of a number alone, kept from one call to the next, tells what a fault made at each call
// tells, and sets the running procedure.
TEST(Signaler_sous_gestionnaire, AFaultOfANumberAloneTellsWhatAFreshOneTells) {
  for (const int32_t numero : {0, 5, 13, 53, 127, 128, 1000, -1}) {
    Rapport_Note gardee, fraiche;
    gardee.ligne = fraiche.ligne = "U1";
    Signaler_sous_gestionnaire(gardee, "Listes", static_cast<Numero_Faute>(numero));
    Signaler_sous_gestionnaire(fraiche, "Listes", Faute(numero));
    EXPECT_EQ(gardee.textes, fraiche.textes) << numero;
    EXPECT_EQ(gardee.procedure, "Listes");
    EXPECT_EQ(gardee.fautes, 1);
  }
}

}  // namespace
}  // namespace orvalis
