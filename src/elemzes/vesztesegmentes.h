// The lossless-join test: the chase of the tableau with a row per component,
// distinguished in the component's own attributes, under the functional
// dependencies (Aho, Beeri and Ullman, The theory of joins in relational
// databases, ACM TODS 4(3), 1979). The decomposition is lossless when every
// attribute named anywhere lies in some component and the chase gives a
// row distinguished in every column.
//
// Past tablaHatar components or attributes, the chase runs by partitions
// first: a column is its distinguished rows, a bit set, and a partition of
// the other rows into its undistinguished symbols, kept sparse and shared by
// every column whose partition is equal (a chain or a cycle of dependencies
// carries the same classes through many columns). A dependency X -> Y makes
// each column of Y the join of itself and the meet of X's columns, applied
// to every row at once; joins of partitions are remembered by the pair. The
// dependencies are taken in the order of the graph from the columns of each
// left side to those of its right side, cut into strongly connected parts,
// and one is taken again only when a column of its left side changed; a part
// whose dependencies all have one column on the left is made so at once (its
// columns all end with the join of their partitions). Where its memory runs
// out, and alone on small tableaux, the chase runs by columns: each class of
// shared symbols a bit set, union-find past 64 classes, in the same order
// (within a part, in sweeps in the order of a depth-first walk). Where that
// one's memory runs out, the chase by cells takes over with the steps left,
// as a congruence closure: a bit per cell for the distinguished symbol, a
// union-find by size over the cells that share an undistinguished one (a
// cell never made equal is not stored), and each row's symbols on a left
// side a signature in a hash table, recomputed only for the cells whose
// class changed, so that two rows agreeing on a left side are found at
// once. The chase's result is unique, so the answer does not depend on the
// order of the dependencies; for the same reason the dependencies of one
// attribute on the left inside a cycle of such dependencies are made a
// star (the cycle's least column determines the others, each of them
// determines it): an equivalent set, whose chase carries a class from one
// column of the cycle to any other in two steps, not round the cycle. On
// large tableaux the chase by partitions takes an eighth of its steps, the
// upper bound below runs, then the chase by cells from the distinguished
// rows the chase by partitions found (where it runs out of
// memory, as where a quarter of the tableau shares symbols, the chase by
// partitions starts afresh with all its steps, from the distinguished rows
// the chase by cells found, then the chase by columns; the
// chase by cells does not run twice). First of all, a dependency is dropped
// when its
// left side holds a column that no (other kept) right side names and at
// most one component holds: that column's symbols never change and are all
// different, so the chase never applies it. Before the chase, on large
// tableaux, a row
// whose closure under the dependencies inside components is every attribute
// proves the join lossless, and when no row's closure under all of them is
// every attribute, it is lossy; so it is when an upper bound of the chase's
// distinguished cells, by columns as bit sets, has no row distinguished
// everywhere: per column the rows whose cell may ever share a symbol (two
// rows are made equal only where both share symbols on the left side),
// then the rows that may become distinguished (a class only through a row
// of it), at most 3 * 10^8 steps (1.5 times the chase's) and the memory
// the chase leaves. It runs once the chase by partitions has spent an
// eighth of its steps undecided (before the chase by cells), or before the
// chase by columns.
//
// Budgets: tableaux of up to 10^8 cells (components times attributes), and
// up to 3 * 10^8 for the chase by partitions alone; at most 2 * 10^8 steps
// for the chases together (the chase by columns, after the chase by
// partitions ran out of steps, 2 * 10^8 of its own, and so has the chase by
// cells where it runs before them) and 48 MB for each (the
// bit sets, the classes or the cells made equal, the signatures, and what
// indexes them). Past one, the result is not decided and says which budget,
// how far the chase got and the budget's figure.

#ifndef RELSEMA_VESZTESEGMENTES_H_
#define RELSEMA_VESZTESEGMENTES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "adatszerk.h"
#include "egeszleiras.h"

struct vesztesegmentesEredmeny {
  // True or false; eldontve is false when a budget ran out first.
  bool igen = false;
  bool eldontve = true;
  // Why it is not decided: the tableau has more cells (rows times
  // attributes) than the chase takes, or the chase ran out of steps, or of
  // memory (in bytes): in each, how many against the limit.
  struct ok {
    enum fajta { nincs, tablaMerete, munka, memoria } miert = nincs;
    std::uint64_t mennyi = 0, hatar = 0;
  };
  ok nemEldontve;
  // The steps the test took (the quick tests' and the chase's), whether
  // decided or not.
  std::uint64_t munka = 0;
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

// The budgets of the test; 0 takes the default.
struct vesztesegmentesHangolas {
  // The chase's steps (rows of partitions read or written by the chase by
  // partitions, words of bit sets by the chase by columns, cells and
  // places of the signatures' table looked at by the chase by cells): by
  // default 2 * 10^8.
  std::uint64_t munkaKeret = 0;
  // Up to this many components and attributes the tableau is kept and the
  // chase runs alone; above, three quicker tests come first.
  std::size_t tablaHatar = 40;
  // The bytes for each chase: by default 48 MB.
  std::uint64_t memoriaKeret = 0;
  // False: the chase by cells alone (tests compare the two chases).
  bool oszlopos = true;
  // In the chase by columns, a column with this many classes is kept as a
  // union-find over its rows: by default 64 (tests set 1).
  std::uint32_t suruOsztalyok = 0;
  // False: no quick tests before the chase, whatever the tableau's size.
  bool gyorsTesztek = true;
  // False: the chase by columns without the chase by partitions first (on
  // tableaux past tablaHatar; tests compare the chases).
  bool particios = true;
  // False: the dependencies that the chase never applies are kept (tests
  // compare the chases on shapes built of them).
  bool hatastalanElhagyas = true;
  // False: the dependencies of one attribute on the left inside a cycle of
  // such dependencies are kept, not made a star (tests compare the chases
  // on both sets). True: made a star on tableaux past tablaHatar, and on
  // smaller ones too with csillagokKicsin (tests compare the tableaux the
  // chases end with).
  bool csillagok = true;
  bool csillagokKicsin = false;
  // False: on tableaux past tablaHatar, the chase by cells not tried before
  // the chase by partitions is given all its steps (tests compare the
  // chases).
  bool sejtekElobb = true;
  // The steps of the chase by partitions before the upper bound and the
  // chase by cells: by default an eighth of munkaKeret (tests set 1 to
  // reach the chase by cells).
  std::uint64_t particioSzelet = 0;
};

// Returns the lossless-join result of the components under the
// dependencies, within the budgets of h.
vesztesegmentesEredmeny vesztesegmentesVizsgal(const std::vector<attributumHalmaz>& semak,
                                               const std::vector<fuggoseg>& fuggosegek,
                                               const vesztesegmentesHangolas& h);
// The same on the integer form, numbered by egeszForma::szamozas::mind.
vesztesegmentesEredmeny vesztesegmentesVizsgal(egeszForma e, const vesztesegmentesHangolas& h);

// Returns the lossless-join result of the components under the
// dependencies. The chase takes at most munkaKeret steps, by default
// 2 * 10^8; past that or another budget it gives up (eldontve is false,
// nemEldontve says why). Up to tablaHatar components and attributes the
// tableau is kept and the chase runs alone; above, three quicker tests come
// first (tests set tablaHatar to 0 to reach them on small inputs). The same
// as the form above with the other budgets at their defaults.
vesztesegmentesEredmeny vesztesegmentesVizsgal(const std::vector<attributumHalmaz>& semak,
                                               const std::vector<fuggoseg>& fuggosegek,
                                               std::uint64_t munkaKeret = 0,
                                               std::size_t tablaHatar = 40);

#endif  // RELSEMA_VESZTESEGMENTES_H_
