#pragma once
#include <string>

namespace orvalis {

// Starts another program on a document, without a shell and without waiting for it to end. A
// program or folder that cannot be found, or a program that cannot open the document, raises fault
// 53, 75 or 76.
class Lanceur {
 public:
  virtual ~Lanceur() = default;
  virtual void demarrer(const std::string& programme, const std::string& document) = 0;
  // The first line of the message shown when the document could not be opened (Windows-1252): the
  // Windows word processor by its place, by default.
  virtual std::string echec_ouverture() const {
    return "Impossible de trouver Wordpad dans C:\\Program Files\\Accessoires!";
  }
};

}  // namespace orvalis
