#include "bcnfbontas.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "belyeg.h"

namespace {

attributumLista nelkul(const attributumLista& R, std::uint32_t a, std::uint32_t b = UINT32_MAX) {
  attributumLista l;
  for (std::uint32_t x : R) {
    if (x != a && x != b) l.push_back(x);
  }
  return l;
}

class bonto {
 public:
  bonto(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb) : n_(n), jel_(n) {
    attributumLista b, j;
    std::map<attributumLista, std::uint32_t> elsok;
    for (std::uint32_t d = 0; d < bal.sorokSzama(); ++d) {
      b.assign(bal.sor(d).begin(), bal.sor(d).end());
      std::sort(b.begin(), b.end());
      b.erase(std::unique(b.begin(), b.end()), b.end());
      j.clear();
      for (std::uint32_t a : jobb.sor(d)) {
        if (!std::binary_search(b.begin(), b.end(), a)) j.push_back(a);
      }
      std::sort(j.begin(), j.end());
      j.erase(std::unique(j.begin(), j.end()), j.end());
      if (j.empty()) continue;
      ismetelt_.push_back(!elsok.emplace(b, bal_.sorokSzama()).second);
      vanUresBal_ = vanUresBal_ || b.empty();
      bal_.hozzaad(b.begin(), b.end());
      jobb_.hozzaad(j.begin(), j.end());
    }
    lz_ = std::make_unique<tervLezaras>(n, bal_, jobb_);
    balon_ = bal_.megfordit(n);
    jobbon_ = jobb_.megfordit(n);
    hianyBal_.assign(bal_.sorokSzama(), 0);
    hianyJobb_.assign(bal_.sorokSzama(), 0);
    holt_.assign(n, 0);
    eloJobb_.resize(bal_.sorokSzama());
    for (std::uint32_t d = 0; d < bal_.sorokSzama(); ++d) eloJobb_[d] = jobb_.hossz(d);
    eloKi_.resize(n);
    for (std::uint32_t a = 0; a < n; ++a) eloKi_[a] = balon_.hossz(a);
  }

  const sorTabla& bal() const { return bal_; }
  const sorTabla& jobb() const { return jobb_; }
  // Per row of bal(): an earlier row has the same left side.
  const std::vector<char>& ismetelt() const { return ismetelt_; }
  tervLezaras& lezaras() { return *lz_; }
  // The steps taken so far.
  std::uint64_t munka() const {
    return lz_->munka() + (sorLz_ ? sorLz_->munka() - sorKezdet_ : 0) + sajatMunka_;
  }

  // Decomposes over the projections; returns false when the budget or a
  // component's size stops it.
  bool vetitessel(const bontasHangolas& h, bcnfEredmeny& e) {
    std::vector<attributumLista> verem{U()};
    attributumLista X, C;
    std::vector<std::uint32_t> hely;
    while (!verem.empty()) {
      attributumLista R = std::move(verem.back());
      verem.pop_back();
      const std::size_t m = R.size();
      if (m <= 2) {
        bcnfKesz(e, R);
        continue;
      }
      if (m > h.reszhalmazHatar) return false;
      bool talalt = false;
      // The subsets by size, smallest first: X of m − 1 attributes or more
      // holds R in its closure when it holds anything more.
      for (std::size_t k = 0; k + 2 <= m && !talalt; ++k) {
        hely.resize(k);
        for (std::size_t i = 0; i < k; ++i) hely[i] = static_cast<std::uint32_t>(i);
        for (;;) {
          X.clear();
          for (std::uint32_t i : hely) X.push_back(R[i]);
          lz_->lezar(X);
          if (lz_->munka() > h.munkaKeret) return false;
          metszet(R, C);
          if (C.size() > k && C.size() < m) {
            talalt = true;
            feloszt(e, verem, R, X, C);
            break;
          }
          // The next subset of k positions.
          std::size_t i = k;
          while (i > 0 && hely[i - 1] == m - k + i - 1) --i;
          if (i == 0) break;
          ++hely[i - 1];
          for (std::size_t j = i; j < k; ++j) hely[j] = hely[j - 1] + 1;
        }
      }
      if (!talalt) bcnfKesz(e, R);
    }
    return true;
  }

  // Tsou and Fischer's scheme: the rest Z starts as U; while Z is not shown
  // in BCNF, a part Y of it in BCNF with (Y − a) -> a is split off and a
  // leaves Z. So at most n parts, each found with closures.
  // Returns false when past keret steps. A rest of more than sorbanHatar
  // attributes is searched for a pair by sorbanPar first.
  bool polinomialisan(bcnfEredmeny& e, std::uint64_t keret, std::size_t sorbanHatar) {
    attributumLista Z = U(), X, Y;
    belyegHalmaz zben(n_);
    for (std::uint32_t a : Z) zben.betesz(a);
    // The dependencies are tried in order: one whose left side leaves Z, or
    // whose closure adds nothing to it within Z, never will again. The
    // closure of the one tried, L, is kept while it lasts: how many of it
    // are in Z, and how far it has been looked through for an A. It is kept
    // as the representatives reached, each with how many of its attributes
    // are in Z, so that a closure as large as U (a cycle) counts in one
    // step; L itself is listed only once an A is looked for in it.
    std::uint32_t kov = 0, lKie = UINT32_MAX;
    attributumLista L, lRep;
    belyegHalmaz lRepBen(n_);
    std::vector<std::uint32_t> zDb(n_, 0);
    for (std::uint32_t a : Z) ++zDb[lz_->kepviselo(a)];
    // Z's list keeps those that left it until it is read as a list (zben
    // tells who is in): an erase each would move the rest of it each time.
    std::size_t zDarab = Z.size();
    auto zLista = [&]() -> const attributumLista& {
      if (Z.size() != zDarab) {
        Z.erase(
            std::remove_if(Z.begin(), Z.end(), [&](std::uint32_t x) { return !zben.benne_e(x); }),
            Z.end());
      }
      return Z;
    };
    bool lListazva = false;
    std::size_t lZben = 0, lHol = 0;
    std::uint32_t parTol = 0;
    for (;;) {
      if (zDarab <= 2) return bcnfKesz(e, zLista()), true;
      if (munka() > keret) return false;
      bool talalt = false;
      std::uint32_t A = 0, B = 0;
      while (kov < bal_.sorokSzama() && !talalt) {
        const auto b = bal_.sor(kov);
        // A left side met before was given up before, for good.
        if (ismetelt_[kov]) {
          ++kov;
          continue;
        }
        if (!std::all_of(b.begin(), b.end(), [&](std::uint32_t a) { return zben.benne_e(a); })) {
          ++kov;
          continue;
        }
        if (lKie != kov) {
          lKie = kov, L.clear(), lListazva = false, lRepBen.urit(), lZben = 0, lHol = 0;
          // What can lead into Z no longer is left out: the count in Z, and
          // the order in which Z's attributes are reached, stay the same.
          lz_->kihagyva(&holt_);
          lz_->lezar(b);
          lz_->kihagyva(nullptr);
          lRep = lz_->elertek();
          for (std::uint32_t r : lRep) lRepBen.betesz(r), lZben += zDb[r];
        }
        if (lZben > b.size() && lZben < zDarab) {
          if (!lListazva) {
            for (std::uint32_t r : lRep)
              L.insert(L.end(), lz_->tagjai(r).begin(), lz_->tagjai(r).end());
            lListazva = true;
          }
          while (!zben.benne_e(L[lHol]) || std::binary_search(b.begin(), b.end(), L[lHol])) {
            ++lHol;
          }
          A = L[lHol], talalt = true;
          X.assign(b.begin(), b.end());
        } else {
          ++kov;
        }
      }
      if (!talalt) {
        // Nothing leaves Z: the dependencies inside it cover its projection,
        // and none of them breaks BCNF.
        if (kilepo_ == 0) return bcnfKesz(e, zLista()), true;
        if (zDarab > sorbanHatar && sorbanPar(zLista(), zben, A, X)) {
          X = elorolSzukit(X, A);
          ++e.sorbanParok;
        } else {
          bool vanResz = false;
          if (!par(zLista(), A, B, parTol, &X, &vanResz)) return bcnfKesz(e, zLista()), true;
          parTol = A;
          // The closure that found the pair is the one a least part of
          // Z − {A,B} is read off.
          X = vanResz ? szukit(std::move(X), A) : legkisebbResz(nelkul(zLista(), A, B), A);
        }
      } else {
        X = legkisebbResz(X, A);
      }
      Y = X;
      Y.insert(std::upper_bound(Y.begin(), Y.end(), A), A);
      std::uint32_t a = A;
      // X is a least part for A: no part of it reaches A, so A has no B in
      // Y = X ∪ {A} (as par would find, closure by closure).
      for (std::uint32_t kihagy = A; Y.size() > 2 && par(Y, A, B, 0, nullptr, nullptr, kihagy);) {
        Y = nelkul(Y, B), a = A, kihagy = UINT32_MAX;
      }
      bontasLepes l;
      l.fajta = bontasLepesFajta::levalasztas;
      l.komponens = Y;
      l.bal = nelkul(Y, a);
      l.jobb = a;
      e.lepesek.push_back(std::move(l));
      e.komponensek.push_back(Y);
      --zDarab;
      zben.kivesz(a);
      // The pass's closure holds only what is left in Z.
      if (sorAktiv_ && (hozzaadva_[a] || a == sorM_))
        sorAktiv_ = false, sorUjra_ = true, sorMasikUres_ = false;
      zbolKivesz(a);
      if (eloKi_[a] == 0) elhal(a, zben);
      --zDb[lz_->kepviselo(a)];
      if (lRepBen.benne_e(lz_->kepviselo(a))) --lZben;
    }
  }

 private:
  attributumLista U() const {
    attributumLista u(n_);
    for (std::uint32_t a = 0; a < n_; ++a) u[a] = a;
    return u;
  }

  // C = R ∩ the closure just made.
  void metszet(const attributumLista& R, attributumLista& C) const {
    C.clear();
    for (std::uint32_t a : R) {
      if (lz_->benne_e(a)) C.push_back(a);
    }
  }

  void bcnfKesz(bcnfEredmeny& e, const attributumLista& R) {
    bontasLepes l;
    l.komponens = R;
    e.lepesek.push_back(std::move(l));
    e.komponensek.push_back(R);
  }

  // Splits R on X -> A, A the first of C = X+ ∩ R beyond X; the first part
  // is taken next.
  void feloszt(bcnfEredmeny& e, std::vector<attributumLista>& verem, const attributumLista& R,
               const attributumLista& X, const attributumLista& C) {
    bontasLepes l;
    l.fajta = bontasLepesFajta::bontas;
    l.komponens = R;
    l.bal = X;
    for (std::uint32_t a : C) {
      if (!std::binary_search(X.begin(), X.end(), a)) {
        l.jobb = a;
        break;
      }
    }
    l.resz1 = C;
    jel_.urit();
    for (std::uint32_t a : C) jel_.betesz(a);
    for (std::uint32_t a : R) {
      if (!jel_.benne_e(a) || std::binary_search(X.begin(), X.end(), a)) l.resz2.push_back(a);
    }
    verem.push_back(l.resz2);
    verem.push_back(l.resz1);
    e.lepesek.push_back(std::move(l));
  }

  // Looks for X -> A breaking BCNF in R with X the left side of a
  // dependency; C is X+ ∩ R.
  bool fuggosegSerto(const attributumLista& R, attributumLista& X, attributumLista& C) {
    jel_.urit();
    for (std::uint32_t a : R) jel_.betesz(a);
    for (std::uint32_t d = 0; d < bal_.sorokSzama(); ++d) {
      const auto b = bal_.sor(d);
      if (!std::all_of(b.begin(), b.end(), [&](std::uint32_t a) { return jel_.benne_e(a); })) {
        continue;
      }
      lz_->lezar(b);
      metszet(R, C);
      if (C.size() > b.size() && C.size() < R.size()) {
        X.assign(b.begin(), b.end());
        return true;
      }
    }
    return false;
  }

  // Returns a part of S that reaches a and no attribute of which can be
  // left out: the part of S that the closure used for a, then each dropped
  // that the rest does not need. Requires: S reaches a.
  attributumLista legkisebbResz(const attributumLista& S, std::uint32_t a) {
    // With no empty left side nothing reaches a from the empty set, so one
    // attribute is all it takes.
    if (S.size() == 1 && !vanUresBal_) return S;
    return szukit(lz_->resze(S, a), a);
  }

  // Returns T with each attribute dropped, last first, that the rest does
  // not need to reach a. Requires: T reaches a.
  attributumLista szukit(attributumLista T, std::uint32_t a) {
    // Each set tried lies in T, so the cone of a in T's closure tells.
    lz_->lezar(T);
    lz_->kupot(a);
    attributumLista proba;
    for (std::size_t i = T.size(); i-- > 0;) {
      proba = nelkul(T, T[i]);
      if (lz_->kupbanEleri_e(proba)) T.swap(proba);
    }
    return T;
  }

  // Looks for A in Z with A in (Z − {A,m})+, m the last of Z when the pass
  // began, by one closure grown over Z in the order of the attributes: an A
  // that the closure of those before it (less the As found) already holds
  // is one, and *resz the part of them that brought A in. So a pass costs
  // one closure, where par takes one for each A; it stays valid while only
  // the As it finds leave Z (else it starts again). Returns false when a
  // pass has found none, as when one ends that found none: then par tells.
  bool sorbanPar(const attributumLista& Z, const belyegHalmaz& zben, std::uint32_t& A,
                 attributumLista& resz) {
    for (;;) {
      if (!sorAktiv_) {
        if (!sorUjra_) return false;
        // Made at the first pass: most inputs take none.
        if (!sorLz_) {
          sorLz_ = std::make_unique<tervLezaras>(*lz_), sorKezdet_ = sorLz_->munka();
          hozzaadva_.assign(n_, 0);
        }
        for (std::uint32_t x : sorHozzaadott_) hozzaadva_[x] = 0;
        sorHozzaadott_.clear();
        sorLz_->lezar(sorHozzaadott_);
        sorHol_ = 0, sorM_ = sorVissza_ ? Z.front() : Z.back(), sorTalalat_ = 0, sorAktiv_ = true,
        sorUjra_ = false;
      }
      for (; sorHol_ < n_; ++sorHol_) {
        const std::uint32_t x = sorVissza_ ? n_ - 1 - sorHol_ : sorHol_;
        if (!zben.benne_e(x) || x == sorM_) continue;
        if (sorLz_->benne_e(x)) {
          A = x, resz = sorLz_->nyom(sorHozzaadott_, x);
          ++sorHol_, ++sorTalalat_;
          return true;
        }
        sorLz_->hozzaad(std::array<std::uint32_t, 1>{x});
        sorHozzaadott_.push_back(x), hozzaadva_[x] = 1;
      }
      // A pass the other way may find what needs attributes after it.
      sorAktiv_ = false, sorVissza_ = !sorVissza_;
      sorUjra_ = sorTalalat_ > 0 || !sorMasikUres_;
      sorMasikUres_ = sorTalalat_ == 0;
    }
  }

  // Returns a part of T that reaches a and no attribute of which can be left
  // out, with a closure for each attribute of it where szukit takes one for
  // each of T: the part so far, X (at first none), is closed with the
  // attributes of T added one by one until a is reached; the one that
  // reached it joins X, and only those before it are tried next. Each
  // attribute joins when X with all those before it does not reach a, so
  // none of the part can be left out. Requires: T reaches a.
  attributumLista elorolSzukit(const attributumLista& T, std::uint32_t a) {
    lz_->lezar(T);
    lz_->kupot(a);
    attributumLista X, elol = T;
    while (!lz_->kupbanEleri_e(X)) {
      std::size_t j = 0;
      while (j + 1 < elol.size() && !lz_->kupHozzaad(elol[j])) ++j;
      X.push_back(elol[j]);
      elol.resize(j);
    }
    std::sort(X.begin(), X.end());
    return X;
  }

  // Looks for A, B in R with A in (R − {A,B})+. For each A: B is the last
  // of R − A when the rest of R − A reaches A (as adding R − A one by one
  // reaches A before the last); else, when the last as well is needed, the
  // other order is tried, and then each of the rest alone.
  // An A that has no B in R has none in a part of R either, so a search
  // over parts of R may start at tol. When B is the last, *resz (if asked)
  // is the part of R − {A,B} that reached A, read off that closure, and
  // *vanResz true. Requires: R has three attributes or more.
  bool par(const attributumLista& R, std::uint32_t& A, std::uint32_t& B, std::uint32_t tol = 0,
           attributumLista* resz = nullptr, bool* vanResz = nullptr,
           std::uint32_t kihagy = UINT32_MAX) {
    // Kept between calls: on a large rest the copies would each be a fresh
    // allocation.
    attributumLista& elotte = parElotte_;
    attributumLista& sor = parSor_;
    // With no part asked for (R a small part, not the rest), every set tried
    // lies in R: R is closed once and each A's cone in it tells.
    if (!resz) return kupbanPar(R, A, B, kihagy);
    for (auto it = std::lower_bound(R.begin(), R.end(), tol); it != R.end(); ++it) {
      const std::uint32_t a = *it;
      // An attribute on no right side follows from no others; kihagy is
      // known to have no B.
      if (a == kihagy || jobbon_.hossz(a) == 0) continue;
      sor.clear();
      for (std::uint32_t x : R) {
        if (x != a) sor.push_back(x);
      }
      const std::size_t utolso = sor.size() - 1;
      elotte.assign(sor.begin(), sor.end() - 1);
      if (lz_->eleri_e(elotte, a)) {
        A = a;
        if (resz) *resz = lz_->nyom(elotte, a), *vanResz = true;
        return B = sor[utolso], true;
      }
      // Not reached: the closure of R − {a, last} is whole, and takes the last.
      lz_->hozzaad(attributumLista{sor[utolso]});
      if (!lz_->benne_e(a)) continue;
      A = a;
      // R − A from its end, one by one: reached before the first is added.
      lz_->lezar(attributumLista{});
      for (std::size_t i = utolso; i > 0 && !lz_->benne_e(a); --i) {
        lz_->hozzaadAmig(attributumLista{sor[i]}, a);
      }
      if (lz_->benne_e(a)) return B = sor[0], true;
      for (std::size_t i = 1; i < utolso; ++i) {
        if (lz_->eleri_e(nelkul(sor, sor[i]), a)) return B = sor[i], true;
      }
    }
    return false;
  }

  // Returns what par(R, A, B, 0, nullptr, nullptr, kihagy) does, each set it
  // closes asked of the cone of its A in R's closure.
  bool kupbanPar(const attributumLista& R, std::uint32_t& A, std::uint32_t& B,
                 std::uint32_t kihagy) {
    attributumLista& sor = parSor_;
    lz_->lezar(R);
    for (const std::uint32_t a : R) {
      if (a == kihagy || jobbon_.hossz(a) == 0) continue;
      sor.clear();
      for (std::uint32_t x : R) {
        if (x != a) sor.push_back(x);
      }
      const std::size_t utolso = sor.size() - 1;
      lz_->kupot(a);
      lz_->kupKezd();
      bool elerte = false;
      for (std::size_t i = 0; i < utolso && !elerte; ++i) elerte = lz_->kupHozzaad(sor[i]);
      if (elerte) return A = a, B = sor[utolso], true;
      if (!lz_->kupHozzaad(sor[utolso])) continue;
      A = a;
      lz_->kupKezd();
      for (std::size_t i = utolso; i > 0 && !elerte; --i) elerte = lz_->kupHozzaad(sor[i]);
      if (elerte) return B = sor[0], true;
      for (std::size_t i = 1; i < utolso; ++i) {
        if (lz_->kupbanEleri_e(nelkul(sor, sor[i]))) return B = sor[i], true;
      }
    }
    return false;
  }

  // Takes a out of Z: the rows whose left side is in Z and whose right side
  // is not are counted, so Z is its own closure when there are none.
  void zbolKivesz(std::uint32_t a) {
    for (std::uint32_t d : balon_.sor(a)) {
      ++sajatMunka_;
      if (hianyBal_[d]++ == 0 && hianyJobb_[d] > 0) --kilepo_;
    }
    for (std::uint32_t d : jobbon_.sor(a)) {
      ++sajatMunka_;
      if (hianyBal_[d] == 0 && hianyJobb_[d] == 0) ++kilepo_;
      ++hianyJobb_[d];
    }
  }

  // Marks x dead, x out of Z and on the left of no row with a live right
  // attribute, and then each attribute that so becomes dead: a dead one
  // leads into Z by no rows, for Z only shrinks. Each row and attribute
  // dies at most once, so all the calls take time linear in the rows.
  void elhal(std::uint32_t x, const belyegHalmaz& zben) {
    attributumLista& verem = halVerem_;
    verem.assign(1, x);
    holt_[x] = 1;
    while (!verem.empty()) {
      const std::uint32_t y = verem.back();
      verem.pop_back();
      ++halMunka_;
      for (std::uint32_t d : jobbon_.sor(y)) {
        ++halMunka_;
        if (--eloJobb_[d] != 0) continue;
        for (std::uint32_t b : bal_.sor(d)) {
          ++halMunka_;
          if (--eloKi_[b] == 0 && !zben.benne_e(b) && !holt_[b]) holt_[b] = 1, verem.push_back(b);
        }
      }
    }
  }

  std::uint32_t n_;
  sorTabla bal_, jobb_, balon_, jobbon_;
  // Per attribute: dead (it can lead into Z by no rows); per row, how many
  // of its right side are live; per attribute, how many rows with it on the
  // left have a live right attribute. The steps of elhal, not counted as
  // closure steps.
  std::vector<char> holt_;
  std::vector<std::uint32_t> eloJobb_, eloKi_;
  attributumLista halVerem_;
  std::uint64_t halMunka_ = 0;
  std::vector<std::uint32_t> hianyBal_, hianyJobb_;
  std::size_t kilepo_ = 0;
  std::uint64_t sajatMunka_ = 0;
  // Per row: an earlier row has the same left side.
  std::vector<char> ismetelt_;
  bool vanUresBal_ = false;
  std::unique_ptr<tervLezaras> lz_;
  belyegHalmaz jel_;
  // sorbanPar's pass: its closure, the attributes added to it (in order, and
  // marked), where it stands, its m, and how many As it has found; whether
  // a new pass may begin.
  std::unique_ptr<tervLezaras> sorLz_;
  attributumLista sorHozzaadott_;
  std::vector<char> hozzaadva_;
  std::uint32_t sorHol_ = 0, sorM_ = UINT32_MAX;
  std::size_t sorTalalat_ = 0;
  std::uint64_t sorKezdet_ = 0;
  bool sorAktiv_ = false, sorUjra_ = true, sorVissza_ = false, sorMasikUres_ = false;
  attributumLista parElotte_, parSor_;
};

// Returns true when no two attributes A, B of R have A in (R − {A,B})+, so
// that R is in BCNF: a break X -> A inside R leaves some B of R outside X+,
// and X lies in R − {A,B}. Returns false when some pair has, or when the
// closures pass keret steps. Each pair is tried on its own, not as the
// decomposition's search tries them. Requires: R sorted, and the closure lz
// just made R's, whole.
bool parNelkul_e(tervLezaras& lz, const sorTabla& jobbon, const attributumLista& R,
                 std::uint64_t keret) {
  const std::uint64_t kezdet = lz.munka();
  attributumLista S;
  for (std::uint32_t a : R) {
    // An attribute on no right side follows from no others.
    if (jobbon.hossz(a) == 0) continue;
    if (lz.munka() - kezdet > keret) return false;
    // Each set tried lies in R: the cone of a in R's closure tells.
    lz.kupot(a);
    if (!lz.kupbanEleri_e(nelkul(R, a))) continue;
    for (std::uint32_t b : R) {
      if (b == a) continue;
      if (lz.munka() - kezdet > keret) return false;
      S = nelkul(R, a, b);
      if (lz.kupbanEleri_e(S)) return false;
    }
  }
  return lz.munka() - kezdet <= keret;
}

enum class zartsag { nemZart, bcnf, serto };

// Tells of R whether it is closed: no row of (bal, jobb) whose left side
// lies in R has a right attribute outside it. Then the closure of a part of
// R stays in R, so the rows inside R cover its projection, and R is in BCNF
// exactly when each of their left sides reaches all of R (bcnf), else a row
// breaks it (serto). The rows are bonto's: no right attribute on the left,
// none empty. A left side met before is not closed again.
zartsag zartVizsgal(tervLezaras& lz, const sorTabla& bal, const sorTabla& jobb,
                    const sorTabla& balon, const std::vector<char>& ismetelt,
                    const attributumLista& uresBal, const attributumLista& R,
                    belyegSzamlalo<>& hany, belyegHalmaz& benne, attributumLista& belul) {
  hany.urit(), benne.urit(), belul = uresBal;
  for (std::uint32_t a : R) benne.betesz(a);
  for (std::uint32_t a : R) {
    for (std::uint32_t d : balon.sor(a)) {
      if (--hany.ertek(d, bal.hossz(d)) == 0) belul.push_back(d);
    }
  }
  for (std::uint32_t d : belul) {
    const auto j = jobb.sor(d);
    if (!std::all_of(j.begin(), j.end(), [&](std::uint32_t a) { return benne.benne_e(a); })) {
      return zartsag::nemZart;
    }
  }
  for (std::uint32_t d : belul) {
    if (ismetelt[d]) continue;
    lz.lezar(bal.sor(d));
    if (lz.db() != R.size()) return zartsag::serto;
  }
  return zartsag::bcnf;
}

}  // namespace

bcnfEredmeny bcnfreBont(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb,
                        const bontasHangolas& hangolas, const elemzesHangolas& elemzes,
                        tervVizsgalat vizsgalat) {
  bcnfEredmeny e;
  e.ellenorzes.vizsgalat = vizsgalat;
  if (n == 0) return e.ellenorzes.vesztesegmentes = true, e;
  bonto b(n, bal, jobb);
  bonto* p = &b;
  std::unique_ptr<bonto> uj;
  std::uint64_t bontasMunka = 0;
  if (!b.vetitessel(hangolas, e)) {
    e = bcnfEredmeny{};
    e.modszer = bontasModszer::tsouFischer;
    const std::uint64_t keret =
        hangolas.polinomKeret
            ? hangolas.polinomKeret
            : 16 * (std::uint64_t{n} + bal.elemSzam() + jobb.elemSzam()) + 40'000'000;
    // A decomposer that took no step yet is as a new one.
    if (b.munka() != 0) uj = std::make_unique<bonto>(n, bal, jobb), p = uj.get();
    const bool kesz = p->polinomialisan(e, keret, hangolas.sorbanHatar);
    bontasMunka = p->munka();
    if (!kesz) {
      e = bcnfEredmeny{};
      e.modszer = bontasModszer::tsouFischer;
      e.teljes = false;
      e.ellenorzes.vesztesegmentesEldontve = false;
      return e;
    }
  } else {
    bontasMunka = b.munka();
  }
  // The parts of Tsou and Fischer's method join back losslessly in the
  // reverse of their order: the last rest first, then each Y, whose Y − A
  // meets the rest so far and determines A.
  std::vector<attributumLista> reszek;
  if (e.modszer == bontasModszer::tsouFischer && vizsgalat == tervVizsgalat::mind) {
    reszek.assign(e.komponensek.rbegin(), e.komponensek.rend());
  }
  const std::vector<std::uint32_t> t = tartalmazottak(n, e.komponensek);
  std::vector<attributumLista> maradt;
  for (std::uint32_t i = 0; i < t.size(); ++i) {
    if (t[i] == i) {
      maradt.push_back(e.komponensek[i]);
      continue;
    }
    bontasLepes l;
    l.fajta = bontasLepesFajta::elhagyva;
    l.komponens = e.komponensek[i];
    l.resz1 = e.komponensek[t[i]];
    e.lepesek.push_back(std::move(l));
  }
  e.komponensek = std::move(maradt);
  e.ellenorzes =
      tervetEllenoriz(n, e.komponensek, bal, jobb, vizsgalat, reszek.empty() ? nullptr : &reszek);
  if (vizsgalat != tervVizsgalat::mind) return e;
  // Two attributes or fewer are in BCNF: a dependency inside them that is
  // not trivial has the other attribute, a key, on its left. A larger
  // component that is closed is told by its rows, one with no pair is in
  // BCNF; the witness search takes the rest.
  sorTabla komp;
  // The decomposer's closure, whose steps from here on are the checks'.
  tervLezaras& lz = p->lezaras();
  const std::uint64_t lzKezdet = lz.munka();
  const sorTabla balon = b.bal().megfordit(n), jobbon = b.jobb().megfordit(n);
  attributumLista uresBal, belul;
  for (std::uint32_t d = 0; d < b.bal().sorokSzama(); ++d) {
    if (b.bal().hossz(d) == 0) uresBal.push_back(d);
  }
  belyegSzamlalo<> hany(b.bal().sorokSzama());
  belyegHalmaz benne(n);
  const std::uint64_t osszKeret =
      hangolas.parOsszKeret ? hangolas.parOsszKeret : bontasMunka + 4'000'000;
  for (const attributumLista& R : e.komponensek) {
    if (R.size() <= 2) {
      ++e.bcnfIgazolt;
      continue;
    }
    const std::uint64_t m = R.size(), egy = lz.munka() - lzKezdet;
    bool igazolt = false;
    if (m <= hangolas.parHatar) {
      const zartsag z =
          zartVizsgal(lz, b.bal(), b.jobb(), balon, b.ismetelt(), uresBal, R, hany, benne, belul);
      if (z != zartsag::nemZart) {
        e.bcnfIgazolt += z == zartsag::bcnf;
        continue;
      }
      const std::uint64_t zarva = lz.munka();
      // Also the closure parNelkul_e's cones are taken in.
      lz.lezar(R);
      const std::uint64_t sajat =
          hangolas.parSzorzo * m * (lz.munka() - zarva + m) + hangolas.parAlap;
      const std::uint64_t maradt = osszKeret > egy ? osszKeret - egy : 0;
      igazolt = parNelkul_e(lz, jobbon, R, std::min(sajat, maradt));
    }
    if (igazolt) {
      ++e.bcnfIgazolt;
    } else {
      komp.hozzaad(R.begin(), R.end());
    }
  }
  for (const komponensElemzes& k : komponensekElemzese(n, komp, b.bal(), b.jobb(), elemzes)) {
    e.bcnfIgazolt += k.eldontve && k.forma == normalForma::BCNF;
    e.bcnfEldontetlen += !k.eldontve;
  }
  return e;
}

const char* modszerNeve(bontasModszer m) {
  return m == bontasModszer::vetites ? "vetites" : "tsouFischer";
}
