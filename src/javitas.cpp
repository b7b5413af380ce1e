/*
 * For each dependency the schemas do not preserve, proposes a component: a minimal part S of its
 * left side whose closure still reaches what Y lacks of Z, followed by those missing attributes.
 * It then tries dropping the suggestions, last first, keeping a drop whenever every dependency is
 * still preserved, within munkaKeret. If the resulting schemas are not lossless, it adds a minimal
 * key of all attributes. lezaro numbers the names and computes closures by counting, for each
 * dependency, the left-side attributes not yet reached.
 */
#include "javitas.h"

#include <algorithm>
#include <string_view>

#include "belyeg.h"
#include "megorzes.h"
#include "nevtar.h"
#include "vesztesegmentes.h"

namespace {

using lista = std::vector<std::uint32_t>;

// Closures under all the dependencies, over numbered names.
class lezaro {
 public:
  // Schema names are numbered first, then the names that occur only in dependencies.
  lezaro(const std::vector<attributumHalmaz>& semak, const std::vector<fuggoseg>& fuggosegek) {
    for (const auto& R : semak) {
      for (const auto& a : R) tar_.azonosit(a);
    }
    for (const auto& f : fuggosegek) {
      lista bal;
      for (const auto& a : f.first) bal.push_back(tar_.azonosit(a));
      // Deduplicated left sides mean each attribute decrements a counter at most once.
      std::sort(bal.begin(), bal.end());
      bal.erase(std::unique(bal.begin(), bal.end()), bal.end());
      lista jobb;
      for (const auto& a : f.second) jobb.push_back(tar_.azonosit(a));
      bal_.push_back(std::move(bal));
      jobb_.push_back(std::move(jobb));
    }
    balon_.resize(tar_.meret());
    for (std::uint32_t t = 0; t < bal_.size(); ++t) {
      for (std::uint32_t a : bal_[t]) balon_[a].push_back(t);
    }
    elert_.meretez(tar_.meret());
    szamlalo_.meretez(bal_.size());
  }

  std::uint32_t n() const { return tar_.meret(); }
  std::uint32_t szam(std::string_view nev) const { return tar_.keres(nev); }
  std::string_view nev(std::uint32_t a) const { return tar_.nevek()[a]; }

  // Closes S; then elert_e tells its members. Returns their number.
  std::size_t lezar(const lista& S, std::uint64_t& munka) {
    // Both are cleared before every closure, and each counter starts at its left side's size.
    elert_.urit();
    szamlalo_.urit();
    verem_.clear();
    std::size_t db = 0;
    for (std::uint32_t a : S) {
      if (elert_.betesz(a)) verem_.push_back(a), ++db;
    }
    while (!verem_.empty()) {
      const std::uint32_t a = verem_.back();
      verem_.pop_back();
      for (std::uint32_t t : balon_[a]) {
        ++munka;
        // A dependency fires when its last left-side attribute is reached, and this happens only
        // once, because each attribute is pushed a single time.
        if (--szamlalo_.ertek(t, static_cast<std::uint32_t>(bal_[t].size())) != 0) continue;
        for (std::uint32_t b : jobb_[t]) {
          if (elert_.betesz(b)) verem_.push_back(b), ++db;
        }
      }
    }
    return db;
  }
  bool elert_e(std::uint32_t a) const { return elert_.benne_e(a); }

  // Drops from S, in order, each attribute without which the closure still
  // holds all of cel.
  lista minimalis(lista S, const lista& cel, std::uint64_t& munka) {
    // One closure is computed per attempt. After a drop, i stays put because the next attribute
    // shifts into place: with S = {1,2,3}, if dropping 1 still reaches cel, S becomes {2,3} and
    // index 0 is tried again.
    for (std::size_t i = 0; i < S.size();) {
      lista nelkule = S;
      nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(i));
      lezar(nelkule, munka);
      if (std::all_of(cel.begin(), cel.end(), [&](std::uint32_t b) { return elert_e(b); })) {
        S = std::move(nelkule);
      } else {
        ++i;
      }
    }
    return S;
  }

 private:
  nevTar tar_;
  std::vector<lista> bal_, jobb_, balon_;
  belyegHalmaz elert_;
  belyegSzamlalo<> szamlalo_;
  lista verem_;
};

// It builds a fresh tester for the given schemas and stops at the first dependency that is not
// preserved.
bool mindOrzott(const std::vector<attributumHalmaz>& semak, const std::vector<fuggoseg>& F) {
  megorzesVizsgalo v(semak, F);
  for (std::size_t i = 0; i < F.size(); ++i) {
    if (!v.orzi_e(i)) return false;
  }
  return true;
}

}  // namespace

javitasEredmeny javitas(const std::vector<attributumHalmaz>& semak,
                        const std::vector<fuggoseg>& fuggosegek, std::uint64_t munkaKeret) {
  javitasEredmeny e;
  lezaro L(semak, fuggosegek);
  std::uint64_t munka = 0;
  {
    megorzesVizsgalo v(semak, fuggosegek);
    for (std::size_t i = 0; i < fuggosegek.size(); ++i) {
      if (v.orzi_e(i)) continue;
      // M: what Y lacks of Z; S: from X, which lies in Z and derives Y.
      const auto Z = v.elert(i);
      lista M, X;
      for (const auto& b : fuggosegek[i].second) {
        const std::uint32_t id = L.szam(b);
        // M collects each attribute of Y outside Z, once.
        if (std::find(Z.begin(), Z.end(), std::string_view(b)) == Z.end() &&
            std::find(M.begin(), M.end(), id) == M.end()) {
          M.push_back(id);
        }
      }
      for (const auto& a : fuggosegek[i].first) {
        const std::uint32_t id = L.szam(a);
        if (std::find(X.begin(), X.end(), id) == X.end()) X.push_back(id);
      }
      javaslat j{{}, 0, i};
      for (std::uint32_t a : L.minimalis(X, M, munka)) j.komponens.emplace_back(L.nev(a));
      // sMerete marks where S ends and M begins in komponens.
      j.sMerete = j.komponens.size();
      for (std::uint32_t b : M) j.komponens.emplace_back(L.nev(b));
      e.javaslatok.push_back(std::move(j));
    }
  }
  // Drop, last first, each suggestion that the rest make needless.
  std::vector<attributumHalmaz> uj = semak;
  for (const auto& j : e.javaslatok) uj.push_back(j.komponens);
  // Each try tests every dependency again: about the size of the input.
  std::uint64_t ara = 64;
  for (const auto& R : uj) ara += R.size();
  for (const auto& f : fuggosegek) ara += f.first.size() + f.second.size();
  // The loop runs from the last suggestion down and keeps at least one. Erasing at k leaves the
  // lower indices, and so semak.size() + k, still valid.
  for (std::size_t k = e.javaslatok.size(); k-- > 0 && e.javaslatok.size() > 1;) {
    // When the budget runs out, the remaining suggestions are kept and the result is marked
    // incomplete.
    if (munka + ara > munkaKeret) {
      e.teljes = false;
      break;
    }
    munka += ara;
    std::vector<attributumHalmaz> nelkule = uj;
    nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(semak.size() + k));
    if (mindOrzott(nelkule, fuggosegek)) {
      uj = std::move(nelkule);
      e.javaslatok.erase(e.javaslatok.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
  const vesztesegmentesEredmeny v = vesztesegmentes(uj, fuggosegek);
  if (v.igen) return e;
  // A key of all the attributes, from all of them down.
  const std::uint64_t kulcsAra = static_cast<std::uint64_t>(L.n()) * (fuggosegek.size() + L.n());
  // If the lossless test could not decide, or the key would exceed the budget, the result is
  // incomplete and no key is added.
  if (!v.eldontve || munka + kulcsAra > munkaKeret) {
    e.teljes = false;
    return e;
  }
  lista U(L.n());
  for (std::uint32_t a = 0; a < L.n(); ++a) U[a] = a;
  javaslat kulcs{{}, 0, javaslat::kKulcs};
  // Starting from all attributes, it keeps only those needed for the closure to still reach every
  // attribute.
  for (std::uint32_t a : L.minimalis(U, U, munka)) kulcs.komponens.emplace_back(L.nev(a));
  kulcs.sMerete = kulcs.komponens.size();
  e.javaslatok.push_back(std::move(kulcs));
  return e;
}
