#include "kulcsok.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "belyeg.h"
#include "kepviselok.h"
#include "vetites.h"

namespace {

// A closure by counting over the rows of bal and jobb that stops as soon as
// every attribute of the target is reached, and keeps which dependencies
// fired.
//
// Attributes that lie in exactly the same left sides (a block every left side
// shares) are counted as one: the rows are counted down once the last of
// them is reached, where one by one each would walk all those rows. No row
// can reach zero before that last one, so the rows fire in the same order
// and the work counted is the same as one by one.
class lezaro {
 public:
  lezaro(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb)
      : bal_(bal), jobb_(jobb), elert_(n), szamlalo_(bal.sorokSzama()), cel_(n, 0), csoport_(n, 0) {
    sorTabla::parok p;
    for (std::uint32_t d = 0; d < bal.sorokSzama(); ++d) {
      if (bal.hossz(d) == 0) urese_.push_back(d);
      for (std::uint32_t a : bal.sor(d)) p.emplace_back(a, d);
    }
    balon_ = sorTabla::parokbol(n, p);
    csoportosit(n);
  }

  void celt(const attributumLista& R) {
    for (std::uint32_t a : celLista_) cel_[a] = 0;
    celLista_ = R, celVan_ = true, egyCel_ = kNincs, elhagy_ = false;
    for (std::uint32_t a : R) cel_[a] = 1;
  }
  // Closes until an attribute outside R is reached, until the target is set
  // again.
  void celtElhagy(const attributumLista& R) { celt(R), elhagy_ = true; }
  // Closes in full, or up to a alone, until the target is set again.
  void celNelkul() { celVan_ = false, egyCel_ = kNincs, elhagy_ = false; }
  void celEgy(std::uint32_t a) { egyCel_ = a; }
  void celVissza() { egyCel_ = kNincs; }

  void urit() {
    elert_.urit(), szamlalo_.urit(), hianyzo_.urit(), celDb_ = 0, tuzelt_.clear();
    uresekKellenek_ = true, kint_ = false;
  }

  // Adds [eleje, vege) and closes, up to the target when kesz_e.
  void bovit(const std::uint32_t* eleje, const std::uint32_t* vege, std::uint64_t& munka) {
    verem_.clear();
    if (uresekKellenek_) {
      uresekKellenek_ = false;
      for (std::uint32_t d : urese_) tuzel(d);
    }
    for (const std::uint32_t* p = eleje; p != vege; ++p) betesz(*p);
    // Counted here, not through the reference, which the compiler would
    // otherwise write at every step.
    std::uint64_t lepes = 0;
    while (!verem_.empty() && !kesz_e()) {
      const std::uint32_t a = verem_.back();
      verem_.pop_back();
      const auto sor = balon_.sor(a);
      lepes += 1 + sor.size();
      const std::uint32_t g = csoport_[a];
      if (csoportMeret_[g] > 1 && --hianyzo_.ertek(g, csoportMeret_[g]) != 0) continue;
      for (const std::uint32_t* p = sor.begin(); p != sor.end(); ++p) {
        const std::uint32_t d = *p;
        if (--szamlalo_.ertek(d, csoportHossz_[d]) != 0) continue;
        tuzel(d);
        // A hub's many dependencies need not all fire once the target is in.
        if (kesz_e()) {
          lepes -= static_cast<std::uint64_t>(sor.end() - p - 1);
          munka += lepes;
          return;
        }
      }
    }
    munka += lepes;
  }
  void bovit(const attributumLista& S, std::uint64_t& munka) {
    bovit(S.data(), S.data() + S.size(), munka);
  }

  // Closes S in full, whatever the target, which stays as it was.
  void teljesen(const attributumLista& S, std::uint64_t& munka) {
    const bool celVan = celVan_, elhagy = elhagy_;
    const std::uint32_t egyCel = egyCel_;
    celVan_ = false, elhagy_ = false, egyCel_ = kNincs;
    urit();
    bovit(S, munka);
    celVan_ = celVan, elhagy_ = elhagy, egyCel_ = egyCel;
  }
  // Returns true when a dependency with a on its right side and not on its
  // left has its left side within the closure made last: only then can a
  // closure within that one reach a from elsewhere.
  bool levezetheto_e(std::uint32_t a, std::uint64_t& munka) {
    if (jobbon_.sorokSzama() == 0) {
      sorTabla::parok p;
      for (std::uint32_t d = 0; d < jobb_.sorokSzama(); ++d) {
        for (std::uint32_t b : jobb_.sor(d)) p.emplace_back(b, d);
      }
      jobbon_ = sorTabla::parokbol(static_cast<std::uint32_t>(cel_.size()), p);
      munka += p.size();
    }
    for (std::uint32_t d : jobbon_.sor(a)) {
      const auto X = bal_.sor(d);
      munka += 1 + X.size();
      bool bent = true;
      for (std::uint32_t b : X) bent = bent && b != a && elert_.benne_e(b);
      if (bent) return true;
    }
    return false;
  }

  bool kesz_e() const {
    if (egyCel_ != kNincs) return elert_.benne_e(egyCel_);
    if (elhagy_) return kint_;
    return celVan_ && celDb_ == celLista_.size();
  }
  sorTabla::tartomany jobbja(std::uint32_t d) const { return jobb_.sor(d); }
  bool benne_e(std::uint32_t a) const { return elert_.benne_e(a); }
  const attributumLista& tuzelt() const { return tuzelt_; }

 private:
  void betesz(std::uint32_t a) {
    if (!elert_.betesz(a)) return;
    verem_.push_back(a), celDb_ += cel_[a];
    if (elhagy_ && !cel_[a]) kint_ = true;
  }
  void tuzel(std::uint32_t d) {
    tuzelt_.push_back(d);
    for (std::uint32_t b : jobb_.sor(d)) betesz(b);
  }
  // Groups the attributes by their rows of balon_, and counts each left
  // side's groups (with repeats, as the rows hold them).
  void csoportosit(std::uint32_t n) {
    std::unordered_map<std::uint64_t, attributumLista> elsok;  // by hash: a first member each
    csoportMeret_.clear();
    for (std::uint32_t a = 0; a < n; ++a) {
      const auto sor = balon_.sor(a);
      std::uint64_t h = sor.size();
      for (std::uint32_t d : sor) h = (h ^ d) * 0x100000001b3ull;
      std::uint32_t g = UINT32_MAX;
      if (!sor.empty()) {
        for (std::uint32_t b : elsok[h]) {
          const auto masik = balon_.sor(b);
          if (std::equal(sor.begin(), sor.end(), masik.begin(), masik.end())) {
            g = csoport_[b];
            break;
          }
        }
      }
      if (g == UINT32_MAX) {
        g = static_cast<std::uint32_t>(csoportMeret_.size());
        csoportMeret_.push_back(0);
        if (!sor.empty()) elsok[h].push_back(a);
      }
      csoport_[a] = g, ++csoportMeret_[g];
    }
    hianyzo_.bovit(csoportMeret_.size());
    csoportHossz_.assign(bal_.sorokSzama(), 0);
    std::vector<char> latott(csoportMeret_.size(), 0);
    for (std::uint32_t a = 0; a < n; ++a) {
      if (latott[csoport_[a]]) continue;
      latott[csoport_[a]] = 1;
      for (std::uint32_t d : balon_.sor(a)) ++csoportHossz_[d];
    }
  }

  const sorTabla& bal_;
  const sorTabla& jobb_;
  sorTabla balon_, jobbon_;  // per attribute: the rows whose left (right) side holds it
  attributumLista urese_;
  belyegHalmaz elert_;
  belyegSzamlalo<> szamlalo_;
  std::vector<char> cel_;
  // Per attribute its group; per group its size and, in hianyzo_, how many
  // of it are not yet taken; per row of bal_ its groups.
  attributumLista csoport_, csoportMeret_, csoportHossz_;
  belyegSzamlalo<> hianyzo_;
  attributumLista celLista_, verem_, tuzelt_;
  std::size_t celDb_ = 0;
  bool uresekKellenek_ = true, celVan_ = false, elhagy_ = false, kint_ = false;
  static constexpr std::uint32_t kNincs = UINT32_MAX;
  std::uint32_t egyCel_ = kNincs;
};

struct listaHash {
  std::size_t operator()(const attributumLista& l) const {
    std::size_t h = l.size();
    for (std::uint32_t a : l) h = h * 1000003u ^ a;
    return h;
  }
};

struct keret {
  std::uint64_t munka = 0, munkaKeret = UINT64_MAX, kulcsKeret = UINT64_MAX;
  std::uint64_t tartasKeret = UINT64_MAX;
  bool elfogyott_e() const { return munka >= munkaKeret; }
};

keret keretje(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb,
              const elemzesHangolas& h) {
  keret k;
  if (n <= h.pontosHatar) return k;
  k.kulcsKeret = h.kulcsKeret;
  k.tartasKeret = h.vetitesKeret
                      ? h.vetitesKeret
                      : 4 * (std::uint64_t{n} + bal.elemSzam() + jobb.elemSzam()) + 1'000'000;
  k.munkaKeret = h.munkaKeret
                     ? h.munkaKeret
                     : 64 * (std::uint64_t{n} + bal.elemSzam() + jobb.elemSzam()) + 50'000'000;
  return k;
}

// From this size of a superkey on, its closure in full tells which of its
// attributes no smaller one can reach.
constexpr std::size_t kSzuroHatar = 8;

// Sorts T. Taken in order from a sorted S, the attributes every key needs
// first, a key is two sorted runs, which a merge puts in order in one pass
// (std::sort, on one long run and a short one, came to its heap fallback).
void sorba(attributumLista& T) {
  const auto tores = std::is_sorted_until(T.begin(), T.end());
  if (tores == T.end()) return;
  if (std::is_sorted(tores, T.end())) {
    std::inplace_merge(T.begin(), tores, T.end());
  } else {
    std::sort(T.begin(), T.end());
  }
}

// Returns a key of R within S, a superkey of R; mag marks the attributes in
// every key. The target of lz must be R.
attributumLista szukit(lezaro& lz, const attributumLista& S, const std::vector<char>& mag,
                       keret& k) {
  attributumLista T, sorrend;
  // Taking attributes one by one until R is reached drops many at the cost
  // of one closure, but that closure is R's whole reach: for a few it costs
  // more than it saves (in a cycle, a key of one attribute reaches all).
  if (S.size() <= 4) {
    T = S;
  } else {
    // The attributes every key needs go first, so the rest meets a larger
    // closure and fewer are taken.
    for (std::uint32_t a : S) {
      if (mag[a]) sorrend.push_back(a);
    }
    for (std::uint32_t a : S) {
      if (!mag[a]) sorrend.push_back(a);
    }
    lz.urit();
    lz.bovit(nullptr, nullptr, k.munka);
    for (std::uint32_t a : sorrend) {
      if (lz.kesz_e()) break;
      if (lz.benne_e(a)) continue;
      T.push_back(a);
      lz.bovit(&a, &a + 1, k.munka);
    }
  }
  // T stays a superkey, so T − a is one exactly when it reaches a, and the
  // closure can stop there. Each such closure lies within that of T: where
  // no dependency within it gives a, a stays without one (a long key would
  // else cost a closure of all T reaches for each of its attributes).
  attributumLista proba;
  std::vector<char> marad;
  if (T.size() >= kSzuroHatar) {
    lz.teljesen(T, k.munka);
    marad.assign(T.size(), 0);
    for (std::size_t i = 0; i < T.size(); ++i) {
      marad[i] = !mag[T[i]] && !lz.levezetheto_e(T[i], k.munka);
    }
  }
  for (std::size_t i = T.size(); i-- > 0;) {
    if (mag[T[i]] || (!marad.empty() && marad[i])) continue;
    proba.clear();
    for (std::size_t j = 0; j < T.size(); ++j) {
      if (j != i) proba.push_back(T[j]);
    }
    lz.celEgy(T[i]);
    lz.urit();
    lz.bovit(proba, k.munka);
    if (lz.kesz_e()) T.swap(proba);
  }
  lz.celVissza();
  sorba(T);
  return T;
}

void rendez(std::vector<attributumLista>& kulcsok) {
  std::sort(kulcsok.begin(), kulcsok.end(), [](const attributumLista& x, const attributumLista& y) {
    return x.size() != y.size() ? x.size() < y.size() : x < y;
  });
}

// Lucchesi and Osborn's keys of R (sorted) with G (bal, jobb) a cover of the
// projection on R, or part of one; closures under lz, whose target is R.
kulcsEredmeny kulcsokKeresese(std::uint32_t n, lezaro& lz, const attributumLista& R,
                              const std::vector<char>& mag, const sorTabla& gBal,
                              const sorTabla& gJobb, keret& k) {
  kulcsEredmeny e;
  e.lista.push_back(szukit(lz, R, mag, k));
  // A key of the attributes every key holds is the only one.
  bool csakMag = true;
  for (std::uint32_t a : e.lista[0]) csakMag = csakMag && mag[a];
  if (csakMag) return e;

  std::unordered_set<attributumLista, listaHash> ismert{e.lista[0]};
  std::vector<attributumLista> kulcsaiban(n);
  std::vector<std::uint32_t> nemMag, szamlalo;
  auto felvesz = [&](const attributumLista& K) {
    const auto id = static_cast<std::uint32_t>(nemMag.size());
    std::uint32_t db = 0;
    for (std::uint32_t a : K) {
      if (!mag[a]) kulcsaiban[a].push_back(id), ++db;
    }
    nemMag.push_back(db), szamlalo.push_back(0);
  };
  felvesz(e.lista[0]);
  sorTabla::parok p;
  for (std::uint32_t d = 0; d < gJobb.sorokSzama(); ++d) {
    for (std::uint32_t a : gJobb.sor(d)) p.emplace_back(a, d);
  }
  const sorTabla jobbon = sorTabla::parokbol(n, p);
  belyegHalmaz latott(gJobb.sorokSzama()), S(n);
  attributumLista Sl, erintett;
  const std::uint64_t tartalmazasKeret = 8 * std::uint64_t{R.size()} + 64;
  for (std::size_t i = 0; i < e.lista.size(); ++i) {
    latott.urit();
    // Only a right side that meets K gives a set that K is not inside.
    for (std::size_t ka = 0; ka < e.lista[i].size(); ++ka) {
      for (std::uint32_t d : jobbon.sor(e.lista[i][ka])) {
        if (!latott.betesz(d)) continue;
        if (k.elfogyott_e()) {
          e.teljes = false;
          rendez(e.lista);
          return e;
        }
        const attributumLista& K = e.lista[i];
        S.urit(), Sl.clear();
        for (std::uint32_t a : K) S.betesz(a);
        for (std::uint32_t a : gJobb.sor(d)) S.kivesz(a);
        for (std::uint32_t a : K) {
          if (S.benne_e(a)) Sl.push_back(a);
        }
        for (std::uint32_t a : gBal.sor(d)) {
          if (S.betesz(a)) Sl.push_back(a);
        }
        k.munka += Sl.size() + K.size();
        // Is a known key inside? Counted over the keys that hold each
        // attribute; past a few steps the shrinking decides instead.
        bool benne = false;
        std::uint64_t lepes = 0;
        for (std::uint32_t a : Sl) {
          if (mag[a]) continue;
          for (std::uint32_t id : kulcsaiban[a]) {
            if (++lepes > tartalmazasKeret) break;
            if (szamlalo[id]++ == 0) erintett.push_back(id);
            if (szamlalo[id] == nemMag[id]) benne = true;
          }
          if (benne || lepes > tartalmazasKeret) break;
        }
        k.munka += lepes;
        for (std::uint32_t id : erintett) szamlalo[id] = 0;
        erintett.clear();
        if (benne) continue;
        attributumLista uj = szukit(lz, Sl, mag, k);
        if (ismert.count(uj)) continue;
        if (e.lista.size() >= k.kulcsKeret || k.elfogyott_e()) {
          e.teljes = false;
          rendez(e.lista);
          return e;
        }
        ismert.insert(uj);
        felvesz(uj);
        e.lista.push_back(std::move(uj));
      }
    }
  }
  rendez(e.lista);
  return e;
}

std::vector<char> magja(std::uint32_t n, const sorTabla& jobb) {
  std::vector<char> mag(n, 1);
  for (std::uint32_t d = 0; d < jobb.sorokSzama(); ++d) {
    for (std::uint32_t a : jobb.sor(d)) mag[a] = 0;
  }
  return mag;
}

// The analysis over every subset of R (positions as bits). Subsets come in
// increasing order, each after all its own subsets, so what is found before
// the budget runs out holds.
komponensElemzes reszhalmazokkal(lezaro& lz, const attributumLista& rep, const attributumLista& R,
                                 keret& k) {
  komponensElemzes e;
  const std::size_t m = R.size();
  const std::uint32_t teli = (std::uint32_t{1} << m) - 1;
  std::vector<std::uint32_t> C(std::size_t{1} << m);
  std::vector<char> kulcs(C.size(), 0);
  attributumLista X;
  std::uint32_t utolso = teli;
  for (std::uint32_t x = 0;; ++x) {
    if (k.elfogyott_e()) {
      e.teljes = false;
      utolso = x - 1;
      break;
    }
    bool fugg = false;
    for (std::uint32_t b = x; b && !fugg; b &= b - 1) {
      const std::uint32_t a = b & (~b + 1);
      // An attribute that follows from the rest adds nothing to the closure.
      if (C[x & ~a] & a) C[x] = C[x & ~a], fugg = true;
    }
    k.munka += m;
    if (!fugg) {
      X.clear();
      for (std::size_t i = 0; i < m; ++i) {
        if (x >> i & 1) X.push_back(rep[R[i]]);
      }
      lz.urit();
      lz.bovit(X, k.munka);
      for (std::size_t i = 0; i < m; ++i) {
        if (lz.benne_e(rep[R[i]])) C[x] |= std::uint32_t{1} << i;
      }
    }
    if (C[x] == teli) {
      bool min = true;
      for (std::uint32_t b = x; b && min; b &= b - 1) min = C[x & ~(b & (~b + 1))] != teli;
      if (min) kulcs[x] = 1;
    }
    if (x == teli) break;
  }
  auto lista = [&](std::uint32_t x) {
    attributumLista l;
    for (std::size_t i = 0; i < m; ++i) {
      if (x >> i & 1) l.push_back(R[i]);
    }
    return l;
  };
  std::uint32_t prim = 0;
  std::vector<char> kulcsban(C.size(), 0);
  for (std::uint32_t x = 0; x <= utolso && utolso != UINT32_MAX; ++x) {
    if (kulcs[x]) e.kulcsok.push_back(lista(x)), prim |= x, kulcsban[x] = 1;
    // What the parts of X reach follows from their own dependencies.
    std::uint32_t reszek = x;
    for (std::uint32_t b = x; b; b &= b - 1) reszek |= C[x & ~(b & (~b + 1))];
    if (C[x] & ~reszek) {
      const attributumLista b = lista(x), j = lista(C[x] & ~reszek);
      e.bal.hozzaad(b.begin(), b.end());
      e.jobb.hozzaad(j.begin(), j.end());
    }
  }
  rendez(e.kulcsok);
  if (!e.teljes) return e;
  for (std::uint32_t x = teli + 1; x-- > 0;) {
    if (!kulcsban[x]) continue;
    for (std::uint32_t b = x; b; b &= b - 1) kulcsban[x & ~(b & (~b + 1))] = 1;
  }
  // The first break of each form, in the order of the subsets.
  std::uint32_t sertes[3];
  bool van[3] = {false, false, false};
  for (std::uint32_t x = 0;; ++x) {
    const std::uint32_t uj = C[x] & ~x;
    if (C[x] != teli && uj) {
      if (!van[0]) van[0] = true, sertes[0] = x;
      if ((uj & ~prim) && !van[1]) van[1] = true, sertes[1] = x;
      if ((uj & ~prim) && kulcsban[x] && !kulcs[x] && !van[2]) van[2] = true, sertes[2] = x;
    }
    if (x == teli) break;
  }
  e.eldontve = true;
  int szint = !van[0] ? 3 : !van[1] ? 2 : !van[2] ? 1 : 0;
  e.forma = static_cast<normalForma>(szint);
  if (szint < 3) {
    const std::uint32_t x = sertes[2 - szint];
    std::uint32_t uj = C[x] & ~x;
    if (szint < 2) uj &= ~prim;
    e.vanSerto = true;
    e.sertoBal = lista(x);
    e.sertoJobb = R[__builtin_ctz(uj)];
  }
  return e;
}

// Sets j to what the closure of [eleje, vege) under lz holds of R outside
// [eleje, vege), sorted.
void lezartResze(lezaro& lz, const attributumLista& R, const std::uint32_t* eleje,
                 const std::uint32_t* vege, std::uint64_t& munka, attributumLista& j) {
  lz.urit();
  lz.bovit(eleje, vege, munka);
  j.clear();
  for (std::uint32_t a : R) {
    if (lz.benne_e(a) && std::find(eleje, vege, a) == vege) j.push_back(a);
  }
  std::sort(j.begin(), j.end());
}

// The keys and the normal form of R from e.bal, e.jobb, a cover of its
// projection when fedett (else only its keys, from F), the closures under
// lz, whose dependencies give R's closures; mag marks the attributes in
// every key.
void kulcsokEsForma(std::uint32_t n, lezaro& lz, const attributumLista& R,
                    const std::vector<char>& mag, bool fedett, keret& k, komponensElemzes& e) {
  attributumLista j;
  auto lezartja = [&](const std::uint32_t* eleje, const std::uint32_t* vege) {
    lezartResze(lz, R, eleje, vege, k.munka, j);
  };
  lz.celt(R);
  kulcsEredmeny kulcsok = kulcsokKeresese(n, lz, R, mag, e.bal, e.jobb, k);
  e.kulcsok = std::move(kulcsok.lista);
  e.teljes = e.teljes && kulcsok.teljes;
  if (!fedett) return;

  // A left side that lacks an attribute every key holds is no superkey, and
  // attributes that imply each other one by one share their closure: a chain
  // or a cycle then needs one closure, not one a dependency.
  sorTabla gBal, gJobb;
  const attributumLista gRep = kepviselok(n, e.bal, e.jobb, gBal, gJobb);
  std::vector<std::int8_t> repSzuper(n, -1);
  attributumLista kotelezo;
  for (std::uint32_t a : R) {
    if (mag[a]) kotelezo.push_back(a);
  }
  belyegHalmaz X_(n);
  auto szuperkulcs_e = [&](sorTabla::tartomany X) {
    X_.urit();
    for (std::uint32_t a : X) X_.betesz(a);
    k.munka += X.size() + kotelezo.size();
    for (std::uint32_t a : kotelezo) {
      if (!X_.benne_e(a)) return false;
    }
    std::int8_t* tar = X.size() == 1 ? &repSzuper[gRep[X[0]]] : nullptr;
    if (tar && *tar >= 0) return *tar == 1;
    lz.urit();
    lz.bovit(X.begin(), X.end(), k.munka);
    if (tar) *tar = lz.kesz_e();
    return lz.kesz_e();
  };
  std::vector<char> nemSzuper(e.bal.sorokSzama(), 0);
  std::uint32_t bcnfSerto = UINT32_MAX;
  for (std::uint32_t d = 0; d < e.bal.sorokSzama(); ++d) {
    if (k.elfogyott_e()) return;
    nemSzuper[d] = !szuperkulcs_e(e.bal.sor(d));
    if (nemSzuper[d] && bcnfSerto == UINT32_MAX) bcnfSerto = d;
  }
  auto serto = [&](normalForma f, const std::uint32_t* eleje, const std::uint32_t* vege,
                   std::uint32_t A) {
    e.eldontve = true, e.forma = f;
    if (f == normalForma::BCNF) return;
    e.vanSerto = true, e.sertoBal.assign(eleje, vege), e.sertoJobb = A;
  };
  if (bcnfSerto == UINT32_MAX) return serto(normalForma::BCNF, nullptr, nullptr, 0);
  // Whether a right side is prime needs every key.
  if (!kulcsok.teljes) return;
  std::vector<char> prim(n, 0);
  for (const auto& K : e.kulcsok) {
    for (std::uint32_t a : K) prim[a] = 1;
  }
  for (std::uint32_t d = 0; d < e.bal.sorokSzama(); ++d) {
    if (!nemSzuper[d]) continue;
    for (std::uint32_t a : e.jobb.sor(d)) {
      if (prim[a]) continue;
      attributumLista Z;
      // A part of a key is all one needs look at for 2NF: the largest parts
      // reach the most.
      for (const auto& K : e.kulcsok) {
        for (std::size_t i = 0; i < K.size(); ++i) {
          if (k.elfogyott_e()) return;
          Z.assign(K.begin(), K.end());
          Z.erase(Z.begin() + static_cast<std::ptrdiff_t>(i));
          lezartja(Z.data(), Z.data() + Z.size());
          for (std::uint32_t b : j) {
            if (!prim[b]) return serto(normalForma::egyNF, Z.data(), Z.data() + Z.size(), b);
          }
        }
      }
      return serto(normalForma::ketNF, e.bal.sor(d).begin(), e.bal.sor(d).end(), a);
    }
  }
  const std::uint32_t d = bcnfSerto;
  return serto(normalForma::haromNF, e.bal.sor(d).begin(), e.bal.sor(d).end(), e.jobb.sor(d)[0]);
}

// The keys and the normal form of R (sorted) from e.bal, e.jobb, a cover
// of its projection found by resolution: F's closures would walk all that R
// reaches each time, the cover's stay in R. The attributes are numbered
// within R, in their order, so every list comes out as over F.
void fedesenAt(const attributumLista& R, const std::vector<char>& mag, keret& k,
               komponensElemzes& e) {
  const auto m = static_cast<std::uint32_t>(R.size());
  auto helye = [&R](std::uint32_t a) {
    return static_cast<std::uint32_t>(std::lower_bound(R.begin(), R.end(), a) - R.begin());
  };
  komponensElemzes h;
  attributumLista sor;
  auto atszamoz = [&](const sorTabla& t, sorTabla& ide) {
    for (std::uint32_t d = 0; d < t.sorokSzama(); ++d) {
      sor.clear();
      for (std::uint32_t a : t.sor(d)) sor.push_back(helye(a));
      ide.hozzaad(sor.begin(), sor.end());
    }
  };
  atszamoz(e.bal, h.bal), atszamoz(e.jobb, h.jobb);
  attributumLista helyek(m);
  std::vector<char> hMag(m);
  for (std::uint32_t i = 0; i < m; ++i) helyek[i] = i, hMag[i] = mag[R[i]];
  lezaro helyi(m, h.bal, h.jobb);
  kulcsokEsForma(m, helyi, helyek, hMag, true, k, h);
  for (auto& K : h.kulcsok) {
    for (std::uint32_t& a : K) a = R[a];
  }
  e.kulcsok = std::move(h.kulcsok);
  e.teljes = h.teljes, e.eldontve = h.eldontve, e.forma = h.forma, e.vanSerto = h.vanSerto;
  if (h.vanSerto) {
    for (std::uint32_t& a : h.sertoBal) a = R[a];
    e.sertoBal = std::move(h.sertoBal), e.sertoJobb = R[h.sertoJobb];
  }
}

// The analysis of a component too large for its subsets. When nothing
// leaves it (its closure is itself), the dependencies that fire inside it are
// a cover of the projection; else resolution gives one within the budget, and
// past it each left side within R gives a dependency of the projection, and
// the answer is partial.
komponensElemzes nagyKomponens(std::uint32_t n, lezaro& lz, const attributumLista& R,
                               const std::vector<char>& fMag, const sorTabla& bal,
                               const sorTabla& jobb, keret& k, belyegHalmaz& jel) {
  komponensElemzes e;
  std::vector<char> benne(n, 0);
  for (std::uint32_t a : R) benne[a] = 1;
  // Past the budget only whether R is closed matters: resolution is not
  // tried, and neither are the left sides within R one by one.
  const bool kimerult = k.elfogyott_e();
  if (kimerult) {
    lz.celtElhagy(R);
  } else {
    lz.celNelkul();
  }
  lz.urit();
  lz.bovit(R, k.munka);
  attributumLista tuzelt = lz.tuzelt();
  lz.celNelkul();
  bool zart = true;
  for (std::uint32_t d : tuzelt) {
    for (std::uint32_t a : lz.jobbja(d)) zart = zart && benne[a];
  }
  attributumLista j;
  auto lezartja = [&](const std::uint32_t* eleje, const std::uint32_t* vege) {
    lezartResze(lz, R, eleje, vege, k.munka, j);
  };
  bool fedett = zart;
  if (zart) {
    for (std::uint32_t d : tuzelt) {
      if (lz.jobbja(d).empty()) continue;
      e.bal.hozzaad(bal.sor(d).begin(), bal.sor(d).end());
      e.jobb.hozzaad(lz.jobbja(d).begin(), lz.jobbja(d).end());
    }
  } else if (!kimerult) {
    attributumLista Rs = R;
    std::sort(Rs.begin(), Rs.end());
    vetitesEredmeny v = vetit(Rs, bal, jobb, tuzelt, {k.munka, k.munkaKeret, k.tartasKeret}, &jel);
    if (v.teljes) {
      fedett = true;
      e.bal = std::move(v.bal), e.jobb = std::move(v.jobb);
    }
  }
  if (!fedett) {
    e.teljes = false;
    lezartja(nullptr, nullptr);
    if (!j.empty()) e.bal.hozzaad(j.end(), j.end()), e.jobb.hozzaad(j.begin(), j.end());
    for (std::uint32_t d : tuzelt) {
      if (k.elfogyott_e()) break;
      bool bent = bal.hossz(d) > 0;
      for (std::uint32_t a : bal.sor(d)) bent = bent && benne[a];
      if (!bent) continue;
      lezartja(bal.sor(d).begin(), bal.sor(d).end());
      if (j.empty()) continue;
      attributumLista b(bal.sor(d).begin(), bal.sor(d).end());
      std::sort(b.begin(), b.end());
      e.bal.hozzaad(b.begin(), b.end());
      e.jobb.hozzaad(j.begin(), j.end());
    }
  }
  std::vector<char> mag = fMag;
  if (fedett) {
    for (std::uint32_t d = 0; d < e.jobb.sorokSzama(); ++d) {
      for (std::uint32_t a : e.jobb.sor(d)) mag[a] = 0;
    }
  }
  if (fedett && !zart) return fedesenAt(R, mag, k, e), e;
  kulcsokEsForma(n, lz, R, mag, fedett, k, e);
  return e;
}

// A small component whose reach goes far beyond it: each subset's closure
// would walk that reach again, so its projection is found once by
// resolution, and the subsets close over that cover alone, the attributes
// numbered within R. Gives up (false) when the reach is small, or when the
// resolution would cost more than the closures it saves.
bool vetuletenAt(lezaro& lz, const attributumLista& R, const sorTabla& bal, const sorTabla& jobb,
                 const elemzesHangolas& hangolas, keret& k, belyegHalmaz& jel,
                 komponensElemzes& e) {
  const std::uint64_t m = R.size();
  // Resolution reads every fired dependency a few times at least: a few
  // subsets save less than that.
  if (R.empty() || m >= 64 || (std::uint64_t{1} << m) < hangolas.rovidutReszhalmaz) return false;
  lz.celNelkul();
  lz.urit();
  lz.bovit(R, k.munka);
  const attributumLista tuzelt = lz.tuzelt();
  std::uint64_t terjedelem = 0;
  for (std::uint32_t d : tuzelt) terjedelem += bal.hossz(d) + jobb.hossz(d) + 1;
  if (terjedelem <= hangolas.rovidutSzorzo * m + hangolas.rovidutHatar) return false;
  const std::uint64_t megtakaritas = (std::uint64_t{1} << m) * terjedelem / 4 + 4096;
  std::uint64_t munka = 0;
  vetitesEredmeny v =
      vetit(R, bal, jobb, tuzelt, {munka, megtakaritas, 4 * terjedelem + 4096}, &jel);
  k.munka += munka;
  if (!v.teljes) return false;
  auto helye = [&R](std::uint32_t a) {
    return static_cast<std::uint32_t>(std::lower_bound(R.begin(), R.end(), a) - R.begin());
  };
  sorTabla hBal, hJobb;
  attributumLista sor;
  for (std::uint32_t d = 0; d < v.bal.sorokSzama(); ++d) {
    sor.clear();
    for (std::uint32_t a : v.bal.sor(d)) sor.push_back(helye(a));
    hBal.hozzaad(sor.begin(), sor.end());
    sor.clear();
    for (std::uint32_t a : v.jobb.sor(d)) sor.push_back(helye(a));
    hJobb.hozzaad(sor.begin(), sor.end());
  }
  attributumLista helyek(m);
  for (std::uint32_t i = 0; i < m; ++i) helyek[i] = i;
  lezaro helyi(static_cast<std::uint32_t>(m), hBal, hJobb);
  helyi.celt(helyek);
  komponensElemzes h = reszhalmazokkal(helyi, helyek, helyek, k);
  auto vissza = [&R](sorTabla& t) {
    sorTabla g;
    attributumLista l;
    for (std::uint32_t d = 0; d < t.sorokSzama(); ++d) {
      l.clear();
      for (std::uint32_t i : t.sor(d)) l.push_back(R[i]);
      g.hozzaad(l.begin(), l.end());
    }
    t = std::move(g);
  };
  vissza(h.bal), vissza(h.jobb);
  for (auto& K : h.kulcsok) {
    for (std::uint32_t& a : K) a = R[a];
  }
  for (std::uint32_t& a : h.sertoBal) a = R[a];
  h.sertoJobb = R[h.sertoJobb];
  e = std::move(h);
  return true;
}

}  // namespace

kulcsEredmeny kulcsai(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb,
                      const elemzesHangolas& hangolas) {
  keret k = keretje(n, bal, jobb, hangolas);
  lezaro lz(n, bal, jobb);
  attributumLista U(n);
  for (std::uint32_t a = 0; a < n; ++a) U[a] = a;
  lz.celt(U);
  return kulcsokKeresese(n, lz, U, magja(n, jobb), bal, jobb, k);
}

attributumLista elsodlegesei(const kulcsEredmeny& k) {
  // Marked, not sorted: the keys of a poisoned cycle are thousands, each of
  // thousands of attributes.
  std::uint32_t n = 0;
  for (const auto& K : k.lista) {
    for (std::uint32_t a : K) n = std::max(n, a + 1);
  }
  std::vector<char> van(n, 0);
  for (const auto& K : k.lista) {
    for (std::uint32_t a : K) van[a] = 1;
  }
  attributumLista p;
  for (std::uint32_t a = 0; a < n; ++a) {
    if (van[a]) p.push_back(a);
  }
  return p;
}

std::vector<komponensElemzes> komponensekElemzese(std::uint32_t n, const sorTabla& komp,
                                                  const sorTabla& bal, const sorTabla& jobb,
                                                  const elemzesHangolas& hangolas) {
  std::vector<komponensElemzes> e;
  lezaro lz(n, bal, jobb);
  sorTabla kBal, kJobb;
  const attributumLista rep = kepviselok(n, bal, jobb, kBal, kJobb);
  lezaro kLz(n, kBal, kJobb);
  const std::vector<char> mag = magja(n, jobb);
  attributumLista celok;
  const std::size_t hatar = std::min<std::size_t>(hangolas.reszhalmazHatar, 20);
  // One budget for all the components, so that many of them cannot add up
  // to more than one large input would be allowed.
  keret k = keretje(n, bal, jobb, hangolas);
  belyegHalmaz jel(n);
  e.reserve(komp.sorokSzama());
  for (std::uint32_t r = 0; r < komp.sorokSzama(); ++r) {
    attributumLista R(komp.sor(r).begin(), komp.sor(r).end());
    std::sort(R.begin(), R.end());
    R.erase(std::unique(R.begin(), R.end()), R.end());
    if (R.size() <= hatar) {
      celok.clear();
      for (std::uint32_t a : R) celok.push_back(rep[a]);
      std::sort(celok.begin(), celok.end());
      celok.erase(std::unique(celok.begin(), celok.end()), celok.end());
      e.emplace_back();
      if (vetuletenAt(lz, R, bal, jobb, hangolas, k, jel, e.back())) continue;
      kLz.celt(celok);
      e.back() = reszhalmazokkal(kLz, rep, R, k);
    } else {
      e.push_back(nagyKomponens(n, lz, R, mag, bal, jobb, k, jel));
    }
  }
  return e;
}

const char* formaNeve(normalForma f) {
  switch (f) {
    case normalForma::BCNF:
      return "BCNF";
    case normalForma::haromNF:
      return "3NF";
    case normalForma::ketNF:
      return "2NF";
    case normalForma::egyNF:
      break;
  }
  return "1NF";
}
