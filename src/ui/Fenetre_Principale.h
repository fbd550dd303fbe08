#pragma once
// The main window: the choice of the versions, of the file, the question before a run, the run
// itself through the core's OK1_Click, and the menus. Every control's objectName is its name in
// the program's design (OK1, File1, Sélection, ...).
#include <QMainWindow>
#include <cstdint>
#include <span>

#include "engine/Etat.h"
#include "engine/Pilote.h"
#include "platform/Systeme.h"
#include "platform/qt/Boite_Message_Qt.h"
#include "settings/Versions.h"
#include "ui/Cadence_Dessin.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace orvalis {

class Barre_Progression;
class Liste_Dossiers;
class Liste_Fichiers;
class Liste_Unites;

class Fenetre_Principale final : public QMainWindow, public Interface_Execution {
  Q_OBJECT
 public:
  explicit Fenetre_Principale(Systeme& systeme, QWidget* parent = nullptr);
  ~Fenetre_Principale() override;

  // The start-up, once, before the window is first shown: every message it gives comes first.
  void Form_Load();

  // The program's state (settings, versions, regional values) for the other windows.
  Etat_Programme& programme() { return programme_; }
  // The state of the last run.
  const Etat_Execution& execution() const { return execution_; }
  // The message box of the program's windows.
  Boite_Message& boite() { return boite_; }

  // Menus.
  void Paramètres_Click();
  void Quitter_Click();
  void Contenu_Guide_Click();
  void Contact_Click();

  // What the run tells, shown on the controls, each change drawn with the window's pace (Cadence_Dessin).
  int32_t message(const std::string& texte, int32_t style, const std::string& titre,
                  const Reference_Aide& aide) override;
  // While the question is shown, the folder and the name of the file it names, the one
  // double-clicked, whatever the lists show since; else those of the lists.
  std::string dossier_choisi() override;
  std::string fichier_choisi() override;
  // OK1 and Annuler1 hidden.
  void execution_commencee() override;
  // Sélection emptied, Source_Cible, OK1 and Annuler1 hidden.
  void question_retiree() override;
  // In Commentaire.
  void etat(const std::string& texte) override;
  // ProgressBar1 shown over the lines, advanced, set back to 1 and hidden.
  void progression_commencee(int32_t lignes) override;
  void progression(int32_t ligne) override;
  void progression_terminee() override;
  // File1 read again.
  void fichiers_changes() override;

 protected:
  // The window active again: the files of its folder may have changed meanwhile.
  void changeEvent(QEvent* evenement) override;

 private:
  void construire();
  void construire_versions(QWidget* fond);
  void construire_listes(QWidget* fond);
  void construire_question(QWidget* fond);
  void construire_etat(QWidget* fond);
  void connecter();
  void construire_menus();
  void ajuster_textes();
  // The option buttons of one version group, from the table of versions, `initiale` chosen.
  void options(QGroupBox* cadre, std::span<const Version_Quicken> versions, const Version_Quicken& initiale,
               bool source);

  void Option_Click(const Version_Quicken& version, bool source);
  void Drive1_Change();
  void Dir1_Change();
  void Extension_fichier_Change();
  void File1_DblClick();
  void Annuler1_Click();
  void OK1_Click();
  // However the run ended: the question withdrawn, the bar hidden, the lists read again, the
  // status line saying how it ended, the lines of the input given back.
  void apres_execution(Fin_Execution fin);

  std::string phrase_versions() const;
  // Shown or hidden, and drawn with the window's pace: a hidden control leaves its place to its parent.
  void montrer(QWidget* controle, bool visible);
  // False when the label already says so.
  bool legende(QLabel* etiquette, const std::string& texte);

  Systeme& systeme_;
  Etat_Programme programme_;
  Etat_Execution execution_;
  Boite_Message_Qt boite_;
  Cadence_Dessin cadence_;
  // The file the question names, as a Qt folder and name; empty while no question is shown.
  QString dossier_question_, fichier_question_;
  bool liste_relue_ = false;  // by the run in hand

  QLabel* Infos_Créateurs_ = nullptr;
  QGroupBox* Choix_version_source_ = nullptr;
  QGroupBox* Choix_version_cible_ = nullptr;
  Liste_Unites* Drive1_ = nullptr;
  Liste_Dossiers* Dir1_ = nullptr;
  Liste_Fichiers* File1_ = nullptr;
  QLabel* Type_Fichier_ = nullptr;
  QComboBox* Extension_fichier_ = nullptr;
  QLabel* Sélection_ = nullptr;
  QLabel* Source_Cible_ = nullptr;
  QLabel* Image1_ = nullptr;
  QPushButton* OK1_ = nullptr;
  QPushButton* Annuler1_ = nullptr;
  QLabel* Commentaire_ = nullptr;
  Barre_Progression* ProgressBar1_ = nullptr;
};

}  // namespace orvalis
