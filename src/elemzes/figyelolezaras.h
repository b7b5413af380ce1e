// Closures under functional dependencies by watched attributes, for many
// closures over one set of dependencies.
//
// Each dependency watches one attribute of its left side that the closure
// has not reached; it is looked at only when that attribute comes in, and
// then either moves its watch to another attribute not yet reached or fires.
// This is the watched literal of SAT solvers (Moskewicz et al., Chaff, 2001)
// on Horn clauses, in place of the counters of Beeri and Bernstein (1979).
// The watches stay where they are from one closure to the next: a set that
// differs from the last one in a few attributes wakes only the dependencies
// watching those, where counting walks every dependency of every attribute
// reached. A dependency is looked at no more than twice its left side's size
// per closure, so the worst case is that of counting.

#ifndef RELSEMA_FIGYELOLEZARAS_H_
#define RELSEMA_FIGYELOLEZARAS_H_

#include <cstdint>
#include <vector>

#include "belyeg.h"
#include "sortabla.h"

class figyeloLezaro {
 public:
  using lista = std::vector<std::uint32_t>;

  // Dependency t is bal[t] -> jobb.sor(t). Requires: every attribute of bal
  // and jobb is below n, no left side holds an attribute twice, and bal and
  // jobb outlive this object.
  figyeloLezaro(std::uint32_t n, const std::vector<lista>& bal, const sorTabla& jobb);

  // Returns true when the closure of X holds every attribute of cel, without
  // the dependency kihagy and those taken out. Stops once it does.
  bool lezar_e(const lista& X, const lista& cel, std::uint32_t kihagy = UINT32_MAX);

  // Takes dependency t out of every later closure.
  void kivesz(std::uint32_t t) { aktiv_[t] = 0; }
  bool aktiv_e(std::uint32_t t) const { return aktiv_[t] != 0; }

 private:
  void betesz(std::uint32_t a);
  // Returns true when cel is reached.
  bool tuzel(std::uint32_t t);

  const std::vector<lista>& bal_;
  const sorTabla& jobb_;
  std::vector<lista> figyelok_;     // by attribute, the dependencies watching it
  std::vector<std::uint32_t> hol_;  // by dependency, the place of its watch in its left side
  std::vector<char> aktiv_;
  lista uresek_;  // the dependencies with an empty left side
  belyegHalmaz Z_, cel_;
  lista sor_;
  std::size_t hianyzik_ = 0;
};

#endif  // RELSEMA_FIGYELOLEZARAS_H_
