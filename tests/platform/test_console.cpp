#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Windows1252.h"
#include "platform/console/Console.h"
#include "platform/console/Lignes_Affichees.h"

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

// The lines kept from one text to the next give what the whole conversion gives, whatever the text
// before: texts told in a row, each against texte_affiche.
TEST(Lignes_Affichees, GiveWhatTheWholeConversionGivesWhateverCameBefore) {
  const std::vector<std::string> textes = {
      "",
      "\r",
      "\r\n",
      "\n\r",
      "a\rb\r\nc\nd",
      "a\rb\r\nc\nd",
      "a\rb\r\nc\nd\r",
      "a\rb\r\nc\nd\r\n",
      "a\r\r\nb",
      "ab\rb\r\nc\nd",  // the first line longer than the kept one, which it starts with
      "a",
      "\rlast",
      // Lines of more than eight bytes, a break at each place of a word, bytes of the upper half.
      en_1252("L’erreur n°  13 a été provoquée par la procédure P sur l 'enregistrement :\r-> U1,234.56\rCause : x"),
      en_1252("L’erreur n°  13 a été provoquée par la procédure P sur l 'enregistrement :\r-> T1,234.56\rCause : x"),
      en_1252("L’erreur n°  13 a été provoquée par la procédure Q sur l 'enregistrement :\r-> T1,234.56\rCause : x"),
      "01234567\r89abcdef\n0123456789ab\r\n0123456\r",
      "0123456789abcdef0123456789abcdef",
      "\x80\x81\x8D\x9F\xA0\xE9\xFF\r\x80\x81\x8D\x9F\xA0\xE9\xFF",
      "plain\r\xE9t\xE9\rplain",
      "plain\rete\rplain",
      std::string("nul\0inside\rline", 16),
      std::string(300, 'x') + "\r" + std::string(300, '\xE9'),
  };
  for (const bool inverse : {false, true}) {
    Lignes_Affichees lignes;
    for (size_t k = 0; k < textes.size(); ++k) {
      const std::string& texte = textes[inverse ? textes.size() - 1 - k : k];
      SCOPED_TRACE(vers_utf8(texte));
      std::string sortie(Lignes_Affichees::Borne(texte.size()), '#');
      char* fin = lignes.ecrire(sortie.data(), texte);
      EXPECT_EQ(std::string(sortie.data(), static_cast<size_t>(fin - sortie.data())), texte_affiche(texte));
    }
  }
}

// A text that differs from the kept one in one line has that line alone converted: texts that
// differ in each of their lines in turn, by hostile lines (empty, about eight bytes long, bytes of
// the upper half and controls, breaks of each kind inside, a CR that an empty line would join to
// the LF after it), each against texte_affiche, in the order made, reversed, and with the line that
// differs changing at every text.
TEST(Lignes_Affichees, ALineThatDiffersIsConvertedAloneAsTheWholeConversionGives) {
  const std::vector<std::string> autres = {
      "",
      "x",
      "1234567",
      "12345678",
      "123456789",
      "0123456789abcde",
      "0123456789abcdef",
      "0123456789abcdefg",
      "-> T-1,234.56",
      "-> T-9.914,92",
      // Lines of 8 to 16 bytes, copied whole when every byte stays as it is: a byte to convert or a
      // break in the first word only, in the last only, or in the bytes both words hold; then
      // longer lines, such a byte or break in their middle words.
      "\xE9"
      "123456789",
      "12345678\x01"
      "abc",
      "0123456789abcde\xFF",
      "123456\r\nabcdef",
      "1234\x0D"
      "5678",
      "0123456789abcdef\xE9",
      "01234567\x0D"
      "89abcdef0123",
      "0123456789abcdef\n123456789abcde",
      "0123456789abcdef0123456789abcdef",
      "0123456789abcdef0123456789abcdefg",
      "\xE9t\xE9",
      "\x80\x81\x8D\x9F\xA0\xFF plain after",
      "plain before \xE9",
      "a\tb\x0B\x0C\x0E\x1F\x7F",
      std::string("nul\0inside", 11),
      "a\rb",
      "a\nb",
      "a\r\nb",
      "\r",
      "\n",
      "\r\n",
      "\n\r",
      "ends with CR\r",
      "\nstarts with LF",
      "X\nb",
      "\nb",  // after a CR, the LF of the text before: one break
      std::string(300, 'x'),
      std::string(40, '\xE9'),
  };
  const std::vector<std::string> cadre = {en_1252("L’erreur n°  13 a été provoquée par la procédure P :"),
                                          "-> T1,234.56", "Cause : Type incompatible"};
  for (const std::string saut : {"\r", "\n", "\r\n"}) {
    std::vector<std::vector<std::string>> ordres(3);
    for (size_t k = 0; k < cadre.size(); ++k) {
      for (const std::string& autre : autres) {
        std::vector<std::string> lignes = cadre;
        lignes[k] = autre;
        ordres[0].push_back(lignes[0] + saut + lignes[1] + saut + lignes[2]);
      }
    }
    ordres[1].assign(ordres[0].rbegin(), ordres[0].rend());
    // The line that differs changes at every text: the one that differed last is not the one now.
    for (size_t a = 0; a < autres.size(); ++a) {
      for (size_t k = 0; k < cadre.size(); ++k) ordres[2].push_back(ordres[0][k * autres.size() + a]);
    }
    for (const auto& textes : ordres) {
      Lignes_Affichees lignes;
      for (const std::string& texte : textes) {
        SCOPED_TRACE(vers_utf8(texte));
        std::string sortie(Lignes_Affichees::Borne(texte.size()), '#');
        char* fin = lignes.ecrire(sortie.data(), texte);
        ASSERT_EQ(std::string(sortie.data(), static_cast<size_t>(fin - sortie.data())), texte_affiche(texte));
      }
    }
  }
}

// A fault message waits with the next ones and shows as message() shows it; anything else the
// console shows writes out what waits first, so that the order stays.
TEST(Console, FaultMessagesWaitAndComeOutInOrder) {
  std::vector<std::string> ecrits;
  Console_Conversion console([&](std::string_view t) { ecrits.emplace_back(t); }, false, false);
  const std::string faute = en_1252("L’erreur n°  13\r-> T1\rCause : Type incompatible");
  EXPECT_EQ(console.message_faute(faute, {}), Bouton_OK);
  EXPECT_EQ(console.message_faute(faute, {}), Bouton_OK);
  EXPECT_TRUE(ecrits.empty());
  EXPECT_EQ(console.message("lire ?", Style_Oui_Non_Information, "Q", {}), Bouton_Non);
  const std::string une = "Erreur: L’erreur n°  13\n-> T1\nCause : Type incompatible\n\n";
  ASSERT_EQ(ecrits.size(), 1U);
  EXPECT_EQ(ecrits[0], une + une + "Q: lire ?\n-> Non\n\n");

  // Every step of a run but a line's progress writes out what waits, and so does the end.
  using Etape = std::function<void(Console_Conversion&)>;
  const std::vector<Etape> etapes = {
      [](Console_Conversion& c) { c.etat(en_1252("Traitement en cours, 10% réalisé.")); },
      [](Console_Conversion& c) { c.question_retiree(); },
      [](Console_Conversion& c) { c.execution_commencee(); },
      [](Console_Conversion& c) { c.progression_commencee(3); },
      [](Console_Conversion& c) { c.progression_terminee(); },
      [](Console_Conversion& c) { c.fichiers_changes(); },
      [](Console_Conversion& c) { c.choisir("d", "f"); },
      [](Console_Conversion& c) { c.vider(); },
  };
  for (const Etape& etape : etapes) {
    std::string sortie;
    Console_Conversion c([&](std::string_view t) { sortie += t; }, false, false);
    c.message_faute(faute, {});
    c.progression(1);
    EXPECT_EQ(sortie, "");
    etape(c);
    EXPECT_EQ(sortie, une);
  }
  std::string sortie;
  {
    Console_Conversion c([&](std::string_view t) { sortie += t; }, false, true);
    c.etat(en_1252("Traitement en cours."));
    c.message_faute(faute, {});
  }
  EXPECT_EQ(sortie, "\rTraitement en cours.\x1b[K\n" + une);
}

// A fault message handed as its frame and its line shows as its whole text shows, whatever the
// frame and the line hold (breaks at their edges, bytes of the upper half, controls, lines of
// every length), whatever frame came before, with the progress line open or not.
TEST(Console, AFrameAndItsLineShowAsTheWholeText) {
  const std::vector<std::pair<std::string, std::string>> cadres = {
      {en_1252("L’erreur n°  13 a été provoquée par la procédure P sur l 'enregistrement :\r-> "),
       "\rCause : Type incompatible"},
      {en_1252("L’erreur n°  13 a été provoquée par la procédure Vérification"), "\rCause : Type incompatible"},
      {"avant\r", "\napres"},  // a CR LF across each edge of an empty line, or of the line
      {"avant\r", "apres"},
      {"avant", "\napres"},
      {"", ""},
      {"a\r\nb\n\rc", "\r\r\nd\x85\xE9"},
  };
  const std::vector<std::string> lignes = {"T1,234.56",
                                           "T-1,234.56",
                                           "",
                                           "T",
                                           "T123456",
                                           "T1234567",
                                           "T1234567890123456",
                                           "T123456789012345",
                                           "T12345\xE9",
                                           "\xE9t\xE9 1234567",
                                           "T12\r34567",
                                           "T1234\n567",
                                           "\nT1234567",
                                           "T1234567\r",
                                           "\r\n",
                                           "T12345\x01",
                                           std::string(300, '9'),
                                           "T1234567\r\n89",
                                           "\x80\x81\x9F\xA0\xFF"
                                           "12345678",
                                           "\xE9",
                                           "\r",
                                           "\n",
                                           "a\rb",
                                           "ab\n",
                                           "T1\xA0",
                                           "\x85"
                                           "12",
                                           "T1\x7F",
                                           "T1\x0D"
                                           "2",
                                           "T-1\xB0"
                                           "2",
                                           "T\x0C"
                                           "12345"};
  std::vector<Message_Faute_Compose> messages;
  for (size_t c = 0; c < cadres.size(); ++c) {
    for (const std::string& ligne : lignes) messages.push_back({cadres[c].first, ligne, cadres[c].second, c + 1});
  }
  // In order, then the frame changing at every message.
  std::vector<Message_Faute_Compose> alternes;
  for (size_t l = 0; l < lignes.size(); ++l) {
    for (size_t c = 0; c < cadres.size(); ++c) alternes.push_back(messages[c * lignes.size() + l]);
  }
  for (const auto& suite : {messages, alternes}) {
    for (const bool en_place : {false, true}) {
      std::string compose, entier;
      Console_Conversion par_cadre([&](std::string_view t) { compose += t; }, false, en_place);
      Console_Conversion par_texte([&](std::string_view t) { entier += t; }, false, en_place);
      for (const Message_Faute_Compose& m : suite) {
        SCOPED_TRACE(vers_utf8(m.texte()));
        par_cadre.etat("Traitement en cours.");
        par_texte.etat("Traitement en cours.");
        const std::string texte = m.texte();
        EXPECT_EQ(par_cadre.message_faute_compose(m, texte, {}), Bouton_OK);
        EXPECT_EQ(par_texte.message_faute(texte, {}), Bouton_OK);
        par_cadre.vider();
        par_texte.vider();
        ASSERT_EQ(compose, entier);
      }
    }
  }
}

// The same on frames and lines drawn from the bytes that matter to the conversion, in every order:
// breaks, bytes of the upper half, controls, plain bytes.
TEST(Console, AFrameAndItsLineShowAsTheWholeTextWhateverTheirBytes) {
  constexpr std::string_view Octets = "\r\n\r\na1 \xE9\x85\x80\xFF\x01\x0D\x0E\x7F";
  uint32_t graine = 12345;
  const auto tirer = [&graine](uint32_t n) {
    graine = graine * 1103515245U + 12345U;
    return (graine >> 16) % n;
  };
  const auto texte = [&](uint32_t longueur_max) {
    std::string t(tirer(longueur_max + 1), ' ');
    for (char& c : t) c = Octets[tirer(static_cast<uint32_t>(Octets.size()))];
    return t;
  };
  std::string compose, entier;
  Console_Conversion par_cadre([&](std::string_view t) { compose += t; }, false, false);
  Console_Conversion par_texte([&](std::string_view t) { entier += t; }, false, false);
  std::string avant = texte(40), apres = texte(40);
  uint64_t cadre = 1;
  for (int32_t k = 0; k < 4000; ++k) {
    if (tirer(8) == 0) {
      avant = texte(40);
      apres = texte(40);
      ++cadre;
    }
    const std::string ligne = texte(24);
    const Message_Faute_Compose m{avant, ligne, apres, cadre};
    const std::string tout = m.texte();
    par_cadre.message_faute_compose(m, tout, {});
    par_texte.message_faute(tout, {});
    par_cadre.vider();
    par_texte.vider();
    ASSERT_EQ(compose, entier) << k;
  }
}

// A forced run's thousands of messages are written a bounded piece at a time, every byte kept.
TEST(Console, HeldMessagesAreWrittenWhenTheyFillTheRoom) {
  std::vector<size_t> morceaux;
  std::string sortie;
  const std::string faute = "L'erreur\r-> " + std::string(500, 'x') + "\rCause";
  const size_t messages = 3 * Console_Conversion::Tampon_Maximum / faute.size();
  {
    Console_Conversion console(
        [&](std::string_view t) {
          morceaux.push_back(t.size());
          sortie += t;
        },
        false, false);
    for (size_t k = 0; k < messages; ++k) console.message_faute(faute, {});
  }
  ASSERT_GE(morceaux.size(), 3U);
  for (size_t k = 0; k + 1 < morceaux.size(); ++k) {
    EXPECT_GE(morceaux[k], Console_Conversion::Tampon_Maximum);
    EXPECT_LT(morceaux[k], Console_Conversion::Tampon_Maximum + faute.size() + 16);
  }
  std::string attendu;
  for (size_t k = 0; k < messages; ++k) attendu += "Erreur: " + texte_affiche(faute) + "\n\n";
  EXPECT_EQ(sortie, attendu);
}

// A front end that does not hold fault messages shows them as any box titled "Erreur", style 0.
TEST(Boite_Message, AFaultMessageIsByDefaultABoxTitledErreur) {
  struct Boite final : Boite_Message {
    std::string texte, titre;
    int32_t style = -1;
    int32_t message(const std::string& t, int32_t s, const std::string& ti, const Reference_Aide&) override {
      texte = t;
      style = s;
      titre = ti;
      return Bouton_OK;
    }
  } boite;
  EXPECT_EQ(boite.message_faute("x\ry", {}), Bouton_OK);
  EXPECT_EQ(boite.texte, "x\ry");
  EXPECT_EQ(boite.titre, "Erreur");
  EXPECT_EQ(boite.style, Style_OK);
  // Handed as its frame and its line, it shows the whole text given.
  boite.style = -1;
  EXPECT_EQ(boite.message_faute_compose({"x\r", "T1", "\ry", 1}, "x\rT1\ry", {}), Bouton_OK);
  EXPECT_EQ(boite.texte, "x\rT1\ry");
  EXPECT_EQ(boite.titre, "Erreur");
  EXPECT_EQ(boite.style, Style_OK);
}

}  // namespace
}  // namespace orvalis
