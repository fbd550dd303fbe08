#pragma once
// A temporary folder for a window test: the settings folder ($XDG_CONFIG_HOME) and the system's
// temporary folder ($TMPDIR) pinned inside it, so that no test reads or writes the user's own.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace orvalis::test {

class Dossier_Essai {
 public:
  Dossier_Essai();
  ~Dossier_Essai();
  Dossier_Essai(const Dossier_Essai&) = delete;
  Dossier_Essai& operator=(const Dossier_Essai&) = delete;

  // A path inside the folder ("in/CPTE01.QIF").
  QString operator/(const QString& nom) const;
  const QString& chemin() const { return chemin_; }
  // The settings file.
  QString ini() const;
  // Writes the bytes, creating the folders on the way.
  void ecrire(const QString& nom, const QByteArray& octets) const;
  QByteArray lire(const QString& nom) const;
  bool existe(const QString& nom) const;

 private:
  QTemporaryDir dossier_;
  QString chemin_;
  QByteArray xdg_, tmpdir_;
  bool avait_xdg_, avait_tmpdir_;
};

// A path as the system writes it (back slashes on Windows), as the windows show it.
inline QString natif(const QString& chemin) {
  return QDir::toNativeSeparators(chemin);
}

// Lines joined and ended by CR LF.
QByteArray crlf(std::initializer_list<const char*> lignes);

}  // namespace orvalis::test
