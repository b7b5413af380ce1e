// The lossless-join chase written out step by step, for a student to follow:
// the starting tableau (a row per component, the distinguished symbol "a" in
// the component's own attributes and in every other cell a "b" of its own),
// each step that made two symbols of a column equal and the dependency that
// did it, and the tableau at the end. It is the literal chase, kept for small
// tableaux: vesztesegmentes.h decides the same question for any size.
//
// A symbol is a number per column: 0 the distinguished one, r (1-based) the
// one that row r held at the start. Two rows that agree on a dependency's
// left side and differ in a column of its right side have the larger symbol
// replaced by the smaller in that whole column, so "a" wins and a shared "b"
// is named after its first row. The dependencies are tried in their order,
// pairs of rows in order, again and again until nothing changes or a row
// holds "a" in every column.

#ifndef RELSEMA_ULDOZESNAPLO_H_
#define RELSEMA_ULDOZESNAPLO_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "adatszerk.h"

struct uldozesHangolas {
  // A tableau of more components or more attributes than these is not
  // chased here; nor is a chase that compares more symbols than munkaKeret.
  std::size_t legtobbSor = 40;
  std::size_t legtobbOszlop = 40;
  std::uint64_t munkaKeret = 4'000'000;
};

// One step: rows sor1 < sor2 (0-based) agree on the left side of dependency
// fuggoseg (0-based, in the description's order), and in column oszlop the
// symbol regi became uj (uj < regi) in the rows valtozott.
struct uldozesLepes {
  std::size_t fuggoseg = 0;
  std::size_t sor1 = 0, sor2 = 0;
  std::size_t oszlop = 0;
  std::size_t regi = 0, uj = 0;
  std::vector<std::size_t> valtozott;
};

using uldozesTablo = std::vector<std::vector<std::size_t>>;

struct uldozesNaplo {
  // False when the chase is not shown: the tableau is larger than the
  // budget allows, or the chase ran out of work (miert, how much against
  // the budget's figure). Nothing below is set then.
  bool van = false;
  enum class ok { nincs, tablaMerete, munka } miert = ok::nincs;
  std::uint64_t mennyi = 0, hatar = 0;
  // Lossless: a row holds "a" in every column at the end; komponensHely is
  // that row (0-based).
  bool igen = false;
  std::size_t komponensHely = 0;
  // The columns: every attribute named anywhere, in order of first mention
  // (components first, then dependencies).
  attributumHalmaz oszlopok;
  uldozesTablo kezdo, vegso;
  std::vector<uldozesLepes> lepesek;
};

// Returns the chase of the components under the dependencies, step by step,
// or van false when it is past the budgets of h.
uldozesNaplo uldozesNaplot(const std::vector<attributumHalmaz>& semak,
                           const std::vector<fuggoseg>& fuggosegek, const uldozesHangolas& h = {});

#endif  // RELSEMA_ULDOZESNAPLO_H_
