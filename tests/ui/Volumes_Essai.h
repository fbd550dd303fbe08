#pragma once
// The drives of a test: the folders it names, each shown and named by its path in the system's
// form; one whose folder is missing is a drive without its medium, as the system's layers say.
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "base/Faute.h"
#include "platform/Volumes.h"
#include "platform/qt/Texte_Qt.h"

namespace orvalis::test {

class Volumes_Essai final : public Volumes {
 public:
  explicit Volumes_Essai(const QStringList& racines) {
    for (const QString& r : racines) {
      const std::string texte = texte_1252(QDir::toNativeSeparators(r)).value();
      volumes_.push_back({texte, texte, texte});
    }
  }
  std::vector<Volume> lister() override { return volumes_; }
  void ouvrir(const Volume& volume) override {
    if (!QFileInfo(texte_qt(volume.racine)).isDir()) throw Faute(Peripherique_indisponible, true);
  }

 private:
  std::vector<Volume> volumes_;
};

}  // namespace orvalis::test
