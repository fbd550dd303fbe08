// The last message's text, style and answer, kept by every box the program shows: a fault's
// message reaches the box as a fault's, which a front end may hold with the next ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/Etat_Programme.h"

namespace orvalis {
namespace {

class Boite_Notee final : public Boite_Message {
 public:
  std::string vu;
  int32_t message(const std::string& texte, int32_t style, const std::string& titre, const Reference_Aide&) override {
    vu = "message " + titre + " " + std::to_string(style) + " " + texte;
    return style == Style_Oui_Non_Information ? Bouton_Non : Bouton_OK;
  }
  int32_t message_faute(const std::string& texte, const Reference_Aide& aide) override {
    vu = "faute " + texte + " " + aide.fichier;
    return Bouton_OK;
  }
  int32_t message_faute_compose(const Message_Faute_Compose& m, const std::string& texte,
                                const Reference_Aide& aide) override {
    EXPECT_EQ(texte, m.texte());
    vu = "composee " + texte + " " + aide.fichier;
    return Bouton_OK;
  }
};

TEST(Message_programme, EveryBoxKeepsItsTextStyleAndAnswer) {
  Etat_Programme p;
  Boite_Notee boite;
  EXPECT_EQ(Message_programme(p, boite, "lire ?", Style_Oui_Non_Information, "Q"), Bouton_Non);
  EXPECT_EQ(boite.vu, "message Q 68 lire ?");
  EXPECT_EQ(p.Texte_Message, "lire ?");
  EXPECT_EQ(p.Style_Message, Style_Oui_Non_Information);
  EXPECT_EQ(p.Reponse_Message, "7");

  EXPECT_EQ(Message_faute_programme(p, boite, "L'erreur\rCause", {"aide.hlp", 3}), Bouton_OK);
  EXPECT_EQ(boite.vu, "faute L'erreur\rCause aide.hlp");
  EXPECT_EQ(p.Texte_Message, "L'erreur\rCause");
  EXPECT_EQ(p.Style_Message, Style_OK);
  EXPECT_EQ(p.Reponse_Message, "1");

  // The same answer again, then another: each kept.
  EXPECT_EQ(Message_faute_programme(p, boite, "L'erreur\rCause", {}), Bouton_OK);
  EXPECT_EQ(p.Reponse_Message, "1");
  EXPECT_EQ(Message_programme(p, boite, "lire ?", Style_Oui_Non_Information, "Q"), Bouton_Non);
  EXPECT_EQ(p.Reponse_Message, "7");
}

// Texte_Message holds the whole text of each fault message handed as its frame and its line,
// whatever came before: a line of another length, another frame, another message, the frame again.
TEST(Message_faute_programme, TheTextOfAFrameAndItsLineIsKeptWhole) {
  const std::vector<Message_Faute_Compose> suite = {
      {"L'erreur\r-> ", "T1,234.56", "\rCause", 1},
      {"L'erreur\r-> ", "U9,876.54", "\rCause", 1},
      {"L'erreur\r-> ", "T1", "\rCause", 1},
      {"L'erreur\r-> ", "", "\rCause", 1},
      {"L'erreur\r-> ", std::string_view("T\0\xE9", 3), "\rCause", 1},
      {"Autre\r-> ", "T1", "\rAutre cause plus longue que l'autre", 2},
      {"L'erreur\r-> ", "T1", "\rCause", 1},
      {"L'erreur P", "", "\rCause", 3},
  };
  for (const bool message_entre : {false, true}) {
    Etat_Programme p;
    Boite_Notee boite;
    for (const Message_Faute_Compose& m : suite) {
      if (message_entre) Message_programme(p, boite, "M'erreur\r-> T9\rCausf", Style_Information, "Q");
      p.Style_Message = Style_Information;
      EXPECT_EQ(Message_faute_programme(p, boite, m, {"aide.hlp", 3}), Bouton_OK);
      EXPECT_EQ(p.Texte_Message, m.texte());
      EXPECT_EQ(boite.vu, "composee " + m.texte() + " aide.hlp");
      EXPECT_EQ(p.Style_Message, Style_OK);
      EXPECT_EQ(p.Reponse_Message, "1");
    }
  }
}

}  // namespace
}  // namespace orvalis
