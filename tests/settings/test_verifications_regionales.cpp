/*
 * Exercises the two checks of the regional settings and the fault handler, with a scripted window
 * that keeps each box for inspection. Each run pairs a new Etat_Programme with a new window
 * through Rapport_Programme. The checks write their result through a reference argument, and the
 * warning can be read both in the window's list and as the last message kept in the state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "amounts/Verifications_Regionales.h"
#include "base/Faute.h"
#include "base/Windows1252.h"
#include "errors/Gestionnaire.h"
#include "settings/Etat_Programme.h"
#include "support/Fenetre_Scriptee.h"

namespace orvalis {
namespace {

using test::Fenetre_Scriptee;

// Builds the full expected text. The sentences are parted by a carriage return but the contact
// line by two line feeds, and the accented literals are converted to Windows-1252 because the
// boxes carry that encoding.
std::string avertissement(const std::string& premiere_ligne) {
  return en_1252(premiere_ligne) + "\r" + en_1252("n'est pas supportée par cette version d'Orvalis.") + "\r" +
         en_1252("La conversion risque donc d'être erronée !") + "\n\n" +
         "Contacter VEXA Ruvezuda: contact@orvalis.example.";
}

const char* const Decimal = "Le symbole décimal utilisé dans votre configuration";
const char* const Separateur = "Le séparateur des milliers utilisé dans votre configuration";

TEST(Verifications_Regionales, WhatEachSettingGivesAndWhichWarningItShows) {
  struct Cas {
    const char* nom;
    char decimal;
    std::string separateur;
    std::string symbole;
    int32_t code;
    std::vector<const char*> avertissements;
  };
  // The code is that of the second character in a number written with grouping: a comma there
  // gives 44, a no-break space 160. With an empty separator a digit moves into that place, and 57
  // is the code of "9".
  const Cas cas[] = {
      {"comma and no-break space", ',', "\xA0", ",", 160, {}},
      {"comma and space", ',', " ", ",", 32, {}},
      {"point and space", '.', " ", ".", 32, {}},
      {"point and comma", '.', ",", ".", 44, {Separateur}},
      {"no separator: the second character is a digit", ',', "", ",", 57, {Separateur}},
      {"semicolon", ';', " ", ";", 32, {Decimal}},
      {"both unsupported, the decimal one first", ';', "'", ";", 39, {Decimal, Separateur}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Etat_Programme p;
    Fenetre_Scriptee fenetre;
    const Reglages_Numeriques r{c.decimal, c.separateur};
    // No case expects "?" or -1, so a check that failed to write its result would be noticed.
    p.Symbole_décimal = "?";
    p.Valeur_Ascii_espace = -1;
    Rapport_Programme rapport(p, fenetre);
    // The decimal check runs first, which fixes the order of the two boxes when both settings are
    // unsupported.
    Vérification_symbole_décimal(rapport, p.Adresse_Contact, r, p.Symbole_décimal);
    Vérification_valeur_Ascii_espace(rapport, p.Adresse_Contact, r, p.Valeur_Ascii_espace);
    EXPECT_EQ(p.Symbole_décimal, c.symbole);
    EXPECT_EQ(p.Valeur_Ascii_espace, c.code);
    // Has to stop the test on a mismatch, because the loop below indexes the messages by the
    // expected count.
    ASSERT_EQ(fenetre.messages.size(), c.avertissements.size());
    for (size_t i = 0; i < c.avertissements.size(); ++i) {
      EXPECT_EQ(fenetre.messages[i].texte, avertissement(c.avertissements[i]));
      EXPECT_EQ(fenetre.messages[i].titre, en_1252("Problème de configuration"));
      EXPECT_EQ(fenetre.messages[i].style, 48);
    }
    // The state holds one message only: after two warnings it is the one about the thousands
    // separator.
    if (!c.avertissements.empty()) {
      EXPECT_EQ(p.Texte_Message, fenetre.messages.back().texte);
      EXPECT_EQ(p.Style_Message, 48);
    }
  }
}

TEST(Verifications_Regionales, TheWarningCarriesTheContactAddressSetting) {
  Etat_Programme p;
  p.Adresse_Contact = "aide@exemple.fr";
  Fenetre_Scriptee fenetre;
  Rapport_Programme rapport(p, fenetre);
  // "|" is not a supported symbol, so one warning appears; the separator plays no part because its
  // check is not called.
  Vérification_symbole_décimal(rapport, p.Adresse_Contact, {'|', " "}, p.Symbole_décimal);
  ASSERT_EQ(fenetre.messages.size(), 1u);
  EXPECT_TRUE(fenetre.messages[0].texte.ends_with("\n\nContacter VEXA Ruvezuda: aide@exemple.fr."));
  // The check leaves its own name in the state, in Windows-1252 like the other texts.
  EXPECT_EQ(p.Procédure_Courante, en_1252("Vérification_symbole_décimal"));
}

// The start-up's fault reporting: the common handler without an input line.
TEST(Verifications_Regionales, TheirHandlerShowsTheFaultWithoutALineAndEndsTheCheckNormally) {
  struct Cas {
    const char* nom;
    int32_t numero;
    std::string attendu;
  };
  const Cas cas[] = {
      {"Vérification_symbole_décimal", 6,
       en_1252("L’erreur n°  6 a été provoquée par la procédure Vérification_symbole_décimal\rCause : Dépassement de "
               "capacité")},
      {"Vérification_valeur_Ascii_espace", 13,
       en_1252("L’erreur n°  13 a été provoquée par la procédure Vérification_valeur_Ascii_espace\rCause : Type "
               "incompatible")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Etat_Programme p;
    Fenetre_Scriptee fenetre;
    std::string valeur = "avant";
    Rapport_Programme rapport(p, fenetre);
    // A procedure's name outlives its call, as the static names of the procedures do.
    const std::string nom = en_1252(c.nom);
    // The handler must catch the fault itself: if it let the exception out, the checks below would
    // not be reached. The name given here is the one shown in the message.
    Sous_gestionnaire(rapport, nom, [&] {
      valeur = "pendant";
      // The number selects the cause in the text: 6 gives "Dépassement de capacité", 13 gives
      // "Type incompatible".
      throw Faute(c.numero);
    });
    EXPECT_EQ(valeur, "pendant");  // the by-reference value keeps what it held when the fault arose
    EXPECT_EQ(p.Procédure_Courante, nom);
    ASSERT_EQ(fenetre.messages.size(), 1u);
    EXPECT_EQ(fenetre.messages[0].texte, c.attendu);
    EXPECT_EQ(fenetre.messages[0].titre, "Erreur");
    EXPECT_EQ(fenetre.messages[0].style, 0);
    EXPECT_EQ(p.Texte_Message, c.attendu);
    EXPECT_EQ(p.Style_Message, 0);
  }
}

}  // namespace
}  // namespace orvalis
