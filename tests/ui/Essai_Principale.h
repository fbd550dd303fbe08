#pragma once
// The main window on a temporary folder: its settings, its input folder in/ (the current folder
// when the window is built), the folder out/ for the new files and the reports, the drives of its
// drive list (the root and cdrom/, a drive without its medium), a fixed clock and a recorded opener of the report.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "Essai_Fenetre.h"
#include "Repondeur.h"
#include "Systeme_Essai.h"
#include "Volumes_Essai.h"
#include "platform/Systeme_Assemble.h"
#include "support/Horloge_Fixe.h"
#include "ui/Fenetre_Principale.h"

namespace orvalis::test {

class Regional_Essai final : public Source_Regionale {
 public:
  Reglages_Numeriques reglages{',', "\xA0"};
  Reglages_Numeriques reglages_numeriques() override { return reglages; }
};

// Records the documents it is asked to open; fails when told to.
class Lanceur_Essai final : public Lanceur {
 public:
  QStringList documents;
  int32_t faute = 0;     // a fault of this number
  bool imprevu = false;  // an exception that is not a fault
  void demarrer(const std::string&, const std::string& document) override {
    documents << QString::fromStdString(document);
    if (faute != 0) throw Faute(faute, true);
    if (imprevu) throw std::runtime_error("panne du lanceur");
  }
};

class Essai_Principale {
 public:
  Essai_Principale();
  ~Essai_Principale();

  // The six lines of a settings file with these values, DEST and DECR out/ (in the system's form).
  void parametres(const QByteArray& crcr, const QByteArray& crhd, const QByteArray& melu);
  // The window's files and opener, in place of the system's files and the recorded opener.
  void services_de(Systeme_Fichiers& fichiers_, Lanceur& lanceur_);
  // Builds the window, runs its start-up and shows it.
  Fenetre_Principale& demarrer();

  template <class T>
  T* controle(const char* nom) {
    T* c = fenetre->findChild<T*>(QString::fromUtf8(nom));
    if (c == nullptr) throw std::runtime_error(std::string("no control ") + nom);
    return c;
  }
  // A control of another window (a modal one) by its name.
  template <class T>
  static T* controle_de(QWidget& fenetre_, const char* nom) {
    T* c = fenetre_.findChild<T*>(QString::fromUtf8(nom));
    if (c == nullptr) throw std::runtime_error(std::string("no control ") + nom);
    return c;
  }
  QString legende(const char* nom) { return controle<QLabel>(nom)->text(); }
  // A click where the user clicks: on an option button's circle, on the middle of a push button.
  void cliquer(const char* nom) {
    auto* b = controle<QAbstractButton>(nom);
    const bool option = qobject_cast<QRadioButton*>(b) != nullptr;
    QTest::mouseClick(b, Qt::LeftButton, {}, option ? QPoint(8, b->height() / 2) : b->rect().center());
  }
  // The file of File1 with this name, clicked once, or twice.
  void choisir_fichier(const QString& nom, bool double_clic);
  QStringList fichiers_listes();

  Dossier_Essai d;
  Repondeur repondeur;
  Fichiers_Systeme fichiers;
  Horloge_Fixe horloge;
  Lanceur_Essai lanceur;
  Dossier_Parametres_Sous dossier;
  Regional_Essai regional;
  Volumes_Essai volumes;
  std::unique_ptr<Systeme_Assemble> systeme;
  std::unique_ptr<Fenetre_Principale> fenetre;

 private:
  QString dossier_courant_;
};

}  // namespace orvalis::test
