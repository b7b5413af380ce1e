// The 3NF synthesis (Bernstein, Synthesizing third normal form relations
// from functional dependencies, ACM TODS 1(4), 1976), with a key component
// as Biskup, Dayal and Bernstein give it (Synthesizing independent database
// schemas, SIGMOD 1979): from a minimal cover, one component per left side
// (the left side and every right side it has); a key of U added when no
// component holds one; components contained in another dropped. The result
// preserves every dependency, has a lossless join and each component is in
// 3NF. Attributes are 0..n-1 (U is all of them), dependencies rows of bal
// and jobb. The work is polynomial: the cover, a closure per component that
// could hold a key, and one per attribute of the key found.

#ifndef RELSEMA_SZINTEZIS_H_
#define RELSEMA_SZINTEZIS_H_

#include <cstdint>
#include <vector>

#include "fedes.h"
#include "sortabla.h"
#include "terv.h"

enum class szintezisLepesFajta {
  komponens,  // a component for the left side bal, with the right sides jobb
  kulcsVan,   // the component holds a key of U: none is added
  kulcs,      // no component holds a key: this key of U is added
  elhagyva,   // the component lies in the component tartalmazo: dropped
};

struct szintezisLepes {
  szintezisLepesFajta fajta = szintezisLepesFajta::komponens;
  attributumLista bal, jobb;   // komponens: the cover's left side and its right sides
  attributumLista komponens;   // the component the step is about, sorted
  attributumLista tartalmazo;  // elhagyva: the component that holds it
};

struct szintezisEredmeny {
  std::vector<attributumLista> komponensek;  // each sorted
  std::vector<szintezisLepes> lepesek;
  // The checks: the rows of (bal, jobb) not preserved (none, unless the
  // synthesis is at fault) and the lossless join.
  tervEllenorzes ellenorzes;
};

// Returns the synthesis for the dependencies (bal, jobb) over n attributes,
// with the checks vizsgalat asks; rows may hold repetitions, and jobb may
// share attributes with bal.
// fedes, when given, is a minimal cover of them to start from.
szintezisEredmeny szintetizal(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb,
                              tervVizsgalat vizsgalat = tervVizsgalat::mind,
                              const minimalisFedes* fedes = nullptr);

#endif  // RELSEMA_SZINTEZIS_H_
