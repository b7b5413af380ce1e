// Keys, prime attributes and normal forms over numbered attributes 0..n-1,
// with the dependencies as rows of bal and jobb (jobb without bal's
// attributes).
//
// The keys of a set R come from Lucchesi and Osborn (Candidate keys for
// relations, JCSS 17, 1978): one key by shrinking R, then for each key K
// found and each dependency X -> Y of a cover of the projection on R, a key
// within X ∪ (K − Y) unless one is known; that finds every key with work
// polynomial per key. A component's projection of F+ comes from the closure
// of each of its subsets while it is small; a larger one that no dependency
// leaves (its closure is itself) has the dependencies inside it as a cover,
// and any other gets one by resolution (vetites.h), within the budget; past
// it the answer is flagged as partial.

#ifndef RELSEMA_KULCSOK_H_
#define RELSEMA_KULCSOK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sortabla.h"

struct elemzesHangolas {
  // Past kulcsKeret keys, or munkaKeret steps (by default 64 times the size
  // of the input plus fifty million; once for the keys of all the
  // attributes, once for all the components together), a list is cut short
  // and flagged.
  std::uint64_t kulcsKeret = 10000;
  std::uint64_t munkaKeret = 0;
  // Up to pontosHatar attributes in all, the budgets do not apply, so small
  // inputs are always answered exactly; up to reszhalmazHatar attributes a
  // component is analysed over all its subsets.
  std::size_t pontosHatar = 16;
  std::size_t reszhalmazHatar = 16;
  // The dependencies a projection by resolution may hold at once; by default
  // four times the size of the input plus a million.
  std::uint64_t vetitesKeret = 0;
  // A component small enough for its subsets whose dependencies reach more
  // than rovidutSzorzo steps an attribute plus rovidutHatar (counted in the
  // fired dependencies' sizes), and which has at least rovidutReszhalmaz
  // subsets, is projected by resolution first, within a quarter of what the
  // subsets' closures would cost plus a base; tests set all three to 0 to
  // reach that way.
  std::uint64_t rovidutHatar = 64, rovidutSzorzo = 8, rovidutReszhalmaz = 32;
};

using attributumLista = std::vector<std::uint32_t>;

struct kulcsEredmeny {
  std::vector<attributumLista> lista;  // each sorted; by size, then by attributes
  bool teljes = true;
};

// Returns the keys of all n attributes.
kulcsEredmeny kulcsai(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb,
                      const elemzesHangolas& hangolas = {});

// The attributes of some key, sorted.
attributumLista elsodlegesei(const kulcsEredmeny& k);

enum class normalForma { egyNF, ketNF, haromNF, BCNF };

struct komponensElemzes {
  // A cover of the projection of F+ on the component: every one of its
  // dependencies holds, and when teljes they imply the whole projection.
  sorTabla bal, jobb;
  bool teljes = true;  // the cover and the keys are complete
  std::vector<attributumLista> kulcsok;
  bool eldontve = false;  // the normal form is known
  normalForma forma = normalForma::egyNF;
  // For any form below BCNF: X -> A of the projection that breaks the next
  // form up.
  bool vanSerto = false;
  attributumLista sertoBal;
  std::uint32_t sertoJobb = 0;
};

// Returns the analysis of each row of komp.
std::vector<komponensElemzes> komponensekElemzese(std::uint32_t n, const sorTabla& komp,
                                                  const sorTabla& bal, const sorTabla& jobb,
                                                  const elemzesHangolas& hangolas = {});

const char* formaNeve(normalForma f);

#endif  // RELSEMA_KULCSOK_H_
