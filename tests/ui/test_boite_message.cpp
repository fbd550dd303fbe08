// The message box: icon, buttons and answer of each style, texts as the program writes them.
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "Repondeur.h"
#include "base/Windows1252.h"
#include "platform/qt/Boite_Message_Qt.h"
#include "ui/Francais.h"

using namespace orvalis;

// Each slot builds its own `Repondeur` before it asks for a message, because `message` returns
// only once the box has been answered, and the answer comes from the hook that the `Repondeur`
// installs.
class Essai_Boite_Message : public QObject {
  Q_OBJECT
 private slots:
  void styles_data();
  void styles();
  void touches_data();
  void touches();
  void sans_fenetre_au_centre();
  void lignes_entieres();
  void textes();
  void qt_en_francais();
};

// The rows show how a style adds up: 16, 48 and 64 choose the icon, 4 more gives Oui and Non
// instead of OK, and 256 more makes Non the default. So 20 is 16 + 4, 68 is 64 + 4, and 308 is 256
// + 48 + 4. The answers are 1 for OK, 6 for Oui and 7 for Non.
void Essai_Boite_Message::styles_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("icone");
  QTest::addColumn<QStringList>("boutons");
  QTest::addColumn<QString>("presse");
  QTest::addColumn<int>("numero");
  QTest::addColumn<QString>("defaut");
  const QStringList ok{"OK"}, oui_non{"Oui", "Non"};
  QTest::newRow("0 OK") << 0 << int(QMessageBox::NoIcon) << ok << "OK" << 1 << "OK";
  QTest::newRow("16 critical") << 16 << int(QMessageBox::Critical) << ok << "OK" << 1 << "OK";
  QTest::newRow("20 Yes") << 20 << int(QMessageBox::Critical) << oui_non << "Oui" << 6 << "Oui";
  QTest::newRow("20 No") << 20 << int(QMessageBox::Critical) << oui_non << "Non" << 7 << "Oui";
  QTest::newRow("48 exclamation") << 48 << int(QMessageBox::Warning) << ok << "OK" << 1 << "OK";
  QTest::newRow("64 information") << 64 << int(QMessageBox::Information) << ok << "OK" << 1 << "OK";
  QTest::newRow("68 Yes") << 68 << int(QMessageBox::Information) << oui_non << "Oui" << 6 << "Oui";
  QTest::newRow("68 No") << 68 << int(QMessageBox::Information) << oui_non << "Non" << 7 << "Oui";
  // The question about amounts in the other version's form: No is the default.
  QTest::newRow("308 Yes") << 308 << int(QMessageBox::Warning) << oui_non << "Oui" << 6 << "Non";
  QTest::newRow("308 No") << 308 << int(QMessageBox::Warning) << oui_non << "Non" << 7 << "Non";
}

void Essai_Boite_Message::styles() {
  QFETCH(int, style);
  QFETCH(int, icone);
  QFETCH(QStringList, boutons);
  QFETCH(QString, presse);
  QFETCH(int, numero);
  QFETCH(QString, defaut);
  test::Repondeur r;
  r.script = {presse};
  Boite_Message_Qt boite;
  QCOMPARE(boite.message("texte", style, "titre", {}), numero);
  QCOMPARE(r.vues.size(), size_t(1));
  const test::Boite_Vue& v = r.vues[0];
  QCOMPARE(int(v.icone), icone);
  QCOMPARE(v.boutons, boutons);
  QCOMPARE(v.defaut, defaut);
  QVERIFY(v.modale);
}

void Essai_Boite_Message::touches_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<QString>("touche");
  QTest::addColumn<int>("numero");
  // Both styles have Oui as their default, so Enter must give 6 while Escape gives 7.
  for (int style : {20, 68}) {
    const QByteArray s = QByteArray::number(style);
    QTest::newRow(s + " O") << style << "[O]" << 6;
    QTest::newRow(s + " N") << style << "[N]" << 7;
    QTest::newRow(s + " Alt+O") << style << "[Alt+O]" << 6;
    QTest::newRow(s + " Alt+N") << style << "[Alt+N]" << 7;
    QTest::newRow(s + " Enter: the default") << style << "[Return]" << 6;
    QTest::newRow(s + " Escape") << style << "[Esc]" << 7;
  }
  QTest::newRow("16 Enter") << 16 << "[Return]" << 1;
}

// Every question answers O for Oui and N for Non, with or without Alt, and Enter gives Yes.
void Essai_Boite_Message::touches() {
  QFETCH(int, style);
  QFETCH(QString, touche);
  QFETCH(int, numero);
  test::Repondeur r;
  r.script = {touche};
  Boite_Message_Qt boite;
  QCOMPARE(boite.message("texte", style, "titre", {}), numero);
  QCOMPARE(r.vues.size(), size_t(1));
  // The mark is also set when no key closed the box and the three-second timer had to, so this
  // tells a real answer from a forced one.
  QVERIFY(!r.vues[0].non_prevue);
}

// A box with no window shown behind it (those of the start-up) opens in the middle of the screen.
void Essai_Boite_Message::sans_fenetre_au_centre() {
  QWidget fenetre_cachee;
  fenetre_cachee.setGeometry(0, 0, 700, 500);
  test::Repondeur r;
  QPoint centre, ecran;
  // The position is taken while the box is on the screen, before its button is clicked.
  r.regard = [&](QMessageBox& b) {
    centre = b.frameGeometry().center();
    ecran = b.screen()->availableGeometry().center();
  };
  Boite_Message_Qt(&fenetre_cachee).message(en_1252("Pensez à consulter le mode d'emploi !"), 64, "Rappel", {});
  QCOMPARE(r.vues.size(), size_t(1));
  // The tolerance is the sum of both offsets: 2 across and 2 down pass, 3 across and 2 down make 5
  // and fail.
  QVERIFY2(
      (centre - ecran).manhattanLength() <= 4,
      qPrintable(
          QString("box at %1,%2, screen centre %3,%4").arg(centre.x()).arg(centre.y()).arg(ecran.x()).arg(ecran.y())));
}

// A line of a message is not cut in two where the screen has room for it.
void Essai_Boite_Message::lignes_entieres() {
  const QString premiere =
      QString::fromUtf8("Les montants de ce fichier sont écrits sous la forme 1,234.56 (Quicken 98 ou 2000)");
  test::Repondeur r;
  int large = 0, requis = 0, limite = 0;
  r.regard = [&](QMessageBox& b) {
    const auto* etiquette = b.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // Inside the lambda a failed check returns from the lambda only. The test is marked as failed,
    // but the box is still answered and the slot goes on.
    QVERIFY(etiquette != nullptr);
    large = etiquette->width();
    requis = QFontMetrics(etiquette->font()).horizontalAdvance(premiere);
    // The room granted to a line is four fifths of the screen's width: 1024 pixels give 819.
    limite = b.screen()->availableGeometry().width() * 4 / 5;
  };
  Boite_Message_Qt().message(
      en_1252("Les montants de ce fichier sont écrits sous la forme 1,234.56 (Quicken 98 ou 2000)") + '\n' +
          "alors que la version Source choisie est Quicken 4 ou 6." + '\n' +
          en_1252("Voulez-vous tout de même convertir ce fichier ?"),
      308, en_1252("Vérification Source et Cible "), {});
  QCOMPARE(r.vues.size(), size_t(1));
  // Checked first, as the next check means something only on a screen wide enough for the line.
  QVERIFY2(requis <= limite, qPrintable(QString("line %1 px, room %2 px").arg(requis).arg(limite)));
  QVERIFY2(large >= requis, qPrintable(QString("label %1 px for a line of %2 px").arg(large).arg(requis)));
}

void Essai_Boite_Message::textes() {
  test::Repondeur r;
  Qt::TextFormat format = Qt::AutoText;
  r.regard = [&](QMessageBox& b) { format = b.textFormat(); };
  Boite_Message_Qt boite;
  // A fault message breaks its lines with CR, the others with LF; markup is shown as written.
  boite.message(en_1252("L’erreur n°  6 a été provoquée. ") + "\rCause : <b>x</b>\r\n" + en_1252("fin €"), 0,
                en_1252("Vérification Source et Cible "), {});
  QCOMPARE(r.vues.size(), size_t(1));
  QCOMPARE(r.vues[0].titre, QString::fromUtf8("Vérification Source et Cible "));
  // The lone CR becomes one LF, and CR LF becomes one LF as well, not two. The title keeps its
  // trailing space.
  QCOMPARE(r.vues[0].texte, QString::fromUtf8("L’erreur n°  6 a été provoquée. \nCause : <b>x</b>\nfin €"));
  // `format` starts as `AutoText`, under which Qt may take `<b>` for markup, so the check also
  // fails if the hook never ran.
  QCOMPARE(format, Qt::PlainText);
}

// Qt's own texts (the context menu of the type filter's field, say) in French.
void Essai_Boite_Message::qt_en_francais() {
  // A translation is looked up among the translators already installed, so this has to come before
  // the two lookups.
  QVERIFY(Installer_Francais(*qApp));
  QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QString("&Annuler"));
  QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QString::fromUtf8("Tout sélectionner"));
}

QTEST_MAIN(Essai_Boite_Message)
#include "test_boite_message.moc"
