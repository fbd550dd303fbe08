#include "platform/console/Console.h"

#include <algorithm>
#include <cstring>

#include "base/Copie_Courte.h"
#include "base/Windows1252.h"

namespace orvalis {
namespace {

char* copier(char* sortie, std::string_view texte) {
  std::memcpy(sortie, texte.data(), texte.size());
  return sortie + texte.size();
}

}  // namespace

Console_Conversion::Console_Conversion(Sortie sortie, bool remplacer, bool progression_en_place, bool forcer)
    : sortie_(std::move(sortie)), remplacer_(remplacer), en_place_(progression_en_place), forcer_(forcer) {}

Console_Conversion::~Console_Conversion() {
  try {
    vider();
  } catch (...) {
    // The output refused at the very end: nothing is left to tell it with.
  }
}

void Console_Conversion::choisir(const std::string& dossier, const std::string& fichier) {
  vider();
  dossier_ = dossier;
  fichier_ = fichier;
}

void Console_Conversion::vider() {
  if (tenus_ == 0) return;
  const size_t n = tenus_;
  tenus_ = 0;
  sortie_(std::string_view(tampon_.data(), n));
}

[[gnu::always_inline]] inline char* Console_Conversion::place(size_t n) {
  // Grown as the texts ask: a run that tells a few lines fills no more room than they take.
  if (tenus_ + n > tampon_.size()) tampon_.resize(std::max(tenus_ + n, 2 * tampon_.size()));
  return tampon_.data() + tenus_;
}

void Console_Conversion::tenir(std::string_view utf8) {
  tenus_ = static_cast<size_t>(copier(place(utf8.size()), utf8) - tampon_.data());
}

void Console_Conversion::fermer_ligne_en_place() {
  if (ligne_ouverte_) tenir("\n");
  ligne_ouverte_ = false;
}

int32_t Console_Conversion::bouton(int32_t style) const {
  if ((style & 0x0F) != 4) return Bouton_OK;
  // The only question with the critical icon is the one about replacing the new file, the only
  // one with the exclamation icon the one about amounts in the other version's form.
  const bool oui =
      (style == Style_Oui_Non_Critique && remplacer_) || (style == Style_Oui_Non_Exclamation_Non && forcer_);
  return oui ? Bouton_Oui : Bouton_Non;
}

// "title: text", the answer to a question, an empty line. Inlined: a fault's title is then a
// constant of known length, copied without a call.
[[gnu::always_inline]] inline void Console_Conversion::tenir_boite(std::string_view titre_utf8,
                                                                   const std::string& texte, int32_t bouton) {
  fermer_ligne_en_place();
  constexpr size_t Autour = 2 + 1 + 7 + 1;  // ": ", the text's end, "-> Oui\n", the empty line
  char* p = place(titre_utf8.size() + Lignes_Affichees::Borne(texte.size()) + Autour);
  p = copier(p, titre_utf8);
  p = copier(p, ": ");
  p = textes_.ecrire(p, texte);
  *p++ = '\n';
  if (bouton != Bouton_OK) p = copier(p, bouton == Bouton_Oui ? "-> Oui\n" : "-> Non\n");
  *p++ = '\n';
  tenus_ = static_cast<size_t>(p - tampon_.data());
}

int32_t Console_Conversion::message(const std::string& texte, int32_t style, const std::string& titre,
                                    const Reference_Aide& /*aide*/) {
  const int32_t b = bouton(style);
  tenir_boite(texte_affiche(titre), texte, b);
  vider();
  return b;
}

int32_t Console_Conversion::message_faute(const std::string& texte, const Reference_Aide& /*aide*/) {
  tenir_boite(Titre_Faute, texte, Bouton_OK);
  if (tenus_ >= Tampon_Maximum) vider();
  return Bouton_OK;
}

void Console_Conversion::retenir_cadre(const Message_Faute_Compose& m) {
  const auto affiche = [](std::string_view cp1252, std::string_view avant, std::string_view apres) {
    std::string utf8(avant.size() + Lignes_Affichees::Borne(cp1252.size()) + apres.size(), '\0');
    char* p = copier(utf8.data(), avant);
    p = copier(Lignes_Affichees::ecrire_morceau(p, cp1252), apres);
    utf8.resize(static_cast<size_t>(p - utf8.data()));
    return utf8;
  };
  debut_cadre_ = affiche(m.avant, std::string(Titre_Faute) + ": ", "");
  fin_cadre_ = affiche(m.apres, "", "\n\n");
  // A CR ending the text before the line, or an LF starting the text after it, makes one break with
  // the line's edge or with each other.
  cadre_fragile_ = (!m.avant.empty() && m.avant.back() == '\r') || (!m.apres.empty() && m.apres.front() == '\n');
  cadre_ = m.cadre;
}

int32_t Console_Conversion::message_faute_compose(const Message_Faute_Compose& m, const std::string& texte,
                                                  const Reference_Aide& aide) {
  if (m.cadre != cadre_ || m.cadre == 0) retenir_cadre(m);
  if (cadre_fragile_) return message_faute(texte, aide);
  fermer_ligne_en_place();
  char* p = place(debut_cadre_.size() + Lignes_Affichees::Borne(m.ligne.size()) + fin_cadre_.size());
  p = copier(p, debut_cadre_);
  p = Lignes_Affichees::ecrire_ligne_morceau(p, m.ligne);
  // The cause and the box's end: a few dozen bytes, moved without a call.
  copier_court(p, fin_cadre_.data(), fin_cadre_.size());
  p += fin_cadre_.size();
  tenus_ = static_cast<size_t>(p - tampon_.data());
  if (tenus_ >= Tampon_Maximum) vider();
  return Bouton_OK;
}

void Console_Conversion::etat(const std::string& texte) {
  const bool fin = texte == en_1252("Traitement terminé.") || texte == en_1252("Traitement annulé.");
  if (en_place_) {
    tenir("\r");
    tenir(texte_affiche(texte));
    tenir("\x1b[K");
    ligne_ouverte_ = true;
    if (fin) fermer_ligne_en_place();
  } else if (fin) {
    tenir(texte_affiche(texte));
    tenir("\n");
  }
  vider();
}

}  // namespace orvalis
