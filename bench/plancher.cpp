// The floor of scripts/bench.sh: the least work that writes what a run writes. It reads the file in
// one piece, converts the U, T and $ lines in the US form (-1,234.56) with integer digits, copies
// every other line, and writes a new file and a report of the same size as orvalis-convert does
// (a trace line per amount, a block per "^"), through 64 KiB buffers. No investment rules, no
// number forms, no checks: what it takes is what the system and the output volume cost.
//   orvalis-plancher FICHIER.QIF NOUVEAU.QIF RAPPORT.WRI
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

class Sortie {
 public:
  explicit Sortie(const char* chemin) : fd_(::open(chemin, O_WRONLY | O_CREAT | O_TRUNC, 0644)), tampon_(1 << 16) {}
  ~Sortie() {
    vider();
    ::close(fd_);
  }
  bool ouverte() const { return fd_ >= 0; }
  void ecrire(std::string_view t) {
    if (rempli_ + t.size() > tampon_.size()) vider();
    std::memcpy(tampon_.data() + rempli_, t.data(), t.size());
    rempli_ += t.size();
  }

 private:
  void vider() {
    for (size_t fait = 0; fait < rempli_;) {
      const ssize_t k = ::write(fd_, tampon_.data() + fait, rempli_ - fait);
      if (k <= 0) return;
      fait += static_cast<size_t>(k);
    }
    rempli_ = 0;
  }
  int fd_;
  std::vector<char> tampon_;
  size_t rempli_ = 0;
};

std::string_view entier(char* fin, uint64_t v) {
  char* p = fin;
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  return {p, static_cast<size_t>(fin - p)};
}

// -188.21 from a count of cents.
std::string_view centimes(char (&t)[32], int64_t c) {
  const uint64_t m = c < 0 ? 0 - static_cast<uint64_t>(c) : static_cast<uint64_t>(c);
  char* fin = t + sizeof t;
  *--fin = static_cast<char>('0' + m % 10);
  *--fin = static_cast<char>('0' + m / 10 % 10);
  *--fin = '.';
  const std::string_view e = entier(fin, m / 100);
  char* debut = const_cast<char*>(e.data());
  if (c < 0) *--debut = '-';
  return {debut, static_cast<size_t>(t + sizeof t - debut)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: orvalis-plancher FICHIER.QIF NOUVEAU.QIF RAPPORT.WRI\n");
    return 2;
  }
  std::vector<char> texte;
  const int fd = ::open(argv[1], O_RDONLY);
  if (fd < 0) return 1;
  texte.resize(static_cast<size_t>(::lseek(fd, 0, SEEK_END)));
  ::lseek(fd, 0, SEEK_SET);
  for (size_t lu = 0; lu < texte.size();) {
    const ssize_t k = ::read(fd, texte.data() + lu, texte.size() - lu);
    if (k <= 0) break;
    lu += static_cast<size_t>(k);
  }
  ::close(fd);
  Sortie nouveau(argv[2]), rapport(argv[3]);
  if (!nouveau.ouverte() || !rapport.ouverte()) return 1;

  uint64_t transactions = 0;
  const char* p = texte.data();
  const char* const fin = p + texte.size();
  while (p < fin) {
    const char* e = p;
    while (e < fin && *e != '\r' && *e != '\n') ++e;
    const std::string_view ligne(p, static_cast<size_t>(e - p));
    const char code = ligne.empty() ? ' ' : ligne[0];
    if (code == 'U' || code == 'T' || code == '$') {
      int64_t n = 0;
      int decimales = 0;
      bool point = false, negatif = false;
      for (const char ch : ligne.substr(1)) {
        if (ch >= '0' && ch <= '9') {
          n = n * 10 + (ch - '0');
          decimales += point ? 1 : 0;
        } else if (ch == '.') {
          point = true;
        } else if (ch == '-') {
          negatif = true;
        }
      }
      const double francs = static_cast<double>(negatif ? -n : n) / std::pow(10.0, decimales);
      char t[32];
      const std::string_view euros = centimes(t, std::llrint(francs / 6.55957 * 100.0));
      rapport.ecrire("Code ");
      rapport.ecrire(ligne.substr(0, 1));
      rapport.ecrire(" ");
      rapport.ecrire(ligne.substr(1));
      rapport.ecrire(" F = ");
      rapport.ecrire(euros);
      rapport.ecrire(" \x80\r\n");
      nouveau.ecrire(ligne.substr(0, 1));
      nouveau.ecrire(euros);
      nouveau.ecrire("\r\n");
    } else {
      if (code == '^') {
        char t[24];
        rapport.ecrire(" \r\n***** Transaction n\xB0 ");
        rapport.ecrire(entier(t + sizeof t, ++transactions));
        rapport.ecrire(" trait\xE9" "e *****\r\n \r\n");
      }
      nouveau.ecrire(ligne);
      nouveau.ecrire("\r\n");
    }
    p = e;
    if (p < fin && *p == '\r') ++p;
    if (p < fin && *p == '\n') ++p;
  }
  return 0;
}
