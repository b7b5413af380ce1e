// Shapes of descriptions that are hard on a preservation test: hubs that
// many components share, chains that leave the components, big components
// that every step passes through. The benchmark prints them at large n, the
// tests check them at small n.

#ifndef RELSEMA_ALAKZATOK_H_
#define RELSEMA_ALAKZATOK_H_

#include <string>
#include <utility>
#include <vector>

#include "adatszerk.h"

namespace alakzat {

// The components and the dependencies of one description.
using leiras = std::pair<std::vector<attributumHalmaz>, std::vector<fuggoseg>>;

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

}  // namespace alakzat

#endif  // RELSEMA_ALAKZATOK_H_
