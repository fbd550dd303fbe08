#include "platform/qt/Boite_Message_Qt.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/qt/Texte_Qt.h"

namespace orvalis {
namespace {

Boite_Message_Qt::Reponse& reponse_installee() {
  static Boite_Message_Qt::Reponse reponse;
  return reponse;
}

QMessageBox::Icon icone(int32_t style) {
  switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Each line of a message on one line of the box, as far as four fifths of the screen allow:
// QMessageBox wraps at half the screen or 500 pixels, which cut the longer lines in two ("... sous la
// forme 1.234,56 (Quicken" / "4 ou 6)").
void lignes_entieres(QMessageBox& boite) {
  auto* etiquette = boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (etiquette == nullptr) return;
  const QFontMetrics mesure(etiquette->font());
  int large = 0;
  for (const QString& ligne : boite.text().split(QLatin1Char('\n')))
    large = std::max(large, mesure.horizontalAdvance(ligne));
  const QScreen* ecran = boite.screen();
  const int limite = ecran != nullptr ? ecran->availableGeometry().width() * 4 / 5 : large;
  etiquette->setMinimumWidth(std::min(large, limite));
}

}  // namespace

void Boite_Message_Qt::repondre_par(Reponse reponse) {
  reponse_installee() = std::move(reponse);
}

int32_t Boite_Message_Qt::message(const std::string& texte, int32_t style, const std::string& titre,
                                  const Reference_Aide& /*aide*/) {
  return Message_Qt(parent_, texte, style, titre);
}

int32_t Message_Qt(QWidget* parent, const std::string& texte, int32_t style, const std::string& titre) {
  // A box over a window not shown yet (the start-up's) would open at that window's corner: without
  // it, the box opens in the middle of the screen.
  QMessageBox boite(parent != nullptr && parent->isVisible() ? parent : nullptr);
  boite.setWindowModality(Qt::ApplicationModal);
  boite.setWindowTitle(texte_qt(titre));
  boite.setTextFormat(Qt::PlainText);  // a file name such as "<b>.qif" is not markup
  boite.setText(texte_qt(texte));
  boite.setIcon(icone(style));
  lignes_entieres(boite);
  const bool question = (style & 0x0F) == 4;
  QPushButton* oui = nullptr;
  QPushButton* non = nullptr;
  QPushButton* ok = nullptr;
  if (question) {
    // O and N answer, with or without Alt: the box presses the button whose access key is typed.
    oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    // 256: the second button is the default.
    boite.setDefaultButton((style & 0x300) == 0x100 ? non : oui);
    boite.setEscapeButton(non);
  } else {
    ok = boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    boite.setDefaultButton(ok);
    boite.setEscapeButton(ok);
  }
  if (const auto& reponse = reponse_installee()) {
    Boite_Message_Qt::Reponse appel = reponse;
    QTimer::singleShot(0, &boite, [&boite, appel] { appel(boite); });
  }
  boite.exec();
  const QAbstractButton* presse = boite.clickedButton();
  if (question) return presse == oui ? Bouton_Oui : Bouton_Non;
  return Bouton_OK;
}

}  // namespace orvalis
