// Dependencies known to hold in the projections: those that lie inside one
// component, and those learned from closures: a closure from S in component
// R that adds W shows S -> W in the projection on R. Closing Z under them
// adds at once what the closures would add later, so they only speed the
// test up.
//
// Budgets: finding those inside a component costs at most ismertKeresesAlap
// + ismertKeresesSzorzo times the size of the input (the dependencies not
// reached by then are simply not known); learned ones have left sides of at
// most tanultBalHossz attributes and all of them hold at most
// ismertMemoriaAlap + ismertMemoriaSzorzo times the input, in integers, after
// which nothing more is learned; closing Z under them, over the whole run,
// costs at most ismertAlap + ismertSzorzo times the core's work so far and
// what they saved it: when they answer a test before the core has queued a
// component, the queueing of X's components at least.
//
// Closing Z under them counts left sides as szamlalolezaras.h does, but on
// its own: learned dependencies join while the test runs, so they hang in
// chains rather than in fixed rows; the attributes to go over come from Z,
// which the core fills too; and it stops within its budget, counting the
// steps that the work counters report.

#ifndef RELSEMA_ISMERT_H_
#define RELSEMA_ISMERT_H_

#include <cstdint>
#include <vector>

#include "belyeg.h"
#include "egeszleiras.h"
#include "hangolas.h"
#include "idokeret.h"
#include "megorzesmunka.h"
#include "sortabla.h"
#include "zhalmaz.h"

class ismertFuggosegek {
 public:
  ismertFuggosegek(const egeszLeiras& l, const megorzesHangolas& h);

  // Returns true when a left side of s attributes may be learned.
  bool tanulhato_e(std::size_t s) const { return s > 0 && s <= tanultBalHossz_; }

  // Learns bal -> jobb, shown by a closure in component R. Requires: bal
  // without repetitions.
  void tanul(const std::vector<std::uint32_t>& bal, const std::vector<std::uint32_t>& jobb,
             std::uint32_t R);

  // Credits work that the core was spared.
  void megtakarit(std::uint64_t lepes) { megtakaritva_ += lepes; }

  void ujTeszt() {
    szamlalo_.urit();
    kurzor_ = 0;
  }

  // Goes over the attributes of Z it has not yet seen while its budget
  // lasts and Z lacks some of Y, and hands zbe(a, component) every
  // attribute a of a right side whose left side Z holds, with the component
  // the dependency lies in; zbe returns its steps.
  template <class F>
  void terjeszt(const zHalmaz& z, F& zbe, std::uint64_t magMunka) {
    const std::uint64_t maradek = keret_.maradek(magMunka + megtakaritva_);
    std::uint64_t lepes = 0;
    while (kurzor_ < z.lista().size() && z.hianyzik() > 0) {
      if (lepes >= maradek) {
        ++munka_.ismertKimerult;
        break;
      }
      const std::uint32_t a = z.lista()[kurzor_++];
      ++lepes;
      for (std::uint32_t e = fej_[a]; e != kNincs; e = lanc_[e].first) {
        const std::uint32_t t = lanc_[e].second;
        ++lepes;
        if (--szamlalo_.ertek(t, balSzam_[t]) != 0) continue;
        for (std::uint32_t b : jobb_.sor(t)) {
          ++lepes;
          if (!z.benne_e(b)) lepes += zbe(b, komponens_[t]);
        }
      }
    }
    keret_.kolt(lepes);
    munka_.ismert += lepes;
  }

  std::uint64_t korbeeres() const { return szamlalo_.korbeeres(); }
  const megorzesMunka& munka() const { return munka_; }

 private:
  static constexpr std::uint32_t kNincs = UINT32_MAX;
  void felvesz(sorTabla::tartomany bal, sorTabla::tartomany jobb, std::uint32_t R);

  // Per known dependency: the size of its left side, its right side, its
  // component. Per attribute, the known dependencies with it on the left:
  // fej_[a] starts a chain through lanc_ of (next, dependency).
  std::vector<std::uint32_t> balSzam_, komponens_, fej_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> lanc_;
  sorTabla jobb_;
  std::size_t tanultBalHossz_, meret_ = 0, memoriaKeret_;
  belyegSzamlalo<> szamlalo_;
  std::size_t kurzor_ = 0;  // the attributes of Z seen so far
  std::uint64_t megtakaritva_ = 0;
  idoKeret keret_;
  megorzesMunka munka_;
};

#endif  // RELSEMA_ISMERT_H_
