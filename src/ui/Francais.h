#pragma once
#include <QApplication>

namespace orvalis {

// Qt's own texts in French (the standard buttons and the context menus of text fields), from the
// translation qtbase_fr.qm built into the program, else the system's; true when it was found.
bool Installer_Francais(QApplication& application);

}  // namespace orvalis
