// The chase written out: a full tableau of symbols, 0 the distinguished one,
// equated pair by pair of rows until nothing changes. The oracle of the
// lossless-join test.

#ifndef RELSEMA_ULDOZES_H_
#define RELSEMA_ULDOZES_H_

#include <algorithm>
#include <string>
#include <vector>

#include "adatszerk.h"
#include "leiras.h"

struct literalisTablo {
  bool igen = false;
  // The columns, every attribute in order of first mention; the rows, one
  // per component, none when some attribute is in no component.
  std::vector<std::string> oszlopok;
  std::vector<std::vector<int>> t;
};

inline literalisTablo szoSzerintUldoz(const leiras& r) {
  literalisTablo l;
  auto felvesz = [&](const std::string& a) {
    if (std::find(l.oszlopok.begin(), l.oszlopok.end(), a) == l.oszlopok.end()) {
      l.oszlopok.push_back(a);
    }
  };
  for (const auto& R : r.semak) {
    for (const auto& a : R) felvesz(a);
  }
  for (const auto& f : r.fuggosegek) {
    for (const auto& a : f.first) felvesz(a);
    for (const auto& a : f.second) felvesz(a);
  }
  const std::size_t n = l.oszlopok.size(), k = r.semak.size();
  auto oszlop = [&](const std::string& a) {
    return std::find(l.oszlopok.begin(), l.oszlopok.end(), a) - l.oszlopok.begin();
  };
  for (std::size_t c = 0; c < n; ++c) {
    bool fedett = false;
    for (const auto& R : r.semak) fedett = fedett || eleme_e(R, l.oszlopok[c]);
    if (!fedett) return l;
  }
  l.t.assign(k, std::vector<int>(n));
  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t c = 0; c < n; ++c) {
      l.t[i][c] = eleme_e(r.semak[i], l.oszlopok[c]) ? 0 : static_cast<int>(1 + i * n + c);
    }
  }
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const auto& f : r.fuggosegek) {
      for (std::size_t i = 0; i < k; ++i) {
        for (std::size_t j = 0; j < k; ++j) {
          bool egyezik = true;
          for (const auto& x : f.first) egyezik = egyezik && l.t[i][oszlop(x)] == l.t[j][oszlop(x)];
          if (!egyezik) continue;
          for (const auto& y : f.second) {
            const auto c = oszlop(y);
            const int a = l.t[i][c], b = l.t[j][c];
            if (a == b) continue;
            const int uj = std::min(a, b), regi = std::max(a, b);
            for (std::size_t s = 0; s < k; ++s) {
              if (l.t[s][c] == regi) l.t[s][c] = uj;
            }
            valtozott = true;
          }
        }
      }
    }
  }
  for (const auto& sor : l.t) {
    l.igen = l.igen || std::all_of(sor.begin(), sor.end(), [](int x) { return x == 0; });
  }
  return l;
}

#endif  // RELSEMA_ULDOZES_H_
