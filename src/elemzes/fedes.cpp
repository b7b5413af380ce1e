#include "fedes.h"

#include <algorithm>

#include "belyeg.h"
#include "figyelolezaras.h"

namespace {

attributumLista halmazba(sorTabla::tartomany t) {
  attributumLista h(t.begin(), t.end());
  std::sort(h.begin(), h.end());
  h.erase(std::unique(h.begin(), h.end()), h.end());
  return h;
}

// The closure by counting (Beeri and Bernstein 1979) with what the cover
// and the proofs need besides: a dependency can be taken out for good or
// left out of one run, the run stops once a goal is reached, and the firing
// order is kept.
class lezaro {
 public:
  lezaro(std::uint32_t n, const std::vector<attributumLista>& bal,
         const std::vector<attributumLista>& jobb)
      : aktiv(bal.size(), 1),
        bal_(bal),
        jobb_(jobb),
        balon_(n + 1),
        poz_(bal.size()),
        elert_(n),
        celben_(n),
        szamlalo_(bal.size()),
        ures_(n) {
    for (std::uint32_t t = 0; t < bal.size(); ++t) {
      if (bal[t].empty()) poz_[t].push_back(betesz(ures_, t, 0));
      for (std::uint32_t k = 0; k < bal[t].size(); ++k) {
        poz_[t].push_back(betesz(bal[t][k], t, k));
      }
    }
  }

  // Takes t out of every list it is on, in constant time a place, so that
  // the dependencies taken out cost nothing in later runs.
  void kivesz(std::uint32_t t) {
    aktiv[t] = 0;
    for (std::uint32_t k = 0; k < poz_[t].size(); ++k) {
      std::vector<bejegyzes>& l = balon_[bal_[t].empty() ? ures_ : bal_[t][k]];
      const std::uint32_t i = poz_[t][k];
      l[i] = l.back();
      poz_[l[i].t][l[i].k] = i;
      l.pop_back();
    }
  }

  // Closes X, leaving dependency kihagy out; stops when every member of cel
  // is reached. Returns whether it was. The fired dependencies are kept in
  // tuzelt, the attributes reached in sorrend.
  bool lezar(const attributumLista& X, const attributumLista& cel,
             std::uint32_t kihagy = UINT32_MAX) {
    elert_.urit(), szamlalo_.urit(), celben_.urit();
    tuzelt.clear(), sorrend.clear();
    hianyzik_ = 0;
    for (std::uint32_t a : cel) hianyzik_ += celben_.betesz(a);
    for (std::uint32_t a : X) betesz(a);
    for (const bejegyzes& e : balon_[ures_]) {
      if (hianyzik_ == 0) return true;
      if (e.t != kihagy) tuzel(e.t);
    }
    for (std::size_t i = 0; i < sorrend.size() && hianyzik_ != 0; ++i) {
      for (const bejegyzes& e : balon_[sorrend[i]]) {
        const std::uint32_t t = e.t;
        if (t == kihagy) continue;
        if (--szamlalo_.ertek(t, static_cast<std::uint32_t>(bal_[t].size())) != 0) continue;
        tuzel(t);
        if (hianyzik_ == 0) break;
      }
    }
    return hianyzik_ == 0;
  }

  std::vector<char> aktiv;
  std::vector<std::uint32_t> tuzelt;
  attributumLista sorrend;

 private:
  struct bejegyzes {
    std::uint32_t t, k;  // the dependency, and the place of the attribute in its left side
  };

  std::uint32_t betesz(std::uint32_t a, std::uint32_t t, std::uint32_t k) {
    balon_[a].push_back({t, k});
    return static_cast<std::uint32_t>(balon_[a].size() - 1);
  }
  void betesz(std::uint32_t a) {
    if (!elert_.betesz(a)) return;
    sorrend.push_back(a);
    if (celben_.benne_e(a)) --hianyzik_;
  }
  void tuzel(std::uint32_t t) {
    tuzelt.push_back(t);
    for (std::uint32_t b : jobb_[t]) betesz(b);
  }

  const std::vector<attributumLista>& bal_;
  const std::vector<attributumLista>& jobb_;
  // Per attribute the dependencies whose left side holds it; the last list
  // is of those with an empty left side.
  std::vector<std::vector<bejegyzes>> balon_;
  std::vector<std::vector<std::uint32_t>> poz_;
  belyegHalmaz elert_, celben_;
  belyegSzamlalo<> szamlalo_;
  std::uint32_t ures_;
  std::size_t hianyzik_ = 0;
};

}  // namespace

minimalisFedes minimalisFedest(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb,
                               bool lepesekkel) {
  minimalisFedes f;
  std::vector<attributumLista> B;
  // One attribute a right side: a row each, not a list each.
  sorTabla J;
  belyegHalmaz yban(n);
  for (std::uint32_t r = 0; r < bal.sorokSzama(); ++r) {
    const attributumLista X = halmazba(bal.sor(r));
    attributumLista Y;
    yban.urit();
    for (std::uint32_t a : jobb.sor(r)) {
      if (yban.betesz(a)) Y.push_back(a);
    }
    if (lepesekkel && Y.size() > 1) f.lepesek.push_back({fedesLepesFajta::felbontas, r, X, Y, 0});
    for (std::uint32_t a : Y) {
      if (std::binary_search(X.begin(), X.end(), a)) {
        if (lepesekkel) f.lepesek.push_back({fedesLepesFajta::trivialis, r, X, {a}, a});
        continue;
      }
      B.push_back(X), J.hozzaad(&a, &a + 1), f.honnan.push_back(r);
    }
  }
  auto jobbja = [&J](std::uint32_t d) { return J.sor(d)[0]; };
  attributumLista cel(1);
  // Removing an extraneous attribute keeps the set equivalent, so every
  // closure here is the same under the set as split: one index serves all.
  // Only yes or no is asked, and the closures start from sets that differ in
  // one attribute, which is what watching pays for.
  {
    figyeloLezaro L(n, B, J);
    std::vector<attributumLista> ujBal(B.size());
    for (std::uint32_t d = 0; d < B.size(); ++d) {
      attributumLista X = B[d];
      for (std::uint32_t b : B[d]) {
        attributumLista nelkul;
        for (std::uint32_t x : X) {
          if (x != b) nelkul.push_back(x);
        }
        cel[0] = jobbja(d);
        if (!L.lezar_e(nelkul, cel)) continue;
        if (lepesekkel) {
          f.lepesek.push_back({fedesLepesFajta::foloslegesAttributum, f.honnan[d], X, cel, b});
        }
        X = std::move(nelkul);
      }
      ujBal[d] = std::move(X);
    }
    B = std::move(ujBal);
  }
  figyeloLezaro L(n, B, J);
  // A right side that no other dependency gives cannot come from them.
  std::vector<std::uint32_t> adja(n);
  for (std::uint32_t d = 0; d < B.size(); ++d) ++adja[jobbja(d)];
  for (std::uint32_t d = 0; d < B.size(); ++d) {
    cel[0] = jobbja(d);
    if (adja[cel[0]] == 1 || !L.lezar_e(B[d], cel, d)) continue;
    L.kivesz(d);
    --adja[cel[0]];
    if (lepesekkel) f.lepesek.push_back({fedesLepesFajta::redundans, f.honnan[d], B[d], cel, 0});
  }
  std::vector<std::uint32_t> honnan;
  for (std::uint32_t d = 0; d < B.size(); ++d) {
    if (!L.aktiv_e(d)) continue;
    f.bal.push_back(std::move(B[d]));
    f.jobb.push_back(jobbja(d));
    honnan.push_back(f.honnan[d]);
  }
  f.honnan = std::move(honnan);
  return f;
}

const char* szabalyNeve(szabaly s) {
  switch (s) {
    case szabaly::adott:
      return "adott";
    case szabaly::reflexivitas:
      return "reflexivitas";
    case szabaly::bovites:
      return "bovites";
    case szabaly::tranzitivitas:
      return "tranzitivitas";
    case szabaly::unio:
      return "unio";
    case szabaly::felbontas:
      return "felbontas";
  }
  return "";
}

struct bizonyito::belso {
  std::vector<attributumLista> bal, jobb;
  lezaro L;
  belyegHalmaz kell, S;
  belso(std::uint32_t n, std::vector<attributumLista> b, std::vector<attributumLista> j)
      : bal(std::move(b)), jobb(std::move(j)), L(n, bal, jobb), kell(n), S(n) {}
};

bizonyito::bizonyito(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb) {
  std::vector<attributumLista> B, J;
  for (std::uint32_t r = 0; r < bal.sorokSzama(); ++r) {
    B.push_back(halmazba(bal.sor(r)));
    J.push_back(halmazba(jobb.sor(r)));
  }
  b_ = std::make_unique<belso>(n, std::move(B), std::move(J));
}

bizonyito::~bizonyito() = default;

bizonyitas bizonyito::bizonyit(const attributumLista& Xbe, const attributumLista& Ybe,
                               std::uint32_t elobb) {
  bizonyitas e;
  attributumLista X = Xbe, Y = Ybe;
  std::sort(X.begin(), X.end()), X.erase(std::unique(X.begin(), X.end()), X.end());
  std::sort(Y.begin(), Y.end()), Y.erase(std::unique(Y.begin(), Y.end()), Y.end());
  lezaro& L = b_->L;
  auto resze = [](const attributumLista& A, const attributumLista& B, const attributumLista& C) {
    for (std::uint32_t a : A) {
      if (!std::binary_search(B.begin(), B.end(), a) && !std::binary_search(C.begin(), C.end(), a))
        return false;
    }
    return true;
  };
  std::vector<std::uint32_t> egy;
  if (elobb < b_->bal.size() && resze(b_->bal[elobb], X, {}) && resze(Y, X, b_->jobb[elobb])) {
    e.kovetkezik = true;
    egy.push_back(elobb);
  } else {
    e.kovetkezik = L.lezar(X, Y);
  }
  if (!e.kovetkezik) {
    e.lezaras = L.sorrend;
    return e;
  }
  const std::vector<std::uint32_t>& tuzelt = egy.empty() ? L.tuzelt : egy;
  // Back from Y: a fired dependency is needed when it first reached an
  // attribute that is needed; its left side then is needed too.
  belyegHalmaz& kell = b_->kell;
  belyegHalmaz& S = b_->S;
  kell.urit(), S.urit();
  for (std::uint32_t a : X) S.betesz(a);
  std::vector<std::vector<std::uint32_t>> elsokent(tuzelt.size());
  for (std::size_t i = 0; i < tuzelt.size(); ++i) {
    for (std::uint32_t b : b_->jobb[tuzelt[i]]) {
      if (S.betesz(b)) elsokent[i].push_back(b);
    }
  }
  for (std::uint32_t a : Y) kell.betesz(a);
  std::vector<char> hasznos(tuzelt.size(), 0);
  for (std::size_t i = tuzelt.size(); i-- > 0;) {
    for (std::uint32_t b : elsokent[i]) hasznos[i] = hasznos[i] || kell.benne_e(b);
    if (!hasznos[i]) continue;
    for (std::uint32_t a : b_->bal[tuzelt[i]]) kell.betesz(a);
  }
  auto sor = [&e](attributumLista bal, attributumLista jobb, szabaly sz,
                  std::vector<std::uint32_t> hiv, std::uint32_t f = 0) {
    e.sorok.push_back({std::move(bal), std::move(jobb), sz, std::move(hiv), f});
    return static_cast<std::uint32_t>(e.sorok.size());
  };
  // The lines X -> W of the steps not yet joined by union, and the line
  // X -> cur they were joined into (none yet: 0). A union is made only when
  // a step or Y needs more than one line holds, so a dependency as written
  // is proved by itself.
  std::vector<std::pair<std::uint32_t, const attributumLista*>> nyitott;
  std::uint32_t egyHely = 0;
  attributumLista cur;
  auto reszeListanak = [&](const attributumLista& A, const attributumLista& B) {
    for (std::uint32_t a : A) {
      if (std::find(B.begin(), B.end(), a) == B.end()) return false;
    }
    return true;
  };
  auto hozzavesz = [](attributumLista& C, const attributumLista& W) {
    for (std::uint32_t b : W) {
      if (std::find(C.begin(), C.end(), b) == C.end()) C.push_back(b);
    }
  };
  // Returns the line of X -> cur, cur holding what it held, the open lines
  // that give cel more and, when cel needs X's own attributes, X.
  auto egyesit = [&](const attributumLista& cel) {
    std::vector<std::pair<std::uint32_t, const attributumLista*>> kell, marad;
    attributumLista van = egyHely ? cur : attributumLista{};
    for (const auto& n : nyitott) {
      bool ad = false;
      for (std::uint32_t b : *n.second) {
        ad = ad || (std::find(cel.begin(), cel.end(), b) != cel.end() &&
                    std::find(van.begin(), van.end(), b) == van.end());
      }
      (ad ? kell : marad).push_back(n);
      if (ad) hozzavesz(van, *n.second);
    }
    const bool xKell = !reszeListanak(cel, van);
    std::size_t i = 0;
    if (!egyHely) {
      if (xKell || kell.empty()) {
        cur = X, egyHely = sor(X, X, szabaly::reflexivitas, {});
      } else {
        cur = *kell[0].second, egyHely = kell[0].first, i = 1;
      }
    } else if (xKell && !reszeListanak(X, cur)) {
      const std::uint32_t r = sor(X, X, szabaly::reflexivitas, {});
      hozzavesz(cur, X);
      egyHely = sor(X, cur, szabaly::unio, {egyHely, r});
    }
    for (; i < kell.size(); ++i) {
      hozzavesz(cur, *kell[i].second);
      egyHely = sor(X, cur, szabaly::unio, {egyHely, kell[i].first});
    }
    nyitott = std::move(marad);
    return egyHely;
  };
  // Returns the line of X -> V, V within what the lines so far give.
  auto kovetkezmeny = [&](const attributumLista& V) -> std::uint32_t {
    if (reszeListanak(V, X)) return sor(X, V, szabaly::reflexivitas, {});
    for (const auto& n : nyitott) {
      if (!reszeListanak(V, *n.second)) continue;
      return V.size() == n.second->size() && reszeListanak(*n.second, V)
                 ? n.first
                 : sor(X, V, szabaly::felbontas, {n.first});
    }
    const std::uint32_t h = egyesit(V);
    return reszeListanak(cur, V) ? h : sor(X, V, szabaly::felbontas, {h});
  };
  for (std::size_t i = 0; i < tuzelt.size(); ++i) {
    if (!hasznos[i]) continue;
    const std::uint32_t t = tuzelt[i];
    const attributumLista& V = b_->bal[t];
    const attributumLista& W = b_->jobb[t];
    const bool azonos = reszeListanak(V, X) && reszeListanak(X, V);
    const std::uint32_t v = azonos ? 0 : kovetkezmeny(V);
    const std::uint32_t g = sor(V, W, szabaly::adott, {}, t);
    nyitott.emplace_back(azonos ? g : sor(X, W, szabaly::tranzitivitas, {v, g}), &W);
  }
  if (!egyHely && nyitott.empty()) {
    sor(X, Y, szabaly::reflexivitas, {});
  } else {
    const std::uint32_t h = kovetkezmeny(Y);
    if (h != e.sorok.size()) sor(X, Y, szabaly::felbontas, {h});
  }
  return e;
}

std::uint32_t egeszFuggosegek::szama(const std::string& a) const {
  const auto it = szamok.find(a);
  return it == szamok.end() ? static_cast<std::uint32_t>(nevek.size()) : it->second;
}

egeszFuggosegek egeszFuggosegekbe(const std::vector<attributumHalmaz>& semak,
                                  const std::vector<fuggoseg>& fuggosegek) {
  egeszFuggosegek e;
  auto szam = [&e](const std::string& a) {
    const auto uj = e.szamok.emplace(a, static_cast<std::uint32_t>(e.nevek.size()));
    if (uj.second) e.nevek.push_back(a);
    return uj.first->second;
  };
  for (const auto& R : semak) {
    for (const auto& a : R) szam(a);
  }
  for (const auto& f : fuggosegek) {
    attributumLista b, j;
    for (const auto& a : f.first) b.push_back(szam(a));
    for (const auto& a : f.second) j.push_back(szam(a));
    e.bal.hozzaad(b.begin(), b.end());
    e.jobb.hozzaad(j.begin(), j.end());
  }
  return e;
}
