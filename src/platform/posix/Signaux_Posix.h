#pragma once

namespace orvalis {

// A file size limit or a closed pipe becomes a write error that the run reports (a fault), instead
// of a signal that ends the program.
void Ignorer_signaux_ecriture();

}  // namespace orvalis
