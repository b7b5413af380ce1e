#include "vesztesegmentes.h"

#include <algorithm>
#include <queue>
#include <unordered_map>

#include "egeszleiras.h"
#include "erosreszek.h"
#include "sortabla.h"
#include "szamlalolezaras.h"

namespace {

// The starting tableau's distinguished cells as bit rows: w words a column,
// bit r of column c set when component r holds c.
std::vector<std::uint64_t> kezdoJelek(const egeszForma& e, std::size_t w) {
  std::vector<std::uint64_t> jel(std::size_t{e.n} * w, 0);
  for (std::uint32_t r = 0; r < e.komp.sorokSzama(); ++r) {
    for (std::uint32_t c : e.komp.sor(r)) jel[c * w + r / 64] |= std::uint64_t{1} << (r % 64);
  }
  return jel;
}

// The chase's budgets: the tableau's cells, the steps, and the bytes that
// each chase may hold (the bit sets, and the classes or the cells made
// equal), with room left under 64 MB for the description itself.
constexpr std::uint64_t kTablaCellaHatar = 100000000;
// The chase by partitions alone goes on up to this many: a bit per cell and
// the partitions it shares.
constexpr std::uint64_t kParticioCellaHatar = 300000000;
constexpr std::uint64_t kMunkaHatar = 200000000;
constexpr std::uint64_t kMemoriaHatar = std::uint64_t{48} << 20;
// A column with this many classes is dense: at 64 classes their bit sets
// take a word per row, as the dense form's two integers do.
constexpr std::uint32_t kSuruOsztalyok = 64;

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

// Drops the dependencies that the chase never applies: a column that no
// right side names never changes, and where at most one component holds
// it, its symbols are all different, so no two rows agree on a left side
// holding it. Without those dependencies more columns may be named by no
// right side; repeated until none is dropped. The chase's result is the
// same without them.
void hatastalanokNelkul(egeszForma& e, std::uint64_t& munka) {
  lista komponensben(e.n, 0), jobbon(e.n, 0);
  for (std::uint32_t r = 0; r < e.komp.sorokSzama(); ++r) {
    for (std::uint32_t a : e.komp.sor(r)) ++komponensben[a];
  }
  for (std::uint32_t f = 0; f < e.jobb.sorokSzama(); ++f) {
    for (std::uint32_t b : e.jobb.sor(f)) ++jobbon[b];
  }
  const sorTabla balon = e.bal.megfordit(e.n);
  munka += e.komp.elemSzam() + 2 * e.bal.elemSzam() + e.jobb.elemSzam() + e.n;
  std::vector<bool> hatastalan(e.bal.sorokSzama(), false);
  lista allando;
  for (std::uint32_t a = 0; a < e.n; ++a) {
    if (jobbon[a] == 0 && komponensben[a] <= 1) allando.push_back(a);
  }
  std::size_t elhagyott = 0;
  while (!allando.empty()) {
    const std::uint32_t a = allando.back();
    allando.pop_back();
    for (std::uint32_t f : balon.sor(a)) {
      if (hatastalan[f]) continue;
      hatastalan[f] = true;
      ++elhagyott;
      for (std::uint32_t b : e.jobb.sor(f)) {
        if (--jobbon[b] == 0 && komponensben[b] <= 1) allando.push_back(b);
      }
    }
  }
  if (elhagyott == 0) return;
  sorTabla bal, jobb;
  for (std::uint32_t f = 0; f < e.bal.sorokSzama(); ++f) {
    if (hatastalan[f]) continue;
    bal.hozzaad(e.bal.sor(f).begin(), e.bal.sor(f).end());
    jobb.hozzaad(e.jobb.sor(f).begin(), e.jobb.sor(f).end());
  }
  e.bal = std::move(bal);
  e.jobb = std::move(jobb);
}

// Replaces the dependencies of one attribute on the left that lie inside a
// cycle of such dependencies by a star: the columns of a strongly connected
// part of the graph x -> y (x -> Y with x alone on the left, y in Y) all
// determine each other, so the part's least column determines the others
// and each of them determines it, and no other of those dependencies is
// needed. The set is equivalent to the old one, and a chase's result
// depends only on the set's closure (the least equating of symbols under
// which the tableau satisfies the dependencies is the same), but a symbol
// shared in one column of the part reaches every other in two steps, not
// round the cycle: where classes would go round a cycle of thousands of
// columns before meeting a distinguished symbol, they meet it at once.
void korokCsillagba(egeszForma& e, std::uint64_t& munka) {
  const std::uint32_t n = e.n, m = e.bal.sorokSzama();
  sorTabla::parok elek;
  for (std::uint32_t f = 0; f < m; ++f) {
    if (e.bal.hossz(f) != 1) continue;
    for (std::uint32_t y : e.jobb.sor(f)) elek.emplace_back(e.bal.sor(f)[0], y);
  }
  munka += e.bal.elemSzam() + e.jobb.elemSzam() + n;
  if (elek.empty()) return;
  const sorTabla ki = sorTabla::parokbol(n, elek);
  munka += 2 * elek.size() + n;
  // resz[c] is c's part, meret its columns.
  std::uint32_t darab = 0;
  const lista resz = erosKomponensek(ki, &darab);
  lista meret(darab, 0);
  for (std::uint32_t c = 0; c < n; ++c) ++meret[resz[c]];
  if (std::all_of(meret.begin(), meret.end(), [](std::uint32_t x) { return x < 2; })) return;
  // The least column of each part of two or more is its hub.
  lista kozep(meret.size(), kNincs);
  for (std::uint32_t c = 0; c < n; ++c) {
    if (meret[resz[c]] >= 2 && kozep[resz[c]] == kNincs) kozep[resz[c]] = c;
  }
  sorTabla bal, jobb;
  lista Y;
  for (std::uint32_t f = 0; f < m; ++f) {
    const auto X = e.bal.sor(f);
    Y.clear();
    for (std::uint32_t y : e.jobb.sor(f)) {
      if (X.size() != 1 || resz[y] != resz[X[0]]) Y.push_back(y);
    }
    if (Y.empty()) continue;
    bal.hozzaad(X.begin(), X.end());
    jobb.hozzaad(Y.begin(), Y.end());
  }
  std::vector<lista> kulok(meret.size());
  for (std::uint32_t c = 0; c < n; ++c) {
    const std::uint32_t h = kozep[resz[c]];
    if (h == kNincs || h == c) continue;
    kulok[resz[c]].push_back(c);
    bal.hozzaad(&c, &c + 1);
    jobb.hozzaad(&h, &h + 1);
  }
  for (std::uint32_t r = 0; r < meret.size(); ++r) {
    if (kulok[r].empty()) continue;
    bal.hozzaad(&kozep[r], &kozep[r] + 1);
    jobb.hozzaad(kulok[r].begin(), kulok[r].end());
  }
  munka += 2 * (e.bal.elemSzam() + e.jobb.elemSzam()) + 4 * n;
  e.bal = std::move(bal);
  e.jobb = std::move(jobb);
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

// Returns the first row whose closure under F is every attribute, or kNincs;
// kimerult tells whether the budget ran out first. The rows are added one by
// one to a common closure, which holds each row's own: while it is short of
// every attribute, so is the row, at no cost beyond the growth. Only a row
// that completes it is closed alone, and when that row falls short, its
// closure becomes the common one.
std::uint32_t teljesSor(const egeszForma& e, const fuggosegLista& F, std::uint64_t keret,
                        std::uint64_t& munka, bool& kimerult) {
  const sorTabla balon = F.bal.megfordit(e.n);
  szamlaloLezaras kozos(F.bal, F.jobb, balon);
  szamlaloLezaras sajat(F.bal, F.jobb, balon);
  kimerult = true;
  for (std::uint32_t r = 0; r < e.komp.sorokSzama(); ++r) {
    const auto R = e.komp.sor(r);
    munka += R.size();
    if (!kozos.bovit(R, munka, keret)) return kNincs;
    if (kozos.db() < e.n) continue;
    sajat.urit();
    if (!sajat.bovit(R, munka, keret)) return kNincs;
    if (sajat.db() == e.n) return kimerult = false, r;
    kozos.csere(sajat);
  }
  kimerult = false;
  return kNincs;
}

// Returns the first row whose closure under the dependencies inside
// components is every attribute, or kNincs: such a row the chase makes
// distinguished everywhere.
std::uint32_t gyorsSor(const egeszForma& e, std::uint64_t keret, std::uint64_t& munka) {
  bool kimerult;
  return teljesSor(e, beagyazottak(e, munka), keret, munka, kimerult);
}

// Returns true when no row's closure under all the dependencies is every
// attribute: the chase makes a row distinguished only in attributes that its
// component determines, so then no row becomes distinguished everywhere.
bool nincsTeljesSor(const egeszForma& e, std::uint64_t keret, std::uint64_t& munka) {
  fuggosegLista F;
  for (std::uint32_t f = 0; f < e.bal.sorokSzama(); ++f) {
    F.bal.hozzaad(e.bal.sor(f).begin(), e.bal.sor(f).end());
    F.jobb.hozzaad(e.jobb.sor(f).begin(), e.jobb.sor(f).end());
  }
  bool kimerult;
  return teljesSor(e, F, keret, munka, kimerult) == kNincs && !kimerult;
}

// The dependencies waiting to be applied, in the order of the graph from the
// columns of each left side to those of its right side (a node per column
// and per dependency), cut into strongly connected parts: a part is taken
// only when no earlier one waits, so outside a cycle a dependency is applied
// after every column of its left side has its final classes.
class fuggosegSor {
 public:
  fuggosegSor(const fuggosegLista& F, const sorTabla& balon, std::uint32_t n) {
    const std::uint32_t m = F.bal.sorokSzama(), N = n + m;
    auto szomszedok = [&](std::uint32_t v) { return v < n ? balon.sor(v) : F.jobb.sor(v - n); };
    std::vector<std::uint32_t> index(N, kNincs), low(N), verem, hivas, hol;
    std::vector<bool> vermen(N, false);
    std::vector<std::uint32_t> resz(N);
    std::uint32_t szamlalo = 0, reszek = 0;
    for (std::uint32_t s = 0; s < N; ++s) {
      if (index[s] != kNincs) continue;
      hivas.push_back(s);
      hol.push_back(0);
      index[s] = low[s] = szamlalo++;
      verem.push_back(s);
      vermen[s] = true;
      while (!hivas.empty()) {
        const std::uint32_t v = hivas.back();
        const auto sz = szomszedok(v);
        if (hol.back() < sz.size()) {
          const std::uint32_t u = sz.begin()[hol.back()++] + (v < n ? n : 0);
          if (index[u] == kNincs) {
            index[u] = low[u] = szamlalo++;
            verem.push_back(u);
            vermen[u] = true;
            hivas.push_back(u);
            hol.push_back(0);
          } else if (vermen[u]) {
            low[v] = std::min(low[v], index[u]);
          }
          continue;
        }
        hivas.pop_back();
        hol.pop_back();
        if (!hivas.empty()) low[hivas.back()] = std::min(low[hivas.back()], low[v]);
        if (low[v] != index[v]) continue;
        for (std::uint32_t u;;) {
          u = verem.back();
          verem.pop_back();
          vermen[u] = false;
          resz[u] = reszek;
          if (u == v) break;
        }
        ++reszek;
      }
    }
    rang_.resize(m);
    sorrend_.resize(m);
    oszlopRang_.resize(n);
    for (std::uint32_t c = 0; c < n; ++c) oszlopRang_[c] = reszek - 1 - resz[c];
    reszek_ = reszek;
    for (std::uint32_t f = 0; f < m; ++f) {
      rang_[f] = reszek - 1 - resz[n + f];
      sorrend_[f] = index[n + f];
    }
    bent_.assign(m, false);
  }

  // Within a strongly connected part the dependencies are taken in sweeps,
  // each in the order of the walk: one made dirty behind the current one
  // waits for the next sweep, so that a change made early in a sweep and
  // one made late are carried round together.
  void sorba(std::uint32_t f) {
    if (bent_[f]) return;
    bent_[f] = true;
    const std::uint32_t kor =
        rang_[f] == most_.rang ? most_.kor + (sorrend_[f] <= most_.sorrend ? 1 : 0) : 0;
    sor_.push({rang_[f], kor, sorrend_[f], f});
  }

  bool ures_e() const { return sor_.empty(); }
  std::uint64_t memoria() const {
    return (rang_.capacity() + sorrend_.capacity()) * 4 + bent_.capacity() / 8 + sor_.size() * 16;
  }
  // The strongly connected part of a dependency, of a column (numbered in
  // the order they are taken), and their number.
  std::uint32_t rang(std::uint32_t f) const { return rang_[f]; }
  std::uint32_t oszlopRang(std::uint32_t c) const { return oszlopRang_[c]; }
  std::uint32_t reszek() const { return reszek_; }
  // Returns the next dependency, out of the queue.
  std::uint32_t kivesz() {
    most_ = sor_.top();
    sor_.pop();
    bent_[most_.f] = false;
    return most_.f;
  }

 private:
  struct elem {
    std::uint32_t rang, kor, sorrend, f;
    bool operator<(const elem& o) const {
      if (rang != o.rang) return rang > o.rang;
      return kor != o.kor ? kor > o.kor : sorrend > o.sorrend;
    }
  };
  // The dependency being applied; before the first, none of any part.
  elem most_{UINT32_MAX, 0, 0, 0};
  lista rang_, sorrend_, oszlopRang_;
  std::uint32_t reszek_ = 0;
  std::vector<bool> bent_;
  std::priority_queue<elem> sor_;
};

// Returns true when an upper bound of the chase's distinguished cells has
// no row distinguished everywhere, within keret steps and memoriaKeret
// bytes. First, per column, the rows whose cell may ever hold a symbol
// shared with another (A: those of the components holding it, and for
// X -> Y the rows in A on every column of X, S(X), when they are two or
// more); two rows are made equal only where both hold shared symbols on
// the left side, so the chase stays within A. Then, column by column, the
// rows that may become distinguished there (D: those of the components,
// and S(X) for each X -> Y naming the column on the right whose S(X) meets
// D): a class becomes distinguished only through a row of it that is. A
// column's D needs only its own dependencies, so it is final at once, and
// the rows distinguished in every column so far only shrink: the columns
// are taken fewest dependencies first, and an empty set refutes the join.
bool felulrolKizart(const egeszForma& e, std::uint64_t keret, std::uint64_t memoriaKeret,
                    std::uint64_t& munka) {
  const std::uint32_t k = e.komp.sorokSzama(), n = e.n, m = e.bal.sorokSzama();
  const std::size_t w = (std::size_t{k} + 63) / 64;
  if (std::uint64_t{n} * w * 8 + 16 * std::uint64_t{m} + 64 * std::uint64_t{w} > memoriaKeret) {
    return false;
  }
  std::vector<std::uint64_t> A = kezdoJelek(e, w), S(w);
  const sorTabla balon = e.bal.megfordit(n), jobbon = e.jobb.megfordit(n);
  munka += e.komp.elemSzam() + 2 * (e.bal.elemSzam() + e.jobb.elemSzam()) + 2 * n;
  // S(X) of f into T; returns how many rows it holds, up to 2.
  auto metszet = [&](std::uint32_t f, std::uint64_t* T) {
    std::fill(T, T + w, ~std::uint64_t{0});
    if (k % 64) T[w - 1] = (std::uint64_t{1} << (k % 64)) - 1;
    for (std::uint32_t x : e.bal.sor(f)) {
      const std::uint64_t* B = A.data() + std::size_t{x} * w;
      for (std::size_t j = 0; j < w; ++j) T[j] &= B[j];
    }
    munka += w * (e.bal.hossz(f) + 1);
    std::uint32_t db = 0;
    for (std::size_t j = 0; j < w && db < 2; ++j) db += __builtin_popcountll(T[j]);
    return db;
  };
  // In the order of the graph of columns and dependencies, cut into
  // strongly connected parts: in the order of the file, a chain given from
  // its end (the chain with a gap, reversed) went one step a pass.
  fuggosegLista F{e.bal, e.jobb};
  fuggosegSor sor(F, balon, n);
  munka += 4 * (e.bal.elemSzam() + e.jobb.elemSzam()) + 2 * (std::uint64_t{n} + m);
  if (sor.memoria() + std::uint64_t{n} * w * 8 > memoriaKeret) return false;
  for (std::uint32_t f = 0; f < m; ++f) sor.sorba(f);
  while (!sor.ures_e()) {
    const std::uint32_t f = sor.kivesz();
    if (metszet(f, S.data()) < 2) continue;
    for (std::uint32_t y : e.jobb.sor(f)) {
      std::uint64_t* Ay = A.data() + std::size_t{y} * w;
      bool bovul = false;
      for (std::size_t j = 0; j < w; ++j) bovul = bovul || (S[j] & ~Ay[j]), Ay[j] |= S[j];
      munka += w;
      if (!bovul) continue;
      for (std::uint32_t g : balon.sor(y)) sor.sorba(g);
      munka += balon.hossz(y);
    }
    if (munka > keret) return false;
  }
  // The columns, fewest dependencies on the right first (by counting).
  lista kezdet(m + 2, 0), oszlopok(n);
  for (std::uint32_t c = 0; c < n; ++c) ++kezdet[jobbon.hossz(c) + 1];
  for (std::uint32_t i = 0; i <= m; ++i) kezdet[i + 1] += kezdet[i];
  for (std::uint32_t c = 0; c < n; ++c) oszlopok[kezdet[jobbon.hossz(c)]++] = c;
  const sorTabla komponensei = e.komp.megfordit(n);
  munka += 2 * std::uint64_t{n} + m + e.komp.elemSzam();
  std::vector<std::uint64_t> T(w, ~std::uint64_t{0}), D(w), halmazok;
  if (k % 64) T[w - 1] = (std::uint64_t{1} << (k % 64)) - 1;
  std::vector<char> hasznos;
  for (std::uint32_t c : oszlopok) {
    std::fill(D.begin(), D.end(), 0);
    for (std::uint32_t r : komponensei.sor(c)) D[r / 64] |= std::uint64_t{1} << (r % 64);
    const auto F = jobbon.sor(c);
    halmazok.resize(F.size() * w);
    hasznos.assign(F.size(), 0);
    for (std::size_t i = 0; i < F.size(); ++i) hasznos[i] = metszet(F[i], &halmazok[i * w]) >= 2;
    for (bool valt = true; valt;) {
      valt = false;
      for (std::size_t i = 0; i < F.size(); ++i) {
        if (!hasznos[i]) continue;
        const std::uint64_t* H = &halmazok[i * w];
        bool talal = false;
        for (std::size_t j = 0; j < w && !talal; ++j) talal = (H[j] & D[j]) != 0;
        munka += w;
        if (!talal) continue;
        for (std::size_t j = 0; j < w; ++j) D[j] |= H[j];
        hasznos[i] = 0;
        valt = true;
      }
    }
    bool ures = true;
    for (std::size_t j = 0; j < w; ++j) T[j] &= D[j], ures = ures && T[j] == 0;
    munka += 2 * w + komponensei.hossz(c);
    if (ures) return true;
    if (munka > keret) return false;
  }
  return false;
}

// The bytes of a vector, three times when it is nearly full (the old block
// and the new while it moves).
template <class T>
std::uint64_t kapacitas(const std::vector<T>& v) {
  const std::uint64_t b = v.capacity() * sizeof(T);
  return 8 * v.size() >= 7 * v.capacity() ? 3 * b : b;
}

// Cell (r * n + c, below 2^32 for the tableaux the chase takes) -> its node
// in the union-find, by open addressing with linear probing, key and value
// in one word.
class cellaTar {
 public:
  static constexpr std::uint32_t kNincs = UINT32_MAX;

  std::uint32_t keres(std::uint32_t kulcs) const {
    if (rekesz_.empty()) return kNincs;
    for (std::size_t i = hely(kulcs);; i = (i + 1) & maszk_) {
      const std::uint64_t x = rekesz_[i];
      if (x == kUres) return kNincs;
      if (static_cast<std::uint32_t>(x >> 32) == kulcs) return static_cast<std::uint32_t>(x);
    }
  }
  // Gives kulcs, which has none, the value ertek.
  void betesz(std::uint32_t kulcs, std::uint32_t ertek) {
    if (2 * (db_ + 1) > rekesz_.size()) novel();
    std::size_t i = hely(kulcs);
    while (rekesz_[i] != kUres) i = (i + 1) & maszk_;
    rekesz_[i] = (std::uint64_t{kulcs} << 32) | ertek;
    ++db_;
  }
  // The bytes of the table, three times when it is about to double (the old
  // one and the new while it moves).
  std::uint64_t memoria() const {
    const std::uint64_t b = rekesz_.capacity() * 8;
    return 5 * db_ >= 2 * rekesz_.size() ? 3 * b : b;
  }

 private:
  static constexpr std::uint64_t kUres = UINT64_MAX;
  std::size_t hely(std::uint32_t k) const {
    return static_cast<std::size_t>((k * 0x9e3779b97f4a7c15ull) >> 20) & maszk_;
  }
  void novel() {
    std::vector<std::uint64_t> regi = std::move(rekesz_);
    const std::size_t meret = std::max<std::size_t>(64, 2 * regi.size());
    rekesz_.assign(meret, kUres);
    maszk_ = meret - 1;
    db_ = 0;
    for (std::uint64_t x : regi) {
      if (x != kUres) betesz(static_cast<std::uint32_t>(x >> 32), static_cast<std::uint32_t>(x));
    }
  }

  std::vector<std::uint64_t> rekesz_;
  std::size_t maszk_ = 0, db_ = 0;
};

// The chase over the whole tableau as a congruence closure (Downey, Sethi
// and Tarjan, Variations on the common subexpression problem, JACM 27(4),
// 1980). Whether a cell holds its column's distinguished symbol is a bit of
// a row; the cells that hold an undistinguished symbol shared with another
// cell are classes of a union-find over those cells alone, by size, each
// with the list of its cells (a cell that no step has touched holds a
// symbol of its own, and is not stored). The dependencies are merged by
// left side and indexed by the attributes of it. A row's signature for
// X -> Y is the symbols of its cells on X: with one of its own there, no
// other row agrees with it; all distinguished, the row joins the rows that
// are so (one leader per dependency); else the signature is looked up in a
// hash table of them, and a row found with the same one is the leader. The
// row's cells on Y are made equal to the leader's. When a cell's symbol
// changes (its class joined a larger one, it became distinguished or joined
// a class) the cell is queued, and its row has its signatures recomputed
// for the dependencies with that column on the left (whether a cell is in
// the union-find is asked of the table of cells, not of a second bit row:
// at 10^8 cells that would be another 12.5 MB). Each cell thus changes
// its class O(log k) times and becomes distinguished once. A symbol that a
// cell loses is held by no cell any more, so a signature once stored under
// it can never match again: every pair of rows that agree on a left side is
// equated, whatever the order of the dependencies, and the chase ends with
// the one result it has. Pairs of undistinguished symbols wait until no
// row is queued: by then one of them has often become distinguished, and
// no class is needed.
class bitTablo {
 public:
  static constexpr std::uint32_t kMegk = UINT32_MAX - 1;  // the distinguished symbol
  static constexpr std::uint32_t kSajat = UINT32_MAX;     // a symbol of its own

  bitTablo(const egeszForma& e, const fuggosegLista& F, const sorTabla& balon)
      : F_(F),
        balon_(balon),
        k_(e.komp.sorokSzama()),
        n_(e.n),
        w_((std::size_t{k_} + 63) / 64),
        bitek_(std::size_t{e.n} * w_, 0),
        megkulonboztetett_(k_, 0),
        vezeto_(F.bal.sorokSzama(), kNincs) {
    for (std::uint32_t r = 0; r < k_; ++r) {
      for (std::uint32_t c : e.komp.sor(r)) {
        if (!jelolt_e(r, c)) megkulonboztet(r, c);
      }
    }
  }

  // The same, starting from the distinguished rows of each column in
  // bitek (n columns of (k + 63) / 64 words), which must hold those of
  // the components and be ones the chase makes distinguished (those a
  // chase left unfinished): the chase from there ends where it ends from
  // the tableau. Requires: tomegesen runs before uldoz.
  bitTablo(const egeszForma& e, const fuggosegLista& F, const sorTabla& balon,
           std::vector<std::uint64_t>&& bitek)
      : F_(F),
        balon_(balon),
        k_(e.komp.sorokSzama()),
        n_(e.n),
        w_((std::size_t{k_} + 63) / 64),
        bitek_(std::move(bitek)),
        megkulonboztetett_(k_, 0),
        vezeto_(F.bal.sorokSzama(), kNincs) {}

  // Hands over the distinguished rows of each column, n columns of
  // (k + 63) / 64 words; the tableau is of no more use.
  std::vector<std::uint64_t> jelekAtad() { return std::move(bitek_); }

  // Returns the symbol of (r, c): kMegk, kSajat, or its class.
  std::uint32_t szimbolum(std::uint32_t r, std::uint32_t c) const {
    if (jelolt_e(r, c)) return kMegk;
    // Looked up in the table of cells made equal: a bit set of them per
    // column would take another bit per cell, an eighth of 10^8 bytes.
    const std::uint32_t x = cellak_.keres(kulcs(r, c));
    return x == cellaTar::kNincs ? kSajat : gyoker(x);
  }
  bool jelolt_e(std::uint32_t r, std::uint32_t c) const {
    return (bitek_[c * w_ + r / 64] >> (r % 64)) & 1;
  }

  // Chases until nothing changes or a row is all distinguished; returns
  // false when more than keret steps or more than memoriaKeret bytes would
  // be needed.
  bool uldoz(std::uint64_t keret, std::uint64_t memoriaKeret, std::uint64_t& munka) {
    std::uint64_t meres = munka;
    for (;;) {
      if (kesz_ != kNincs) return true;
      if (munka > keret) return false;
      if (munka >= meres) {
        // Measured every few thousand steps: a step adds a few cells at most,
        // and the containers' capacities are counted.
        meres = munka + 4096;
        if (memoria() > memoriaKeret) return tele_ = true, false;
      }
      if (!esemenyek_.empty()) {
        const std::uint32_t x = esemenyek_.back();
        esemenyek_.pop_back();
        const std::uint32_t r = x / static_cast<std::uint32_t>(n_),
                            c = x % static_cast<std::uint32_t>(n_);
        for (std::uint32_t f : balon_.sor(c)) {
          alkalmaz(r, f, munka);
          if (kesz_ != kNincs) return true;
        }
        continue;
      }
      if (halasztott_.empty()) return true;
      const cellaPar p = halasztott_.back();
      halasztott_.pop_back();
      ++munka;
      egyenlove(p.r, p.s, p.c, false, munka);
    }
  }

  // Spreads the distinguished symbols by columns before the chase: for X ->
  // Y, the rows distinguished on all of X agree there, so where one of them
  // is distinguished in a column of Y all of them become so, 64 rows a
  // word; taken again when a column of X gains rows, to the end. Then the
  // chase needs no event for those cells: each dependency's rows
  // distinguished on X have their leader, and their cells on the columns
  // of Y where none is distinguished wait to be made equal to the leader's.
  // Returns false when more than keret steps would be needed.
  bool tomegesen(std::uint64_t keret, std::uint64_t& munka) {
    esemenyek_.clear();
    const std::uint32_t m = F_.bal.sorokSzama();
    // Each place of a right side numbered: f's column y at kezd[f] + its
    // place in f's right side; jobbon[y] lists y's places.
    lista kezd(m + 1, 0), gazda(F_.jobb.elemSzam());
    {
      sorTabla::parok helyek;
      helyek.reserve(F_.jobb.elemSzam());
      for (std::uint32_t f = 0; f < m; ++f) {
        kezd[f + 1] = kezd[f] + F_.jobb.hossz(f);
        for (std::uint32_t j = 0; j < F_.jobb.hossz(f); ++j) {
          gazda[kezd[f] + j] = f;
          helyek.emplace_back(F_.jobb.sor(f)[j], kezd[f] + j);
        }
      }
      jobbon_ = sorTabla::parokbol(n_, helyek);
    }
    munka += 3 * F_.jobb.elemSzam() + n_ + m;
    std::vector<std::uint64_t> G(w_);
    // A place y of f's right side is met once f's rows distinguished on X
    // have met y's: from then on those rows are distinguished in y too. Both
    // only grow, so a place not met yet can become met only in a word of X's
    // columns or of y that changed, and a met one needs only those words.
    // Each dependency is applied whole once, then only the words that
    // changed are taken, each a (column, word) waiting once at a time.
    std::vector<char> talalt(F_.jobb.elemSzam(), 0);
    // Per column, its changed words as a bit set, and the columns waiting.
    const std::size_t dw = (w_ + 63) / 64;
    std::vector<std::uint64_t> kosz(static_cast<std::size_t>(n_) * dw, 0), helyi(dw);
    std::vector<char> varJel(n_, 0);
    // The columns wait in the order of the graph from the columns of each
    // left side to those of its right side (a node per column and per
    // dependency), cut into strongly connected parts: outside a cycle a
    // column is taken once, after every column before it, so a chain
    // carries its rows along in one pass however its dependencies are
    // ordered (in the order of the file, a change went down the chain
    // alone, a column at a time, for each row: n^2 / 2 columns taken).
    lista rang;
    std::uint32_t darab = 0;
    {
      sorTabla::parok elek;
      elek.reserve(F_.bal.elemSzam() + F_.jobb.elemSzam());
      for (std::uint32_t f = 0; f < m; ++f) {
        for (std::uint32_t a : F_.bal.sor(f)) elek.emplace_back(a, n_ + f);
        for (std::uint32_t y : F_.jobb.sor(f)) elek.emplace_back(n_ + f, y);
      }
      rang = erosKomponensek(sorTabla::parokbol(n_ + m, elek), &darab);
      rang.resize(n_);
      for (std::uint32_t& r : rang) r = darab - 1 - r;
      munka += 4 * elek.size() + 2 * (n_ + m);
    }
    // Per part, its columns waiting, in the order they came (within a
    // part, in sweeps); the parts waiting, least first.
    std::vector<lista> reszben(darab);
    std::priority_queue<std::uint32_t, lista, std::greater<std::uint32_t>> reszek;
    auto valtozott = [&](std::uint32_t y, std::size_t j) {
      kosz[std::size_t{y} * dw + j / 64] |= std::uint64_t{1} << (j % 64);
      if (varJel[y]) return;
      varJel[y] = 1;
      if (reszben[rang[y]].empty()) reszek.push(rang[y]);
      reszben[rang[y]].push_back(y);
    };
    // Makes the place h (f's column y) met: G, f's rows distinguished on X,
    // go into y.
    auto talal = [&](std::uint32_t h, std::uint32_t f, std::uint32_t y) {
      talalt[h] = 1;
      metszet(f, G, munka);
      std::uint64_t* D = bitek_.data() + std::size_t{y} * w_;
      for (std::size_t j = 0; j < w_; ++j) {
        if (G[j] & ~D[j]) D[j] |= G[j], valtozott(y, j);
      }
      munka += 2 * w_;
    };
    for (std::uint32_t f = 0; f < m; ++f) {
      if (!metszet(f, G, munka)) continue;
      const auto Y = F_.jobb.sor(f);
      for (std::uint32_t i = 0; i < Y.size(); ++i) {
        const std::uint64_t* D = bitek_.data() + std::size_t{Y[i]} * w_;
        bool meet = false;
        for (std::size_t j = 0; j < w_ && !meet; ++j) meet = G[j] & D[j];
        munka += w_;
        if (meet) talal(kezd[f] + i, f, Y[i]);
      }
      if (munka > keret) return false;
    }
    lista sopres;
    while (!reszek.empty() || !sopres.empty()) {
      if (sopres.empty()) {
        const std::uint32_t r = reszek.top();
        reszek.pop();
        sopres.swap(reszben[r]);
        std::reverse(sopres.begin(), sopres.end());
      }
      const std::uint32_t x = sopres.back();
      sopres.pop_back();
      varJel[x] = 0;
      std::uint64_t* K = kosz.data() + std::size_t{x} * dw;
      std::copy(K, K + dw, helyi.begin());
      std::fill(K, K + dw, 0);
      munka += 2 * dw;
      // Calls tedd(j, g) for each changed word j of x where f's rows
      // distinguished on X, g, are some.
      auto szavak = [&](std::uint32_t f, auto&& tedd) {
        const auto X = F_.bal.sor(f);
        for (std::size_t q = 0; q < dw; ++q) {
          for (std::uint64_t u = helyi[q]; u; u &= u - 1) {
            const std::size_t j = 64 * q + __builtin_ctzll(u);
            std::uint64_t g = ~std::uint64_t{0};
            for (std::uint32_t a : X) g &= bitek_[std::size_t{a} * w_ + j];
            munka += X.size();
            if (g && !tedd(j, g)) return;
          }
        }
      };
      for (std::uint32_t f : balon_.sor(x)) {
        const auto Y = F_.jobb.sor(f);
        for (std::uint32_t k = 0; k < Y.size(); ++k) {
          const std::uint32_t y = Y[k], h = kezd[f] + k;
          std::uint64_t* D = bitek_.data() + std::size_t{y} * w_;
          szavak(f, [&](std::size_t j, std::uint64_t g) {
            ++munka;
            if (talalt[h]) {
              if (g & ~D[j]) D[j] |= g, valtozott(y, j);
              return true;
            }
            if (!(g & D[j])) return true;
            talal(h, f, y);
            return false;
          });
        }
      }
      const std::uint64_t* D = bitek_.data() + std::size_t{x} * w_;
      for (std::uint32_t h : jobbon_.sor(x)) {
        if (talalt[h]) continue;
        const std::uint32_t f = gazda[h];
        szavak(f, [&](std::size_t j, std::uint64_t g) {
          ++munka;
          if (!(g & D[j])) return true;
          talal(h, f, x);
          return false;
        });
      }
      ++munka;
      if (munka > keret) return false;
    }
    jobbon_ = sorTabla();
    // Each row's distinguished columns counted 64 rows a word, in binary
    // counters laid across the words (bit b of plane p is bit p of row b's
    // count): adding a column's word carries through a plane or two, where
    // counting bit by bit took a step per distinguished cell.
    {
      std::size_t P = 1;
      while ((n_ >> P) != 0) ++P;
      std::vector<std::uint64_t> sik(w_ * P, 0);
      for (std::uint32_t c = 0; c < n_; ++c) {
        const std::uint64_t* D = bitek_.data() + std::size_t{c} * w_;
        for (std::size_t j = 0; j < w_; ++j) {
          std::uint64_t* S = sik.data() + j * P;
          for (std::uint64_t atvitel = D[j], p = 0; atvitel; ++p) {
            const std::uint64_t t = S[p] & atvitel;
            S[p] ^= atvitel;
            atvitel = t;
          }
        }
      }
      for (std::uint32_t r = 0; r < k_; ++r) {
        const std::uint64_t* S = sik.data() + std::size_t{r / 64} * P;
        std::uint32_t db = 0;
        for (std::size_t p = 0; p < P; ++p)
          db |= static_cast<std::uint32_t>((S[p] >> (r % 64)) & 1) << p;
        megkulonboztetett_[r] = db;
      }
      munka += n_ * w_ + std::uint64_t{k_} * P;
    }
    for (std::uint32_t r = 0; r < k_ && kesz_ == kNincs; ++r) {
      if (megkulonboztetett_[r] == n_) kesz_ = r;
    }
    for (std::uint32_t f = 0; f < m && kesz_ == kNincs; ++f) {
      if (!metszet(f, G, munka)) continue;
      std::uint32_t v = kNincs;
      for (std::size_t j = 0; j < w_ && v == kNincs; ++j) {
        if (G[j]) v = static_cast<std::uint32_t>(64 * j + __builtin_ctzll(G[j]));
      }
      vezeto_[f] = v;
      for (std::uint32_t y : F_.jobb.sor(f)) {
        if (jelolt_e(v, y)) continue;
        for (std::size_t j = 0; j < w_; ++j) {
          for (std::uint64_t u = G[j]; u; u &= u - 1) {
            const auto r = static_cast<std::uint32_t>(64 * j + __builtin_ctzll(u));
            if (r != v) halasztott_.push_back({v, r, y});
          }
        }
        munka += w_;
      }
      if (munka > keret) return false;
    }
    return true;
  }

  // The row distinguished in every column, or kNincs.
  std::uint32_t kesz() const { return kesz_; }
  // True when the chase outgrew its memory budget.
  bool tele_e() const { return tele_; }
  // The bytes that the chase holds.
  std::uint64_t memoria() const {
    return bitek_.capacity() * 8 + (megkulonboztetett_.capacity() + vezeto_.capacity()) * 4 +
           kapacitas(esemenyek_) + cellak_.memoria() +
           (kapacitas(szulo_) + kapacitas(meret_) + kapacitas(kovetkezo_) + kapacitas(cella_)) +
           alairasok_.capacity() * sizeof(alairasRekesz) *
               (2 * (alairasDb_ + 1) > alairasok_.size() ? 2 : 1) +
           kapacitas(halasztott_) + kapacitas(oszlopok_);
  }

 private:
  struct cellaPar {
    std::uint32_t r, s, c;
  };
  // A row's signature for a dependency: its hash, the row, the dependency;
  // sor is kNincs in an empty place.
  struct alairasRekesz {
    std::uint64_t h;
    std::uint32_t sor, f;
  };

  std::uint32_t kulcs(std::uint32_t r, std::uint32_t c) const {
    return static_cast<std::uint32_t>(std::uint64_t{r} * n_ + c);
  }
  std::uint32_t gyoker(std::uint32_t x) const {
    while (szulo_[x] != x) x = szulo_[x];
    return x;
  }

  // The rows distinguished on every column of f's left side into G; false
  // when there are none.
  bool metszet(std::uint32_t f, std::vector<std::uint64_t>& G, std::uint64_t& munka) const {
    const auto X = F_.bal.sor(f);
    // Every row agrees on an empty left side.
    std::fill(G.begin(), G.end(), ~std::uint64_t{0});
    if (k_ % 64) G[w_ - 1] = (std::uint64_t{1} << (k_ % 64)) - 1;
    for (std::size_t i = 0; i < X.size(); ++i) {
      const std::uint64_t* B = bitek_.data() + std::size_t{X[i]} * w_;
      for (std::size_t j = 0; j < w_; ++j) G[j] &= B[j];
    }
    munka += w_ * X.size();
    for (std::size_t j = 0; j < w_; ++j) {
      if (G[j]) return true;
    }
    return false;
  }

  // Marks (r, c) waiting: its symbol changed.
  void jelez(std::uint32_t r, std::uint32_t c) {
    if (balon_.hossz(c) == 0) return;
    esemenyek_.push_back(kulcs(r, c));
  }

  void megkulonboztet(std::uint32_t r, std::uint32_t c) {
    bitek_[c * w_ + r / 64] |= std::uint64_t{1} << (r % 64);
    if (++megkulonboztetett_[r] == n_ && kesz_ == kNincs) kesz_ = r;
    jelez(r, c);
  }

  // Returns false when some cell of r on the left side of f holds a symbol
  // of its own; else the symbols in alairas_ and true.
  bool alairas(std::uint32_t r, std::uint32_t f, std::uint64_t& munka) {
    alairas_.clear();
    const auto X = F_.bal.sor(f);
    munka += X.size();
    for (std::uint32_t a : X) {
      const std::uint32_t sz = szimbolum(r, a);
      if (sz == kSajat) return false;
      alairas_.push_back(sz);
    }
    return true;
  }
  static std::uint64_t hasit(std::uint32_t f, const lista& a) {
    std::uint64_t h = f + 1;
    for (std::uint32_t x : a) h = (h ^ x) * 0x9e3779b97f4a7c15ull, h ^= h >> 29;
    return h;
  }

  void alkalmaz(std::uint32_t r, std::uint32_t f, std::uint64_t& munka) {
    ++munka;
    if (!alairas(r, f, munka)) return;
    std::uint32_t v;
    if (std::all_of(alairas_.begin(), alairas_.end(), [](std::uint32_t x) { return x == kMegk; })) {
      if (vezeto_[f] == kNincs) vezeto_[f] = r;
      v = vezeto_[f];
    } else {
      v = alairasKeres(r, f, munka);
    }
    if (v == r) return;
    for (std::uint32_t y : F_.jobb.sor(f)) {
      ++munka;
      egyenlove(v, r, y, true, munka);
      if (kesz_ != kNincs) return;
    }
  }

  // Returns the row stored under r's signature (in alairas_) for f, storing
  // r when there is none: a place with the same hash and dependency holds it
  // when that row's signature now is the same.
  std::uint32_t alairasKeres(std::uint32_t r, std::uint32_t f, std::uint64_t& munka) {
    kereso_ = alairas_;
    if (2 * (alairasDb_ + 1) > alairasok_.size()) ujraHasit(munka);
    const std::uint64_t h = hasit(f, kereso_);
    const std::size_t maszk = alairasok_.size() - 1;
    for (std::size_t i = (h >> 20) & maszk;; i = (i + 1) & maszk) {
      ++munka;
      alairasRekesz& a = alairasok_[i];
      if (a.sor == kNincs) {
        a = {h, r, f};
        ++alairasDb_;
        return r;
      }
      if (a.h != h || a.f != f) continue;
      if (a.sor == r) return r;
      if (alairas(a.sor, f, munka) && alairas_ == kereso_) return a.sor;
    }
  }

  // Doubles the table of signatures when half full, dropping the rows whose
  // signature has changed since (each is stored again when its waiting cell
  // is taken), or that lost it.
  void ujraHasit(std::uint64_t& munka) {
    std::vector<alairasRekesz> regi = std::move(alairasok_);
    std::size_t el = 0;
    for (alairasRekesz& a : regi) {
      if (a.sor == kNincs) continue;
      if (alairas(a.sor, a.f, munka) && hasit(a.f, alairas_) == a.h) regi[el++] = a;
    }
    std::size_t meret = 64;
    while (meret < 4 * el) meret *= 2;
    alairasok_.assign(meret, {0, kNincs, 0});
    alairasDb_ = el;
    for (std::size_t j = 0; j < el; ++j) {
      std::size_t i = (regi[j].h >> 20) & (meret - 1);
      while (alairasok_[i].sor != kNincs) i = (i + 1) & (meret - 1);
      alairasok_[i] = regi[j];
    }
    munka += regi.size() / 4 + el;
  }

  // Gives (r, c) a place in the union-find, in a class of its own; its
  // symbol is no longer its own.
  std::uint32_t felvesz(std::uint32_t r, std::uint32_t c) {
    const auto x = static_cast<std::uint32_t>(szulo_.size());
    cellak_.betesz(kulcs(r, c), x);
    szulo_.push_back(x);
    meret_.push_back(1);
    kovetkezo_.push_back(x);
    cella_.push_back(kulcs(r, c));
    jelez(r, c);
    return x;
  }

  // Makes the symbols of (r, c) and (s, c) equal; two undistinguished ones
  // wait when halaszthato.
  void egyenlove(std::uint32_t r, std::uint32_t s, std::uint32_t c, bool halaszthato,
                 std::uint64_t& munka) {
    const std::uint32_t a = szimbolum(r, c), b = szimbolum(s, c);
    if (a == b && a != kSajat) return;
    if (a == kMegk || b == kMegk) {
      const std::uint32_t masik = a == kMegk ? s : r, sz = a == kMegk ? b : a;
      if (sz == kSajat) {
        megkulonboztet(masik, c);
        return;
      }
      // The whole class becomes distinguished.
      std::uint32_t x = sz;
      do {
        megkulonboztet(cella_[x] / static_cast<std::uint32_t>(n_), c);
        x = kovetkezo_[x];
        ++munka;
      } while (x != sz);
      return;
    }
    if (halaszthato) {
      halasztott_.push_back({r, s, c});
      return;
    }
    std::uint32_t x = a == kSajat ? felvesz(r, c) : a, y = b == kSajat ? felvesz(s, c) : b;
    if (meret_[x] < meret_[y]) std::swap(x, y);
    // The cells of the smaller class take the larger one's symbol.
    std::uint32_t z = y;
    do {
      jelez(cella_[z] / static_cast<std::uint32_t>(n_), c);
      z = kovetkezo_[z];
      ++munka;
    } while (z != y);
    szulo_[y] = x;
    meret_[x] += meret_[y];
    std::swap(kovetkezo_[x], kovetkezo_[y]);
  }

  const fuggosegLista& F_;
  const sorTabla& balon_;
  std::uint32_t k_;
  std::uint64_t n_;
  std::size_t w_;
  std::vector<std::uint64_t> bitek_;  // per column, its distinguished rows
  lista megkulonboztetett_;           // per row: how many columns are distinguished
  lista esemenyek_;                   // the waiting cells
  lista vezeto_;     // per dependency, the first row distinguished on its left side
  cellaTar cellak_;  // cell -> its node in the union-find
  lista szulo_, meret_, kovetkezo_, cella_;
  std::vector<alairasRekesz> alairasok_;
  std::size_t alairasDb_ = 0;
  lista alairas_, kereso_, oszlopok_;
  sorTabla jobbon_;  // while spreading: per column, the places of right sides holding it
  std::vector<cellaPar> halasztott_;  // pairs of cells to be equated
  std::uint32_t kesz_ = kNincs;
  bool tele_ = false;
};

// The chase by columns. A column's distinguished cells are a bit set over
// the rows, and each of its undistinguished symbols held by two or more
// cells is a class, a bit set of its rows; a cell in neither holds a symbol
// of its own. A dependency is applied to every row at once: the rows that
// agree on its left side are the classes of its first column (the
// distinguished one among them) cut by those of the others, and each such
// group is made equal in each column of the right side, a union of bit sets.
// The dependencies are evaluated in the order of a graph of columns (x to
// the dependency to y, for x on its left and y on its right side) cut into
// strongly connected parts, and a dependency is evaluated again only when a
// column of its left side changed: outside a cycle, once, after every
// column of its left side has its final classes. Where a chase by cells
// would make a quarter of a 10^4 x 10^4 tableau equal to shared symbols one
// cell at a time (the chain with a gap), this one makes a class of 5,000
// rows in each column with one union per dependency. Its result is the
// chase's one result, so it does not depend on the order of the
// dependencies.
class oszlopTablo {
 public:
  oszlopTablo(const egeszForma& e, const fuggosegLista& F, const sorTabla& balon,
              std::uint32_t suruHatar)
      : F_(F),
        balon_(balon),
        k_(e.komp.sorokSzama()),
        n_(e.n),
        w_((k_ + 63) / 64),
        jel_(kezdoJelek(e, w_)),
        db_(k_, 0),
        elso_(n_, kNincs),
        tombben_(static_cast<std::uint32_t>(std::max<std::size_t>(1, 8192 / w_))),
        suruHatar_(suruHatar),
        suru_(n_, kNincs),
        varo_(F, balon, e.n) {
    for (std::uint32_t r = 0; r < k_; ++r) {
      db_[r] = e.komp.hossz(r);
      if (db_[r] == n_ && kesz_ == kNincs) kesz_ = r;
    }
  }

  // The memory that a tableau of k rows and n columns takes before its
  // first class.
  static std::uint64_t alapMemoria(std::uint64_t k, std::uint64_t n) {
    return n * ((k + 63) / 64) * 8 + 8 * n + 12 * k;
  }

  // Chases until nothing changes or a row is all distinguished; returns
  // false when more than keret steps (words of bit sets read or written) or
  // more than memoriaKeret bytes would be needed.
  bool uldoz(std::uint64_t keret, std::uint64_t memoriaKeret, std::uint64_t& munka) {
    memoriaKeret_ = memoriaKeret;
    keret_ = keret;
    for (std::uint32_t f = 0; f < F_.bal.sorokSzama(); ++f) varo_.sorba(f);
    while (!varo_.ures_e() && kesz_ == kNincs) {
      const std::uint32_t f = varo_.kivesz();
      if (!alkalmaz(f, munka) || munka > keret || tele_) return false;
    }
    return true;
  }

  std::uint32_t kesz() const { return kesz_; }
  bool tele_e() const { return tele_; }
  std::uint64_t memoria() const { return memoria_; }

  // Returns the symbol of (r, c): 0 for the distinguished one, 1 + the
  // number of its class, or kNincs for a symbol of its own.
  std::uint32_t szimbolum(std::uint32_t r, std::uint32_t c) const {
    if (jel_[std::size_t{c} * w_ + r / 64] & bit(r)) return 0;
    if (suru_[c] != kNincs) {
      const lista& p = suruSzulo_[suru_[c]];
      if (suruKov_[suru_[c]][r] == r) return kNincs;
      while (p[r] != r) r = p[r];
      return 1 + r;
    }
    for (std::uint32_t K = elso_[c]; K != kNincs; K = kov_[K]) {
      if (osztaly(K)[r / 64] & bit(r)) return 1 + K;
    }
    return kNincs;
  }

 private:
  static std::uint64_t bit(std::uint32_t r) { return std::uint64_t{1} << (r % 64); }
  std::uint64_t* jel(std::uint32_t c) { return &jel_[std::size_t{c} * w_]; }
  std::uint64_t* osztaly(std::uint32_t K) {
    return &tar_[K / tombben_][std::size_t{K % tombben_} * w_];
  }
  const std::uint64_t* osztaly(std::uint32_t K) const {
    return &tar_[K / tombben_][std::size_t{K % tombben_} * w_];
  }

  // Every column's rank, and every dependency's: a dependency's columns on
  // the left have a rank no higher than its own, those on the right no
  // lower. Tarjan's algorithm, iterative, over the columns (0..n-1) and the
  // dependencies (n..n+m-1); it finds the parts sinks first.
  std::uint32_t ujOsztaly() {
    std::uint32_t K;
    if (!szabad_.empty()) {
      K = szabad_.back();
      szabad_.pop_back();
      std::fill(osztaly(K), osztaly(K) + w_, 0);
    } else {
      K = static_cast<std::uint32_t>(kov_.size());
      kov_.push_back(kNincs);
      if (K % tombben_ == 0) tar_.emplace_back(tombben_ * w_, 0);
      memoria_ += 8 * w_ + 4;
    }
    return K;
  }

  // The rows that agree on f's left side, two or more in a group, into
  // csoportok_ (w_ words each); returns their number.
  std::size_t csoportok(std::uint32_t f, std::uint64_t& munka) {
    const auto X = F_.bal.sor(f);
    std::size_t db = 0;
    // The groups are disjoint, so at most k / 2 of them, but of w_ words
    // each: their room is counted with the classes'.
    auto tesz = [&](std::vector<std::uint64_t>& ide, std::size_t& hany, const std::uint64_t* a,
                    const std::uint64_t* b) {
      if (tele_) return;
      if (ide.size() < (hany + 1) * w_) {
        if (memoria_ + 8 * (csoportok_.capacity() + seged_.capacity() + (hany + 1) * w_) >
            memoriaKeret_) {
          tele_ = true;
          return;
        }
        ide.resize((hany + 1) * w_);
      }
      std::uint64_t* g = &ide[hany * w_];
      std::uint32_t sorok = 0;
      for (std::size_t i = 0; i < w_; ++i) {
        g[i] = b ? a[i] & b[i] : a[i];
        sorok += static_cast<std::uint32_t>(__builtin_popcountll(g[i]));
      }
      munka += w_;
      if (sorok >= 2) ++hany;
    };
    if (X.empty()) {
      // Every row agrees on no attribute.
      csoportok_.assign(w_, ~std::uint64_t{0});
      if (k_ % 64) csoportok_[w_ - 1] = (std::uint64_t{1} << (k_ % 64)) - 1;
      munka += w_;
      return k_ >= 2 ? 1 : 0;
    }
    const std::uint32_t x0 = X[0];
    tesz(csoportok_, db, jel(x0), nullptr);
    if (suru_[x0] != kNincs) suruCsoportok(x0, nullptr, csoportok_, db, munka);
    for (std::uint32_t K = elso_[x0]; K != kNincs; K = kov_[K])
      tesz(csoportok_, db, osztaly(K), nullptr);
    for (std::size_t i = 1; i < X.size() && db > 0; ++i) {
      std::size_t uj = 0;
      for (std::size_t g = 0; g < db && munka <= keret_; ++g) {
        const std::uint64_t* G = &csoportok_[g * w_];
        tesz(seged_, uj, G, jel(X[i]));
        if (suru_[X[i]] != kNincs) suruCsoportok(X[i], G, seged_, uj, munka);
        for (std::uint32_t K = elso_[X[i]]; K != kNincs; K = kov_[K])
          tesz(seged_, uj, G, osztaly(K));
      }
      csoportok_.swap(seged_);
      db = uj;
    }
    return tele_ || munka > keret_ ? 0 : db;
  }

  // Evaluates f: each group of rows that agree on its left side made equal
  // in each column of its right side. Returns false when out of memory.
  bool alkalmaz(std::uint32_t f, std::uint64_t& munka) {
    const std::size_t db = csoportok(f, munka);
    for (std::size_t g = 0; g < db && munka <= keret_; ++g) {
      for (std::uint32_t y : F_.jobb.sor(f)) {
        if (!egyenlove(y, &csoportok_[g * w_], munka)) return false;
        if (kesz_ != kNincs) return true;
      }
    }
    return true;
  }

  // Makes the rows of G equal in column y; returns false when out of
  // memory.
  bool egyenlove(std::uint32_t y, const std::uint64_t* G, std::uint64_t& munka) {
    if (suru_[y] == kNincs) {
      std::uint32_t osztalyok = 0;
      for (std::uint32_t K = elso_[y]; K != kNincs; K = kov_[K]) ++osztalyok;
      if (osztalyok >= suruHatar_ && !suruva(y)) return false;
    }
    if (suru_[y] != kNincs) return suruEgyenlove(y, G, munka);
    std::uint64_t* J = jel(y);
    bool megk = false;
    for (std::size_t i = 0; i < w_ && !megk; ++i) megk = (G[i] & J[i]) != 0;
    erintett_.clear();
    std::uint32_t* elozo = &elso_[y];
    for (std::uint32_t K = elso_[y]; K != kNincs; K = kov_[K]) {
      const std::uint64_t* O = osztaly(K);
      bool metsz = false;
      for (std::size_t i = 0; i < w_ && !metsz; ++i) metsz = (G[i] & O[i]) != 0;
      munka += w_;
      if (metsz) {
        erintett_.push_back(K);
        *elozo = kov_[K];  // out of the column's list; back below if kept
      } else {
        elozo = &kov_[K];
      }
    }
    munka += w_ * (2 + erintett_.size());
    if (megk) {
      // Every row of G and of the classes it meets becomes distinguished.
      std::uint32_t kesz = kNincs;
      bool valt = false;
      for (std::size_t i = 0; i < w_; ++i) {
        std::uint64_t u = G[i];
        for (std::uint32_t K : erintett_) u |= osztaly(K)[i];
        u &= ~J[i];
        J[i] |= u;
        valt = valt || u != 0;
        while (u) {
          const auto r = static_cast<std::uint32_t>(64 * i + __builtin_ctzll(u));
          u &= u - 1;
          if (++db_[r] == n_ && kesz == kNincs) kesz = r;
          ++munka;
        }
      }
      if (kesz != kNincs) kesz_ = kesz;
      for (std::uint32_t K : erintett_) szabad_.push_back(K);
      if (valt) valtozott(y);
      return true;
    }
    if (erintett_.size() == 1) {
      const std::uint64_t* O = osztaly(erintett_[0]);
      bool resze = true;
      for (std::size_t i = 0; i < w_ && resze; ++i) resze = (G[i] & ~O[i]) == 0;
      if (resze) {
        kov_[erintett_[0]] = elso_[y];
        elso_[y] = erintett_[0];
        return true;
      }
    }
    std::uint32_t cel;
    if (erintett_.empty()) {
      if (memoria_ + 8 * w_ + 4 > memoriaKeret_ && szabad_.empty()) return tele_ = true, false;
      cel = ujOsztaly();
    } else {
      cel = erintett_[0];
    }
    std::uint64_t* C = osztaly(cel);
    for (std::size_t i = 0; i < w_; ++i) {
      std::uint64_t u = G[i];
      for (std::size_t j = 1; j < erintett_.size(); ++j) u |= osztaly(erintett_[j])[i];
      C[i] |= u;
    }
    for (std::size_t j = 1; j < erintett_.size(); ++j) szabad_.push_back(erintett_[j]);
    kov_[cel] = elso_[y];
    elso_[y] = cel;
    valtozott(y);
    return true;
  }

  void valtozott(std::uint32_t y) {
    for (std::uint32_t f : balon_.sor(y)) varo_.sorba(f);
  }

  // A column with many classes is kept as a union-find over its rows
  // instead (its classes' bit sets would take more than a word per row, and
  // making rows equal would read all of them): a parent and the next row of
  // its class, a circular list, per row. The rows distinguished there keep
  // their entries, read by no one.
  static std::uint32_t gyoker(lista& p, std::uint32_t r) {
    while (p[r] != r) r = p[r] = p[p[r]];
    return r;
  }

  // Makes y dense; returns false when out of memory.
  bool suruva(std::uint32_t y) {
    if (memoria_ + 8 * std::uint64_t{k_} > memoriaKeret_) return tele_ = true, false;
    memoria_ += 8 * std::uint64_t{k_};
    suru_[y] = static_cast<std::uint32_t>(suruSzulo_.size());
    suruSzulo_.emplace_back(k_);
    suruKov_.emplace_back(k_);
    lista &p = suruSzulo_.back(), &q = suruKov_.back();
    for (std::uint32_t r = 0; r < k_; ++r) p[r] = q[r] = r;
    for (std::uint32_t K = elso_[y]; K != kNincs; K = kov_[K]) {
      const std::uint64_t* O = osztaly(K);
      std::uint32_t gy = kNincs;
      for (std::size_t i = 0; i < w_; ++i) {
        for (std::uint64_t u = O[i]; u; u &= u - 1) {
          const auto r = static_cast<std::uint32_t>(64 * i + __builtin_ctzll(u));
          if (gy == kNincs) {
            gy = r;
            continue;
          }
          p[r] = gy;
          std::swap(q[r], q[gy]);
        }
      }
      szabad_.push_back(K);
    }
    elso_[y] = kNincs;
    return true;
  }

  // Adds to ide the groups, two rows or more, of the rows of G (of every row
  // when G is null) that share a class of the dense column x.
  void suruCsoportok(std::uint32_t x, const std::uint64_t* G, std::vector<std::uint64_t>& ide,
                     std::size_t& hany, std::uint64_t& munka) {
    lista& p = suruSzulo_[suru_[x]];
    const lista& q = suruKov_[suru_[x]];
    const std::uint64_t* J = jel(x);
    if (hol_.size() < k_) hol_.assign(k_, 0), holBelyeg_.assign(k_, 0);
    ++belyeg_;
    const std::size_t eleje = hany;
    for (std::size_t i = 0; i < w_; ++i) {
      std::uint64_t u = (G ? G[i] : ~std::uint64_t{0}) & ~J[i];
      if (i + 1 == w_ && k_ % 64) u &= (std::uint64_t{1} << (k_ % 64)) - 1;
      for (; u; u &= u - 1) {
        const auto r = static_cast<std::uint32_t>(64 * i + __builtin_ctzll(u));
        ++munka;
        if (q[r] == r) continue;
        const std::uint32_t gy = gyoker(p, r);
        if (holBelyeg_[gy] != belyeg_) {
          if (memoria_ + 8 * (csoportok_.capacity() + seged_.capacity() + (hany + 1) * w_) >
              memoriaKeret_) {
            tele_ = true;
            return;
          }
          holBelyeg_[gy] = belyeg_;
          hol_[gy] = static_cast<std::uint32_t>(hany++);
          if (ide.size() < hany * w_) ide.resize(hany * w_);
          std::fill(&ide[(hany - 1) * w_], &ide[(hany - 1) * w_] + w_, 0);
          munka += w_;
        }
        ide[std::size_t{hol_[gy]} * w_ + i] |= bit(r);
      }
    }
    // Only those of two rows or more stay.
    std::size_t jo = eleje;
    for (std::size_t g = eleje; g < hany; ++g) {
      std::uint32_t sorok = 0;
      for (std::size_t i = 0; i < w_; ++i) {
        sorok += static_cast<std::uint32_t>(__builtin_popcountll(ide[g * w_ + i]));
      }
      munka += w_;
      if (sorok < 2) continue;
      if (jo != g) std::copy(&ide[g * w_], &ide[g * w_] + w_, &ide[jo * w_]);
      ++jo;
    }
    hany = jo;
  }

  // egyenlove for a dense column.
  bool suruEgyenlove(std::uint32_t y, const std::uint64_t* G, std::uint64_t& munka) {
    lista &p = suruSzulo_[suru_[y]], &q = suruKov_[suru_[y]];
    std::uint64_t* J = jel(y);
    bool megk = false;
    for (std::size_t i = 0; i < w_ && !megk; ++i) megk = (G[i] & J[i]) != 0;
    munka += w_;
    bool valt = false;
    if (megk) {
      // Every row of G, and of its class, becomes distinguished.
      std::uint32_t kesz = kNincs;
      for (std::size_t i = 0; i < w_; ++i) {
        for (std::uint64_t u = G[i] & ~J[i]; u; u &= u - 1) {
          const auto r = static_cast<std::uint32_t>(64 * i + __builtin_ctzll(u));
          if (J[i] & bit(r)) continue;
          std::uint32_t x = r;
          do {
            J[x / 64] |= bit(x);
            if (++db_[x] == n_ && (kesz == kNincs || x < kesz)) kesz = x;
            ++munka;
            x = q[x];
          } while (x != r);
          valt = true;
        }
      }
      if (kesz != kNincs) kesz_ = kesz;
    } else {
      std::uint32_t elso = kNincs;
      for (std::size_t i = 0; i < w_; ++i) {
        for (std::uint64_t u = G[i]; u; u &= u - 1) {
          const auto r = static_cast<std::uint32_t>(64 * i + __builtin_ctzll(u));
          ++munka;
          const std::uint32_t gy = gyoker(p, r);
          if (elso == kNincs) {
            elso = gy;
          } else if (gy != elso) {
            p[gy] = elso;
            std::swap(q[gy], q[elso]);
            valt = true;
          }
        }
      }
    }
    if (valt) valtozott(y);
    return true;
  }

  const fuggosegLista& F_;
  const sorTabla& balon_;
  std::uint32_t k_, n_;
  std::size_t w_;
  std::vector<std::uint64_t> jel_;  // per column, its distinguished rows
  lista db_;                        // per row, its distinguished columns
  lista elso_;                      // per column, its first class
  lista kov_;                       // per class, the next in its column
  // Per class, its rows, in blocks of tombben_ classes (some 64 KB): a
  // growing vector would hold twice the classes' memory, and three times
  // while it moves.
  std::uint32_t tombben_;
  std::vector<std::vector<std::uint64_t>> tar_;
  std::uint32_t suruHatar_;                 // classes past which a column is dense
  lista suru_;                              // per column, its dense form or kNincs
  std::vector<lista> suruSzulo_, suruKov_;  // per dense form, per row
  lista hol_, holBelyeg_;                   // per row: its group, while belyeg_
  std::uint32_t belyeg_ = 0;
  lista szabad_;
  fuggosegSor varo_;
  std::vector<std::uint64_t> csoportok_, seged_;
  lista erintett_;
  std::uint64_t memoria_ = 0, memoriaKeret_ = 0, keret_ = 0;
  std::uint32_t kesz_ = kNincs;
  bool tele_ = false;
};

// The chase by partitions. A column's distinguished cells are a bit set over
// the rows, and its undistinguished symbols are the classes of a partition of
// the other rows: the column is (its bit set, its partition), where a class
// of the partition that meets the bit set lies inside it and is read as the
// distinguished symbol. A partition keeps only its rows in classes of two or
// more, sorted, each with the least row of its class, and equal partitions
// are one copy (hashed by their content, counted by the columns that hold
// them): the columns that a chain or a cycle of dependencies carries the
// same classes through share them, whichever rows each has distinguished. A
// dependency X -> Y (merged by left side) makes each column of Y the join
// of itself and the meet of X's columns: the rows distinguished in all of X
// join its distinguished rows when they meet them, and are a class of the
// partition otherwise; the meet of the rest is, for one column on the left,
// that column's partition, so the joins of partitions are remembered by
// the pair. A dependency is applied again only when a column of its left
// side changed, in the order of a queue. The chase's result is unique, so
// the order plays no part; the row all distinguished is looked for at the
// end.
class particioTablo {
 public:
  particioTablo(const egeszForma& e, const fuggosegLista& F, const sorTabla& balon)
      : F_(F),
        balon_(balon),
        k_(e.komp.sorokSzama()),
        n_(e.n),
        w_((k_ + 63) / 64),
        jel_(kezdoJelek(e, w_)),
        p_(n_, 0),
        varo_(F, balon, e.n) {
    particiok_.emplace_back();  // 0: every row a class of its own
    particiok_[0].ref = UINT32_MAX / 2;
  }

  // The same, starting from the distinguished rows of each column in jel
  // (n columns of (k + 63) / 64 words), which must hold those of the
  // components and be ones the chase makes distinguished: the chase from
  // there ends where it ends from the tableau.
  particioTablo(const egeszForma& e, const fuggosegLista& F, const sorTabla& balon,
                std::vector<std::uint64_t>&& jel)
      : F_(F),
        balon_(balon),
        k_(e.komp.sorokSzama()),
        n_(e.n),
        w_((k_ + 63) / 64),
        jel_(std::move(jel)),
        p_(n_, 0),
        varo_(F, balon, e.n) {
    particiok_.emplace_back();
    particiok_[0].ref = UINT32_MAX / 2;
  }

  // The memory that a tableau of k rows and n columns takes before its
  // first class.
  static std::uint64_t alapMemoria(std::uint64_t k, std::uint64_t n) {
    return n * ((k + 63) / 64) * 8 + 4 * n + 16 * k;
  }

  // Chases until nothing changes; returns false when more than keret steps
  // or more than memoriaKeret bytes would be needed. Called again after
  // running out of steps, it goes on where it stopped.
  bool uldoz(std::uint64_t keret, std::uint64_t memoriaKeret, std::uint64_t& munka) {
    if (!indult_) {
      const std::uint32_t R = varo_.reszek();
      indult_ = true;
      for (std::uint32_t f = 0; f < F_.bal.sorokSzama(); ++f) varo_.sorba(f);
      szulo_.resize(k_);
      for (std::uint32_t r = 0; r < k_; ++r) szulo_[r] = r;
      jelolt_.assign(k_, false);
      gd_.assign(w_, 0);
      // The parts whose dependencies all have one column on the left.
      egyszeru_.assign(R, 1);
      osszevont_.assign(R, 0);
      reszFuggosegei_.assign(R, 0);
      for (std::uint32_t f = 0; f < F_.bal.sorokSzama(); ++f) {
        ++reszFuggosegei_[varo_.rang(f)];
        if (F_.bal.hossz(f) > 1) egyszeru_[varo_.rang(f)] = 0;
      }
      munka += F_.bal.sorokSzama();
    }
    auto& egyszeru = egyszeru_;
    auto& kesz = osszevont_;
    auto& fuggosegek = reszFuggosegei_;
    while (!varo_.ures_e()) {
      const std::uint32_t f = varo_.kivesz(), r = varo_.rang(f);
      // Made so at once, a part's dependencies are still applied once, for
      // the columns of their right sides past the part.
      if (fuggosegek[r] >= 2 && egyszeru[r] && !kesz[r]) kesz[r] = 1, osszevon(r, munka);
      alkalmaz(f, munka);
      if (munka > keret) return false;
      if (memoria() > memoriaKeret) return tele_ = true, false;
    }
    kesz_ = teljesSorKeres(munka);
    return true;
  }

  std::uint32_t kesz() const { return kesz_; }
  bool tele_e() const { return tele_; }
  // Hands over the distinguished rows of each column, n columns of
  // (k + 63) / 64 words; the tableau is of no more use.
  std::vector<std::uint64_t> jelekAtad() { return std::move(jel_); }
  std::uint64_t memoria() const {
    return particioMemoria_ + particiok_.capacity() * sizeof(particio) +
           (hely_.bucket_count() + hely_.size() * 3) * 8 +
           (emlek_.bucket_count() + emlek_.size() * 5) * 8 + jel_.capacity() * 8 +
           p_.capacity() * 4 + (szulo_.capacity() + jelolt_.capacity() / 8) * 4 + varo_.memoria() +
           (erintett_.capacity() + sorok_.capacity() + cimkek_.capacity()) * 4 +
           szabad_.capacity() * 4 + gd_.capacity() * 8;
  }

 private:
  struct particio {
    lista sor, cimke;  // the rows in classes of two or more, and their classes' least rows
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tagok;  // by class, when asked
    std::uint64_t hash = 0;
    std::uint32_t ref = 0, nemzedek = 0;
  };
  static std::uint64_t bit(std::uint32_t r) { return std::uint64_t{1} << (r % 64); }
  std::uint64_t* jel(std::uint32_t c) { return &jel_[std::size_t{c} * w_]; }
  bool jelolt_e(std::uint32_t c, std::uint32_t r) const {
    return (jel_[std::size_t{c} * w_ + r / 64] >> (r % 64)) & 1;
  }

  static std::uint64_t hasit(const lista& s, const lista& c) {
    std::uint64_t h = s.size() * 0x9e3779b97f4a7c15ull;
    for (std::size_t i = 0; i < s.size(); ++i) {
      h = (h ^ s[i]) * 0xff51afd7ed558ccdull;
      h = (h ^ c[i]) * 0xc4ceb9fe1a85ec53ull;
    }
    return h ^ (h >> 29);
  }

  // Returns the partition of these rows and labels (taken over), the copy
  // that already exists when there is one; its count is not raised.
  std::uint32_t beoszt(lista& sorok, lista& cimkek) {
    if (sorok.empty()) return 0;
    const std::uint64_t h = hasit(sorok, cimkek);
    auto [tol, ig] = hely_.equal_range(h);
    for (auto it = tol; it != ig; ++it) {
      const particio& p = particiok_[it->second];
      if (p.sor == sorok && p.cimke == cimkek) return it->second;
    }
    std::uint32_t id;
    if (!szabad_.empty()) {
      id = szabad_.back();
      szabad_.pop_back();
    } else {
      id = static_cast<std::uint32_t>(particiok_.size());
      particiok_.emplace_back();
    }
    particio& p = particiok_[id];
    p.sor.swap(sorok);
    p.cimke.swap(cimkek);
    p.sor.shrink_to_fit();
    p.cimke.shrink_to_fit();
    p.hash = h;
    p.ref = 0;
    particioMemoria_ += 4 * (p.sor.capacity() + p.cimke.capacity());
    hely_.emplace(h, id);
    return id;
  }

  void elenged(std::uint32_t id) {
    if (id == 0 || --particiok_[id].ref > 0) return;
    particio& p = particiok_[id];
    auto [tol, ig] = hely_.equal_range(p.hash);
    for (auto it = tol; it != ig; ++it) {
      if (it->second == id) {
        hely_.erase(it);
        break;
      }
    }
    particioMemoria_ -= 4 * (p.sor.capacity() + p.cimke.capacity()) + 8 * p.tagok.capacity();
    std::vector<std::pair<std::uint32_t, std::uint32_t>>().swap(p.tagok);
    lista().swap(p.sor);
    lista().swap(p.cimke);
    ++p.nemzedek;
    szabad_.push_back(id);
  }

  // Returns the rows of partition p as (least row of the class, row),
  // sorted: each class's rows together.
  const std::vector<std::pair<std::uint32_t, std::uint32_t>>& tagjai(std::uint32_t p,
                                                                     std::uint64_t& munka) {
    particio& P = particiok_[p];
    if (P.tagok.size() != P.sor.size()) {
      P.tagok.clear();
      for (std::size_t i = 0; i < P.sor.size(); ++i) P.tagok.emplace_back(P.cimke[i], P.sor[i]);
      std::sort(P.tagok.begin(), P.tagok.end());
      munka += rendezes(P.tagok.size());
      P.tagok.shrink_to_fit();
      particioMemoria_ += 8 * P.tagok.capacity();
      munka += 4 * P.sor.size();
    }
    return P.tagok;
  }

  // The least row of r's class in partition p, or kNincs when r is a class
  // of its own.
  std::uint32_t osztalya(std::uint32_t p, std::uint32_t r, std::uint64_t& munka) const {
    const particio& P = particiok_[p];
    if (P.sor.empty()) return kNincs;
    const auto it = std::lower_bound(P.sor.begin(), P.sor.end(), r);
    munka += 1 + (P.sor.size() > 16 ? 4 : 0);
    return it != P.sor.end() && *it == r ? P.cimke[it - P.sor.begin()] : kNincs;
  }
  std::uint32_t cimke(std::uint32_t p, std::uint32_t r, std::uint64_t& munka) const {
    const std::uint32_t c = osztalya(p, r, munka);
    return c == kNincs ? r : c;
  }

  // Returns true when every class of a lies inside a class of b.
  bool finomabb_e(std::uint32_t a, std::uint32_t b, std::uint64_t& munka) const {
    const particio& A = particiok_[a];
    for (std::size_t i = 0; i < A.sor.size(); ++i) {
      const std::uint32_t c = osztalya(b, A.sor[i], munka);
      if (c == kNincs || c != cimke(b, A.cimke[i], munka)) return false;
    }
    return true;
  }

  // The steps of sorting m values.
  static std::uint64_t rendezes(std::uint64_t m) {
    std::uint64_t lg = 1;
    while ((std::uint64_t{1} << lg) < m) ++lg;
    return m * lg;
  }

  std::uint32_t gyoker(std::uint32_t r) {
    while (szulo_[r] != r) r = szulo_[r] = szulo_[szulo_[r]];
    return r;
  }
  void egyesit(std::uint32_t a, std::uint32_t b) {
    a = gyoker(a), b = gyoker(b);
    if (a == b) return;
    if (a > b) std::swap(a, b);
    szulo_[b] = a;
  }
  void erint(std::uint32_t r) {
    if (!jelolt_[r]) jelolt_[r] = true, erintett_.push_back(r);
  }

  // Returns the meet of X's columns outside the rows distinguished in all
  // of them, counted once more: for one column, its partition.
  std::uint32_t metszet(sorTabla::tartomany X, std::uint64_t& munka) {
    if (X.empty()) return 0;
    if (X.size() == 1) {
      const std::uint32_t p = p_[X[0]];
      ++particiok_[p].ref;
      return p;
    }
    // A row in a group of two or more is, in each column, distinguished or
    // in a class of two or more, and in one column at least the latter.
    erintett_.clear();
    for (std::uint32_t x : X) {
      const particio& P = particiok_[p_[x]];
      munka += P.sor.size();
      for (std::uint32_t r : P.sor) {
        if (!jelolt_e(x, r)) erint(r);
      }
    }
    for (std::uint32_t r : erintett_) jelolt_[r] = false;
    std::sort(erintett_.begin(), erintett_.end());
    // A row's lookups in the tables below cost some steps each.
    munka += rendezes(erintett_.size()) + 8 * erintett_.size();
    std::unordered_map<lista, std::uint32_t, listaHasito> csoport;
    std::unordered_map<std::uint32_t, std::uint32_t> meret;
    lista kulcs;
    sorok_.clear();
    cimkek_.clear();
    for (std::uint32_t r : erintett_) {
      kulcs.clear();
      bool sajat = false;
      for (std::size_t i = 0; i < X.size() && !sajat; ++i) {
        const std::uint32_t c = jelolt_e(X[i], r) ? kNincs - 1 : osztalya(p_[X[i]], r, munka);
        sajat = c == kNincs;
        kulcs.push_back(c);
      }
      munka += X.size();
      if (sajat) continue;
      const auto it = csoport.emplace(kulcs, r).first;
      sorok_.push_back(r);
      cimkek_.push_back(it->second);
      ++meret[it->second];
    }
    std::size_t jo = 0;
    for (std::size_t i = 0; i < sorok_.size(); ++i) {
      if (meret[cimkek_[i]] < 2) continue;
      sorok_[jo] = sorok_[i];
      cimkek_[jo++] = cimkek_[i];
    }
    sorok_.resize(jo);
    cimkek_.resize(jo);
    munka += 2 * jo;
    lista s(sorok_), c(cimkek_);
    const std::uint32_t p = beoszt(s, c);
    ++particiok_[p].ref;
    return p;
  }

  // Returns the join of partitions a and m, not counted.
  std::uint32_t egyesites(std::uint32_t a, std::uint32_t m, std::uint64_t& munka) {
    if (m == 0 || a == m) return a;
    if (a == 0) return m;
    const std::uint64_t kulcs = (std::uint64_t{a} << 32) | m;
    const auto it = emlek_.find(kulcs);
    if (it != emlek_.end() && it->second.na == particiok_[a].nemzedek &&
        it->second.nm == particiok_[m].nemzedek &&
        it->second.ne == particiok_[it->second.e].nemzedek) {
      ++munka;
      return it->second.e;
    }
    const bool kisebbA = particiok_[a].sor.size() <= particiok_[m].sor.size();
    if (finomabb_e(kisebbA ? a : m, kisebbA ? m : a, munka)) {
      return kisebbA ? m : a;
    }
    if (jelolt_.size() < k_) jelolt_.assign(k_, false);
    erintett_.clear();
    for (const std::uint32_t q : {a, m}) {
      const particio& P = particiok_[q];
      for (std::size_t i = 0; i < P.sor.size(); ++i) {
        erint(P.sor[i]);
        erint(P.cimke[i]);
        egyesit(P.sor[i], P.cimke[i]);
      }
      munka += 2 * P.sor.size();
    }
    std::sort(erintett_.begin(), erintett_.end());
    munka += rendezes(erintett_.size());
    sorok_.assign(erintett_.begin(), erintett_.end());
    cimkek_.resize(sorok_.size());
    for (std::size_t i = 0; i < sorok_.size(); ++i) cimkek_[i] = gyoker(sorok_[i]);
    for (std::uint32_t r : erintett_) szulo_[r] = r, jelolt_[r] = false;
    munka += 3 * sorok_.size();
    const std::uint32_t e = beoszt(sorok_, cimkek_);
    if (emlek_.size() > 4 * (particiok_.size() + 1024)) emlek_.clear();
    emlek_[kulcs] = {particiok_[a].nemzedek, particiok_[m].nemzedek, e, particiok_[e].nemzedek};
    return e;
  }

  void alkalmaz(std::uint32_t f, std::uint64_t& munka) {
    ++munka;
    const auto X = F_.bal.sor(f);
    // The rows distinguished in all of X: one group of the meet (with no
    // left side, every row).
    std::fill(gd_.begin(), gd_.end(), ~std::uint64_t{0});
    if (k_ % 64) gd_[w_ - 1] = (std::uint64_t{1} << (k_ % 64)) - 1;
    for (std::size_t i = 0; i < X.size(); ++i) {
      const std::uint64_t* J = jel(X[i]);
      for (std::size_t j = 0; j < w_; ++j) gd_[j] &= J[j];
    }
    munka += w_ * X.size();
    std::uint32_t gdDb = 0;
    for (std::size_t j = 0; j < w_; ++j) {
      gdDb += static_cast<std::uint32_t>(__builtin_popcountll(gd_[j]));
    }
    const std::uint32_t m = metszet(X, munka);
    std::uint32_t blokk = kNincs;  // gd_ as a partition, when needed
    for (std::uint32_t y : F_.jobb.sor(f)) {
      ++munka;
      std::uint64_t* J = jel(y);
      std::uint32_t q = egyesites(p_[y], m, munka);
      bool valt = false;
      if (gdDb >= 1) {
        bool metsz = false;
        for (std::size_t j = 0; j < w_ && !metsz; ++j) metsz = (gd_[j] & J[j]) != 0;
        munka += w_;
        if (metsz) {
          for (std::size_t j = 0; j < w_; ++j) {
            valt = valt || (gd_[j] & ~J[j]) != 0;
            J[j] |= gd_[j];
          }
        } else if (gdDb >= 2) {
          if (blokk == kNincs) {
            sorok_.clear();
            for (std::size_t j = 0; j < w_; ++j) {
              for (std::uint64_t u = gd_[j]; u; u &= u - 1) {
                sorok_.push_back(static_cast<std::uint32_t>(64 * j + __builtin_ctzll(u)));
              }
            }
            cimkek_.assign(sorok_.size(), sorok_[0]);
            munka += sorok_.size();
            blokk = beoszt(sorok_, cimkek_);
            ++particiok_[blokk].ref;
          }
          // Held while joined; where the join is q itself, q is not freed.
          ++particiok_[q].ref;
          const std::uint32_t q2 = egyesites(q, blokk, munka);
          if (q2 == q) {
            --particiok_[q].ref;
          } else {
            elenged(q);
          }
          q = q2;
        }
      }
      if (q == p_[y] && !valt) continue;
      // The classes of q that meet the distinguished rows become
      // distinguished: found from those rows when they are few (a column
      // past a cycle, distinguished in a row or two, takes its partition),
      // else by a pass over q.
      erintett_.clear();
      std::uint64_t dDb = 0;
      for (std::size_t j = 0; j < w_; ++j) dDb += __builtin_popcountll(J[j]);
      munka += w_;
      if (8 * dDb < particiok_[q].sor.size()) {
        const auto& T = tagjai(q, munka);
        const particio& Q = particiok_[q];
        sorok_.clear();
        for (std::size_t j = 0; j < w_; ++j) {
          for (std::uint64_t u = J[j]; u; u &= u - 1) {
            sorok_.push_back(static_cast<std::uint32_t>(64 * j + __builtin_ctzll(u)));
          }
        }
        for (std::uint32_t r : sorok_) {
          const std::uint32_t l = osztalya(q, r, munka);
          if (l == kNincs || jelolt_[l]) continue;
          erint(l);
          auto it = std::lower_bound(T.begin(), T.end(), std::make_pair(l, 0u));
          for (; it != T.end() && it->first == l; ++it) {
            const std::uint32_t t = it->second;
            if (!jelolt_e(y, t)) J[t / 64] |= bit(t), valt = true;
            ++munka;
          }
        }
        munka += sorok_.size() + (Q.sor.size() > 0 ? 1 : 0);
      } else {
        const particio& Q = particiok_[q];
        for (std::size_t i = 0; i < Q.sor.size(); ++i) {
          if (jelolt_e(y, Q.sor[i])) erint(Q.cimke[i]);
        }
        for (std::size_t i = 0; i < Q.sor.size(); ++i) {
          const std::uint32_t r = Q.sor[i];
          if (jelolt_[Q.cimke[i]] && !jelolt_e(y, r)) J[r / 64] |= bit(r), valt = true;
        }
        munka += 2 * Q.sor.size();
      }
      for (std::uint32_t r : erintett_) jelolt_[r] = false;
      if (q != p_[y]) {
        ++particiok_[q].ref;
        elenged(p_[y]);
        p_[y] = q;
        valt = true;
      }
      if (!valt) continue;
      for (std::uint32_t g : balon_.sor(y)) varo_.sorba(g);
      munka += balon_.hossz(y);
    }
    if (blokk != kNincs) elenged(blokk);
    elenged(m);
  }

  // A strongly connected part whose dependencies all have one column on the
  // left: at the chase's end every column of it has the same partition (x ->
  // y makes y's coarser than x's, round a cycle back to x), the join of what
  // each has now, and its distinguished rows are the class of that join that
  // holds them. The dependencies before the part are done, so it is made so
  // at once.
  void osszevon(std::uint32_t resz, std::uint64_t& munka) {
    if (oszlopai_.empty()) {
      oszlopKezd_.assign(varo_.reszek() + 1, 0);
      for (std::uint32_t c = 0; c < n_; ++c) ++oszlopKezd_[varo_.oszlopRang(c) + 1];
      for (std::uint32_t i = 0; i < varo_.reszek(); ++i) oszlopKezd_[i + 1] += oszlopKezd_[i];
      oszlopai_.resize(n_);
      lista hely(oszlopKezd_.begin(), oszlopKezd_.end() - 1);
      for (std::uint32_t c = 0; c < n_; ++c) oszlopai_[hely[varo_.oszlopRang(c)]++] = c;
      munka += 2 * n_;
    }
    const std::uint32_t* eleje = oszlopai_.data() + oszlopKezd_[resz];
    const std::uint32_t* vege = oszlopai_.data() + oszlopKezd_[resz + 1];
    erintett_.clear();
    for (const std::uint32_t* c = eleje; c != vege; ++c) {
      const particio& P = particiok_[p_[*c]];
      for (std::size_t i = 0; i < P.sor.size(); ++i) {
        erint(P.sor[i]);
        erint(P.cimke[i]);
        egyesit(P.sor[i], P.cimke[i]);
      }
      const std::uint64_t* J = jel(*c);
      std::uint32_t elso = kNincs;
      for (std::size_t j = 0; j < w_; ++j) {
        for (std::uint64_t u = J[j]; u; u &= u - 1) {
          const auto r = static_cast<std::uint32_t>(64 * j + __builtin_ctzll(u));
          erint(r);
          if (elso == kNincs) elso = r;
          egyesit(elso, r);
          ++munka;
        }
      }
      munka += 2 * P.sor.size() + w_;
    }
    // The join, without the rows left alone.
    std::sort(erintett_.begin(), erintett_.end());
    munka += 3 * rendezes(erintett_.size());
    sorok_.clear();
    cimkek_.clear();
    lista db(erintett_.size(), 0);
    for (std::uint32_t r : erintett_)
      ++db[std::lower_bound(erintett_.begin(), erintett_.end(), gyoker(r)) - erintett_.begin()];
    for (std::uint32_t r : erintett_) {
      const std::uint32_t g = gyoker(r);
      if (db[std::lower_bound(erintett_.begin(), erintett_.end(), g) - erintett_.begin()] < 2)
        continue;
      sorok_.push_back(r);
      cimkek_.push_back(g);
    }
    for (std::uint32_t r : erintett_) szulo_[r] = r, jelolt_[r] = false;
    munka += 4 * erintett_.size();
    // Each class's rows, by its least row.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> tagok;
    for (std::size_t i = 0; i < sorok_.size(); ++i) tagok.emplace_back(cimkek_[i], sorok_[i]);
    std::sort(tagok.begin(), tagok.end());
    const std::uint32_t pi = beoszt(sorok_, cimkek_);
    ++particiok_[pi].ref;
    for (const std::uint32_t* c = eleje; c != vege; ++c) {
      std::uint64_t* J = jel(*c);
      std::uint32_t elso = kNincs;
      for (std::size_t j = 0; j < w_ && elso == kNincs; ++j) {
        if (J[j]) elso = static_cast<std::uint32_t>(64 * j + __builtin_ctzll(J[j]));
      }
      munka += w_;
      bool valt = false;
      if (elso != kNincs) {
        const std::uint32_t l = cimke(pi, elso, munka);
        auto it = std::lower_bound(tagok.begin(), tagok.end(), std::make_pair(l, 0u));
        for (; it != tagok.end() && it->first == l; ++it) {
          const std::uint32_t r = it->second;
          if (!(J[r / 64] & bit(r))) J[r / 64] |= bit(r), valt = true;
          ++munka;
        }
      }
      if (p_[*c] != pi) {
        ++particiok_[pi].ref;
        elenged(p_[*c]);
        p_[*c] = pi;
        valt = true;
      }
      if (!valt) continue;
      for (std::uint32_t g : balon_.sor(*c)) varo_.sorba(g);
      munka += balon_.hossz(*c);
    }
    elenged(pi);
  }

  // Returns the first row distinguished in every column, or kNincs.
  std::uint32_t teljesSorKeres(std::uint64_t& munka) {
    std::copy(jel(0), jel(0) + w_, gd_.begin());
    for (std::uint32_t c = 1; c < n_; ++c) {
      const std::uint64_t* J = jel(c);
      for (std::size_t j = 0; j < w_; ++j) gd_[j] &= J[j];
    }
    munka += std::uint64_t{n_} * w_;
    for (std::size_t j = 0; j < w_; ++j) {
      if (gd_[j]) return static_cast<std::uint32_t>(64 * j + __builtin_ctzll(gd_[j]));
    }
    return kNincs;
  }

  struct emlekErtek {
    std::uint32_t na, nm, e, ne;
  };

  const fuggosegLista& F_;
  const sorTabla& balon_;
  std::uint32_t k_, n_;
  std::size_t w_;
  std::vector<std::uint64_t> jel_;  // per column, its distinguished rows
  lista p_;                         // per column, its partition
  std::vector<particio> particiok_;
  std::unordered_multimap<std::uint64_t, std::uint32_t> hely_;  // hash -> partition
  std::unordered_map<std::uint64_t, emlekErtek> emlek_;         // (a, m) -> their join
  lista szabad_;
  std::uint64_t particioMemoria_ = 0;
  lista szulo_, erintett_, sorok_, cimkek_;
  std::vector<std::uint64_t> gd_;
  lista oszlopai_, oszlopKezd_;  // the columns by strongly connected part
  std::vector<bool> jelolt_;
  fuggosegSor varo_;
  // The state kept between calls of uldoz, which goes on where it stopped.
  bool indult_ = false;
  std::vector<std::uint8_t> egyszeru_, osszevont_;
  lista reszFuggosegei_;
  std::uint32_t kesz_ = kNincs;
  bool tele_ = false;
};

// The dependencies with the same left side merged into one, the right side
// without the left side's attributes; those left with no right side dropped.
fuggosegLista balSzerint(const egeszForma& e) {
  std::unordered_map<lista, std::uint32_t, listaHasito> hely;
  std::vector<lista> bal, jobb;
  for (std::uint32_t f = 0; f < e.bal.sorokSzama(); ++f) {
    if (e.jobb.hossz(f) == 0) continue;
    const auto X = e.bal.sor(f), Y = e.jobb.sor(f);
    const auto [it, uj] = hely.emplace(lista(X.begin(), X.end()), bal.size());
    if (uj) bal.emplace_back(X.begin(), X.end()), jobb.emplace_back();
    jobb[it->second].insert(jobb[it->second].end(), Y.begin(), Y.end());
  }
  fuggosegLista ki;
  for (std::size_t i = 0; i < bal.size(); ++i) {
    std::sort(jobb[i].begin(), jobb[i].end());
    jobb[i].erase(std::unique(jobb[i].begin(), jobb[i].end()), jobb[i].end());
    ki.bal.hozzaad(bal[i].begin(), bal[i].end());
    ki.jobb.hozzaad(jobb[i].begin(), jobb[i].end());
  }
  return ki;
}

}  // namespace

namespace {

// The tableau as the chase left it, from the symbols of its cells.
template <class Tablo>
void tablazat(const egeszForma& e, const Tablo& t, std::uint32_t megk, std::uint32_t sajat,
              vesztesegmentesEredmeny& v) {
  v.vanTablazat = true;
  v.oszlopok.assign(e.tar.nevek().begin(), e.tar.nevek().end());
  v.szimbolumok.assign(e.komp.sorokSzama(), std::vector<std::size_t>(e.n, 0));
  for (std::uint32_t c = 0; c < e.n; ++c) {
    std::unordered_map<std::uint32_t, std::size_t> szam;  // class -> its symbol
    std::size_t kovetkezo = 1;
    for (std::uint32_t r = 0; r < e.komp.sorokSzama(); ++r) {
      const std::uint32_t x = t.szimbolum(r, c);
      if (x == megk) continue;
      v.szimbolumok[r][c] = x == sajat ? kovetkezo++ : szam.emplace(x, kovetkezo).first->second;
      if (v.szimbolumok[r][c] == kovetkezo) ++kovetkezo;
    }
  }
}

}  // namespace

namespace {

// Sets v's answer from the row a finished chase made whole (kNincs: none).
void teljesSorbol(std::uint32_t sor, vesztesegmentesEredmeny& v) {
  v.igen = sor != kNincs;
  if (v.igen) v.komponensHely = sor;
}

}  // namespace

vesztesegmentesEredmeny vesztesegmentesVizsgal(const std::vector<attributumHalmaz>& semak,
                                               const std::vector<fuggoseg>& fuggosegek,
                                               std::uint64_t munkaKeret, std::size_t tablaHatar) {
  vesztesegmentesHangolas h;
  h.munkaKeret = munkaKeret;
  h.tablaHatar = tablaHatar;
  return vesztesegmentesVizsgal(semak, fuggosegek, h);
}

vesztesegmentesEredmeny vesztesegmentesVizsgal(const std::vector<attributumHalmaz>& semak,
                                               const std::vector<fuggoseg>& fuggosegek,
                                               const vesztesegmentesHangolas& h) {
  return vesztesegmentesVizsgal(egeszFormaba(semak, fuggosegek, egeszForma::szamozas::mind), h);
}

vesztesegmentesEredmeny vesztesegmentesVizsgal(egeszForma e, const vesztesegmentesHangolas& h) {
  vesztesegmentesEredmeny v;
  const std::uint64_t bemenet = e.komp.elemSzam() + e.bal.elemSzam() + e.jobb.elemSzam();
  const std::uint64_t munkaKeret = h.munkaKeret == 0 ? kMunkaHatar : h.munkaKeret;
  const std::uint64_t memoriaKeret = h.memoriaKeret == 0 ? kMemoriaHatar : h.memoriaKeret;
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
  const bool kicsi = e.komp.sorokSzama() <= h.tablaHatar && e.n <= h.tablaHatar;
  std::uint64_t munka = 0;
  if (h.hatastalanElhagyas) hatastalanokNelkul(e, munka);
  if (!kicsi && h.gyorsTesztek) {
    if (!lehetTeljesSor(e, munka)) return v.munka = munka, v;
    const std::uint32_t r = gyorsSor(e, 8 * bemenet + (1 << 20), munka);
    if (r != kNincs) {
      v.igen = true;
      v.komponensHely = r;
      v.munka = munka;
      return v;
    }
    if (nincsTeljesSor(e, 8 * bemenet + (1 << 20), munka)) return v.munka = munka, v;
  }
  // After the quick tests, which take closures, the same under either set;
  // on small tableaux only when asked, as the tableau shown for a lossless
  // join is the one where the chase stopped, which the order of its steps
  // decides.
  if (h.csillagok && (!kicsi || h.csillagokKicsin)) korokCsillagba(e, munka);
  const std::uint64_t cellak = std::uint64_t{e.komp.sorokSzama()} * e.n;
  const bool particios = h.oszlopos && h.particios && !kicsi;
  if (cellak > (particios ? kParticioCellaHatar : kTablaCellaHatar)) {
    v.eldontve = false;
    v.nemEldontve = {vesztesegmentesEredmeny::ok::tablaMerete, cellak,
                     particios ? kParticioCellaHatar : kTablaCellaHatar};
    return v;
  }
  const fuggosegLista F = balSzerint(e);
  const sorTabla balon = F.bal.megfordit(e.n);
  const std::uint64_t alap = oszlopTablo::alapMemoria(e.komp.sorokSzama(), e.n);
  // Where a chase runs out of memory the next takes the steps left. The
  // chase by partitions counts rows and the chase by columns words, and
  // each is quicker on other shapes (partitions grow slowly where cycles
  // run through left sides of two attributes): where the first runs out of
  // steps, the chase by columns gets a budget of its own, so that what it
  // decides stays decided.
  std::uint64_t uldozes = 0;
  // The upper bound of the distinguished cells, once, where a chase did not
  // decide soon: it can only refute, and a lossless join pays for it all.
  bool korlatFutott = !h.gyorsTesztek || kicsi;
  auto korlat = [&](std::uint64_t foglalt) {
    if (korlatFutott || foglalt >= memoriaKeret) return false;
    korlatFutott = true;
    return felulrolKizart(e, munka + munkaKeret + munkaKeret / 2, memoriaKeret - foglalt, munka);
  };
  // The chase by cells, when it ran before the others: it is not run again.
  bool sejtekFutottak = false, sejtekTele = false;
  std::uint64_t sejtekLepes = 0, sejtekMemoria = 0;
  if (particios && particioTablo::alapMemoria(e.komp.sorokSzama(), e.n) <= memoriaKeret) {
    // An eighth of the steps first, then the upper bound; then the chase by
    // cells: with the cycles made stars it decides the random tableaux of
    // many small classes, whose classes pass through few columns before
    // they meet a distinguished symbol, in a fraction of what the others
    // take. Where it would hold many cells made equal (a quarter of the
    // tableau in the chain with a gap) it runs out of memory, and the chase
    // by partitions starts afresh with all its steps.
    bool particioTele;
    const bool sejtekElobb = h.sejtekElobb && h.oszlopos && cellak <= kTablaCellaHatar;
    // The distinguished rows the first steps found, for the chase by cells
    // to start from (its bit sets not made afresh).
    std::vector<std::uint64_t> jelek;
    {
      particioTablo t(e, F, balon);
      const bool kesz =
          t.uldoz(h.particioSzelet ? h.particioSzelet : munkaKeret / 8, memoriaKeret, uldozes);
      if (kesz) {
        v.munka = munka + uldozes;
        teljesSorbol(t.kesz(), v);
        return v;
      }
      particioTele = t.tele_e();
      if (!particioTele && korlat(t.memoria())) return v.munka = munka + uldozes, v;
      if (!particioTele && sejtekElobb) jelek = t.jelekAtad();
    }
    if (!particioTele && sejtekElobb) {
      bitTablo t(e, F, balon, std::move(jelek));
      sejtekFutottak = true;
      const bool kesz =
          t.tomegesen(munkaKeret, sejtekLepes) && t.uldoz(munkaKeret, memoriaKeret, sejtekLepes);
      munka += sejtekLepes;
      if (kesz) {
        v.munka = munka + uldozes;
        teljesSorbol(t.kesz(), v);
        return v;
      }
      sejtekTele = t.tele_e();
      sejtekMemoria = t.memoria();
      jelek = t.jelekAtad();
    }
    if (!particioTele) {
      munka += uldozes;
      uldozes = 0;
      // From the distinguished rows the chase by cells found, when it ran:
      // not made afresh (12.5 MB at 10^8 cells, whose first touch is
      // costly), and fewer to find again.
      particioTablo t =
          jelek.empty() ? particioTablo(e, F, balon) : particioTablo(e, F, balon, std::move(jelek));
      const bool kesz = t.uldoz(munkaKeret, memoriaKeret, uldozes);
      if (kesz) {
        v.munka = munka + uldozes;
        teljesSorbol(t.kesz(), v);
        return v;
      }
      if (!t.tele_e()) {
        if (cellak > kTablaCellaHatar || !h.oszlopos || alap > memoriaKeret) {
          v.munka = munka + uldozes;
          v.eldontve = false;
          v.nemEldontve = {vesztesegmentesEredmeny::ok::munka, uldozes, munkaKeret};
          return v;
        }
        munka += uldozes;
        uldozes = 0;
      }
    }
  }
  // Past 10^8 cells the other chases would not fit either.
  if (cellak > kTablaCellaHatar) {
    v.eldontve = false;
    v.munka = munka + uldozes;
    v.nemEldontve = {vesztesegmentesEredmeny::ok::tablaMerete, cellak, kTablaCellaHatar};
    return v;
  }
  if (korlat(0)) return v.munka = munka + uldozes, v;
  if (h.oszlopos && alap <= memoriaKeret && uldozes < munkaKeret) {
    oszlopTablo t(e, F, balon, h.suruOsztalyok == 0 ? kSuruOsztalyok : h.suruOsztalyok);
    if (t.uldoz(munkaKeret, memoriaKeret - alap, uldozes)) {
      v.munka = munka + uldozes;
      teljesSorbol(t.kesz(), v);
      if (kicsi) tablazat(e, t, 0, kNincs, v);
      return v;
    }
  }
  // Where the chase by columns ran out of memory (many small classes), the
  // chase by cells, which stores only the cells made equal, may do; it takes
  // the steps left.
  if (sejtekFutottak) {
    // Run again, it would do what it did, on fewer steps.
    v.eldontve = false;
    v.munka = munka + uldozes;
    if (sejtekTele) {
      v.nemEldontve = {vesztesegmentesEredmeny::ok::memoria, sejtekMemoria, memoriaKeret};
    } else {
      v.nemEldontve = {vesztesegmentesEredmeny::ok::munka, sejtekLepes, munkaKeret};
    }
    return v;
  }
  bitTablo t(e, F, balon);
  const bool kesz = uldozes < munkaKeret && t.tomegesen(munkaKeret, uldozes) &&
                    t.uldoz(munkaKeret, memoriaKeret, uldozes);
  v.munka = munka + uldozes;
  if (!kesz) {
    v.eldontve = false;
    if (t.tele_e()) {
      v.nemEldontve = {vesztesegmentesEredmeny::ok::memoria, t.memoria(), memoriaKeret};
    } else {
      v.nemEldontve = {vesztesegmentesEredmeny::ok::munka, uldozes, munkaKeret};
    }
    return v;
  }
  teljesSorbol(t.kesz(), v);
  if (kicsi) tablazat(e, t, bitTablo::kMegk, bitTablo::kSajat, v);
  return v;
}
