#pragma once
#include <QApplication>

namespace orvalis {

// Qt's own texts in French (the standard buttons and the context menus of text fields), from the
// system's translation qtbase_fr.qm; true when it was found.
bool Installer_Francais(QApplication& application);

}  // namespace orvalis
