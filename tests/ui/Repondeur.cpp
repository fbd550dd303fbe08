#include "Repondeur.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/Boite_Message_Qt.h"

namespace orvalis::test {
namespace {

// A button's caption as shown, without the mark of its access key ("&Oui" is "Oui").
QString legende(const QAbstractButton* b) {
  return QString(b->text()).remove('&');
}

}  // namespace

Repondeur::Repondeur() {
  Boite_Message_Qt::repondre_par([this](QMessageBox& boite) {
    Boite_Vue vue;
    vue.titre = boite.windowTitle();
    vue.texte = boite.text();
    vue.icone = boite.icon();
    for (QAbstractButton* b : boite.buttons()) vue.boutons << legende(b);
    if (boite.defaultButton() != nullptr) vue.defaut = legende(boite.defaultButton());
    vue.modale = boite.isModal() && boite.isVisible();
    if (regard) regard(boite);
    QAbstractButton* cible = boite.defaultButton();
    if (!script.empty() && script.front().startsWith('[')) {
      // Typed: the box answers its keys itself.
      const QKeyCombination touche = QKeySequence(script.front().mid(1, script.front().size() - 2))[0];
      script.pop_front();
      // The access keys (Alt+O) act in the active window only.
      boite.activateWindow();
      if (!QTest::qWaitForWindowActive(&boite)) vue.non_prevue = true;
      vues.push_back(vue);
      QWidget* cible_clavier = boite.focusWidget() != nullptr ? boite.focusWidget() : &boite;
      QTest::keyClick(cible_clavier, touche.key(), touche.keyboardModifiers());
      // A key the box does not answer: it is closed, and the box is marked, rather than the test left waiting.
      const size_t k = vues.size() - 1;
      QTimer::singleShot(3000, &boite, [this, k, &boite] {
        vues[k].non_prevue = true;
        boite.reject();
      });
      return;
    }
    if (!script.empty()) {
      const QString voulu = script.front();
      script.pop_front();
      cible = nullptr;
      for (QAbstractButton* b : boite.buttons())
        if (legende(b) == voulu) cible = b;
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
