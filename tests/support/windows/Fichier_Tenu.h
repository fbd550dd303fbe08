#pragma once
#include <windows.h>

#include <string>

#include "platform/windows/Noms_Windows.h"

namespace orvalis::test {

// A file held open by another program that shares it with nobody, for the life of the object.
class Fichier_Tenu {
 public:
  explicit Fichier_Tenu(const std::string& chemin_utf8)
      : h_(::CreateFileW(large_depuis_utf8(chemin_utf8).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~Fichier_Tenu() {
    if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
  }
  Fichier_Tenu(const Fichier_Tenu&) = delete;
  Fichier_Tenu& operator=(const Fichier_Tenu&) = delete;
  bool tenu() const { return h_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE h_;
};

}  // namespace orvalis::test
