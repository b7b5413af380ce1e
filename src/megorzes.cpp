#include "megorzes.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "nevtar.h"

namespace {

using lista = std::vector<std::uint32_t>;
using parok = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
constexpr std::uint32_t kNincs = UINT32_MAX;
// Learned dependencies keep a left side of at most this many attributes.
constexpr std::size_t kRovidBal = 32;

// Groups the values of (row, value) pairs by row, keeping their order:
// row r holds elem[kezdet[r]] up to elem[kezdet[r + 1]].
void csoportosit(std::size_t sorok, const parok& p, lista& kezdet, lista& elem) {
  kezdet.assign(sorok + 1, 0);
  for (const auto& x : p) ++kezdet[x.first + 1];
  for (std::size_t r = 0; r < sorok; ++r) kezdet[r + 1] += kezdet[r];
  elem.resize(p.size());
  lista hely(kezdet.begin(), kezdet.end() - 1);
  for (const auto& x : p) elem[hely[x.first]++] = x.second;
}

// Drops the repeated pairs of each row; jel is all kNincs, and is again.
void egyszer(parok& p, lista& jel) {
  std::size_t ide = 0;
  for (const auto& x : p) {
    if (jel[x.second] == x.first) continue;
    jel[x.second] = x.first;
    p[ide++] = x;
  }
  p.resize(ide);
  for (const auto& x : p) jel[x.second] = kNincs;
}

// Returns, for each vertex of the graph, the number of its strongly connected
// component (Tarjan's algorithm, without recursion); *darab gets their count.
lista erosKomponensek(const lista& kezdet, const lista& cel, std::uint32_t* darab) {
  const std::uint32_t n = static_cast<std::uint32_t>(kezdet.size() - 1);
  lista sorszam(n, kNincs), legkisebb(n), komponens(n, kNincs), verem;
  parok hivasok;  // vertex, next edge
  std::uint32_t kovetkezo = 0;
  *darab = 0;
  auto belep = [&](std::uint32_t v) {
    sorszam[v] = legkisebb[v] = kovetkezo++;
    verem.push_back(v);
    hivasok.emplace_back(v, kezdet[v]);
  };
  for (std::uint32_t s = 0; s < n; ++s) {
    if (sorszam[s] != kNincs) continue;
    belep(s);
    while (!hivasok.empty()) {
      const std::uint32_t v = hivasok.back().first;
      const std::uint32_t k = hivasok.back().second;
      if (k < kezdet[v + 1]) {
        ++hivasok.back().second;
        const std::uint32_t w = cel[k];
        if (sorszam[w] == kNincs) {
          belep(w);
        } else if (komponens[w] == kNincs) {
          legkisebb[v] = std::min(legkisebb[v], sorszam[w]);
        }
        continue;
      }
      hivasok.pop_back();
      if (!hivasok.empty()) {
        const std::uint32_t u = hivasok.back().first;
        legkisebb[u] = std::min(legkisebb[u], legkisebb[v]);
      }
      if (legkisebb[v] == sorszam[v]) {
        std::uint32_t w;
        do {
          w = verem.back();
          verem.pop_back();
          komponens[w] = *darab;
        } while (w != v);
        ++*darab;
      }
    }
  }
  return komponens;
}

// Returns true when row a comes before row b: a shorter row first, rows of
// one length in lexicographic order.
bool sorKisebb_e(const lista& kezdet, const lista& elem, std::uint32_t a, std::uint32_t b) {
  const std::uint32_t ha = kezdet[a + 1] - kezdet[a], hb = kezdet[b + 1] - kezdet[b];
  if (ha != hb) return ha < hb;
  return std::lexicographical_compare(elem.begin() + kezdet[a], elem.begin() + kezdet[a + 1],
                                      elem.begin() + kezdet[b], elem.begin() + kezdet[b + 1]);
}

// Returns the indices 0..sorok-1 sorted by the rows they name; equal rows
// end up next to each other.
lista sorokRendezve(std::size_t sorok, const lista& kezdet, const lista& elem) {
  lista sorrend(sorok);
  for (std::uint32_t r = 0; r < sorok; ++r) sorrend[r] = r;
  std::sort(sorrend.begin(), sorrend.end(),
            [&](std::uint32_t a, std::uint32_t b) { return sorKisebb_e(kezdet, elem, a, b); });
  return sorrend;
}

bool sorokEgyenlok_e(const lista& kezdet, const lista& elem, std::uint32_t a, std::uint32_t b) {
  return std::equal(elem.begin() + kezdet[a], elem.begin() + kezdet[a + 1],
                    elem.begin() + kezdet[b], elem.begin() + kezdet[b + 1]);
}

void sorokatRendez(std::size_t sorok, const lista& kezdet, lista& elem) {
  for (std::size_t r = 0; r < sorok; ++r) {
    std::sort(elem.begin() + kezdet[r], elem.begin() + kezdet[r + 1]);
  }
}

}  // namespace

megorzesVizsgalo::megorzesVizsgalo(const std::vector<attributumHalmaz>& semak,
                                   const std::vector<fuggoseg>& fuggosegek,
                                   std::uint32_t nagyKomponens)
    : nagyKomponens_(nagyKomponens) {
  nevekSzamozasa(semak, fuggosegek);
  fuggosegekOsszevonasa();
  ciklusCsucsok();
  szamlaltFuggosegek();
  // What the tests learn is kept up to a few times the size of the input.
  ismertKeret_ = 4 * (bal_.size() + jobb_.size() + komp_.size()) + (1u << 20);
  helyiFuggosegek();
  const std::size_t csucsok = elKezdet_.size() - 1;
  const std::size_t komponensek = kompKezdet_.size() - 1;
  zben_.assign(n_, 0);
  yban_.assign(n_, 0);
  cben_.assign(csucsok, 0);
  sorban_.assign(komponensek, 0);
  kesz_.assign(komponensek, 0);
  lefoglal(lezaras_);
  sorok_.resize(33);
  sorEleje_.assign(33, 0);
  tartosHely_.assign(komponensek, kNincs);
  lezarasSzam_.assign(komponensek, 0);
  lezarasSzamBelyeg_.assign(komponensek, 0);
  // Each slot holds a few words per node, attribute and counted dependency;
  // all of them together stay within a few times the engine's other arrays.
  const std::size_t hely = 2 * csucsok + n_ + 2 * tobbBalSzam_.size() + 1;
  const std::size_t tobbi = bal_.size() + jobb_.size() + komp_.size() + attrKomp_.size() + n_ +
                            2 * csucsok + el_.size() + tobb_.size();
  tartosKeret_ = std::min<std::size_t>(64, std::max<std::size_t>(1, 8 * tobbi / hely));
  lezartakKerete_ = tobbi + (1u << 16);
}

// Names to integers: the attributes that some dependency names get the
// numbers 0..n-1. No other attribute can ever enter Z (a closure adds only
// right sides), so the components keep only these.
void megorzesVizsgalo::nevekSzamozasa(const std::vector<attributumHalmaz>& semak,
                                      const std::vector<fuggoseg>& fuggosegek) {
  nevTar tar;
  parok balParok, jobbParok, kompParok;
  for (std::uint32_t f = 0; f < fuggosegek.size(); ++f) {
    for (const std::string& a : fuggosegek[f].first) balParok.emplace_back(f, tar.azonosit(a));
    for (const std::string& a : fuggosegek[f].second) jobbParok.emplace_back(f, tar.azonosit(a));
  }
  for (std::uint32_t R = 0; R < semak.size(); ++R) {
    for (const std::string& a : semak[R]) {
      const std::uint32_t id = tar.keres(a);
      if (id != nevTar::kNincs) kompParok.emplace_back(R, id);
    }
  }
  n_ = tar.meret();
  nevek_ = tar.nevek();
  lista jel(n_, kNincs);
  egyszer(balParok, jel);
  egyszer(jobbParok, jel);
  egyszer(kompParok, jel);
  const std::size_t m = fuggosegek.size();
  csoportosit(m, balParok, balKezdet_, bal_);
  balParok = {};
  // The right side loses the attributes of the left side.
  {
    lista kezdet, elem;
    csoportosit(m, jobbParok, kezdet, elem);
    jobbParok.clear();
    for (std::uint32_t f = 0; f < m; ++f) {
      for (std::uint32_t k = balKezdet_[f]; k < balKezdet_[f + 1]; ++k) jel[bal_[k]] = f;
      for (std::uint32_t k = kezdet[f]; k < kezdet[f + 1]; ++k) {
        if (jel[elem[k]] != f) jobbParok.emplace_back(f, elem[k]);
      }
    }
    csoportosit(m, jobbParok, jobbKezdet_, jobb_);
  }
  sorokatRendez(m, balKezdet_, bal_);
  sorokatRendez(m, jobbKezdet_, jobb_);
  komponensekIndexe(kompParok);
}

// The sets as flat arrays: each component sorted; one that holds fewer than
// two attributes can add nothing to Z, and of equal components one is kept.
void megorzesVizsgalo::komponensekIndexe(parok& kompParok) {
  std::size_t sorok = kompParok.empty() ? 0 : kompParok.back().first + 1;
  lista kezdet, elem;
  csoportosit(sorok, kompParok, kezdet, elem);
  kompParok = {};
  sorokatRendez(sorok, kezdet, elem);
  const lista sorrend = sorokRendezve(sorok, kezdet, elem);
  parok megmaradt;
  std::uint32_t kovetkezo = 0;
  for (std::size_t i = 0; i < sorrend.size(); ++i) {
    const std::uint32_t R = sorrend[i];
    if (kezdet[R + 1] - kezdet[R] < 2) continue;
    if (i > 0 && sorokEgyenlok_e(kezdet, elem, R, sorrend[i - 1])) continue;
    for (std::uint32_t k = kezdet[R]; k < kezdet[R + 1]; ++k)
      megmaradt.emplace_back(kovetkezo, elem[k]);
    ++kovetkezo;
  }
  csoportosit(kovetkezo, megmaradt, kompKezdet_, komp_);
  for (auto& p : megmaradt) std::swap(p.first, p.second);
  csoportosit(n_, megmaradt, attrKompKezdet_, attrKomp_);
}

// Dependencies with the same two sides are tested once.
void megorzesVizsgalo::fuggosegekOsszevonasa() {
  const std::size_t m = balKezdet_.size() - 1;
  kepviselo_.resize(m);
  eredmeny_.assign(m, 0);
  lista sorrend(m);
  for (std::uint32_t f = 0; f < m; ++f) sorrend[f] = f;
  auto kisebb = [&](std::uint32_t a, std::uint32_t b) {
    if (sorKisebb_e(balKezdet_, bal_, a, b)) return true;
    if (sorKisebb_e(balKezdet_, bal_, b, a)) return false;
    return sorKisebb_e(jobbKezdet_, jobb_, a, b);
  };
  std::sort(sorrend.begin(), sorrend.end(), kisebb);
  for (std::size_t i = 0; i < m; ++i) {
    const std::uint32_t f = sorrend[i];
    const bool ugyanaz = i > 0 && !kisebb(sorrend[i - 1], f);
    kepviselo_[f] = ugyanaz ? kepviselo_[sorrend[i - 1]] : f;
  }
}

// The cycle nodes: attributes that single-attribute dependencies tie into a
// cycle are reached together by every closure, so each cycle is one node.
void megorzesVizsgalo::ciklusCsucsok() {
  parok elek;
  const std::size_t m = balKezdet_.size() - 1;
  for (std::uint32_t f = 0; f < m; ++f) {
    if (balKezdet_[f + 1] - balKezdet_[f] != 1) continue;
    for (std::uint32_t k = jobbKezdet_[f]; k < jobbKezdet_[f + 1]; ++k) {
      elek.emplace_back(bal_[balKezdet_[f]], jobb_[k]);
    }
  }
  lista kezdet, cel;
  csoportosit(n_, elek, kezdet, cel);
  std::uint32_t csucsok = 0;
  csucs_ = erosKomponensek(kezdet, cel, &csucsok);
  elKezdet_.assign(csucsok + 1, 0);
  parok tagok;
  for (std::uint32_t a = 0; a < n_; ++a) tagok.emplace_back(csucs_[a], a);
  csoportosit(csucsok, tagok, csucsAttrKezdet_, csucsAttr_);
}

// The counted dependencies, over nodes: the left nodes without repetition and
// the right nodes not among them. One left node gives edges; more give a
// dependency whose unmet left nodes a closure counts.
void megorzesVizsgalo::szamlaltFuggosegek() {
  const std::size_t csucsok = elKezdet_.size() - 1;
  const std::size_t m = balKezdet_.size() - 1;
  lista jel(csucsok, kNincs), balCsucsok;
  parok elek, tobbParok, tobbJobbParok;
  for (std::uint32_t f = 0; f < m; ++f) {
    if (kepviselo_[f] != f) continue;
    balCsucsok.clear();
    for (std::uint32_t k = balKezdet_[f]; k < balKezdet_[f + 1]; ++k) {
      const std::uint32_t u = csucs_[bal_[k]];
      if (jel[u] != f) {
        jel[u] = f;
        balCsucsok.push_back(u);
      }
    }
    const std::uint32_t t = static_cast<std::uint32_t>(tobbBalSzam_.size());
    bool vanJobb = false;
    for (std::uint32_t k = jobbKezdet_[f]; k < jobbKezdet_[f + 1]; ++k) {
      const std::uint32_t v = csucs_[jobb_[k]];
      if (jel[v] == f) continue;
      jel[v] = f;
      vanJobb = true;
      if (balCsucsok.size() == 1) {
        elek.emplace_back(balCsucsok[0], v);
      } else {
        tobbJobbParok.emplace_back(t, v);
      }
    }
    if (balCsucsok.size() > 1 && vanJobb) {
      for (std::uint32_t u : balCsucsok) tobbParok.emplace_back(u, t);
      tobbBalSzam_.push_back(static_cast<std::uint32_t>(balCsucsok.size()));
    }
  }
  csoportosit(csucsok, elek, elKezdet_, el_);
  csoportosit(csucsok, tobbParok, tobbKezdet_, tobb_);
  csoportosit(tobbBalSzam_.size(), tobbJobbParok, tobbJobbKezdet_, tobbJobb_);
}

// A dependency that lies inside one component holds in its projection.
void megorzesVizsgalo::helyiFuggosegek() {
  ismertFej_.assign(n_, kNincs);
  const std::size_t m = balKezdet_.size() - 1;
  lista bal, jobb;
  for (std::uint32_t f = 0; f < m; ++f) {
    if (kepviselo_[f] != f || jobbKezdet_[f] == jobbKezdet_[f + 1] || !egyKomponensben_e(f)) {
      continue;
    }
    bal.assign(bal_.begin() + balKezdet_[f], bal_.begin() + balKezdet_[f + 1]);
    jobb.assign(jobb_.begin() + jobbKezdet_[f], jobb_.begin() + jobbKezdet_[f + 1]);
    ismertetFelvesz(bal, jobb);
  }
}

bool megorzesVizsgalo::egyKomponensben_e(std::uint32_t f) const {
  // The candidates are the components of the attribute that has fewest.
  auto reszvetel = [&](std::uint32_t a) { return attrKompKezdet_[a + 1] - attrKompKezdet_[a]; };
  std::uint32_t legritkabb = bal_[balKezdet_[f]];
  for (std::uint32_t k = balKezdet_[f]; k < balKezdet_[f + 1]; ++k) {
    if (reszvetel(bal_[k]) < reszvetel(legritkabb)) legritkabb = bal_[k];
  }
  for (std::uint32_t k = jobbKezdet_[f]; k < jobbKezdet_[f + 1]; ++k) {
    if (reszvetel(jobb_[k]) < reszvetel(legritkabb)) legritkabb = jobb_[k];
  }
  for (std::uint32_t k = attrKompKezdet_[legritkabb]; k < attrKompKezdet_[legritkabb + 1]; ++k) {
    const std::uint32_t R = attrKomp_[k];
    const auto eleje = komp_.begin() + kompKezdet_[R], vege = komp_.begin() + kompKezdet_[R + 1];
    // Both sides are sorted, as the component is.
    if (std::includes(eleje, vege, bal_.begin() + balKezdet_[f],
                      bal_.begin() + balKezdet_[f + 1]) &&
        std::includes(eleje, vege, jobb_.begin() + jobbKezdet_[f],
                      jobb_.begin() + jobbKezdet_[f + 1])) {
      return true;
    }
  }
  return false;
}

void megorzesVizsgalo::ismertetFelvesz(const lista& bal, const lista& jobb) {
  if (ismertBal_.size() + ismertJobb_.size() + bal.size() + jobb.size() > ismertKeret_) return;
  const std::uint32_t t = static_cast<std::uint32_t>(ismertBalKezdet_.size() - 1);
  for (std::uint32_t a : bal) {
    ismertLanc_.emplace_back(ismertFej_[a], t);
    ismertFej_[a] = static_cast<std::uint32_t>(ismertLanc_.size() - 1);
  }
  ismertBal_.insert(ismertBal_.end(), bal.begin(), bal.end());
  ismertJobb_.insert(ismertJobb_.end(), jobb.begin(), jobb.end());
  ismertBalKezdet_.push_back(static_cast<std::uint32_t>(ismertBal_.size()));
  ismertJobbKezdet_.push_back(static_cast<std::uint32_t>(ismertJobb_.size()));
  ismertBelyeg_.push_back(0);
  ismertSzamlalo_.push_back(0);
}

bool megorzesVizsgalo::orzi_e(std::size_t i) {
  const std::uint32_t f = kepviselo_[i];
  if (eredmeny_[f] == 0) eredmeny_[f] = vizsgal(f) ? 1 : 2;
  return eredmeny_[f] == 1;
}

void megorzesVizsgalo::zbeTesz(std::uint32_t a) {
  zben_[a] = belyeg_;
  zLista_.push_back(a);
  if (yban_[a] == belyeg_) --hianyzik_;
  terjesztendo_.push_back(a);
  if (motor_) sorbaTesz(a);
}

void megorzesVizsgalo::sorbaTesz(std::uint32_t a) {
  for (std::uint32_t k = attrKompKezdet_[a]; k < attrKompKezdet_[a + 1]; ++k) {
    const std::uint32_t R = attrKomp_[k];
    if (tartosHely_[R] != kNincs) tartos_[tartosHely_[R]].varo.push_back(a);
    if (sorban_[R] == belyeg_ || kesz_[R] == belyeg_) continue;
    sorban_[R] = belyeg_;
    std::uint32_t meret = kompKezdet_[R + 1] - kompKezdet_[R];
    std::size_t osztaly = 0;
    while (meret >>= 1) ++osztaly;
    sorok_[osztaly].push_back(R);
  }
}

// Adds to Z the right side of every known dependency whose left side Z
// holds, until Y lies in Z or nothing more follows.
void megorzesVizsgalo::ismertekTerjesztese() {
  while (hianyzik_ > 0 && !terjesztendo_.empty()) {
    const std::uint32_t a = terjesztendo_.back();
    terjesztendo_.pop_back();
    for (std::uint32_t e = ismertFej_[a]; e != kNincs; e = ismertLanc_[e].first) {
      const std::uint32_t t = ismertLanc_[e].second;
      if (ismertBelyeg_[t] != belyeg_) {
        ismertBelyeg_[t] = belyeg_;
        ismertSzamlalo_[t] = ismertBalKezdet_[t + 1] - ismertBalKezdet_[t];
      }
      if (--ismertSzamlalo_[t] != 0) continue;
      for (std::uint32_t k = ismertJobbKezdet_[t]; k < ismertJobbKezdet_[t + 1]; ++k) {
        if (zben_[ismertJobb_[k]] != belyeg_) zbeTesz(ismertJobb_[k]);
      }
    }
  }
}

void megorzesVizsgalo::lefoglal(bejaras& b) const {
  const std::size_t csucsok = elKezdet_.size() - 1;
  b.elert.assign(csucsok, 0);
  b.keresett.assign(csucsok, 0);
  b.szamlaloBelyeg.assign(tobbBalSzam_.size(), 0);
  b.szamlalo.assign(tobbBalSzam_.size(), 0);
}

void megorzesVizsgalo::ujBejaras(bejaras& b) {
  // After four billion walks the stamps come round: the old marks go.
  if (++b.belyeg == 0) {
    for (lista* l : {&b.elert, &b.keresett, &b.szamlaloBelyeg}) std::fill(l->begin(), l->end(), 0);
    b.belyeg = 1;
  }
  b.verem.clear();
}

template <class F>
inline void megorzesVizsgalo::eler(bejaras& b, std::uint32_t v, F& ujCsucs) {
  if (b.elert[v] == b.belyeg) return;
  b.elert[v] = b.belyeg;
  if (b.keresett[v] == b.belyeg) --b.keresettSzam;
  b.verem.push_back(v);
  ujCsucs(v);
}

template <class F>
void megorzesVizsgalo::bejar(bejaras& b, F& ujCsucs) {
  while (b.keresettSzam > 0 && !b.verem.empty()) {
    const std::uint32_t u = b.verem.back();
    b.verem.pop_back();
    for (std::uint32_t k = elKezdet_[u]; k < elKezdet_[u + 1]; ++k) eler(b, el_[k], ujCsucs);
    for (std::uint32_t k = tobbKezdet_[u]; k < tobbKezdet_[u + 1]; ++k) {
      const std::uint32_t t = tobb_[k];
      if (b.szamlaloBelyeg[t] != b.belyeg) {
        b.szamlaloBelyeg[t] = b.belyeg;
        b.szamlalo[t] = tobbBalSzam_[t];
      }
      if (--b.szamlalo[t] == 0) {
        for (std::uint32_t j = tobbJobbKezdet_[t]; j < tobbJobbKezdet_[t + 1]; ++j) {
          eler(b, tobbJobb_[j], ujCsucs);
        }
      }
    }
  }
}

// Marks in cben_ the closure of the left side of f: Z never leaves it.
void megorzesVizsgalo::teljesLezaras(std::uint32_t f) {
  bejaras& b = lezaras_;
  ujBejaras(b);
  b.keresettSzam = SIZE_MAX;
  auto jelol = [this](std::uint32_t v) { cben_[v] = belyeg_; };
  for (std::uint32_t k = balKezdet_[f]; k < balKezdet_[f + 1]; ++k) eler(b, csucs_[bal_[k]], jelol);
  bejar(b, jelol);
}

// Closes the part of Z in R and adds to Z what the closure reaches in R; R
// is finished once Z holds all of R that lies in the closure of X.
void megorzesVizsgalo::lezar(std::uint32_t R) {
  bejaras& b = lezaras_;
  ujBejaras(b);
  const std::uint32_t jel = b.belyeg;
  const std::uint32_t eleje = kompKezdet_[R], vege = kompKezdet_[R + 1];
  elertLista_.clear();
  auto gyujt = [this](std::uint32_t v) { elertLista_.push_back(v); };
  resz_.clear();
  for (std::uint32_t k = eleje; k < vege; ++k) {
    if (zben_[komp_[k]] == belyeg_) {
      resz_.push_back(komp_[k]);
      eler(b, csucs_[komp_[k]], gyujt);
    }
  }
  b.keresettSzam = 0;
  for (std::uint32_t k = eleje; k < vege; ++k) {
    const std::uint32_t u = csucs_[komp_[k]];
    if (cben_[u] == belyeg_ && b.elert[u] != jel && b.keresett[u] != jel) {
      b.keresett[u] = jel;
      ++b.keresettSzam;
    }
  }
  uj_.clear();
  if (resz_.size() > kRovidBal || b.keresettSzam == 0) {
    bejar(b, gyujt);
    for (std::uint32_t k = eleje; k < vege; ++k) {
      const std::uint32_t a = komp_[k];
      if (zben_[a] != belyeg_ && b.elert[csucs_[a]] == jel) uj_.push_back(a);
    }
  } else {
    // resz_ is sorted, as the component is.
    auto talalt = lezartak_.find(resz_);
    bool eleg = false;
    if (talalt != lezartak_.end()) {
      const lista& L = talalt->second.first;
      eleg = talalt->second.second;
      if (!eleg) {
        std::size_t hianyzo = 0;
        for (std::uint32_t k = eleje; k < vege; ++k) {
          const std::uint32_t u = csucs_[komp_[k]];
          if (b.keresett[u] == jel && b.elert[u] != jel &&
              !std::binary_search(L.begin(), L.end(), u)) {
            ++hianyzo;
          }
        }
        eleg = hianyzo == 0;
      }
    }
    if (!eleg) {
      // The second time a start set comes back, its closure runs to the end.
      if (talalt != lezartak_.end()) b.keresettSzam = SIZE_MAX;
      bejar(b, gyujt);
      const bool vegig = b.verem.empty();
      std::sort(elertLista_.begin(), elertLista_.end());
      if (lezartakMerete_ + elertLista_.size() > lezartakKerete_) {
        lezartak_.clear();
        lezartakMerete_ = 0;
      }
      lezartakMerete_ += elertLista_.size() + resz_.size();
      talalt = lezartak_.insert_or_assign(resz_, std::make_pair(elertLista_, vegig)).first;
    }
    const lista& L = talalt->second.first;
    b.keresettSzam = 0;
    for (std::uint32_t k = eleje; k < vege; ++k) {
      const std::uint32_t a = komp_[k], u = csucs_[a];
      const bool elerte = b.elert[u] == jel || std::binary_search(L.begin(), L.end(), u);
      if (zben_[a] != belyeg_ && elerte) uj_.push_back(a);
      if (b.keresett[u] == jel && !elerte) {
        b.keresett[u] = 0;
        ++b.keresettSzam;
      }
    }
  }
  if (b.keresettSzam == 0) kesz_[R] = belyeg_;
  if (uj_.empty()) return;
  // A long left side seldom lies in a later Z, and every test would pay for
  // it.
  if (resz_.size() <= kRovidBal) ismertetFelvesz(resz_, uj_);
  for (std::uint32_t a : uj_) zbeTesz(a);
}

// Returns the slot for R, taking a free one or the least recently used one
// that this test has not used; kNincs when R is too small to be worth one or
// every slot is busy.
std::uint32_t megorzesVizsgalo::tartosHelyet(std::uint32_t R) {
  if (tartosHely_[R] != kNincs) return tartosHely_[R];
  if (kompKezdet_[R + 1] - kompKezdet_[R] < nagyKomponens_) return kNincs;
  if (lezarasSzamBelyeg_[R] != belyeg_) {
    lezarasSzamBelyeg_[R] = belyeg_;
    lezarasSzam_[R] = 0;
  }
  if (++lezarasSzam_[R] < 2) return kNincs;
  std::uint32_t hely;
  if (tartos_.size() < tartosKeret_) {
    hely = static_cast<std::uint32_t>(tartos_.size());
    tartos_.emplace_back();
    lefoglal(tartos_.back().b);
    tartos_.back().benne.assign(n_, 0);
  } else {
    // A slot that this test has used keeps its component: taking it would
    // make the components that share the slots start over in turn.
    hely = kNincs;
    for (std::uint32_t i = 0; i < tartos_.size(); ++i) {
      if (tartos_[i].teszt == belyeg_) continue;
      if (hely == kNincs || tartos_[i].hasznalat < tartos_[hely].hasznalat) hely = i;
    }
    if (hely == kNincs) return kNincs;
    tartosHely_[tartos_[hely].R] = kNincs;
  }
  tartosLezaras& t = tartos_[hely];
  t.R = R;
  t.teszt = 0;
  ++t.tag;
  for (std::uint32_t k = kompKezdet_[R]; k < kompKezdet_[R + 1]; ++k) t.benne[komp_[k]] = t.tag;
  tartosHely_[R] = hely;
  return hely;
}

// lezar for a component with a slot: the closure goes on from where it
// stopped, fed with the attributes of R that Z has gained since.
void megorzesVizsgalo::tartosLezar(std::uint32_t hely, std::uint32_t R) {
  tartosLezaras& t = tartos_[hely];
  bejaras& b = t.b;
  t.hasznalat = ++tartosIdo_;
  uj_.clear();
  // The attributes of R that a newly reached node brings.
  auto ujAttributumok = [&](std::uint32_t v) {
    for (std::uint32_t k = csucsAttrKezdet_[v]; k < csucsAttrKezdet_[v + 1]; ++k) {
      const std::uint32_t a = csucsAttr_[k];
      if (t.benne[a] == t.tag && zben_[a] != belyeg_) uj_.push_back(a);
    }
  };
  if (t.teszt != belyeg_) {
    t.teszt = belyeg_;
    ujBejaras(b);
    t.varo.clear();
    b.keresettSzam = 0;
    for (std::uint32_t k = kompKezdet_[R]; k < kompKezdet_[R + 1]; ++k) {
      const std::uint32_t a = komp_[k], u = csucs_[a];
      if (zben_[a] == belyeg_) {
        eler(b, u, ujAttributumok);
      } else if (cben_[u] == belyeg_ && b.elert[u] != b.belyeg && b.keresett[u] != b.belyeg) {
        b.keresett[u] = b.belyeg;
        ++b.keresettSzam;
      }
    }
  } else {
    for (std::uint32_t a : t.varo) eler(b, csucs_[a], ujAttributumok);
  }
  t.varo.clear();
  bejar(b, ujAttributumok);
  if (b.keresettSzam == 0) kesz_[R] = belyeg_;
  for (std::uint32_t a : uj_) {
    if (zben_[a] != belyeg_) zbeTesz(a);
  }
}

std::vector<std::string_view> megorzesVizsgalo::elert(std::size_t i) {
  vizsgal(kepviselo_[i], true);
  std::vector<std::string_view> Z;
  Z.reserve(zLista_.size());
  for (std::uint32_t a : zLista_) Z.push_back(nevek_[a]);
  return Z;
}

bool megorzesVizsgalo::vizsgal(std::uint32_t f, bool teljes) {
  ++belyeg_;
  hianyzik_ = jobbKezdet_[f + 1] - jobbKezdet_[f];
  if (hianyzik_ == 0 && !teljes) return true;
  for (std::uint32_t k = jobbKezdet_[f]; k < jobbKezdet_[f + 1]; ++k) yban_[jobb_[k]] = belyeg_;
  // One more attribute to wait for, that never comes: Z grows to its end.
  if (teljes) ++hianyzik_;
  zLista_.clear();
  terjesztendo_.clear();
  motor_ = false;
  for (std::uint32_t k = balKezdet_[f]; k < balKezdet_[f + 1]; ++k) zbeTesz(bal_[k]);
  ismertekTerjesztese();
  if (hianyzik_ == 0) return true;

  teljesLezaras(f);
  for (std::uint32_t k = jobbKezdet_[f]; !teljes && k < jobbKezdet_[f + 1]; ++k) {
    if (cben_[csucs_[jobb_[k]]] != belyeg_) return false;
  }
  motor_ = true;
  for (std::size_t i = 0; i < zLista_.size(); ++i) sorbaTesz(zLista_[i]);
  for (std::size_t osztaly = 0; hianyzik_ > 0 && osztaly < sorok_.size();) {
    lista& sor = sorok_[osztaly];
    if (sorEleje_[osztaly] == sor.size()) {
      sor.clear();
      sorEleje_[osztaly] = 0;
      ++osztaly;
      continue;
    }
    const std::uint32_t R = sor[sorEleje_[osztaly]++];
    // Closing R again adds nothing that closing it just added, so R leaves
    // the queue only after its closure.
    const std::uint32_t hely = tartosHelyet(R);
    if (hely == kNincs) {
      lezar(R);
    } else {
      tartosLezar(hely, R);
    }
    sorban_[R] = 0;
    ismertekTerjesztese();
    // What was added may have queued smaller components.
    osztaly = 0;
  }
  for (std::size_t o = 0; o < sorok_.size(); ++o) {
    sorok_[o].clear();
    sorEleje_[o] = 0;
  }
  return hianyzik_ == 0;
}
