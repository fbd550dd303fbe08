#pragma once
// The drive, folder and file lists of the windows. Folders are given and returned as Qt paths
// ("/" between names); chemin_1252() gives the path as the core's text in the system's own form.
#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/Volumes.h"

namespace orvalis {

// The folder as the core's Windows-1252 text with the system's separators; nothing when a
// character has no Windows-1252 form.
std::optional<std::string> chemin_1252(const QString& dossier);

// The volumes of the machine, the system's own first.
class Liste_Unites : public QComboBox {
  Q_OBJECT
 public:
  Liste_Unites(Volumes& volumes, QWidget* parent = nullptr);

  // Re-reads the volumes, keeping the chosen one when it is still there.
  void relire();
  // Shows the volume that holds this folder (the longest top folder that contains it), without
  // the signal uniteChoisie.
  void montrer_unite_de(const QString& dossier);
  // The top folder of the volume shown, as a Qt path.
  QString racine() const;
  // How a message names the volume shown: "Unité " + nom() + " non disponible !".
  std::string nom() const;
  // 0 when the volume shown can be read, else the fault number (68 for a volume without its medium).
  int32_t ouvrir();

 signals:
  // The user chose a volume in the list.
  void uniteChoisie();

 private:
  Volumes& volumes_;
  std::vector<Volume> liste_;
};

// The folder tree of the open folder: its parents down to it, then its subfolders. The path is the
// folder opened in the list (by a double-click or Enter), not merely the one highlighted.
class Liste_Dossiers : public QListWidget {
  Q_OBJECT
 public:
  explicit Liste_Dossiers(QWidget* parent = nullptr);

  const QString& chemin() const { return chemin_; }
  // Opens the folder; false, and the list unchanged, when it is not a readable folder. Emits
  // cheminChange when the path changes, rouvert when the folder was already open.
  bool ouvrir(const QString& dossier);
  // Lists the open folder again.
  void relire();

 signals:
  void cheminChange(const QString& chemin);
  // The open folder opened again: what it holds may have changed since it was read.
  void rouvert();

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  void ouvrir_element(QListWidgetItem* element);
  QString chemin_;
};

// The files of a folder (no folders, no hidden files) whose names match the pattern without
// regard to letter case ("*.QIF" lists cpte01.qif); several patterns are separated by ";".
class Liste_Fichiers : public QListWidget {
  Q_OBJECT
 public:
  explicit Liste_Fichiers(QWidget* parent = nullptr);

  const QString& chemin() const { return chemin_; }
  void changer_chemin(const QString& dossier);
  const QString& motif() const { return motif_; }
  void changer_motif(const QString& motif);
  // The name, without folder, of the entry selected; empty when none is.
  QString fichier() const;
  // Reads the folder again, keeping the selected name when it is still listed.
  void relire();

 signals:
  void fichierDoubleClique();

 private:
  QString chemin_, motif_ = QStringLiteral("*.*");
};

}  // namespace orvalis
