// The integer form of a description: what the preservation test needs of it,
// with names turned into numbers and repetitions merged.

#ifndef RELSEMA_EGESZLEIRAS_H_
#define RELSEMA_EGESZLEIRAS_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "adatszerk.h"
#include "sortabla.h"

struct egeszLeiras {
  // The attributes that some dependency names get the numbers 0..n-1; no
  // other attribute can ever enter Z, since a closure adds only right sides.
  std::uint32_t n = 0;
  std::vector<std::string_view> nevek;  // by number; they point into the lists
  // Per dependency: its left side, and its right side without the left
  // side's attributes; both sorted, without repetitions.
  sorTabla bal, jobb;
  // Per dependency: the first dependency with the same two sides, which is
  // tested for it.
  std::vector<std::uint32_t> kepviselo;
  // The components that can add to Z, in the order of the file: each cut to
  // the numbered attributes, sorted; those left with fewer than two are
  // dropped, and of equal ones the first is kept. komponensSora gives each
  // one's place in the list it came from.
  sorTabla komp;
  std::vector<std::uint32_t> komponensSora;
  // Per attribute: the components that hold it, by increasing number.
  sorTabla attrKomp;
  // Per attribute: true when some right side holds it. One that none holds
  // is in Z only when it is in X.
  std::vector<bool> jobbOldalon;
  // Per component: the first component with the same attributes that some
  // right side holds. The two add the same to Z in every test whose X holds
  // none of their other attributes.
  std::vector<std::uint32_t> ikerFeje;

  // The size in integers, the measure of the input that budgets are set by.
  std::size_t meret() const {
    return bal.elemSzam() + jobb.elemSzam() + 2 * komp.elemSzam() + kepviselo.size() + n;
  }
};

// Returns the integer form of the lists. Requires: they outlive the result
// (the names point into them).
egeszLeiras egeszFormaba(const std::vector<attributumHalmaz>& semak,
                         const std::vector<fuggoseg>& fuggosegek);

#endif  // RELSEMA_EGESZLEIRAS_H_
