// Dependencies known to hold in the projections: those that lie inside one
// component. Closing Z under them adds at once what the closure of that
// component would add later, so they only speed the test up.
//
// Budgets: finding them costs at most ismertKeresesAlap +
// ismertKeresesSzorzo times the size of the input (the dependencies not
// reached by then are simply not known); closing Z under them, over the whole
// run, at most ismertAlap + ismertSzorzo times the core's work so far.

#ifndef RELSEMA_ISMERT_H_
#define RELSEMA_ISMERT_H_

#include <cstdint>
#include <vector>

#include "belyeg.h"
#include "egeszleiras.h"
#include "hangolas.h"
#include "sortabla.h"
#include "zhalmaz.h"

class ismertFuggosegek {
 public:
  ismertFuggosegek(const egeszLeiras& l, const megorzesHangolas& h, megorzesMunka& munka);

  std::uint32_t szam() const { return static_cast<std::uint32_t>(komponens_.size()); }

  void ujTeszt() {
    szamlalo_.urit();
    kurzor_ = 0;
  }

  // Goes over the attributes of Z it has not yet seen while its budget
  // lasts and Z lacks some of Y, and hands zbe(a, component) every
  // attribute a of a right side whose left side Z holds, with the component
  // the dependency lies in; zbe returns its steps.
  template <class F>
  void terjeszt(const zHalmaz& z, F& zbe, std::uint64_t magMunka, megorzesMunka& munka) {
    while (kurzor_ < z.lista().size() && z.hianyzik() > 0) {
      if (keret_.maradek(magMunka) == 0) {
        ++munka.ismertKimerult;
        return;
      }
      const std::uint32_t a = z.lista()[kurzor_++];
      std::uint64_t lepes = 1;
      for (std::uint32_t t : balon_.sor(a)) {
        ++lepes;
        if (--szamlalo_.ertek(t, balSzam_[t]) != 0) continue;
        for (std::uint32_t b : jobb_.sor(t)) {
          ++lepes;
          if (!z.benne_e(b)) lepes += zbe(b, komponens_[t]);
        }
      }
      keret_.kolt(lepes);
      munka.ismert += lepes;
    }
  }

  std::uint64_t korbeeres() const { return szamlalo_.korbeeres(); }

 private:
  // Per known dependency: the size of its left side, its right side, its
  // component; per attribute: the known dependencies with it on the left.
  std::vector<std::uint32_t> balSzam_, komponens_;
  sorTabla jobb_, balon_;
  belyegSzamlalo<> szamlalo_;
  std::size_t kurzor_ = 0;  // the attributes of Z seen so far
  idoKeret keret_;
};

#endif  // RELSEMA_ISMERT_H_
