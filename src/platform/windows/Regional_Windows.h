#pragma once
#include <string>

#include "platform/Regional.h"

namespace orvalis {

// The decimal symbol and the thousands separator of the regional settings (GetLocaleInfoEx,
// LOCALE_SDECIMAL and LOCALE_STHOUSAND), a character outside Windows-1252 taking its closest form
// there (the narrow no-break space is a no-break space).
class Regional_Windows final : public Source_Regionale {
 public:
  // The user's settings, as the control panel sets them.
  Regional_Windows() = default;
  // The settings of a named locale ("fr-FR"), whatever the user chose.
  explicit Regional_Windows(std::wstring locale) : locale_(std::move(locale)) {}

  Reglages_Numeriques reglages_numeriques() override;

 private:
  std::wstring locale_;
};

// The first character of a UTF-16 text in its Windows-1252 form: empty when the text is empty, a
// space for a space of another width, "?" for any other character the code page lacks.
std::string premier_caractere_1252(const std::wstring& texte);

}  // namespace orvalis
