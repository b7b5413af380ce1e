#include "vesztesegmentes.h"

#include <algorithm>
#include <unordered_map>

#include "egeszleiras.h"
#include "sortabla.h"
#include "szamlalolezaras.h"

namespace {

using lista = std::vector<std::uint32_t>;
constexpr std::uint32_t kNincs = UINT32_MAX;

struct listaHasito {
  std::size_t operator()(const lista& l) const {
    std::uint64_t h = l.size();
    for (std::uint32_t x : l) h = (h ^ x) * 0x9e3779b97f4a7c15ull;
    return static_cast<std::size_t>(h ^ (h >> 31));
  }
};

// The dependencies' parts that lie inside one component: X -> b with X and b
// in some component. A row that holds X then agrees with that component's row
// on X, which holds b.
struct fuggosegLista {
  sorTabla bal, jobb;
};

fuggosegLista beagyazottak(const egeszForma& e, std::uint64_t& munka) {
  const sorTabla komponensei = e.komp.megfordit(e.n);
  fuggosegLista ki;
  lista B, tobbi;
  for (std::uint32_t f = 0; f < e.bal.sorokSzama(); ++f) {
    const auto X = e.bal.sor(f), Y = e.jobb.sor(f);
    if (Y.empty()) continue;
    B.clear();
    tobbi.clear();
    // An attribute of Y in fewer components than any of X is looked for in
    // its own, and found once: the hub A -> Bi with a component A,Bi each
    // would otherwise look at every component of A for every dependency.
    std::uint32_t ritka = X[0];
    for (std::uint32_t a : X) ritka = komponensei.hossz(a) < komponensei.hossz(ritka) ? a : ritka;
    for (const std::uint32_t& b : Y) {
      if (komponensei.hossz(b) >= komponensei.hossz(ritka)) {
        tobbi.push_back(b);
        continue;
      }
      auto megvan = [&](std::uint32_t) {
        B.push_back(b);
        return true;
      };
      munka += tartalmazoKomponensek(e.komp, komponensei, X, sorTabla::tartomany(&b, &b + 1),
                                     UINT64_MAX, megvan);
    }
    if (!tobbi.empty()) {
      auto gyujt = [&](std::uint32_t r) {
        const auto R = e.komp.sor(r);
        munka += tobbi.size();
        for (std::uint32_t b : tobbi) {
          if (std::binary_search(R.begin(), R.end(), b)) B.push_back(b);
        }
        return false;
      };
      munka += tartalmazoKomponensek(e.komp, komponensei, X, {}, UINT64_MAX, gyujt);
    }
    if (B.empty()) continue;
    std::sort(B.begin(), B.end());
    B.erase(std::unique(B.begin(), B.end()), B.end());
    ki.bal.hozzaad(X.begin(), X.end());
    ki.jobb.hozzaad(B.begin(), B.end());
  }
  return ki;
}

// Returns true when some row holds every attribute that no right side
// names. The chase never changes such a column, so only the rows that hold
// all of them can become distinguished everywhere.
bool lehetTeljesSor(const egeszForma& e, std::uint64_t& munka) {
  std::vector<bool> jobbon(e.n, false);
  for (std::uint32_t f = 0; f < e.jobb.sorokSzama(); ++f) {
    for (std::uint32_t b : e.jobb.sor(f)) jobbon[b] = true;
  }
  std::vector<bool> forras(e.n, false);
  std::size_t forrasok = 0;
  for (std::uint32_t a = 0; a < e.n; ++a) {
    if (!jobbon[a]) forras[a] = true, ++forrasok;
  }
  munka += e.n;
  for (std::uint32_t r = 0; r < e.komp.sorokSzama(); ++r) {
    const auto R = e.komp.sor(r);
    munka += R.size();
    std::size_t db = 0;
    for (std::uint32_t a : R) db += forras[a] ? 1 : 0;
    if (db == forrasok) return true;
  }
  return false;
}

// Returns the first row whose closure under the dependencies inside
// components is every attribute, or kNincs. The rows are added one by one
// to a common closure, which holds each row's own: while it is short of
// every attribute, so is the row, at no cost beyond the growth. Only a row
// that completes it is closed alone, and when that row falls short, its
// closure becomes the common one.
std::uint32_t gyorsSor(const egeszForma& e, std::uint64_t keret, std::uint64_t& munka) {
  const fuggosegLista F = beagyazottak(e, munka);
  const sorTabla balon = F.bal.megfordit(e.n);
  szamlaloLezaras kozos(F.bal, F.jobb, balon);
  szamlaloLezaras sajat(F.bal, F.jobb, balon);
  for (std::uint32_t r = 0; r < e.komp.sorokSzama(); ++r) {
    const auto R = e.komp.sor(r);
    munka += R.size();
    if (!kozos.bovit(R, munka, keret)) return kNincs;
    if (kozos.db() < e.n) continue;
    sajat.urit();
    if (!sajat.bovit(R, munka, keret)) return kNincs;
    if (sajat.db() == e.n) return r;
    kozos.csere(sajat);
  }
  return kNincs;
}

// (row, column) -> cell, by open addressing with linear probing: the chase
// looks cells up more than it does anything else.
class cellaTar {
 public:
  static constexpr std::uint32_t kNincs = UINT32_MAX;

  std::uint32_t keres(std::uint64_t kulcs) const {
    if (kulcsok_.empty()) return kNincs;
    for (std::size_t i = hely(kulcs);; i = (i + 1) & maszk_) {
      if (ertekek_[i] == kNincs) return kNincs;
      if (kulcsok_[i] == kulcs) return ertekek_[i];
    }
  }
  // Returns the cell of kulcs, giving it uj when it has none.
  std::pair<std::uint32_t, bool> betesz(std::uint64_t kulcs, std::uint32_t uj) {
    if (2 * (db_ + 1) > kulcsok_.size()) novel();
    for (std::size_t i = hely(kulcs);; i = (i + 1) & maszk_) {
      if (ertekek_[i] == kNincs) {
        kulcsok_[i] = kulcs;
        ertekek_[i] = uj;
        ++db_;
        return {uj, true};
      }
      if (kulcsok_[i] == kulcs) return {ertekek_[i], false};
    }
  }

 private:
  std::size_t hely(std::uint64_t k) const {
    k ^= k >> 31;
    k *= 0x9e3779b97f4a7c15ull;
    return static_cast<std::size_t>(k >> 17) & maszk_;
  }
  void novel() {
    std::vector<std::uint64_t> k = std::move(kulcsok_);
    std::vector<std::uint32_t> e = std::move(ertekek_);
    const std::size_t meret = std::max<std::size_t>(64, 2 * k.size());
    kulcsok_.assign(meret, 0);
    ertekek_.assign(meret, kNincs);
    maszk_ = meret - 1;
    db_ = 0;
    for (std::size_t i = 0; i < k.size(); ++i) {
      if (e[i] != kNincs) betesz(k[i], e[i]);
    }
  }

  std::vector<std::uint64_t> kulcsok_;
  std::vector<std::uint32_t> ertekek_;
  std::size_t maszk_ = 0, db_ = 0;
};

// The chase over the cells that it has touched. A cell is a (row, column);
// cells of a column that hold one symbol form a class of a union-find, whose
// root says whether that symbol is the distinguished one.
class tablo {
 public:
  tablo(const egeszForma& e)
      : e_(e), oszlopCellai_(e.n), megkulonboztetett_(e.komp.sorokSzama(), 0) {
    std::vector<std::uint32_t> kepviselo(e.n, kNincs);
    for (std::uint32_t r = 0; r < e.komp.sorokSzama(); ++r) {
      for (std::uint32_t c : e.komp.sor(r)) {
        const std::uint32_t x = cella(r, c);
        if (kepviselo[c] == kNincs) {
          kepviselo[c] = x;
          jelolt_[x] = true;
          ++megkulonboztetett_[r];
          if (megkulonboztetett_[r] == e.n) kesz_ = r;
        } else {
          egyesit(x, kepviselo[c]);
        }
      }
    }
  }

  // Returns the cell of (r, c), made when it holds a symbol of its own.
  std::uint32_t cella(std::uint32_t r, std::uint32_t c) {
    const std::uint64_t kulcs = (std::uint64_t{r} << 32) | c;
    const auto [x, uj] = cellak_.betesz(kulcs, static_cast<std::uint32_t>(szulo_.size()));
    if (uj) {
      szulo_.push_back(x);
      meret_.push_back(1);
      kovetkezo_.push_back(x);
      jelolt_.push_back(false);
      sor_.push_back(r);
      oszlopCellai_[c].push_back(x);
    }
    return x;
  }
  // Returns the cell of (r, c), or kNincs when it holds a symbol of its own.
  std::uint32_t vanCella(std::uint32_t r, std::uint32_t c) const {
    return cellak_.keres((std::uint64_t{r} << 32) | c);
  }

  std::uint32_t gyoker(std::uint32_t x) {
    while (szulo_[x] != x) x = szulo_[x] = szulo_[szulo_[x]];
    return x;
  }

  // Makes the symbols of two cells equal; returns true when they were not.
  bool egyesit(std::uint32_t a, std::uint32_t b) {
    a = gyoker(a), b = gyoker(b);
    if (a == b) return false;
    if (meret_[a] < meret_[b]) std::swap(a, b);
    if (jelolt_[a] != jelolt_[b]) {
      // The class that was not distinguished becomes so.
      const std::uint32_t uj = jelolt_[a] ? b : a;
      std::uint32_t x = uj;
      do {
        if (++megkulonboztetett_[sor_[x]] == e_.n) kesz_ = sor_[x];
        x = kovetkezo_[x];
      } while (x != uj);
      jelolt_[a] = true;
    }
    szulo_[b] = a;
    meret_[a] += meret_[b];
    std::swap(kovetkezo_[a], kovetkezo_[b]);
    return true;
  }

  bool jelolt_e(std::uint32_t x) { return jelolt_[gyoker(x)]; }
  std::size_t cellaSzam() const { return szulo_.size(); }
  const lista& oszlopCellai(std::uint32_t c) const { return oszlopCellai_[c]; }
  std::uint32_t sora(std::uint32_t x) const { return sor_[x]; }
  // The row distinguished in every column, or kNincs.
  std::uint32_t kesz() const { return kesz_; }

 private:
  const egeszForma& e_;
  cellaTar cellak_;
  lista szulo_, meret_, kovetkezo_, sor_;
  std::vector<bool> jelolt_;
  std::vector<lista> oszlopCellai_;
  lista megkulonboztetett_;  // per row: its distinguished columns
  std::uint32_t kesz_ = kNincs;
};

// Chases until nothing changes or a row is all distinguished; returns false
// when the budget of steps or of cells ran out first.
bool uldoz(const egeszForma& e, tablo& t, std::uint64_t keret, std::uint64_t cellaKeret,
           std::uint64_t& munka) {
  std::unordered_map<std::uint64_t, std::uint32_t> csoport;  // signature -> first row
  std::vector<std::uint32_t> alairas;
  for (bool valtozott = true; valtozott && t.kesz() == kNincs;) {
    valtozott = false;
    for (std::uint32_t f = 0; f < e.bal.sorokSzama() && t.kesz() == kNincs; ++f) {
      const auto X = e.bal.sor(f);
      if (e.jobb.hossz(f) == 0) continue;
      std::uint32_t elso = X[0];
      for (std::uint32_t x : X) {
        if (t.oszlopCellai(x).size() < t.oszlopCellai(elso).size()) elso = x;
      }
      csoport.clear();
      std::unordered_map<lista, std::uint32_t, listaHasito> csoportok;
      const std::size_t db = t.oszlopCellai(elso).size();
      for (std::size_t i = 0; i < db; ++i) {
        if (++munka > keret || t.cellaSzam() > cellaKeret) return false;
        const std::uint32_t r = t.sora(t.oszlopCellai(elso)[i]);
        alairas.clear();
        bool mind = true;
        for (std::uint32_t x : X) {
          const std::uint32_t c = t.vanCella(r, x);
          if (c == kNincs) {
            mind = false;
            break;
          }
          alairas.push_back(t.gyoker(c));
        }
        if (!mind) continue;
        munka += X.size();
        std::uint32_t vezeto;
        if (alairas.size() == 1) {
          vezeto = csoport.emplace(alairas[0], r).first->second;
        } else {
          vezeto = csoportok.emplace(alairas, r).first->second;
        }
        if (vezeto == r) continue;
        for (std::uint32_t y : e.jobb.sor(f)) {
          ++munka;
          if (t.egyesit(t.cella(vezeto, y), t.cella(r, y))) valtozott = true;
        }
      }
    }
  }
  return true;
}

}  // namespace

vesztesegmentesEredmeny vesztesegmentesVizsgal(const std::vector<attributumHalmaz>& semak,
                                               const std::vector<fuggoseg>& fuggosegek,
                                               std::uint64_t munkaKeret, std::size_t tablaHatar) {
  vesztesegmentesEredmeny v;
  const egeszForma e = egeszFormaba(semak, fuggosegek, egeszForma::szamozas::mind);
  const std::uint64_t bemenet = e.komp.elemSzam() + e.bal.elemSzam() + e.jobb.elemSzam();
  if (munkaKeret == 0) munkaKeret = 256 * bemenet + (1 << 22);
  const std::uint64_t cellaKeret = 16 * bemenet + (1 << 20);
  std::vector<bool> fedett(e.n, false);
  for (std::uint32_t r = 0; r < e.komp.sorokSzama(); ++r) {
    for (std::uint32_t a : e.komp.sor(r)) fedett[a] = true;
  }
  for (std::uint32_t a = 0; a < e.n; ++a) {
    if (!fedett[a]) v.kimarad.emplace_back(e.tar.nevek()[a]);
  }
  if (!v.kimarad.empty()) return v;
  // With no attributes there is no row to become distinguished.
  if (e.n == 0) return v;
  const bool kicsi = e.komp.sorokSzama() <= tablaHatar && e.n <= tablaHatar;
  std::uint64_t munka = 0;
  if (!kicsi) {
    if (!lehetTeljesSor(e, munka)) return v;
    const std::uint32_t r = gyorsSor(e, 8 * bemenet + (1 << 20), munka);
    if (r != kNincs) {
      v.igen = true;
      v.komponensHely = r;
      return v;
    }
  }
  tablo t(e);
  if (!uldoz(e, t, munkaKeret, cellaKeret, munka)) {
    v.eldontve = false;
    return v;
  }
  v.igen = t.kesz() != kNincs;
  if (v.igen) v.komponensHely = t.kesz();
  if (!kicsi) return v;
  v.vanTablazat = true;
  v.oszlopok.assign(e.tar.nevek().begin(), e.tar.nevek().end());
  v.szimbolumok.assign(e.komp.sorokSzama(), std::vector<std::size_t>(e.n, 0));
  for (std::uint32_t c = 0; c < e.n; ++c) {
    std::unordered_map<std::uint32_t, std::size_t> szam;  // class -> its symbol
    std::size_t kovetkezo = 1;
    for (std::uint32_t r = 0; r < e.komp.sorokSzama(); ++r) {
      const std::uint32_t x = t.vanCella(r, c);
      if (x != kNincs && t.jelolt_e(x)) continue;
      v.szimbolumok[r][c] =
          x == kNincs ? kovetkezo++ : szam.emplace(t.gyoker(x), kovetkezo).first->second;
      if (v.szimbolumok[r][c] == kovetkezo) ++kovetkezo;
    }
  }
  return v;
}
