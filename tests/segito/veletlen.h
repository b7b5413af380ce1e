// Small random descriptions for comparing the fast test with the literal one.

#ifndef RELSEMA_VELETLEN_H_
#define RELSEMA_VELETLEN_H_

#include <random>
#include <string>

#include "leiras.h"

// Fills l with 0-5 components and 0-7 dependencies over 3-8 attributes, each
// list of 1-3 attributes, repetitions and the empty-string attribute
// included.
inline void veletlenSema(std::mt19937& gen, leiras& l) {
  auto szam = [&gen](int tol, int ig) { return std::uniform_int_distribution<int>(tol, ig)(gen); };
  const int attributumok = szam(3, 8);
  auto lista = [&](int legfeljebb) {
    attributumHalmaz h;
    for (int i = szam(1, legfeljebb); i > 0; --i) {
      const int a = szam(0, attributumok - 1);
      h.push_back(a == 0 ? std::string() : std::string(1, static_cast<char>('A' + a)));
    }
    return h;
  };
  for (int i = szam(0, 5); i > 0; --i) l.semak.push_back(lista(4));
  for (int i = szam(0, 7); i > 0; --i) l.fuggosegek.emplace_back(lista(3), lista(3));
}

// Returns the description text of l's lists, to show a failing case.
inline std::string leirasSzovege(const leiras& l) {
  auto lista = [](const attributumHalmaz& h) {
    std::string s;
    for (std::size_t i = 0; i < h.size(); ++i) s += (i ? "," : "") + h[i];
    return s;
  };
  std::string s;
  for (const auto& R : l.semak) s += lista(R) + "\n";
  s += "\n";
  for (const auto& f : l.fuggosegek) s += lista(f.first) + "->" + lista(f.second) + "\n";
  return s;
}

#endif  // RELSEMA_VELETLEN_H_
