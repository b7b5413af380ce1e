// Shapes of descriptions that are hard on a preservation test: hubs that
// many components share, chains that leave the components, big components
// that every step passes through. The benchmark prints them at large n, the
// tests check them at small n.

#ifndef RELSEMA_ALAKZATOK_H_
#define RELSEMA_ALAKZATOK_H_

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "adatszerk.h"
#include "leiras.h"

namespace alakzat {

// The components and the dependencies of one description.
using leiras = std::pair<std::vector<attributumHalmaz>, std::vector<fuggoseg>>;

// The shape as the description the reader would give, without its text.
inline ::leiras leirasba(const leiras& l) {
  ::leiras r;
  r.semak = l.first;
  r.fuggosegek = l.second;
  return r;
}

inline std::string N(const char* elotag, long i) { return elotag + std::to_string(i); }

inline leiras kozpont(long n, bool tavol) {
  leiras l;
  auto& semak = l.first;
  auto& f = l.second;
  attributumHalmaz J;
  for (long t = 1; t <= n; ++t) {
    semak.push_back({N("P", t), "H"});
    if (tavol) semak.push_back({N("P", t), "H", N("D", t)});
    J.push_back(N("J", t));
  }
  attributumHalmaz nagy{"H"};
  nagy.insert(nagy.end(), J.begin(), J.end());
  semak.push_back(nagy);
  if (tavol) {
    for (long t = 1; t <= n; ++t) f.push_back({{"H", N("D", t)}, {N("P", t)}});
  } else {
    f.push_back({{"H"}, J});
  }
  for (long t = 1; t <= n; ++t) f.push_back({{N("P", t)}, {"H"}});
  for (long t = 1; t <= n; ++t) f.push_back({{N("P", t)}, {N("J", t)}});
  // M is in no component: these two are lost, after every test has run.
  if (tavol) {
    f.push_back({{"H"}, {"M"}});
    f.push_back({{"M"}, J});
  }
  return l;
}

// The hub: components (A, Bi) and the dependencies A->Bi, each inside its
// own component, all sharing the left side A.
inline leiras kullok(long n) {
  leiras l;
  for (long i = 1; i <= n; ++i) {
    l.first.push_back({"A", N("B", i)});
    l.second.push_back({{"A"}, {N("B", i)}});
  }
  return l;
}

inline leiras szeles(long n) {
  leiras l;
  auto& semak = l.first;
  auto& f = l.second;
  attributumHalmaz A;
  for (long i = 1; i <= n; ++i) {
    semak.push_back({N("P", i), N("P", i + 1)});
    semak.push_back({N("P", i), N("A", i)});
    f.push_back({{N("P", i)}, {N("P", i + 1)}});
    f.push_back({{N("P", i)}, {N("A", i)}});
    A.push_back(N("A", i));
  }
  semak.push_back(A);
  for (long i = 0; i < n; ++i) f.push_back({{"P1"}, {N("A", n)}});
  return l;
}

inline leiras mergezett(long n, bool tavol) {
  leiras l;
  auto& semak = l.first;
  auto& f = l.second;
  std::vector<fuggoseg> segedek;
  for (long i = 1; i < n; ++i) {
    semak.push_back({N("A", i), N("A", i + 1), N("Q", i)});
    if (tavol) {
      segedek.push_back({{N("A", i)}, {N("M", i)}});
      segedek.push_back({{N("M", i)}, {N("A", i + 1)}});
      f.push_back({{N("Q", i)}, {N("Q", i)}});
    } else {
      f.push_back({{N("A", i)}, {N("A", i + 1)}});
    }
  }
  for (long j = 1; j < n; ++j) f.push_back({{N("A", j)}, {N("A", n)}});
  if (tavol) f.push_back({{N("A", n)}, {"Q1"}});
  f.insert(f.end(), segedek.begin(), segedek.end());
  return l;
}

// The poisoned chain closed into one cycle: components (Ai, Ai+1, Qi) and
// (An, A1, Qn), Ai->Ai+1 and An->A1, then the tests Aj->An. Every test's Z
// runs round the same cycle.
inline leiras mergezettKor(long n) {
  leiras l;
  auto& semak = l.first;
  auto& f = l.second;
  for (long i = 1; i <= n; ++i) {
    const long k = i % n + 1;
    semak.push_back({N("A", i), N("A", k), N("Q", i)});
    f.push_back({{N("A", i)}, {N("A", k)}});
  }
  for (long j = 1; j < n; ++j) f.push_back({{N("A", j)}, {N("A", n)}});
  return l;
}

// A chain in the textbook's best order whose closures start from more than
// 32 nodes, so that no start set is kept and nothing is learned: a component
// (G, B1..Bb) with G->B1..Bb, components (B1..Bb, Ai, Ai+1) with Ai->Mi,
// Mi->Ai+1 (Mi in no component), and the tests G,H,Aj->An for every kozt-th
// j, where H, in no
// component, leads to a fan of m names: the closure of X walks the fan and
// never helps.
inline leiras legyezoLanc(long n, long b = 33, long m = 0, long kozt = 8) {
  if (m == 0) m = 20 * n;
  leiras l;
  auto& semak = l.first;
  auto& f = l.second;
  attributumHalmaz B;
  for (long i = 1; i <= b; ++i) B.push_back(N("B", i));
  semak.push_back(B);
  semak.back().push_back("G");
  f.push_back({{"G"}, B});
  std::vector<fuggoseg> segedek;
  for (long i = 1; i < n; ++i) {
    semak.push_back(B);
    semak.back().push_back(N("A", i));
    semak.back().push_back(N("A", i + 1));
    segedek.push_back({{N("A", i)}, {N("M", i)}});
    segedek.push_back({{N("M", i)}, {N("A", i + 1)}});
  }
  for (long j = 1; j < n; j += kozt) f.push_back({{"G", "H", N("A", j)}, {N("A", n)}});
  // These are lost, after every test has run.
  f.insert(f.end(), segedek.begin(), segedek.end());
  attributumHalmaz F;
  for (long i = 1; i <= m; ++i) F.push_back(N("F", i));
  f.push_back({{"H"}, F});
  return l;
}

inline leiras ketbal(long n) {
  leiras l;
  auto& semak = l.first;
  auto& f = l.second;
  for (long i = 1; i < n; ++i) {
    semak.push_back({N("A", i), N("A", i + 1), "A1"});
    f.push_back({{N("A", i), "A1"}, {N("A", i + 1)}});
  }
  for (long j = 1; j < n; ++j) f.push_back({{N("A", j), "A1"}, {N("A", n)}});
  return l;
}

inline leiras ciklusTavol(long n) {
  leiras l;
  auto& semak = l.first;
  auto& f = l.second;
  std::vector<fuggoseg> segedek;
  for (long i = 1; i < n; ++i) {
    semak.push_back({N("A", i), N("A", i + 1)});
    segedek.push_back({{N("A", i)}, {N("M", i)}});
    segedek.push_back({{N("M", i)}, {N("A", i + 1)}});
  }
  segedek.push_back({{N("A", n)}, {"A1"}});
  for (long j = 2; j <= n; ++j) f.push_back({{N("A", j)}, {N("A", j - 1)}});
  f.insert(f.end(), segedek.begin(), segedek.end());
  return l;
}

// k big components, each the same but for an attribute Ej of its own that
// only the trivial Ej->Ej names, so that none is a copy of another.
inline leiras nagy(long n, long k = 1) {
  leiras l;
  auto& semak = l.first;
  auto& f = l.second;
  std::vector<fuggoseg> segedek;
  attributumHalmaz B;
  for (long i = 1; i <= n; ++i) {
    B.push_back(N("A", i));
    B.push_back(N("C", i));
    segedek.push_back({{N("A", i)}, {N("M", i)}});
    segedek.push_back({{N("M", i)}, {N("C", i)}});
    if (i < n) {
      semak.push_back({"K", N("C", i), N("A", i + 1)});
      f.push_back({{"K", N("C", i)}, {N("A", i + 1)}});
    }
  }
  for (long j = 0; j < k; ++j) {
    semak.push_back(B);
    if (k > 1) {
      semak.back().push_back(N("E", j));
      f.push_back({{N("E", j)}, {N("E", j)}});
    }
  }
  for (long j = 1; j <= n; ++j) f.push_back({{N("A", j), "K"}, {N("C", n)}});
  f.insert(f.end(), segedek.begin(), segedek.end());
  return l;
}

// A chain that needs its components in the reverse of the file's order, each
// holding a hub H whose closure walks a fan of m names in no component: every
// closure that cannot help walks the fan.
inline leiras forditottLegyezo(long n, long m = 0) {
  if (m == 0) m = n;
  leiras l;
  auto& semak = l.first;
  auto& f = l.second;
  attributumHalmaz F;
  for (long i = 1; i <= m; ++i) F.push_back(N("F", i));
  for (long i = n - 1; i >= 1; --i) semak.push_back({N("A", i), N("A", i + 1), "H"});
  for (long i = 1; i < n; ++i) f.push_back({{N("A", i), "H"}, {N("A", i + 1)}});
  for (long j = 1; j < n; j += 8) f.push_back({{N("A", j), "H"}, {N("A", n)}});
  // The fan is in no component: this one is lost, after every test has run.
  f.push_back({{"H"}, F});
  return l;
}

// The same chain with start sets of b attributes: every component holds
// B1..Bb, and every left side all of them.
inline leiras hosszuBal(long n, long b = 40) {
  leiras l;
  auto& semak = l.first;
  auto& f = l.second;
  attributumHalmaz B;
  for (long i = 1; i <= b; ++i) B.push_back(N("B", i));
  auto bal = [&](long i) {
    attributumHalmaz x = B;
    x.push_back(N("A", i));
    return x;
  };
  for (long i = n - 1; i >= 1; --i) {
    semak.push_back(bal(i));
    semak.back().push_back(N("A", i + 1));
  }
  for (long i = 1; i < n; ++i) f.push_back({bal(i), {N("A", i + 1)}});
  for (long j = 1; j < n; j += 8) f.push_back({bal(j), {N("A", n)}});
  return l;
}

// Tests that one two-attribute component answers at once, while the closure
// of each left side reaches a fan of m names through H.
inline leiras legyezo(long n, long m = 0) {
  if (m == 0) m = 50 * n;
  leiras l;
  auto& semak = l.first;
  auto& f = l.second;
  attributumHalmaz F;
  for (long i = 1; i <= m; ++i) F.push_back(N("F", i));
  for (long i = 1; i <= n; ++i) {
    semak.push_back({N("X", i), N("Y", i)});
    f.push_back({{N("X", i)}, {N("Y", i)}});
  }
  // H is in no component: these are lost, after every test has run.
  for (long i = 1; i <= n; ++i) f.push_back({{N("X", i)}, {"H"}});
  f.push_back({{"H"}, F});
  return l;
}

// Shapes for the lossless join. The chain with a gap: components (Ai, Ai+1)
// without the middle one, Ai->Ai+1 for every i < n; the rows before the gap
// come to share one undistinguished symbol in every column past it. With
// torott, also An->A1, and the middle dependency left out with its
// component, so that the rows past the gap share one in every column before
// it. Lossy both.
inline leiras hezagos(long n, bool torott = false) {
  leiras l;
  for (long i = 1; i < n; ++i) {
    if (i == n / 2 && torott) continue;
    if (i != n / 2) l.first.push_back({N("A", i), N("A", i + 1)});
    l.second.push_back({{N("A", i)}, {N("A", i + 1)}});
  }
  if (torott) l.second.push_back({{N("A", n)}, {"A1"}});
  return l;
}

// Components {A0} and (Ai, Ai+1) for i < n - 1, with A(i+1)->Ai in
// ascending order (or descending): each row takes the column before it from
// the row before, so the last row becomes all distinguished, one column a
// step.
inline leiras parosLanc(long n, bool csokkeno = false) {
  leiras l;
  l.first.push_back({"A0"});
  for (long i = 0; i + 1 < n; ++i) {
    l.first.push_back({N("A", i), N("A", i + 1)});
    l.second.push_back({{N("A", i + 1)}, {N("A", i)}});
  }
  if (csokkeno) std::reverse(l.second.begin(), l.second.end());
  return l;
}

// The star-chain: components (H, Ai), H->A1 and Ai->Ai+1. Every row agrees
// with every other on H, so A1 spreads to all, then A2, and so on: lossless,
// every row all distinguished, none before the last column.
inline leiras csillagLanc(long n) {
  leiras l;
  for (long i = 1; i <= n; ++i) l.first.push_back({"H", N("A", i)});
  l.second.push_back({{"H"}, {"A1"}});
  for (long i = 1; i < n; ++i) l.second.push_back({{N("A", i)}, {N("A", i + 1)}});
  return l;
}

// Pairs of rows carried along a cycle: components (Pj, S2j) and
// (Pj, S2j+1) for j < n/2 and one of Q1..Qn; Pj->Q1, Qi->Qi+1, and Qn->
// every S and P. Each pair comes to share a symbol of its own in every
// column but its S's, n/2 small classes a column, and no row becomes all
// distinguished: lossy.
inline leiras parokKore(long n) {
  leiras l;
  attributumHalmaz Q, SP;
  for (long j = 0; j < n / 2; ++j) {
    l.first.push_back({N("P", j), N("S", 2 * j)});
    l.first.push_back({N("P", j), N("S", 2 * j + 1)});
    l.second.push_back({{N("P", j)}, {"Q1"}});
    SP.push_back(N("S", 2 * j));
    SP.push_back(N("S", 2 * j + 1));
  }
  for (long j = 0; j < n / 2; ++j) SP.push_back(N("P", j));
  for (long i = 1; i <= n; ++i) Q.push_back(N("Q", i));
  l.first.push_back(Q);
  for (long i = 1; i < n; ++i) l.second.push_back({{N("Q", i)}, {N("Q", i + 1)}});
  l.second.push_back({{N("Q", n)}, SP});
  return l;
}

// A random tableau of many small classes: 2n components of three attributes
// each out of n (the i-th holds A(i mod n), so that every attribute is in
// one), and 2n dependencies of one or two attributes on the left and one
// on the right, drawn by a fixed generator (the same on every library).
// Each left side lies in a few components, whose rows it makes equal in
// its right side: small classes, carried through a random graph of
// columns. Lossy. With ketK, K is in a second component {K, A0} too. With
// fedett (and ketK), every attribute is also on the right of a random
// dependency of one attribute: no column is left to the components alone,
// so neither the closures nor the upper bound refute it and the chase
// decides (K's row ends all distinguished at 3,000; lossy at 1,000 and
// 7,070).
inline leiras veletlenTablo(long n, bool ketOszlopos = true, unsigned mag = 1, bool ketK = false,
                            bool fedett = false) {
  leiras l;
  std::uint64_t x = 0x9e3779b97f4a7c15ull * (mag + 1);
  auto szam = [&](long m) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    return static_cast<long>(x % static_cast<std::uint64_t>(m));
  };
  for (long i = 0; i < 2 * n; ++i) {
    attributumHalmaz R{N("A", i % n)};
    while (R.size() < 3) {
      std::string a = N("A", szam(n));
      if (std::find(R.begin(), R.end(), a) == R.end()) R.push_back(a);
    }
    l.first.push_back(R);
  }
  for (long i = 0; i < 2 * n; ++i) {
    attributumHalmaz X{N("A", szam(n))};
    if (szam(4) == 0 && ketOszlopos) X.push_back(N("A", szam(n)));
    l.second.push_back({X, {N("A", szam(n))}});
  }
  for (long i = 0; fedett && i < n; ++i) l.second.push_back({{N("A", szam(n))}, {N("A", i)}});
  // A row K with K -> every attribute, which no other row can follow: the
  // quick tests leave the answer to the chase. Alone in its column, K
  // makes K -> every attribute one that the chase never applies; dropped,
  // the columns on no other right side refute the join at once. In a
  // second row, {K, A0}, the dependency is applied, and the chase decides.
  attributumHalmaz hajo;
  for (long i = 0; i < n; ++i) hajo.push_back(N("A", i));
  l.first.push_back({"K"});
  if (ketK) l.first.push_back({"K", N("A", 0)});
  l.second.push_back({{"K"}, hajo});
  return l;
}

}  // namespace alakzat

#endif  // RELSEMA_ALAKZATOK_H_
