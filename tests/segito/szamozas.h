// A description over numbered attributes in the order of first mention
// (components, then the dependencies), with the literal forms' masks over
// the same order, for the tests of what works on numbers.

#ifndef RELSEMA_SZAMOZAS_H_
#define RELSEMA_SZAMOZAS_H_

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "leiras.h"
#include "normalizalas.h"
#include "sortabla.h"

namespace szoSzerint {

struct szamozott {
  attributumHalmaz U;
  // The components and the sides of the dependencies as rows of numbers.
  sorTabla komp, bal, jobb;
  // The masks, empty past 32 attributes.
  std::vector<fuggosegMaszk> F;
  std::vector<maszk> R;  // per component
  maszk minden = 0;      // all of U
};

// How the rows are written: as in the description, repetitions and all; or
// sorted without repetitions, a right side without its left side's
// attributes.
enum class sorok { irtak, rendezve };

inline szamozott szamoz(const leiras& l, sorok s = sorok::irtak) {
  szamozott e;
  std::map<std::string, std::uint32_t> szam;
  auto sz = [&](const std::string& a) {
    auto it = szam.emplace(a, static_cast<std::uint32_t>(e.U.size())).first;
    if (it->second == e.U.size()) e.U.push_back(a);
    return it->second;
  };
  auto lista = [&](const attributumHalmaz& h) {
    std::vector<std::uint32_t> r;
    for (const auto& a : h) r.push_back(sz(a));
    if (s == sorok::rendezve) {
      std::sort(r.begin(), r.end());
      r.erase(std::unique(r.begin(), r.end()), r.end());
    }
    return r;
  };
  for (const auto& R : l.semak) {
    const std::vector<std::uint32_t> r = lista(R);
    e.komp.hozzaad(r.begin(), r.end());
  }
  for (const auto& f : l.fuggosegek) {
    const std::vector<std::uint32_t> b = lista(f.first);
    std::vector<std::uint32_t> j = lista(f.second);
    if (s == sorok::rendezve) {
      j.erase(std::remove_if(
                  j.begin(), j.end(),
                  [&](std::uint32_t a) { return std::binary_search(b.begin(), b.end(), a); }),
              j.end());
    }
    e.bal.hozzaad(b.begin(), b.end());
    e.jobb.hozzaad(j.begin(), j.end());
  }
  // Masks hold at most 32 attributes; a larger description gets the rows alone.
  if (e.U.size() > 32) return e;
  e.F = maszkokba(e.U, l.fuggosegek);
  for (const auto& R : l.semak) e.R.push_back(maszkja(e.U, R));
  e.minden = e.U.size() == 32 ? ~maszk{0} : (maszk{1} << e.U.size()) - 1;
  return e;
}

}  // namespace szoSzerint

#endif  // RELSEMA_SZAMOZAS_H_
