#include "errors/Gestionnaire.h"

#include <vector>

namespace orvalis {
namespace {

// The numbers whose faults are kept: all those the platform describes.
constexpr int32_t Numeros_Gardes = 128;

}  // namespace

void Signaler_sous_gestionnaire(Rapport_Fautes& r, std::string_view nom, Numero_Faute numero) {
  static const std::vector<Faute> fautes = [] {
    std::vector<Faute> f;
    f.reserve(Numeros_Gardes);
    for (int32_t n = 0; n < Numeros_Gardes; ++n) f.emplace_back(n);
    return f;
  }();
  if (numero >= 0 && numero < Numeros_Gardes) {
    Signaler_sous_gestionnaire(r, nom, fautes[static_cast<size_t>(numero)]);
  } else {
    Signaler_sous_gestionnaire(r, nom, Faute(numero));
  }
}

}  // namespace orvalis
