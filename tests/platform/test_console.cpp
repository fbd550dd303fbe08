#include <gtest/gtest.h>

#include "base/Windows1252.h"
#include "platform/console/Console.h"

namespace orvalis {
namespace {

TEST(Console, MessageBoxesAndAnswers) {
  std::string sortie;
  Console_Conversion console([&](std::string_view t) { sortie += t; }, false, false);
  EXPECT_EQ(console.message(en_1252("a\rb\r\nc\nd"), 0, "Erreur", {}), Bouton_OK);
  EXPECT_EQ(console.message(en_1252("x est déjà créé."), 20, en_1252("Fichier à créer"), {}), Bouton_Non);
  EXPECT_EQ(console.message("lire ?", 68, "Q", {}), Bouton_Non);
  EXPECT_EQ(sortie, "Erreur: a\nb\nc\nd\n\nFichier à créer: x est déjà créé.\n-> Non\n\nQ: lire ?\n-> Non\n\n");

  std::string oui;
  Console_Conversion remplacer([&](std::string_view t) { oui += t; }, true, false);
  EXPECT_EQ(remplacer.message("x", 20, "F", {}), Bouton_Oui);
  EXPECT_EQ(remplacer.message("y", 68, "G", {}), Bouton_Non);
  EXPECT_EQ(oui, "F: x\n-> Oui\n\nG: y\n-> Non\n\n");
}

// The question about amounts in the other version's form: Yes only when forced, whatever the
// replace question gets.
TEST(Console, TheFormQuestionIsAnsweredYesOnlyWhenForced) {
  for (const bool remplacer : {false, true}) {
    for (const bool forcer : {false, true}) {
      std::string sortie;
      Console_Conversion console([&](std::string_view t) { sortie += t; }, remplacer, false, forcer);
      EXPECT_EQ(console.message("montants ?", Style_Oui_Non_Exclamation_Non, "V", {}),
                forcer ? Bouton_Oui : Bouton_Non);
      EXPECT_EQ(console.message("x", Style_Oui_Non_Critique, "F", {}), remplacer ? Bouton_Oui : Bouton_Non);
      EXPECT_EQ(sortie, std::string("V: montants ?\n-> ") + (forcer ? "Oui" : "Non") + "\n\nF: x\n-> " +
                            (remplacer ? "Oui" : "Non") + "\n\n");
    }
  }
}

TEST(Console, ProgressInPlaceOnATerminalOnlyTheEndOtherwise) {
  std::string terminal, fichier;
  Console_Conversion en_place([&](std::string_view t) { terminal += t; }, false, true);
  Console_Conversion simple([&](std::string_view t) { fichier += t; }, false, false);
  for (Console_Conversion* c : {&en_place, &simple}) {
    c->etat(en_1252("Traitement en cours, 40% réalisé."));
    c->message("m", 0, "T", {});
    c->etat(en_1252("Traitement terminé."));
  }
  EXPECT_EQ(terminal, "\rTraitement en cours, 40% réalisé.\x1b[K\nT: m\n\n\rTraitement terminé.\x1b[K\n");
  EXPECT_EQ(fichier, "T: m\n\nTraitement terminé.\n");
}

}  // namespace
}  // namespace orvalis
