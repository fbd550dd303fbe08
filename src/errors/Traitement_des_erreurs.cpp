#include "errors/Traitement_des_erreurs.h"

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
  explicit Composition_Prise(Composition_Gardee& gardee) : gardee_(gardee) { gardee_.prise = true; }
  ~Composition_Prise() { gardee_.prise = false; }
  Composition_Prise(const Composition_Prise&) = delete;
  Composition_Prise& operator=(const Composition_Prise&) = delete;

 private:
  Composition_Gardee& gardee_;
};

[[gnu::always_inline]] inline void dire(Rapport_Fautes& r, Composition_Message_Faute& composition,
                                        std::string_view Nom_procédure, const Faute& faute) {
  r.message_faute_compose(composition.composer(faute, Nom_procédure, r.Enregistrement()), faute.aide());
}

// Apart, so that the kept composition's path holds no room for another.
[[gnu::noinline]] void dire_avec_composition_propre(Rapport_Fautes& r, std::string_view Nom_procédure,
                                                    const Faute& faute) {
  Composition_Message_Faute propre;
  dire(r, propre, Nom_procédure, faute);
}

}  // namespace

void Traitement_des_erreurs(Rapport_Fautes& r, std::string_view Nom_procédure, const Faute& faute) {
  r.faute_signalée();
  thread_local Composition_Gardee gardee;
  if (gardee.prise) {
    dire_avec_composition_propre(r, Nom_procédure, faute);
    return;
  }
  const Composition_Prise prise(gardee);
  dire(r, gardee.composition, Nom_procédure, faute);
}

}  // namespace orvalis
