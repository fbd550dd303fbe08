/*
 * Assembles the main window on a temporary folder and works it with mouse events. The constructor
 * makes the folders and the services; parametres and services_de come next if needed, then
 * demarrer builds the window from them. Clicking and listing need that window.
 */
#include "Essai_Principale.h"

#include <QDir>

namespace orvalis::test {

Essai_Principale::Essai_Principale()
    : dossier((d / "config").toStdString()),
      volumes({QDir::rootPath(), d / "cdrom"}),
      dossier_courant_(QDir::currentPath()) {
  QDir().mkpath(d / "in");
  QDir().mkpath(d / "out");
  systeme = std::make_unique<Systeme_Assemble>(fichiers, horloge, lanceur, dossier, regional, volumes);
  // The window takes its input folder from the current folder, so this must precede demarrer.
  QDir::setCurrent(d / "in");
}

Essai_Principale::~Essai_Principale() {
  // The window goes while the current folder is still in/. The process then leaves that folder
  // before d removes it, since Windows does not delete a current folder.
  fenetre.reset();
  QDir::setCurrent(dossier_courant_);
}

void Essai_Principale::parametres(const QByteArray& crcr, const QByteArray& crhd, const QByteArray& melu) {
  const QByteArray out = natif(d / "out").toUtf8();
  d.ecrire(d.ini(), "[Orvalis]\r\nDEST=" + out + "\r\nCRCR=" + crcr + "\r\nCRHD=" + crhd + "\r\nDECR=" + out +
                        "\r\nMELU=" + melu + "\r\n");
}

void Essai_Principale::services_de(Systeme_Fichiers& fichiers_, Lanceur& lanceur_) {
  // This destroys the previous assembly, so call it before a window is built from it.
  systeme = std::make_unique<Systeme_Assemble>(fichiers_, horloge, lanceur_, dossier, regional, volumes);
}

Fenetre_Principale& Essai_Principale::demarrer() {
  fenetre = std::make_unique<Fenetre_Principale>(*systeme);
  fenetre->Form_Load();
  fenetre->show();
  // Clicks need a window that is really on screen.
  if (!QTest::qWaitForWindowExposed(fenetre.get())) throw std::runtime_error("window not shown");
  return *fenetre;
}

void Essai_Principale::choisir_fichier(const QString& nom, bool double_clic) {
  auto* liste = controle<QListWidget>("File1");
  const auto trouves = liste->findItems(nom, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (trouves.isEmpty()) throw std::runtime_error("file not listed: " + nom.toStdString());
  // A row scrolled out of sight has its rectangle outside the viewport, where the click would miss
  // it. The viewport, not the list, receives the mouse events.
  liste->scrollToItem(trouves.first());
  const QPoint centre = liste->visualItemRect(trouves.first()).center();
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre);
  if (double_clic) QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre);
}

QStringList Essai_Principale::fichiers_listes() {
  auto* liste = controle<QListWidget>("File1");
  QStringList r;
  for (int k = 0; k < liste->count(); ++k) r << liste->item(k)->text();
  return r;
}

}  // namespace orvalis::test
