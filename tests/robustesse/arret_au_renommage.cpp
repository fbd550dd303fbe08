// Loaded with LD_PRELOAD into orvalis-convert: a rename onto the settings file stops the process
// at once (SIGKILL), as a power cut would, after the temporary file was written and before it
// replaces the old one. Every other rename goes on as usual.
#include <dlfcn.h>
#include <signal.h>

#include <cstdio>
#include <cstring>

extern "C" int rename(const char* de, const char* vers) {
  const char* nom = std::strrchr(vers, '/');
  if (std::strcmp(nom != nullptr ? nom + 1 : vers, "Orvalis.INI") == 0) ::raise(SIGKILL);
  using Renommer = int (*)(const char*, const char*);
  static const auto suivant = reinterpret_cast<Renommer>(::dlsym(RTLD_NEXT, "rename"));
  return suivant(de, vers);
}
