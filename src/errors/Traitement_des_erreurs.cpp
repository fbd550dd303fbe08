#include "errors/Traitement_des_erreurs.h"

#include <optional>

#include "errors/Message_Faute.h"

namespace orvalis {
namespace {

// The composition kept from one fault to the next: a forced run tells one at every amount line. A
// fault told while another's box is open (a window's own loop running a procedure) has one of its
// own, the kept one being in use.
struct Composition_Gardee {
  Composition_Message_Faute composition;
  bool prise = false;
};

class Composition_Prise {
 public:
  explicit Composition_Prise(Composition_Gardee& gardee) : gardee_(gardee), libre_(!gardee.prise) {
    if (libre_) {
      gardee_.prise = true;
    } else {
      propre_.emplace();
    }
  }
  ~Composition_Prise() {
    if (libre_) gardee_.prise = false;
  }
  Composition_Prise(const Composition_Prise&) = delete;
  Composition_Prise& operator=(const Composition_Prise&) = delete;
  Composition_Message_Faute& operator*() { return libre_ ? gardee_.composition : *propre_; }

 private:
  Composition_Gardee& gardee_;
  bool libre_;
  std::optional<Composition_Message_Faute> propre_;
};

}  // namespace

void Traitement_des_erreurs(Rapport_Fautes& r, std::string_view Nom_procédure, const Faute& faute) {
  r.faute_signalée();
  thread_local Composition_Gardee gardee;
  Composition_Prise composition(gardee);
  r.message_faute((*composition).composer(faute, Nom_procédure, r.Enregistrement()), faute.aide());
}

}  // namespace orvalis
