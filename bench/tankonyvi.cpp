// The textbook method, to measure the engine against: for each dependency
// X -> Y in file order, Z grows from X by cl(Z ∩ R) ∩ R over the components in
// file order, pass after pass, until Y lies in Z or a pass adds nothing. Each
// closure is the counter closure of Beeri and Bernstein over integers, run to
// its end. Reads and writes the files as relsema does: the names are
// numbered where they stand in the text.

#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "jelentes.h"
#include "olvaso.h"

namespace {

using lista = std::vector<std::uint32_t>;

struct egeszek {
  std::unordered_map<std::string_view, std::uint32_t> szamok;
  std::uint32_t szam(std::string_view nev) {
    return szamok.emplace(nev, static_cast<std::uint32_t>(szamok.size())).first->second;
  }
  lista oldal(std::string_view h) {
    lista l;
    nevekre(h, [&](std::string_view a) { l.push_back(szam(a)); });
    return l;
  }
};

class tankonyvi {
 public:
  explicit tankonyvi(const tagoltSzoveg& t) {
    egeszek e;
    sorokra(t.fuggosegek(), [&](std::string_view f) {
      const std::size_t nyil = nyilHelye(f);
      bal_.push_back(e.oldal(f.substr(0, nyil)));
      jobb_.push_back(e.oldal(f.substr(nyil + 2)));
    });
    sorokra(t.komponensek(), [&](std::string_view R) { semak_.push_back(e.oldal(R)); });
    const std::size_t n = e.szamok.size(), m = bal_.size();
    balon_.resize(n);
    szamlalo_.assign(m, 0);
    balSzam_.assign(m, 0);
    fBelyeg_.assign(m, 0);
    for (std::uint32_t f = 0; f < m; ++f) {
      for (std::uint32_t a : bal_[f]) {
        // A repeated attribute counts once.
        if (balon_[a].empty() || balon_[a].back() != f) balon_[a].push_back(f), ++balSzam_[f];
      }
    }
    zben_.assign(n, 0);
    yban_.assign(n, 0);
    cben_.assign(n, 0);
  }

  bool megorzi_e() {
    for (std::size_t f = 0; f < bal_.size(); ++f) {
      if (!orzi_e(f)) return false;
    }
    return true;
  }

 private:
  bool orzi_e(std::size_t f) {
    ++teszt_;
    std::size_t hianyzik = 0;
    for (std::uint32_t a : bal_[f]) zben_[a] = teszt_;
    for (std::uint32_t b : jobb_[f]) {
      if (zben_[b] != teszt_ && yban_[b] != teszt_) yban_[b] = teszt_, ++hianyzik;
    }
    if (hianyzik == 0) return true;
    for (;;) {
      bool valtozott = false;
      for (const lista& R : semak_) {
        lezar(R);
        for (std::uint32_t a : R) {
          if (cben_[a] != lezaras_ || zben_[a] == teszt_) continue;
          zben_[a] = teszt_;
          valtozott = true;
          if (yban_[a] == teszt_ && --hianyzik == 0) return true;
        }
      }
      if (!valtozott) return false;
    }
  }

  // Marks in cben_ the closure of Z ∩ R.
  void lezar(const lista& R) {
    ++lezaras_;
    verem_.clear();
    for (std::uint32_t a : R) {
      if (zben_[a] == teszt_ && cben_[a] != lezaras_) cben_[a] = lezaras_, verem_.push_back(a);
    }
    while (!verem_.empty()) {
      const std::uint32_t a = verem_.back();
      verem_.pop_back();
      for (std::uint32_t f : balon_[a]) {
        if (fBelyeg_[f] != lezaras_) fBelyeg_[f] = lezaras_, szamlalo_[f] = balSzam_[f];
        if (--szamlalo_[f] != 0) continue;
        for (std::uint32_t b : jobb_[f]) {
          if (cben_[b] != lezaras_) cben_[b] = lezaras_, verem_.push_back(b);
        }
      }
    }
  }

  std::vector<lista> bal_, jobb_, semak_, balon_;
  lista balSzam_;
  lista szamlalo_, fBelyeg_, zben_, yban_, cben_, verem_;
  std::uint32_t teszt_ = 0, lezaras_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) return 2;
  const tagoltSzoveg t = fajlbolTagol(argv[1]);
  if (t.allapot != olvasasAllapot::rendben) return 1;
  const bool orzo = tankonyvi(t).megorzi_e();
  std::FILE* ki = std::fopen(argv[2], "wb");
  if (ki == nullptr) return 1;
  jelentesSorai(t.szoveg, orzo, [&](std::string_view sor) {
    std::fwrite(sor.data(), 1, sor.size(), ki);
    std::fwrite("\r\n", 1, 2, ki);
    std::fflush(ki);
  });
  return std::fclose(ki) == 0 ? 0 : 1;
}
