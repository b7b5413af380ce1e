// What the designs (szintezis.h, bcnfbontas.h) share: a closure over the
// integer form that also fires dependencies with an empty left side, and the
// checks of a design by the project's own tests, the preservation test
// (megorzes.h) and the chase (vesztesegmentes.h), run on the numbers as
// names.

#ifndef RELSEMA_TERV_H_
#define RELSEMA_TERV_H_

#include <cstdint>
#include <vector>

#include "belyeg.h"
#include "sortabla.h"
#include "szamlalolezaras.h"

using attributumLista = std::vector<std::uint32_t>;

// The closure of sets of attributes 0..n-1 under (bal, jobb), whose rows
// must be without repetitions and must outlive it.
class tervLezaras {
 public:
  tervLezaras(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb);

  // Closes S afresh (or, with tovabb, adds S to the closure so far); munka
  // counts the dependencies looked at.
  template <class L>
  void lezar(const L& S, bool tovabb = false) {
    if (!tovabb) {
      lz_.urit();
      lz_.bovit(uresJobb_, munka_);
    }
    lz_.bovit(S, munka_);
  }
  bool benne_e(std::uint32_t a) const { return lz_.benne_e(a); }
  std::size_t db() const { return lz_.db(); }
  std::uint64_t munka() const { return munka_; }

 private:
  sorTabla balon_;
  attributumLista uresJobb_;  // the right sides of the empty left sides
  szamlaloLezaras lz_;
  std::uint64_t munka_ = 0;
};

struct tervEllenorzes {
  // The rows of (bal, jobb) that the components do not preserve, by
  // increasing row.
  std::vector<std::uint32_t> elveszett;
  // The chase: lossless, and whether it came to an end within its budget.
  bool vesztesegmentes = false;
  bool vesztesegmentesEldontve = true;
};

// Returns the checks of the components (each a list of attributes 0..n-1)
// under the dependencies (bal, jobb).
tervEllenorzes tervetEllenoriz(std::uint32_t n, const std::vector<attributumLista>& komponensek,
                               const sorTabla& bal, const sorTabla& jobb);

// Returns the components without those contained in another (of two equal
// ones the first is kept); tartalmazo[i] is, for a dropped one, the index
// of a kept component holding it, else i.
std::vector<std::uint32_t> tartalmazottak(std::uint32_t n,
                                          const std::vector<attributumLista>& komponensek);

#endif  // RELSEMA_TERV_H_
