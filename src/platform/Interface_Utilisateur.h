#pragma once
// The user-interface operations that the logic calls: the message box and the controls of the main
// window that a conversion run drives. Every caption or visibility change is drawn at once.
#include <cstdint>
#include <string>

#include "base/Faute.h"

namespace orvalis {

enum Style_Boite : int32_t {
  Style_OK = 0,
  Style_Critique = 16,
  Style_Oui_Non_Critique = 20,
  Style_Exclamation = 48,
  Style_Information = 64,
  Style_Oui_Non_Information = 68,
  // Yes and No with the exclamation icon, No the default button (256: the second button).
  Style_Oui_Non_Exclamation_Non = 308,
};
constexpr int32_t Bouton_Oui = 6;
constexpr int32_t Bouton_Non = 7;
constexpr int32_t Bouton_OK = 1;

class Boite_Message {
 public:
  virtual ~Boite_Message() = default;
  // Modal; returns the number of the button pressed (6 for Yes). Texts are Windows-1252.
  virtual int32_t message(const std::string& texte, int32_t style, const std::string& titre,
                          const Reference_Aide& aide) = 0;
};

class Fenetre_Conversion : public Boite_Message {
 public:
  virtual std::string dossier_Dir1() = 0;
  virtual std::string fichier_File1() = 0;
  virtual void legende_Selection(const std::string& texte) = 0;
  virtual void legende_Commentaire(const std::string& texte) = 0;
  virtual void visible_Source_Cible(bool visible) = 0;
  virtual void visible_OK1(bool visible) = 0;
  virtual void visible_Annuler1(bool visible) = 0;
  virtual void relire_File1() = 0;
  virtual void bornes_ProgressBar1(int32_t minimum, int32_t maximum) = 0;
  virtual void valeur_ProgressBar1(int32_t valeur) = 0;
  virtual void visible_ProgressBar1(bool visible) = 0;
};

}  // namespace orvalis
