#include "javitas.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "belyeg.h"
#include "egeszleiras.h"
#include "megorzes.h"
#include "szamlalolezaras.h"
#include "vesztesegmentes.h"

namespace {

using lista = std::vector<std::uint32_t>;

// Closures under all the dependencies, over numbered names.
class lezaro {
 public:
  lezaro(const std::vector<attributumHalmaz>& semak, const std::vector<fuggoseg>& fuggosegek,
         const egeszForma* kesz)
      : sajat_(kesz ? egeszForma{} : egeszFormaba(semak, fuggosegek, egeszForma::szamozas::mind)),
        e_(kesz ? *kesz : sajat_),
        balon_(e_.bal.megfordit(e_.n)),
        lezaras_(e_.bal, e_.jobb, balon_),
        jobbon_(e_.n, false) {
    // As the lines have them: "A->A,B" names A on its right side, though the
    // form's right side leaves A out.
    for (const auto& d : fuggosegek) {
      for (const auto& b : d.second) jobbon_[e_.tar.keres(b)] = true;
    }
  }
  lezaro(const lezaro&) = delete;
  lezaro& operator=(const lezaro&) = delete;

  std::uint32_t n() const { return e_.n; }
  std::uint32_t szam(std::string_view nev) const { return e_.tar.keres(nev); }
  std::string_view nev(std::uint32_t a) const { return e_.tar.nevek()[a]; }

  // Closes S; then elert_e tells its members. Returns their number.
  std::size_t lezar(const lista& S, std::uint64_t& munka) {
    lezaras_.urit();
    lezaras_.bovit(S, munka);
    return lezaras_.db();
  }
  bool elert_e(std::uint32_t a) const { return lezaras_.benne_e(a); }

  // True when some right side names a.
  bool jobbOldalon_e(std::uint32_t a) const { return jobbon_[a]; }

  // Drops from S, in order, each attribute from the first elhagyhato on
  // without which the closure still holds all of cel.
  lista minimalis(lista S, const lista& cel, std::uint64_t& munka, std::size_t elhagyhato = 0) {
    for (std::size_t i = elhagyhato; i < S.size();) {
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
  egeszForma sajat_;  // unless the caller's is used
  const egeszForma& e_;
  sorTabla balon_;
  szamlaloLezaras lezaras_;
  std::vector<bool> jobbon_;
};

// Returns true when the components preserve every dependency; adds the
// engine's work to munka. Requires: the components hold those that
// orzottek's verdicts are of, so that each dependency preserved there is
// preserved here too (more components only grow Z), and is not tested again.
bool mindOrzott(const std::vector<attributumHalmaz>& semak, const std::vector<fuggoseg>& F,
                const std::vector<bool>& orzottek, std::uint64_t& munka) {
  if (F.empty()) return true;
  megorzesVizsgalo v(semak, F);
  for (std::size_t i = 0; i < F.size(); ++i) {
    if (orzottek[i]) v.iteletetVesz(i, true);
  }
  const bool orzo = v.mindOrzi_e();
  munka += v.munka().osszes();
  return orzo;
}

// The designs the repair tries: the given components and the suggestions,
// numbered once, of which each try leaves some out, so that no try numbers
// the names again.
class tervek {
 public:
  // Requires: the lists outlive it (the names point into them).
  tervek(const std::vector<attributumHalmaz>& komponensek, const std::vector<fuggoseg>& F)
      : alap_(egeszFormaba(komponensek, F, egeszForma::szamozas::fuggosegekben)),
        bent_(alap_.komp.sorokSzama(), true) {}

  // Returns what mindOrzott does of the components still in but kihagy
  // (SIZE_MAX: none left out); without orzottek, testing every dependency.
  bool mindOrzott(std::size_t kihagy, const std::vector<bool>* orzottek, std::uint64_t& munka) {
    if (alap_.bal.sorokSzama() == 0) return true;
    egeszForma f;
    // A verdict shows no name: the table stays out.
    f.n = alap_.n, f.bal = alap_.bal, f.jobb = alap_.jobb;
    for (std::uint32_t r = 0; r < alap_.komp.sorokSzama(); ++r) {
      if (!bent_[r] || r == kihagy) continue;
      f.komp.hozzaad(alap_.komp.sor(r).begin(), alap_.komp.sor(r).end());
    }
    megorzesVizsgalo v(std::move(f));
    for (std::size_t i = 0; orzottek != nullptr && i < orzottek->size(); ++i) {
      if ((*orzottek)[i]) v.iteletetVesz(i, true);
    }
    const bool orzo = v.mindOrzi_e();
    munka += v.munka().osszes();
    return orzo;
  }
  void kihagy(std::size_t r) { bent_[r] = false; }

 private:
  egeszForma alap_;
  std::vector<bool> bent_;
};

}  // namespace

javitasEredmeny javit(const std::vector<attributumHalmaz>& semak,
                      const std::vector<fuggoseg>& fuggosegek,
                      const vesztesegmentesEredmeny* eredeti, std::uint64_t munkaKeret,
                      const egeszForma* egesz, const std::vector<bool>* orzottek) {
  javitasEredmeny e;
  lezaro L(semak, fuggosegek, egesz);
  std::uint64_t munka = 0, bemenet = 0;
  for (const auto& R : semak) bemenet += R.size();
  for (const auto& f : fuggosegek) bemenet += f.first.size() + f.second.size();
  if (munkaKeret == 0) munkaKeret = 32 * bemenet + (1 << 20);
  std::vector<bool> orzott(fuggosegek.size());
  {
    megorzesVizsgalo v(semak, fuggosegek);
    // Every verdict is wanted, and of a lost one Z as a set, which is the
    // same however it was found: the verdicts share their Z.
    if (orzottek == nullptr && !fuggosegek.empty()) v.mindetEldont();
    std::set<lista> kert;  // the components asked for so far, sorted
    // By attribute: in Z, or already taken into M or X; in a component. Y
    // and Z can both be as large as the input.
    belyegHalmaz zben(L.n()), felvett(L.n()), komponensben(L.n());
    for (const auto& R : semak) {
      for (const auto& a : R) komponensben.betesz(L.szam(a));
    }
    for (std::size_t i = 0; i < fuggosegek.size(); ++i) {
      orzott[i] = orzottek != nullptr ? (*orzottek)[i] : v.orzi_e(i);
      if (orzott[i]) continue;
      // M: what Y lacks of Z; S: from X, which lies in Z and derives Y. Z
      // lies in X and the components: when Y lies outside them but for X,
      // Z is not needed.
      zben.urit(), felvett.urit();
      for (const auto& a : fuggosegek[i].first) zben.betesz(L.szam(a));
      const bool kivul = std::all_of(fuggosegek[i].second.begin(), fuggosegek[i].second.end(),
                                     [&](const std::string& b) {
                                       const std::uint32_t id = L.szam(b);
                                       return zben.benne_e(id) || !komponensben.benne_e(id);
                                     });
      if (!kivul) {
        for (std::string_view z : v.elert(i)) zben.betesz(L.szam(z));
      }
      lista M, X;
      for (const auto& b : fuggosegek[i].second) {
        const std::uint32_t id = L.szam(b);
        if (!zben.benne_e(id) && felvett.betesz(id)) M.push_back(id);
      }
      felvett.urit();
      for (const auto& a : fuggosegek[i].first) {
        const std::uint32_t id = L.szam(a);
        if (felvett.betesz(id)) X.push_back(id);
      }
      const lista S = L.minimalis(X, M, munka);
      // Lost dependencies often ask for the same component: the first asks.
      lista kulcs = S;
      kulcs.insert(kulcs.end(), M.begin(), M.end());
      std::sort(kulcs.begin(), kulcs.end());
      if (!kert.insert(std::move(kulcs)).second) continue;
      javaslat j{{}, 0, i};
      for (std::uint32_t a : S) j.attributumok.emplace_back(L.nev(a));
      j.sMerete = j.attributumok.size();
      for (std::uint32_t b : M) j.attributumok.emplace_back(L.nev(b));
      e.javaslatok.push_back(std::move(j));
    }
  }
  // Drop, last first, each suggestion that the rest make needless.
  std::vector<attributumHalmaz> uj = semak;
  for (const auto& j : e.javaslatok) uj.push_back(j.attributumok);
  const std::vector<attributumHalmaz> mind = uj;
  tervek probak(mind, fuggosegek);
  munka = 0;
  for (std::size_t k = e.javaslatok.size(); k-- > 0 && e.javaslatok.size() > 1;) {
    // Each try tests the dependencies again: it costs the input at least.
    if (munka + bemenet > munkaKeret) {
      e.teljes = false;
      break;
    }
    munka += bemenet;
    // Only suggestions after k have gone: its place among all of them stands.
    // Each tests every dependency, as its work is what the budget counts.
    if (probak.mindOrzott(semak.size() + k, nullptr, munka)) {
      probak.kihagy(semak.size() + k);
      uj.erase(uj.begin() + static_cast<std::ptrdiff_t>(semak.size() + k));
      e.javaslatok.erase(e.javaslatok.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
  const vesztesegmentesEredmeny v = uj.size() == semak.size() && eredeti != nullptr
                                        ? *eredeti
                                        : vesztesegmentesVizsgal(uj, fuggosegek);
  // With no attributes there is nothing to join.
  if (v.igen || L.n() == 0) {
    e.ellenorizve = probak.mindOrzott(SIZE_MAX, &orzott, munka);
    return e;
  }
  // Lossy, or not decided: once every dependency is preserved, a component
  // that holds a key of all the attributes makes the join lossless (Biskup,
  // Dayal and Bernstein, 1979). Those that no right side holds are in every
  // key; then what their closure lacks; then drop what can go of the rest.
  lista K;
  for (std::uint32_t a = 0; a < L.n(); ++a) {
    if (!L.jobbOldalon_e(a)) K.push_back(a);
  }
  const std::size_t kotelezo = K.size();
  L.lezar(K, munka);
  for (std::uint32_t a = 0; a < L.n(); ++a) {
    if (!L.elert_e(a)) K.push_back(a);
  }
  const std::uint64_t kulcsAra = (K.size() - kotelezo) * (bemenet + L.n());
  // Past the budget the set found so far, whose closure is every attribute,
  // does as well for the join, if not as small.
  if (munka + kulcsAra > munkaKeret) {
    e.teljes = false;
  } else {
    lista U(L.n());
    for (std::uint32_t a = 0; a < L.n(); ++a) U[a] = a;
    K = L.minimalis(K, U, munka, kotelezo);
  }
  javaslat kulcs{{}, 0, javaslat::kKulcs};
  for (std::uint32_t a : K) kulcs.attributumok.emplace_back(L.nev(a));
  kulcs.sMerete = kulcs.attributumok.size();
  uj.push_back(kulcs.attributumok);
  e.javaslatok.push_back(std::move(kulcs));
  e.ellenorizve =
      mindOrzott(uj, fuggosegek, orzott, munka) && vesztesegmentesVizsgal(uj, fuggosegek).igen;
  return e;
}
