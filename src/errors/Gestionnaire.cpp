#include "errors/Gestionnaire.h"

#include <vector>

namespace orvalis {
namespace {

// The numbers whose faults are kept: all those the platform describes.
constexpr int32_t Numeros_Gardes = 128;

// Made at the first fault, apart, so that the path of the next ones holds no room for it.
[[gnu::noinline]] std::vector<Faute> faire_fautes_gardees() {
  std::vector<Faute> f;
  f.reserve(Numeros_Gardes);
  for (int32_t n = 0; n < Numeros_Gardes; ++n) f.emplace_back(n);
  return f;
}

const Faute& faute_gardee(int32_t numero) {
  static const std::vector<Faute> fautes = faire_fautes_gardees();
  return fautes[static_cast<size_t>(numero)];
}

[[gnu::noinline]] void signaler_faute_faite(Rapport_Fautes& r, std::string_view nom, Numero_Faute numero) {
  Signaler_sous_gestionnaire(r, nom, Faute(numero));
}

}  // namespace

void Signaler_sous_gestionnaire(Rapport_Fautes& r, std::string_view nom, Numero_Faute numero) {
  if (numero >= 0 && numero < Numeros_Gardes) {
    Signaler_sous_gestionnaire(r, nom, faute_gardee(numero));
  } else {
    signaler_faute_faite(r, nom, numero);
  }
}

}  // namespace orvalis
