/*
 * Redirects the settings and temporary folders into a folder of the test's own by changing the
 * environment of the process, and puts the old values back at the end. Code that reads these
 * variables must therefore run within the life of this object. File names are taken inside the
 * folder unless they are absolute.
 */
#include "Essai_Fenetre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace orvalis::test {

// The old values are saved before the body replaces them. An unset variable and an empty one both
// read as empty, so separate flags tell them apart for the destructor.
Dossier_Essai::Dossier_Essai()
    : xdg_(qgetenv("XDG_CONFIG_HOME")),
      tmpdir_(qgetenv("TMPDIR")),
      avait_xdg_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
      avait_tmpdir_(qEnvironmentVariableIsSet("TMPDIR")) {
  if (!dossier_.isValid()) throw std::runtime_error("no temporary folder");
  chemin_ = dossier_.path();
  // Only tmp is made here; config appears when something is written in it.
  QDir(dossier_.path()).mkpath("tmp");
  qputenv("XDG_CONFIG_HOME", (*this / "config").toUtf8());
  qputenv("TMPDIR", (*this / "tmp").toUtf8());
}

Dossier_Essai::~Dossier_Essai() {
  if (avait_xdg_)
    qputenv("XDG_CONFIG_HOME", xdg_);
  else
    qunsetenv("XDG_CONFIG_HOME");
  if (avait_tmpdir_)
    qputenv("TMPDIR", tmpdir_);
  else
    qunsetenv("TMPDIR");
}

QString Dossier_Essai::operator/(const QString& nom) const {
  return dossier_.path() + "/" + nom;
}

QString Dossier_Essai::ini() const {
  return *this / "config/orvalis/Orvalis.INI";
}

void Dossier_Essai::ecrire(const QString& nom, const QByteArray& octets) const {
  const QString chemin = QDir::isAbsolutePath(nom) ? nom : *this / nom;
  // Writing ini() in a fresh folder creates config/orvalis first.
  QDir().mkpath(QFileInfo(chemin).path());
  QFile f(chemin);
  // A short write counts as a failure too.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
    throw std::runtime_error("cannot write " + chemin.toStdString());
}

QByteArray Dossier_Essai::lire(const QString& nom) const {
  QFile f(QDir::isAbsolutePath(nom) ? nom : *this / nom);
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + nom.toStdString());
  return f.readAll();
}

bool Dossier_Essai::existe(const QString& nom) const {
  return QFileInfo::exists(QDir::isAbsolutePath(nom) ? nom : *this / nom);
}

QByteArray crlf(std::initializer_list<const char*> lignes) {
  QByteArray r;
  for (const char* l : lignes) r += QByteArray(l) + "\r\n";
  return r;
}

}  // namespace orvalis::test
