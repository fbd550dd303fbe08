#include "Repondeur.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include "platform/qt/Boite_Message_Qt.h"

namespace orvalis::test {

Repondeur::Repondeur() {
  Boite_Message_Qt::repondre_par([this](QMessageBox& boite) {
    Boite_Vue vue;
    vue.titre = boite.windowTitle();
    vue.texte = boite.text();
    vue.icone = boite.icon();
    for (QAbstractButton* b : boite.buttons()) vue.boutons << b->text();
    if (boite.defaultButton() != nullptr) vue.defaut = boite.defaultButton()->text();
    vue.modale = boite.isModal() && boite.isVisible();
    if (regard) regard(boite);
    QAbstractButton* cible = boite.defaultButton();
    if (!script.empty()) {
      const QString voulu = script.front();
      script.pop_front();
      cible = nullptr;
      for (QAbstractButton* b : boite.buttons())
        if (b->text() == voulu) cible = b;
    } else {
      vue.non_prevue = true;
    }
    vues.push_back(vue);
    if (cible == nullptr) cible = boite.buttons().value(0);
    QTest::mouseClick(cible, Qt::LeftButton);
  });
}

Repondeur::~Repondeur() {
  Boite_Message_Qt::repondre_par({});
}

QStringList Repondeur::resume() const {
  QStringList r;
  for (const Boite_Vue& v : vues) r << v.titre + " | " + v.texte;
  return r;
}

}  // namespace orvalis::test
