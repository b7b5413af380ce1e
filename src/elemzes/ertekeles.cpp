/*
 * Marks a student's decomposition against a task by first giving every name one number: the task's
 * components first, so that U is 0..u-1, then the answer's names, then the claims'. Dependencies
 * become numbered rows, and closures by counting (zaro) test equivalence, keys and covers. One
 * closure object over F, zF, serves every claim, and each lezar call replaces the previous result,
 * so each query must follow its own closure. The components cut to U go to the chase, the
 * preservation test and the normal-form analysis, and the results are summed into points.
 */
#include "ertekeles.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "belyeg.h"
#include "egeszleiras.h"
#include "megorzes.h"
#include "vesztesegmentes.h"

namespace {

// Numbers are handed out densely in order of first mention, and nevek maps each number back to its
// name: "A", "B", "A" gives 0, 1, 0.
class szamozo {
 public:
  std::uint32_t operator()(const std::string& a) {
    // emplace only inserts a name it has not seen, and offers the current count as the new number,
    // so an existing name keeps its own.
    const auto uj = szamok_.emplace(a, static_cast<std::uint32_t>(nevek.size()));
    if (uj.second) nevek.push_back(a);
    return uj.first->second;
  }
  // The numbers of a list, each once, in the order written.
  attributumLista lista(const attributumHalmaz& l) {
    attributumLista e;
    for (const std::string& a : l) {
      const std::uint32_t x = (*this)(a);
      // A repeated name is kept at its first place: A B A gives [0, 1]. Later code relies on sides
      // having no repetitions.
      if (std::find(e.begin(), e.end(), x) == e.end()) e.push_back(x);
    }
    return e;
  }
  std::vector<std::string> nevek;

 private:
  std::unordered_map<std::string, std::uint32_t> szamok_;
};

attributumLista rendezve(attributumLista l) {
  std::sort(l.begin(), l.end());
  return l;
}

// The closure by counting (Beeri and Bernstein 1979) over dependencies as
// their files give them, one of which can be left out of a run.
class zaro {
 public:
  // balon_[a] lists the dependencies whose left side holds a. Those with an empty left side go in
  // uresek_ instead, because no attribute can ever trigger them, so every closure fires them up
  // front. Every attribute number must be below n.
  zaro(std::uint32_t n, const std::vector<sorosFuggoseg>& d)
      : d_(d), balon_(n), elert_(n), szamlalo_(d.size()) {
    for (std::uint32_t t = 0; t < d.size(); ++t) {
      if (d[t].bal.empty()) uresek_.push_back(t);
      for (std::uint32_t a : d[t].bal) balon_[a].push_back(t);
    }
  }

  // Each dependency counts down once per left-side attribute popped from the stack. Because left
  // sides have no repetitions, it fires exactly when its whole left side is reached. kihagy leaves
  // one dependency out entirely, which the redundancy test needs.
  void lezar(const attributumLista& X, std::uint32_t kihagy = UINT32_MAX) {
    elert_.urit(), szamlalo_.urit(), verem_.clear();
    for (std::uint32_t a : X) betesz(a);
    for (std::uint32_t t : uresek_) {
      if (t != kihagy) tuzel(t);
    }
    while (!verem_.empty()) {
      const std::uint32_t a = verem_.back();
      verem_.pop_back();
      for (std::uint32_t t : balon_[a]) {
        if (t == kihagy) continue;
        if (--szamlalo_.ertek(t, static_cast<std::uint32_t>(d_[t].bal.size())) == 0) tuzel(t);
      }
    }
  }
  bool benne_e(std::uint32_t a) const { return elert_.benne_e(a); }
  bool mind_e(const attributumLista& l) const {
    return std::all_of(l.begin(), l.end(), [this](std::uint32_t a) { return benne_e(a); });
  }
  // The first of 0..u-1 not reached, or u.
  std::uint32_t elsoHiany(std::uint32_t u) const {
    std::uint32_t a = 0;
    while (a < u && benne_e(a)) ++a;
    return a;
  }

 private:
  void betesz(std::uint32_t a) {
    if (elert_.betesz(a)) verem_.push_back(a);
  }
  void tuzel(std::uint32_t t) {
    for (std::uint32_t b : d_[t].jobb) betesz(b);
  }

  const std::vector<sorosFuggoseg>& d_;
  std::vector<attributumLista> balon_;
  attributumLista uresek_, verem_;
  belyegHalmaz elert_;
  belyegSzamlalo<> szamlalo_;
};

attributumLista nelkule(const attributumLista& l, std::uint32_t a) {
  attributumLista e;
  for (std::uint32_t x : l) {
    if (x != a) e.push_back(x);
  }
  return e;
}

// Only the task's component names got numbers below u, so any larger number is a name outside U.
// The first one found is recorded.
bool ismeretlen(const attributumLista& l, std::uint32_t u, allitasEredmeny& e) {
  for (std::uint32_t a : l) {
    if (a >= u) {
      e.hiba = allitasHiba::ismeretlenNev, e.attributum = a;
      return true;
    }
  }
  return false;
}

// Sets e's fault when K is not a key of U under F.
bool nemKulcs(const attributumLista& K, std::uint32_t u, zaro& zF, allitasEredmeny& e) {
  e.kulcs = K;
  if (ismeretlen(K, u, e)) return true;
  zF.lezar(K);
  const std::uint32_t hiany = zF.elsoHiany(u);
  if (hiany != u) {
    e.hiba = allitasHiba::nemSzuperkulcs, e.attributum = hiany;
    return true;
  }
  for (std::uint32_t b : K) {
    zF.lezar(nelkule(K, b));
    if (zF.elsoHiany(u) == u) {
      e.hiba = allitasHiba::nemMinimalis, e.attributum = b;
      return true;
    }
  }
  return false;
}

void mindenKulcsEllenorzes(const std::vector<attributumLista>& lista, std::uint32_t u,
                           const std::vector<sorosFuggoseg>& F, zaro& zF, allitasEredmeny& e) {
  if (lista.empty()) {
    e.hiba = allitasHiba::ures;
    return;
  }
  for (const attributumLista& K : lista) {
    if (nemKulcs(K, u, zF, e)) return;
  }
  // Every listed key passed, so the key nemKulcs last stored is cleared.
  e.kulcs.clear();
  std::vector<attributumLista> rendezett;
  for (const attributumLista& K : lista) rendezett.push_back(rendezve(K));
  for (const attributumLista& K : rendezett) {
    for (const sorosFuggoseg& f : F) {
      // S = X ∪ (K − Y). For example, K = {A,B} with C -> B gives S = {A,C}. Sorting and
      // deduplication are needed because std::includes works on sorted ranges.
      attributumLista S = rendezve(f.bal);
      for (std::uint32_t a : K) {
        if (std::find(f.jobb.begin(), f.jobb.end(), a) == f.jobb.end()) S.push_back(a);
      }
      std::sort(S.begin(), S.end());
      S.erase(std::unique(S.begin(), S.end()), S.end());
      const bool van = std::any_of(rendezett.begin(), rendezett.end(), [&S](const auto& L) {
        return std::includes(S.begin(), S.end(), L.begin(), L.end());
      });
      if (van) continue;
      // S is a superkey (it gives K back through X -> Y): the key inside it
      // is one the list lacks.
      for (std::size_t i = S.size(); i-- > 0;) {
        attributumLista T = S;
        T.erase(T.begin() + static_cast<std::ptrdiff_t>(i));
        zF.lezar(T);
        if (zF.elsoHiany(u) == u) S.swap(T);
      }
      e.hiba = allitasHiba::hianyzoKulcs, e.kulcs = S, e.masikKulcs = K, e.fuggoseg = f;
      return;
    }
  }
  e.igaz = true;
}

// The checks run in a fixed order, and the first failure is the one reported. The extraneous and
// redundancy tests use G's own closure, which is sound only once G has been shown equivalent to F.
void fedesEllenorzes(std::vector<sorosFuggoseg> G, std::uint32_t n, std::uint32_t u,
                     const std::vector<sorosFuggoseg>& F, zaro& zF, allitasEredmeny& e) {
  if (G.empty()) {
    e.hiba = allitasHiba::ures;
    return;
  }
  for (const sorosFuggoseg& g : G) {
    if (ismeretlen(g.bal, u, e) || ismeretlen(g.jobb, u, e)) return;
  }
  auto hibas = [&e](allitasHiba h, const sorosFuggoseg& g) { e.hiba = h, e.fuggoseg = g; };
  for (const sorosFuggoseg& g : G) {
    // This also rejects an empty right side, which the later g.jobb[0] could not index.
    if (g.jobb.size() != 1) return hibas(allitasHiba::tobbJobb, g);
  }
  zaro zG(n, G);
  for (const sorosFuggoseg& f : F) {
    zG.lezar(f.bal);
    if (!zG.mind_e(f.jobb)) return hibas(allitasHiba::fNemKovetkezik, f);
  }
  for (const sorosFuggoseg& g : G) {
    zF.lezar(g.bal);
    if (!zF.mind_e(g.jobb)) return hibas(allitasHiba::gNemKovetkezik, g);
  }
  for (const sorosFuggoseg& g : G) {
    for (std::uint32_t b : g.bal) {
      zG.lezar(nelkule(g.bal, b));
      // b is extraneous when X − b still reaches the single right-side attribute under G.
      if (zG.benne_e(g.jobb[0])) {
        e.attributum = b;
        return hibas(allitasHiba::foloslegesAttributum, g);
      }
    }
  }
  for (std::uint32_t t = 0; t < G.size(); ++t) {
    // Leaving out G[t] itself means that reaching its right side shows the rest of the cover
    // already implies it.
    zG.lezar(G[t].bal, t);
    if (zG.benne_e(G[t].jobb[0])) return hibas(allitasHiba::redundans, G[t]);
  }
  e.igaz = true;
}

}  // namespace

std::size_t feladatHibasSora(const leiras& feladat) {
  if (feladat.semak.empty()) return 1;
  std::unordered_set<std::string> U;
  for (const attributumHalmaz& R : feladat.semak) U.insert(R.begin(), R.end());
  for (std::size_t i = 0; i < feladat.fuggosegek.size(); ++i) {
    const fuggoseg& f = feladat.fuggosegek[i];
    auto kint = [&U](const std::string& a) { return U.count(a) == 0; };
    if (std::any_of(f.first.begin(), f.first.end(), kint) ||
        std::any_of(f.second.begin(), f.second.end(), kint)) {
      // Reported as the task's first dependency line plus the row's index.
      return feladat.elsoFuggosegSor() + i;
    }
  }
  return 0;
}

ertekeles ertekel(const leiras& feladat, const leiras& valasz, normalForma cel,
                  const std::vector<allitas>& allitasok, const ertekelesHangolas& h) {
  ertekeles e;
  e.cel = cel;
  szamozo sz;
  // Numbering the task's components first is what makes U exactly 0..u-1.
  for (const attributumHalmaz& R : feladat.semak) sz.lista(R);
  e.uMeret = static_cast<std::uint32_t>(sz.nevek.size());
  const std::uint32_t u = e.uMeret;
  auto fuggosegek = [&sz](const leiras& l) {
    std::vector<sorosFuggoseg> d;
    for (std::size_t i = 0; i < l.fuggosegek.size(); ++i) {
      d.push_back({l.elsoFuggosegSor() + i, sz.lista(l.fuggosegek[i].first),
                   sz.lista(l.fuggosegek[i].second)});
    }
    return d;
  };
  const std::vector<sorosFuggoseg> F = fuggosegek(feladat);
  std::vector<attributumLista> komp;
  for (const attributumHalmaz& R : valasz.semak) komp.push_back(rendezve(sz.lista(R)));
  const std::vector<sorosFuggoseg> G = fuggosegek(valasz);
  // valaszban marks the names the answer uses anywhere, and komponensben only those in its
  // components. Both are sized before the claims add names.
  std::vector<char> valaszban(sz.nevek.size(), 0), komponensben(sz.nevek.size(), 0);
  for (const attributumLista& R : komp) {
    for (std::uint32_t a : R) valaszban[a] = komponensben[a] = 1;
  }
  for (const sorosFuggoseg& g : G) {
    for (std::uint32_t a : g.bal) valaszban[a] = 1;
    for (std::uint32_t a : g.jobb) valaszban[a] = 1;
  }
  // The claims are numbered before n is fixed, so every closure below covers their names as well.
  std::vector<std::vector<sorosFuggoseg>> fedesek(allitasok.size());
  std::vector<std::vector<attributumLista>> kulcsok(allitasok.size());
  for (std::size_t i = 0; i < allitasok.size(); ++i) {
    for (const attributumHalmaz& K : allitasok[i].kulcsok) kulcsok[i].push_back(sz.lista(K));
    for (std::size_t j = 0; j < allitasok[i].fuggosegek.size(); ++j) {
      const fuggoseg& g = allitasok[i].fuggosegek[j];
      fedesek[i].push_back({allitasok[i].fuggosegSorok[j], sz.lista(g.first), sz.lista(g.second)});
    }
  }
  const auto n = static_cast<std::uint32_t>(sz.nevek.size());

  for (std::uint32_t a = 0; a < n; ++a) {
    if (a < u && !komponensben[a]) e.hianyzo.push_back(a);
    // The size bound excludes names that only claims use, since those got numbers after valaszban
    // was sized.
    if (a >= u && a < valaszban.size() && valaszban[a]) e.folosleges.push_back(a);
  }

  // zF is sized to n, not u, because claims may name attributes outside U.
  zaro zF(n, F);
  e.vanFuggoseg = !G.empty();
  // Only the first failure in each direction is kept. With no answer dependencies, egyenerteku
  // keeps its default of true.
  if (e.vanFuggoseg) {
    zaro zG(n, G);
    for (const sorosFuggoseg& f : F) {
      zG.lezar(f.bal);
      if (zG.mind_e(f.jobb)) continue;
      e.vanFNemKovetkezik = true, e.fNemKovetkezik = f;
      break;
    }
    for (const sorosFuggoseg& g : G) {
      zF.lezar(g.bal);
      if (zF.mind_e(g.jobb)) continue;
      e.vanGNemKovetkezik = true, e.gNemKovetkezik = g;
      break;
    }
    e.egyenerteku = !e.vanFNemKovetkezik && !e.vanGNemKovetkezik;
  }

  // The components cut to U, as names for the chase and the preservation
  // test, and as rows for the normal forms.
  std::vector<attributumHalmaz> semakU;
  sorTabla kompU;
  for (const attributumLista& R : komp) {
    attributumLista r;
    semakU.emplace_back();
    for (std::uint32_t a : R) {
      // Attributes outside U are dropped, since F, which every check here uses, names only U. A
      // row may end up empty.
      if (a < u) r.push_back(a), semakU.back().push_back(sz.nevek[a]);
    }
    kompU.hozzaad(r.begin(), r.end());
  }
  const vesztesegmentesEredmeny v =
      vesztesegmentesVizsgal(semakU, feladat.fuggosegek, h.uldozesKeret);
  e.vesztesegmentesEldontve = v.eldontve;
  // A chase that ran out of budget counts as not lossless.
  e.vesztesegmentes = v.eldontve && v.igen;
  if (!F.empty()) {
    megorzesVizsgalo m(semakU, feladat.fuggosegek);
    for (std::size_t i = 0; i < F.size(); ++i) {
      if (!m.orzi_e(i)) e.elveszett.push_back(F[i]);
    }
  }
  e.fuggosegorzo = e.elveszett.empty();
  e.komponensek = komp;

  sorTabla fBal, fJobb;
  for (const sorosFuggoseg& f : F) {
    const attributumLista b = rendezve(f.bal);
    attributumLista j;
    // The trivial part of each right side, the attributes already on its left, is removed before
    // the normal-form analysis.
    for (std::uint32_t a : rendezve(f.jobb)) {
      if (!std::binary_search(b.begin(), b.end(), a)) j.push_back(a);
    }
    fBal.hozzaad(b.begin(), b.end());
    fJobb.hozzaad(j.begin(), j.end());
  }
  e.formak = komponensekElemzese(n, kompU, fBal, fJobb, h.elemzes);
  e.vanLeggyengebb = !e.formak.empty();
  e.leggyengebb = normalForma::BCNF;
  for (const komponensElemzes& k : e.formak) {
    // leggyengebb is known only when every component was decided. The minimum relies on the order
    // of normalForma, in which BCNF is highest.
    e.vanLeggyengebb = e.vanLeggyengebb && k.eldontve;
    e.leggyengebb = std::min(e.leggyengebb, k.forma);
  }
  if (!e.vanLeggyengebb) e.leggyengebb = normalForma::egyNF;
  e.celtEleri = e.vanLeggyengebb && e.leggyengebb >= cel;

  sorTabla kompTabla;
  for (const attributumLista& R : komp) kompTabla.hozzaad(R.begin(), R.end());
  const sorTabla attrKomp = kompTabla.megfordit(n);
  for (std::uint32_t i = 0; i < kompTabla.sorokSzama(); ++i) {
    const auto A = kompTabla.sor(i);
    if (A.empty()) continue;
    tartalmazoKomponensek(kompTabla, attrKomp, A, {}, UINT64_MAX, [&](std::uint32_t R) {
      // A component containing A that is A's own size is equal to it, so only the later of two
      // equal ones counts as contained. With components 2 and 5 both AB, i = 4 records (5, 2) and
      // i = 1 rejects R = 4.
      if (R == i || (kompTabla.hossz(R) == A.size() && R > i)) return false;
      e.tartalmazott.emplace_back(i + 1, R + 1);
      return true;
    });
  }

  for (std::size_t i = 0; i < allitasok.size(); ++i) {
    allitasEredmeny a;
    a.fajta = allitasok[i].fajta;
    a.sor = allitasok[i].sor;
    if (allitasok[i].hibasSor != 0) {
      a.hiba = allitasHiba::olvashatatlan, a.hibasSor = allitasok[i].hibasSor;
    } else if (a.fajta == allitasFajta::kulcs) {
      a.igaz = !nemKulcs(kulcsok[i][0], u, zF, a);
    } else if (a.fajta == allitasFajta::mindenKulcs) {
      mindenKulcsEllenorzes(kulcsok[i], u, F, zF, a);
    } else {
      fedesEllenorzes(std::move(fedesek[i]), n, u, F, zF, a);
    }
    e.allitasok.push_back(std::move(a));
  }

  const bool harom = cel == normalForma::haromNF;
  // The seventh check, preservation, counts only when the target is 3NF.
  const bool tesztek[] = {e.hianyzo.empty(),       e.folosleges.empty(), e.egyenerteku,
                          e.vesztesegmentes,       e.celtEleri,          e.tartalmazott.empty(),
                          e.fuggosegorzo || !harom};
  e.pontbol = harom ? 7 : 6;
  // For BCNF only t < 6 adds, so six checks holding give 6 of 6 and rendben.
  for (std::size_t t = 0; t < 7; ++t) e.pont += tesztek[t] && (t < 6 || harom);
  e.rendben = e.pont == e.pontbol;
  e.nevek = std::move(sz.nevek);
  return e;
}
