// The BCNF decomposition as textbooks teach it: while some component R has a
// dependency X -> A of its projection that breaks BCNF (A in R − X, A in X+,
// X+ not holding R), R is split into X+ ∩ R and X ∪ (R − X+). Each split is
// lossless (the two parts meet in X, which determines the first), so the
// result is; some dependencies may be lost, and the preservation test names
// them. Attributes are 0..n-1, U all of them; dependencies rows of bal and
// jobb.
//
// The violation is looked for over the subsets of R (the projection), which
// is exponential, and the splits may repeat work; past a budget, or for a
// component too large, the whole decomposition is made by the polynomial
// method of Tsou and Fischer (Decomposition of a relation scheme into
// Boyce-Codd normal form, SIAM J. Comput. 11(3), 1982). It rests on this:
// when X -> A breaks BCNF in R and B is an attribute of R outside X+, then A
// lies in (R − {A,B})+. So a schema with no such pair A, B is in BCNF (and
// one of at most two attributes always is); the converse fails (R = ABC
// with C -> AB is in BCNF though A lies in C+), so a pair is only a
// candidate. The method keeps a rest Z, at first U. While Z is not shown in
// BCNF, it takes X -> A with A in Z − X: a dependency of F whose left side
// X lies in Z and is no superkey of Z, or else a pair's Z − {A,B} -> A;
// shrinks X to a least part that still reaches A; and shrinks Y = X ∪ {A}
// by Y := Y − B while Y has a pair A, B. The Y left is in BCNF and holds
// (Y − A) -> A for the last pair's A (or the first A), so Z splits
// losslessly into Y and Z − A, and A leaves Z: at most n parts. Z is shown
// in BCNF when it has at most two attributes, when it has no pair, or when
// nothing leaves it (Z+ = Z) and no dependency of F inside it breaks BCNF,
// for then those dependencies cover its projection. The work is polynomial:
// closures, per part a few for each attribute of Y, and a pass over F in
// all; only a Z that some dependency leaves is searched for a pair, with a
// closure per attribute, or, for a large Z, first by passes: one closure
// grown over Z attribute by attribute finds each A that those before it
// reach (so the pairs, and the parts, may differ from the other search's).

#ifndef RELSEMA_BCNFBONTAS_H_
#define RELSEMA_BCNFBONTAS_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kulcsok.h"
#include "sortabla.h"
#include "terv.h"

struct bontasHangolas {
  // A component of up to reszhalmazHatar attributes has its violations
  // looked for over its subsets, smallest first, within munkaKeret steps of
  // closure for the whole decomposition; past either, the polynomial method
  // makes it all.
  std::size_t reszhalmazHatar = 16;
  std::uint64_t munkaKeret = 4'000'000;
  // The polynomial method stops past polinomKeret steps of closure (by
  // default 16 times the size of the input plus four million), and the
  // decomposition is not made.
  std::uint64_t polinomKeret = 0;
  // A component of the result of up to parHatar attributes (any, by
  // default) that is closed (no row of F with its left side in it leaves
  // it) is told in BCNF or not by its own rows; else it is shown in BCNF by
  // having no pair when the closures for it stay within parSzorzo times its
  // size times the steps of its own closure, plus parAlap, and those of all
  // the components together within parOsszKeret steps (by default the steps
  // the decomposition took plus four million); else the witness search of
  // komponensekElemzese tells.
  std::size_t parHatar = SIZE_MAX;
  std::uint64_t parSzorzo = 4, parAlap = 4096, parOsszKeret = 0;
  // The polynomial method looks for a pair in a rest of more than
  // sorbanHatar attributes first by passes over it, each one closure grown
  // attribute by attribute; a smaller rest, or one where the passes find
  // none, by a closure for each A.
  std::size_t sorbanHatar = 1024;
};

enum class bontasModszer { vetites, tsouFischer };

enum class bontasLepesFajta {
  bontas,       // komponens split on bal -> jobb into resz1 = X+ ∩ R, resz2 = X ∪ (R − X+)
  bcnf,         // komponens is in BCNF: kept
  levalasztas,  // the polynomial method: komponens = Y, in BCNF, split off the
                // rest on bal = Y − A -> jobb = A, and A leaves the rest
  elhagyva,     // komponens lies in resz1: dropped
};

struct bontasLepes {
  bontasLepesFajta fajta = bontasLepesFajta::bcnf;
  attributumLista komponens;  // sorted, as all the lists here
  attributumLista bal;
  std::uint32_t jobb = 0;
  attributumLista resz1, resz2;
};

struct bcnfEredmeny {
  std::vector<attributumLista> komponensek;
  std::vector<bontasLepes> lepesek;
  bontasModszer modszer = bontasModszer::vetites;
  // False when the polynomial method's budget ran out: then there are no
  // components, steps or checks.
  bool teljes = true;
  // The checks: the rows of (bal, jobb) lost, and the lossless join (which
  // holds unless the decomposition is at fault): for the polynomial method
  // by its parts joined back, else (or when they do not join back) by the
  // chase.
  tervEllenorzes ellenorzes;
  // With the checks mind, how many components are shown in BCNF, and how
  // many are left undecided; the rest, none unless the decomposition is at
  // fault, are found below BCNF. A component of two attributes or fewer is
  // in BCNF; a closed one is told by its rows; one with no pair A, B
  // (above) is, found closure by closure within a budget; any other is left
  // to the witness search of komponensekElemzese and its budget.
  std::size_t bcnfIgazolt = 0, bcnfEldontetlen = 0;
  // How many of the polynomial method's pairs its passes found.
  std::size_t sorbanParok = 0;
};

// Returns the BCNF decomposition of all n attributes under (bal, jobb),
// with the checks vizsgalat asks; rows may hold repetitions. elemzes is the
// witness search's budget.
bcnfEredmeny bcnfreBont(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb,
                        const bontasHangolas& hangolas = {}, const elemzesHangolas& elemzes = {},
                        tervVizsgalat vizsgalat = tervVizsgalat::mind);

const char* modszerNeve(bontasModszer m);

#endif  // RELSEMA_BCNFBONTAS_H_
