#include "szintezis.h"

#include <algorithm>
#include <map>

namespace {

attributumLista rendezett(attributumLista l) {
  std::sort(l.begin(), l.end());
  l.erase(std::unique(l.begin(), l.end()), l.end());
  return l;
}

// Returns a key of all n attributes under the cover (gBal, gJobb): the
// attributes on no right side are in every key; the others are taken one
// by one while the closure lacks them, then each dropped that the rest
// reaches.
attributumLista kulcsot(std::uint32_t n, const sorTabla& gJobb, tervLezaras& lz) {
  std::vector<char> jobbon(n, 0);
  for (std::uint32_t d = 0; d < gJobb.sorokSzama(); ++d) {
    for (std::uint32_t a : gJobb.sor(d)) jobbon[a] = 1;
  }
  attributumLista mag, T;
  for (std::uint32_t a = 0; a < n; ++a) {
    if (!jobbon[a]) mag.push_back(a);
  }
  lz.lezar(mag);
  for (std::uint32_t a = 0; a < n && lz.db() < n; ++a) {
    if (lz.benne_e(a)) continue;
    T.push_back(a);
    lz.hozzaad(attributumLista{a});
  }
  attributumLista K = mag, proba;
  K.insert(K.end(), T.begin(), T.end());
  for (std::size_t i = K.size(); i-- > mag.size();) {
    proba.assign(K.begin(), K.begin() + static_cast<std::ptrdiff_t>(i));
    proba.insert(proba.end(), K.begin() + static_cast<std::ptrdiff_t>(i) + 1, K.end());
    // K stays a superkey, so K − t is one when it reaches t.
    if (lz.eleri_e(proba, K[i])) K.swap(proba);
  }
  return rendezett(K);
}

}  // namespace

szintezisEredmeny szintetizal(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb,
                              tervVizsgalat vizsgalat, const minimalisFedes* fedes) {
  szintezisEredmeny e;
  const minimalisFedes sajat = fedes ? minimalisFedes{} : minimalisFedest(n, bal, jobb, false);
  const minimalisFedes& f = fedes ? *fedes : sajat;
  sorTabla gBal, gJobb;
  for (std::size_t d = 0; d < f.bal.size(); ++d) {
    const attributumLista b = rendezett(f.bal[d]);
    gBal.hozzaad(b.begin(), b.end());
    gJobb.hozzaad(&f.jobb[d], &f.jobb[d] + 1);
  }
  // One group per left side, in the order of the cover.
  std::map<attributumLista, std::size_t> csoport;
  std::vector<attributumLista> balok, jobbok;
  for (std::uint32_t d = 0; d < gBal.sorokSzama(); ++d) {
    const attributumLista b(gBal.sor(d).begin(), gBal.sor(d).end());
    auto it = csoport.emplace(b, balok.size()).first;
    if (it->second == balok.size()) balok.push_back(b), jobbok.emplace_back();
    jobbok[it->second].push_back(f.jobb[d]);
  }
  std::vector<attributumLista> komp;
  for (std::size_t g = 0; g < balok.size(); ++g) {
    attributumLista R = balok[g];
    R.insert(R.end(), jobbok[g].begin(), jobbok[g].end());
    komp.push_back(rendezett(std::move(R)));
    e.lepesek.push_back(
        {szintezisLepesFajta::komponens, balok[g], rendezett(jobbok[g]), komp.back(), {}});
  }
  tervLezaras lz(n, gBal, gJobb);
  // A superkey holds every attribute that no right side holds.
  std::vector<char> jobbon(n, 0);
  for (std::uint32_t d = 0; d < gJobb.sorokSzama(); ++d) jobbon[gJobb.sor(d)[0]] = 1;
  std::size_t magDb = 0;
  for (std::uint32_t a = 0; a < n; ++a) magDb += !jobbon[a];
  bool vanKulcs = false;
  for (const attributumLista& R : komp) {
    std::size_t bennMag = 0;
    for (std::uint32_t a : R) bennMag += !jobbon[a];
    if (bennMag < magDb) continue;
    lz.lezar(R);
    if (lz.db() == n) {
      e.lepesek.push_back({szintezisLepesFajta::kulcsVan, {}, {}, R, {}});
      vanKulcs = true;
      break;
    }
  }
  if (!vanKulcs && n > 0) {
    komp.push_back(kulcsot(n, gJobb, lz));
    e.lepesek.push_back({szintezisLepesFajta::kulcs, {}, {}, komp.back(), {}});
  }
  const std::vector<std::uint32_t> t = tartalmazottak(n, komp);
  for (std::uint32_t i = 0; i < komp.size(); ++i) {
    if (t[i] != i) {
      e.lepesek.push_back({szintezisLepesFajta::elhagyva, {}, {}, komp[i], komp[t[i]]});
    }
  }
  for (std::uint32_t i = 0; i < komp.size(); ++i) {
    if (t[i] == i) e.komponensek.push_back(komp[i]);
  }
  e.ellenorzes = tervetEllenoriz(n, e.komponensek, bal, jobb, vizsgalat);
  return e;
}
