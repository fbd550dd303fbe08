#include "ui/Francais.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvalis {

bool Installer_Francais(QApplication& application) {
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  auto* traduction = new QTranslator(&application);
  // Built into the program where no Qt folder is installed beside it (Windows), else the system's.
  for (const QString& dossier : {QStringLiteral(":/i18n"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)})
    if (traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                         dossier))
      return QApplication::installTranslator(traduction);
  delete traduction;
  return false;
}

}  // namespace orvalis
