// The Hungarian definite article before a number written in digits: "az"
// when the number's reading starts with a vowel (egy, öt, ötven, ezer,
// egymillió), else "a" (kettő, tíz, száz, kétezer).

#ifndef RELSEMA_NEVELO_H_
#define RELSEMA_NEVELO_H_

#include <cstdint>

// Returns "az" or "a", as n is read aloud.
inline const char* nevelo(std::uint64_t n) {
  // The highest group of three digits is read first: 1 alone as "ezer" in
  // the thousands, as "egy-" in the millions and above.
  std::uint64_t csoport = n;
  int szint = 0;
  while (csoport >= 1000) csoport /= 1000, ++szint;
  if (csoport == 1 && szint > 0) return "az";
  std::uint64_t elso = csoport;
  if (csoport >= 100) {
    elso = csoport / 100;  // "száz" itself for 1
    if (elso == 1) return "a";
  } else if (csoport >= 10) {
    return csoport / 10 == 5 ? "az" : "a";  // ötven; tíz, húsz, harminc, ...
  }
  return elso == 1 || elso == 5 ? "az" : "a";
}

#endif  // RELSEMA_NEVELO_H_
