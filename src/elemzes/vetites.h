// The projection of F+ on a set R of attributes, by Gottlob's reduction by
// resolution (Computing covers for embedded functional dependencies, PODS
// 1987). A dependency X -> b is the Horn clause ¬X ∨ b; eliminating an
// attribute A outside R replaces every X -> A and every AY -> b by the
// resolvents XY -> b (Davis and Putnam's elimination of a variable), and
// what is left implies exactly what the input implies without A. Once every
// attribute outside R is gone, what is left is a cover of the projection.
//
// The number of resolvents can grow exponentially, so the work and the
// dependencies held at once have budgets; an attribute is eliminated when
// it makes the fewest resolvents, and a resolvent implied by a smaller left
// side with the same right side is not kept.

#ifndef RELSEMA_VETITES_H_
#define RELSEMA_VETITES_H_

#include <cstdint>
#include <vector>

#include "belyeg.h"
#include "sortabla.h"

struct vetitesKeret {
  std::uint64_t& munka;  // raised by the work done
  std::uint64_t munkaKeret;
  std::uint64_t tartasKeret;  // dependencies held at once
};

struct vetitesEredmeny {
  bool teljes = false;
  // When teljes: a cover of the projection, one row a left side (sorted,
  // each once), jobb its right side (sorted, without the left side's
  // attributes).
  sorTabla bal, jobb;
};

// Returns the projection on R of the rows sorok of (bal, jobb); the work
// grows with what those rows name, not with all the attributes. Requires: R
// is sorted; sorok holds every row whose left side lies within the closure
// of R (the others cannot matter), and nothing else leaves that closure.
// jel, when given, has room for every attribute the rows name: the names
// are then gathered by marks, where sorting them all would take a log
// factor on each time a name recurs (a long left side shared by every row).
vetitesEredmeny vetit(const std::vector<std::uint32_t>& R, const sorTabla& bal,
                      const sorTabla& jobb, const std::vector<std::uint32_t>& sorok,
                      vetitesKeret keret, belyegHalmaz* jel = nullptr);

#endif  // RELSEMA_VETITES_H_
