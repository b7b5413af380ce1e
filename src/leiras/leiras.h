// A description: the decomposition of a relation schema into components and
// the functional dependencies, as one file gives them, with the text they
// were read from.

#ifndef RELSEMA_LEIRAS_H_
#define RELSEMA_LEIRAS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "adatszerk.h"

struct leiras {
  // The components and the dependencies, in the order of their lines.
  std::vector<attributumHalmaz> semak;
  std::vector<fuggoseg> fuggosegek;
  // The text in text-mode form (lines end in LF), as the report copies it.
  std::string szoveg;

  // The line of the first dependency: the components take the first lines,
  // then comes one empty line.
  std::size_t elsoFuggosegSor() const { return semak.size() + 2; }
};

#endif  // RELSEMA_LEIRAS_H_
