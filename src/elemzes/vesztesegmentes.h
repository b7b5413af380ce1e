// The lossless-join test: the chase of the tableau with a row per component,
// distinguished in the component's own attributes, under the functional
// dependencies (Aho, Beeri and Ullman, The theory of joins in relational
// databases, ACM TODS 4(3), 1979). The decomposition is lossless when every
// attribute named anywhere lies in some component and the chase gives a
// row distinguished in every column.
//
// The tableau is never laid out in full: a cell that no dependency has
// touched holds a symbol of its own and is not stored, so the work grows
// with the cells the chase makes equal. Before that, each row is closed
// under the dependencies that lie inside one component, which proves most
// lossless decompositions at the cost of a closure.

#ifndef RELSEMA_VESZTESEGMENTES_H_
#define RELSEMA_VESZTESEGMENTES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "adatszerk.h"

struct vesztesegmentesEredmeny {
  // True or false; eldontve is false when the work budget ran out first.
  bool igen = false;
  bool eldontve = true;
  // For a lossless one: the row (0-based component) that became all
  // distinguished.
  std::size_t komponensHely = 0;
  // The attributes named somewhere but in no component, in order of first
  // mention.
  attributumHalmaz kimarad;
  // For up to 40 components and 40 attributes, the tableau as the chase left
  // it (at its end, or when a row became all distinguished): the
  // columns (attribute names, in order of first mention), and per row the
  // columns that hold the distinguished symbol and, per column, the number
  // of its undistinguished symbol (equal numbers in one column were made
  // equal by the chase; 0 for the distinguished one).
  bool vanTablazat = false;
  attributumHalmaz oszlopok;
  std::vector<std::vector<std::size_t>> szimbolumok;
};

// Returns the lossless-join result of the components under the
// dependencies. The chase takes at most munkaKeret steps, by default 256
// times the size of the input plus four million, and makes at most 16 times
// the size of the input plus a million cells; past either it gives up
// (eldontve is false). Up to tablaHatar components and attributes the
// tableau is kept and the chase runs alone; above, two quicker tests come
// first (tests set tablaHatar to 0 to reach them on small inputs).
vesztesegmentesEredmeny vesztesegmentesVizsgal(const std::vector<attributumHalmaz>& semak,
                                               const std::vector<fuggoseg>& fuggosegek,
                                               std::uint64_t munkaKeret = 0,
                                               std::size_t tablaHatar = 40);

#endif  // RELSEMA_VESZTESEGMENTES_H_
