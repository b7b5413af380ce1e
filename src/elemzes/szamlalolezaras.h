// The closure of a set of attributes under functional dependencies over
// numbered attributes, by counting (Beeri and Bernstein, Computational
// problems related to the design of normal form relational schemas, ACM
// TODS 4(1), 1979): each dependency keeps how much of its left side is still
// missing and fires when that reaches zero. The closure grows as sets are
// added to it, so every attribute and dependency is handled once however
// many sets are added; urit starts afresh in constant time.
//
// The preservation test has two closures of its own, for reasons their
// headers give: the walk over cycle nodes (lezarasgraf.h) and the closing of
// Z under the known dependencies (ismert.h).

#ifndef RELSEMA_SZAMLALOLEZARAS_H_
#define RELSEMA_SZAMLALOLEZARAS_H_

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "belyeg.h"
#include "sortabla.h"

class szamlaloLezaras {
 public:
  // bal and jobb give each dependency's sides as rows (bal's without
  // repetitions), balon the dependencies whose left side holds each
  // attribute (bal.megfordit()); all must stay while the closure is used.
  szamlaloLezaras(const sorTabla& bal, const sorTabla& jobb, const sorTabla& balon)
      : bal_(&bal),
        jobb_(&jobb),
        balon_(&balon),
        elert_(balon.sorokSzama()),
        szamlalo_(bal.sorokSzama()) {}

  void urit() { elert_.urit(), szamlalo_.urit(), db_ = 0; }

  // Adds the attributes of S and closes. Returns false, leaving the closure
  // unfinished, when munka (one for each dependency looked at) reaches keret
  // first.
  template <class L>
  bool bovit(const L& S, std::uint64_t& munka, std::uint64_t keret = UINT64_MAX) {
    verem_.clear();
    for (std::uint32_t a : S) {
      if (elert_.betesz(a)) verem_.push_back(a), ++db_;
    }
    while (!verem_.empty()) {
      if (munka >= keret) return false;
      const std::uint32_t a = verem_.back();
      verem_.pop_back();
      for (std::uint32_t t : balon_->sor(a)) {
        ++munka;
        if (--szamlalo_.ertek(t, bal_->hossz(t)) != 0) continue;
        for (std::uint32_t b : jobb_->sor(t)) {
          if (elert_.betesz(b)) verem_.push_back(b), ++db_;
        }
      }
    }
    return true;
  }

  // The number of attributes in the closure, and whether a is one.
  std::size_t db() const { return db_; }
  bool benne_e(std::uint32_t a) const { return elert_.benne_e(a); }

  void csere(szamlaloLezaras& masik) { std::swap(*this, masik); }

 private:
  const sorTabla* bal_;
  const sorTabla* jobb_;
  const sorTabla* balon_;
  belyegHalmaz elert_;
  belyegSzamlalo<> szamlalo_;
  std::vector<std::uint32_t> verem_;
  std::size_t db_ = 0;
};

#endif  // RELSEMA_SZAMLALOLEZARAS_H_
