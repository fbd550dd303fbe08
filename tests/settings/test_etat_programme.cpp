// The last message's text, style and answer, kept by every box the program shows: a fault's
// message reaches the box as a fault's, which a front end may hold with the next ones.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace orvalis
