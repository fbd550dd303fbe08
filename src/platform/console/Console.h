#pragma once
// A run as a terminal shows it: message boxes as "title: text" in UTF-8 followed by an empty line,
// questions answered at once (the replace question and the question about amounts in the other
// version's form by the caller's choices, every other question by No), and the status texts as a
// progress line updated in place. A terminal has no question about the file to withdraw, no bar
// and no file list.
//
// The fault messages of the conversion procedures are held and written together (a forced run
// tells one at every amount line): at the console's next message, status or step of the run, when
// they fill Tampon_Maximum, at vider() and at the end. Whatever the console shows is thus shown in
// the order it came.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Interface_Utilisateur.h"
#include "platform/console/Lignes_Affichees.h"

namespace orvalis {

class Console_Conversion final : public Interface_Execution {
 public:
  using Sortie = std::function<void(std::string_view utf8)>;
  static constexpr size_t Tampon_Maximum = size_t{64} * 1024;

  // progression_en_place: a terminal that shows every status text on one line; otherwise only the end
  // of a run ("Traitement terminé." or "Traitement annulé.") is printed.
  Console_Conversion(Sortie sortie, bool remplacer, bool progression_en_place, bool forcer = false);
  ~Console_Conversion() override;
  Console_Conversion(const Console_Conversion&) = delete;
  Console_Conversion& operator=(const Console_Conversion&) = delete;

  void choisir(const std::string& dossier, const std::string& fichier);
  // What is held, written out.
  void vider();

  int32_t message(const std::string& texte, int32_t style, const std::string& titre,
                  const Reference_Aide& aide) override;
  int32_t message_faute(const std::string& texte, const Reference_Aide& aide) override;
  // Held as message_faute(texte) holds it: the frame's lines as made for its last message, the line
  // between them converted alone.
  int32_t message_faute_compose(const Message_Faute_Compose& m, const std::string& texte,
                                const Reference_Aide& aide) override;
  std::string dossier_choisi() override { return dossier_; }
  std::string fichier_choisi() override { return fichier_; }
  void etat(const std::string& texte) override;
  void execution_commencee() override { vider(); }
  void question_retiree() override { vider(); }
  void progression_commencee(int32_t) override { vider(); }
  // Called at every line: writes nothing, lets the held messages wait.
  void progression(int32_t) override {}
  void progression_terminee() override { vider(); }
  void fichiers_changes() override { vider(); }

 private:
  void fermer_ligne_en_place();
  // The button a box of that style gets.
  int32_t bouton(int32_t style) const;
  // A box as its lines, held.
  void tenir_boite(std::string_view titre_utf8, const std::string& texte, int32_t bouton);
  // Room for n more bytes after those held.
  char* place(size_t n);
  void tenir(std::string_view utf8);
  // What the console shows of a fault message's frame, made for its first message.
  [[gnu::noinline]] void retenir_cadre(const Message_Faute_Compose& m);

  Sortie sortie_;
  bool remplacer_;
  bool en_place_;
  bool forcer_;
  bool ligne_ouverte_ = false;
  std::string dossier_, fichier_;
  // The UTF-8 not yet written, tampon_[0, tenus_): the texts are written straight into its room.
  std::string tampon_;
  size_t tenus_ = 0;
  Lignes_Affichees textes_;
  // The last fault message's frame (its number) as shown: "Erreur: " and the text before the line,
  // the text after it and the box's end. Fragile when a CR LF may stand across the line's edges,
  // the message then converted whole.
  uint64_t cadre_ = 0;
  bool cadre_fragile_ = false;
  std::string debut_cadre_, fin_cadre_;
};

}  // namespace orvalis
