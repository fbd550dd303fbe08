#include "ui/Francais.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvalis {

bool Installer_Francais(QApplication& application) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  auto* traduction = new QTranslator(&application);
  if (!traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traduction;
    return false;
  }
  return QApplication::installTranslator(traduction);
}

}  // namespace orvalis
