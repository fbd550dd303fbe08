/*
 * Converts through UTF-8 both ways; texte_affiche prepares text for display, while depuis_utf8 may
 * give nothing.
 */
#include "platform/qt/Texte_Qt.h"

#include "base/Windows1252.h"

namespace orvalis {

QString texte_qt(std::string_view cp1252) {
  return QString::fromStdString(texte_affiche(cp1252));
}

std::optional<std::string> texte_1252(const QString& texte) {
  return depuis_utf8(texte.toStdString());
}

}  // namespace orvalis
