// The small windows under fonts larger and smaller than the one their arrangement was made for:
// every caption keeps the room it needs, nothing overlaps, nothing leaves its frame or window.
#include <QApplication>
#include <QTest>
#include <memory>

#include "Essai_Fenetre.h"
#include "Fenetres_Modales.h"
#include "Systeme_Essai.h"
#include "base/Windows1252.h"
#include "platform/qt/Boite_Message_Qt.h"
#include "ui/Contact_VEXA.h"
#include "ui/Guide.h"
#include "ui/Param.h"
#include "ui/Repdest.h"

using namespace orvalis;

class Essai_Dispositions : public QObject {
  Q_OBJECT
 private slots:
  void sans_chevauchement_data();
  void sans_chevauchement();
};

void Essai_Dispositions::sans_chevauchement_data() {
  QTest::addColumn<QString>("fenetre");
  QTest::addColumn<double>("points");
  // Four windows under five sizes make 20 rows. Size 0 stands for the font the application already
  // has.
  for (const char* f : {"Param", "Repdest", "Guide", "Contact_VEXA"})
    for (double points : {0.0, 7.0, 11.0, 14.0, 20.0})
      QTest::addRow("%s, %s", f, points == 0 ? "own font" : qPrintable(QString::number(points) + " points"))
          << QString(f) << points;
}

void Essai_Dispositions::sans_chevauchement() {
  QFETCH(QString, fenetre);
  QFETCH(double, points);
  const QFont avant = QApplication::font();
  // The font is changed before the window is built, so that its arrangement is worked out with
  // that font from the start.
  if (points > 0) {
    QFont police = avant;
    police.setPointSizeF(points);
    QApplication::setFont(police);
  }
  test::Dossier_Essai d;
  test::Fichiers_Systeme fichiers;
  // The literal is split after `\xE9` because a hexadecimal escape takes every hexadecimal digit
  // that follows, and the next letter, e, is one.
  Etat_Programme p = test::etat_charge(d, fichiers,
                                       test::crlf({"[Orvalis]",
                                                   "DEST=/tmp/Comptes de l'ann\xE9"
                                                   "e",
                                                   "CRCR=N", "CRHD=O", "DECR=/tmp", "MELU=O"}));
  p.Adresse_Contact = "contact.orvalis@exemple.example";
  Boite_Message_Qt boite;
  // Declared before the window, which receives a bare pointer to it: locals are destroyed in
  // reverse order, so the drives outlast the window.
  const std::unique_ptr<Volumes> volumes = Volumes_de_la_machine();
  std::unique_ptr<QDialog> f;
  if (fenetre == "Param") f = std::make_unique<Param>(p, fichiers, boite, nullptr, volumes.get());
  if (fenetre == "Repdest") f = std::make_unique<Repdest>(p, fichiers, boite, "CR", nullptr, volumes.get());
  if (fenetre == "Guide") f = std::make_unique<Guide>(p, fichiers);
  if (fenetre == "Contact_VEXA") f = std::make_unique<Contact_VEXA>(p);
  f->show();
  const QStringList defauts = test::defauts_disposition(*f);
  // Restored after the measuring and before the comparison, since a failing `QCOMPARE` leaves the
  // function at once and the next rows would inherit the font.
  QApplication::setFont(avant);
  QCOMPARE(defauts.join("; "), QString());
}

QTEST_MAIN(Essai_Dispositions)
#include "test_dispositions.moc"
