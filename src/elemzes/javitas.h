// A repair for a decomposition that loses dependencies or is not lossless:
// components to add.
//
// For each lost dependency X -> Y, with Z its working set and M the
// attributes of Y that Z lacks, the component S ∪ M, where S is taken from X
// (so S lies in Z) and no attribute of S could be dropped with M still
// derived from it. A suggestion that the others make needless is dropped, so
// none can be left out. When the result is still not lossless, one more
// component: a key of all the attributes (a set whose closure is all of
// them, with no attribute that could be dropped).

#ifndef RELSEMA_JAVITAS_H_
#define RELSEMA_JAVITAS_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "adatszerk.h"
#include "egeszleiras.h"
#include "vesztesegmentes.h"

struct javaslat {
  // S, then M; for the key, the key.
  attributumHalmaz attributumok;
  std::size_t sMerete;
  // The dependency it is for (its place in the list), or kKulcs for the key.
  std::size_t fuggosegHely;
  static constexpr std::size_t kKulcs = SIZE_MAX;
};

struct javitasEredmeny {
  std::vector<javaslat> javaslatok;
  // False when the work budget did not allow each step: a suggestion may be
  // needless, or the key hold more than a key needs. What is suggested still
  // mends the preservation and, with the key, the join.
  bool teljes = true;
  // True when the tests, run again on the repaired decomposition, found every
  // dependency preserved (and the join lossless, when a key was added).
  bool ellenorizve = false;
};

// Returns the components to add; eredeti, when given, is the lossless-join
// result of the components as they are. The work beyond one suggestion per
// lost dependency is at most munkaKeret steps, by default 32 times the size
// of the input plus a million. egesz, when given, is the integer form of the
// lists with every attribute numbered (egeszForma::szamozas::mind), used in
// place of one of its own; it must stay while javit runs. orzottek, when
// given, holds per dependency its verdict as the preservation test found it,
// so that it is not found again.
javitasEredmeny javit(const std::vector<attributumHalmaz>& semak,
                      const std::vector<fuggoseg>& fuggosegek,
                      const vesztesegmentesEredmeny* eredeti = nullptr,
                      std::uint64_t munkaKeret = 0, const egeszForma* egesz = nullptr,
                      const std::vector<bool>* orzottek = nullptr);

#endif  // RELSEMA_JAVITAS_H_
