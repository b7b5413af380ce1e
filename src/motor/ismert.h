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
// ismertMemoriaAlap + ismertMemoriaSzorzo times the input, in bytes by the
// capacity of what holds them, after which nothing more is learned; closing Z under them, over the
// whole run, costs at most ismertAlap + ismertHanyad times the core's work so far + what they saved
// it: when they answer a test before the core has queued a component, the queueing of X's
// components at least; and in each test, for each component whose dependency first adds to Z, a
// look at each of that component's attributes, which the closure that would add it takes.
//
// A test first looks its right side up: per attribute of a right side, the
// known dependencies that hold it, so that an attribute of Y given by one
// whose left side X holds (every dependency inside a component among them)
// is found by one lookup rather than by going over all that X's attributes
// lead to. The lookup is paid from the same budget.
//
// Closing Z under them counts left sides as szamlalolezaras.h does, but on
// its own: learned dependencies join while the test runs, so they hang in
// chains rather than in fixed rows; the attributes to go over come from Z,
// which the core fills too; and it stops within its budget, counting the
// steps that the work counters report.

#ifndef RELSEMA_ISMERT_H_
#define RELSEMA_ISMERT_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "belyeg.h"
#include "egeszleiras.h"
#include "egyenerteku.h"
#include "hangolas.h"
#include "idokeret.h"
#include "megorzesmunka.h"
#include "sortabla.h"
#include "zhalmaz.h"

class ismertFuggosegek {
 public:
  // Requires: l outlives it (the dependencies found in its components use
  // its rows).
  ismertFuggosegek(const egeszLeiras& l, const megorzesHangolas& h);
  ismertFuggosegek(const ismertFuggosegek&) = delete;
  ismertFuggosegek& operator=(const ismertFuggosegek&) = delete;

  // Returns true when a left side of s attributes may be learned.
  bool tanulhato_e(std::size_t s) const { return s > 0 && s <= tanultBalHossz_; }

  // Learns bal -> jobb, shown by a closure in component R. Requires: bal
  // without repetitions.
  void tanul(const std::vector<std::uint32_t>& bal, const std::vector<std::uint32_t>& jobb,
             std::uint32_t R);

  // Returns true when each attribute of Y lies in the class of one of X
  // under the known dependencies with a single attribute on the left
  // (egyenerteku.h): then X -> Y is preserved. The classes are made from
  // the dependencies known then, and again when those have doubled, while
  // closing Z under them has cost osztalyAr times what all the classes made
  // cost (so they add at most 1 / osztalyAr to it); false until then.
  bool egyutt_e(sorTabla::tartomany X, sorTabla::tartomany Y);

  // Credits work that the core was spared.
  void megtakarit(std::uint64_t lepes) { megtakaritva_ += lepes; }

  // Starts a test whose right side is Y.
  void ujTeszt(sorTabla::tartomany Y) {
    szamlalo_.urit();
    kurzor_ = 0;
    y_ = Y;
    yKeresve_ = false;
  }

  // On its first call in a test, looks up each attribute of Y that Z lacks
  // among the right sides of the known dependencies. Then goes over the
  // attributes of Z it has not yet seen while its budget lasts and Z lacks
  // some of Y, and hands zbe(a, component) every attribute a of a right side
  // whose left side Z holds, with the component the dependency lies in; zbe
  // returns its steps. Stops as soon as Z holds all of Y.
  template <class F>
  void terjeszt(const zHalmaz& z, F& zbe, std::uint64_t magMunka) {
    const std::uint64_t maradek = keret_.maradek(magMunka, megtakaritva_);
    std::uint64_t lepes = 0;
    if (!yKeresve_) {
      yKeresve_ = true;
      lepes += yKeres(z, zbe, maradek);
    }
    while (kurzor_ < z.lista().size() && z.hianyzik() > 0) {
      if (lepes >= maradek) {
        ++munka_.ismertKimerult;
        break;
      }
      const std::uint32_t a = z.lista()[kurzor_++];
      ++lepes;
      // The learned ones through the chain, then the found ones in the row.
      std::uint32_t e = lancFeje(fej_, a);
      const sorTabla::tartomany sor = sorja(balTabla_, a);
      for (const std::uint32_t* p = sor.begin();;) {
        std::uint32_t t;
        if (e != kNincs) {
          t = lanc_[e].second;
          e = lanc_[e].first;
        } else if (p != sor.end()) {
          t = *p++;
        } else {
          break;
        }
        ++lepes;
        const std::size_t balHossz = balja(t).size();
        // One attribute on the left needs no counter: it is reached once.
        if (balHossz > 1) {
          if (t >= szamlaltak_) szamlalo_.bovit(szamlaltak_ = komponens_.size());
          if (--szamlalo_.ertek(t, static_cast<std::uint32_t>(balHossz)) != 0) continue;
        }
        for (std::uint32_t b : jobbja(t)) {
          ++lepes;
          if (!z.benne_e(b)) lepes += zbe(b, komponens_[t]);
        }
        if (z.hianyzik() == 0) break;
      }
    }
    keret_.kolt(lepes);
    munka_.ismert += lepes;
  }

  std::uint64_t korbeeres() const { return szamlalo_.korbeeres(); }
  // The bytes the known dependencies hold, by capacity: within the memory
  // budget once anything has been learned.
  std::size_t bajtok() const { return bajtokUtana(0, 0, 0); }

 private:
  // The lookup of Y's attributes; returns its steps.
  template <class F>
  std::uint64_t yKeres(const zHalmaz& z, F& zbe, std::uint64_t maradek) {
    std::uint64_t lepes = 0;
    for (std::uint32_t y : y_) {
      if (z.benne_e(y)) continue;
      std::uint32_t e = lancFeje(jobbFej_, y);
      const sorTabla::tartomany sor = sorja(jobbTabla_, y);
      for (const std::uint32_t* p = sor.begin();;) {
        std::uint32_t t;
        if (e != kNincs) {
          t = jobbLanc_[e].second;
          e = jobbLanc_[e].first;
        } else if (p != sor.end()) {
          t = *p++;
        } else {
          break;
        }
        if (lepes >= maradek) return lepes;
        const auto bal = balja(t);
        ++lepes;
        bool mind = true;
        for (std::uint32_t a : bal) {
          ++lepes;
          if (!z.benne_e(a)) {
            mind = false;
            break;
          }
        }
        if (mind) {
          lepes += zbe(y, komponens_[t]);
          break;
        }
      }
    }
    return lepes;
  }

 public:
  const megorzesMunka& munka() const { return munka_; }

 private:
  static constexpr std::uint32_t kNincs = UINT32_MAX;
  // Adds the learned bal -> jobb, inside component R.
  void felvesz(sorTabla::tartomany bal, sorTabla::tartomany jobb, std::uint32_t R);
  // The two sides of known dependency t.
  sorTabla::tartomany balja(std::uint32_t t) const {
    return t < forras_.size() ? l_.bal.sor(forras_[t])
                              : bal_.sor(t - static_cast<std::uint32_t>(forras_.size()));
  }
  sorTabla::tartomany jobbja(std::uint32_t t) const {
    return t < forras_.size() ? l_.jobb.sor(forras_[t])
                              : jobb_.sor(t - static_cast<std::uint32_t>(forras_.size()));
  }
  static std::uint32_t lancFeje(const std::vector<std::uint32_t>& fejek, std::uint32_t a) {
    return a < fejek.size() ? fejek[a] : kNincs;
  }
  static sorTabla::tartomany sorja(const sorTabla& t, std::uint32_t a) {
    return a < t.sorokSzama() ? t.sor(a) : sorTabla::tartomany();
  }
  // Returns the bytes the known dependencies hold, by capacity, once db more
  // with b attributes on their left sides and j on their right are added.
  std::size_t bajtokUtana(std::size_t db, std::size_t b, std::size_t j) const;

  // Per known dependency: its component. The dependencies of the
  // description found inside a component come first, each its number there
  // (forras_), its sides the description's rows; the learned ones' sides
  // are in bal_ and jobb_. Per attribute, the known dependencies with it on
  // the left: the learned ones, latest first, in a chain through lanc_ of
  // (next, dependency) that fej_[a] starts, then the ones found, latest
  // first, in row a of balTabla_; and those with it on the right, the same
  // way through jobbFej_, jobbLanc_ and jobbTabla_. The rows are made once,
  // at their size, a word an entry where a chain takes two. They reach up
  // to the greatest attribute a known dependency names, no further: the
  // attributes of no component, which no known dependency holds, are often
  // most of them.
  const egeszLeiras& l_;
  std::vector<std::uint32_t> forras_, komponens_, fej_, jobbFej_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> lanc_, jobbLanc_;
  sorTabla balTabla_, jobbTabla_;
  // The memory budget counts the entries of each side as a single chain of
  // pairs, the found ones and then the learned, would hold them, room to
  // grow included: more than the rows and chains take, and what it counted
  // before the rows were made, so that what may be learned is as it was.
  struct lancMerete {
    std::size_t meret = 0, kapacitas = 0;
    // The capacity once tobb more are put, one at a time.
    std::size_t utana(std::size_t tobb) const {
      return meret + tobb <= kapacitas ? kapacitas : meret + std::max(meret, tobb);
    }
    void betesz(std::size_t tobb) {
      for (std::size_t i = 0; i < tobb; ++i) {
        if (meret == kapacitas) kapacitas = meret + std::max<std::size_t>(meret, 1);
        ++meret;
      }
    }
  };
  lancMerete balLanc_, jobbLanc2_;
  sorTabla bal_, jobb_;
  sorTabla::tartomany y_;
  bool yKeresve_ = false;
  std::size_t tanultBalHossz_;
  double osztalyAr_;
  std::size_t memoriaKeret_;  // in bytes
  // Per known dependency with more than one attribute on the left, those
  // not yet in Z; made up to the greatest such one met so far.
  belyegSzamlalo<std::uint32_t, std::uint16_t> szamlalo_;
  std::size_t szamlaltak_ = 0;
  egyenertekuek osztalyok_;
  bool osztalyokKeszek_ = false;
  // The pairs a -> b of known dependencies with one attribute on the left,
  // now and when the classes were made; what making them has cost.
  std::size_t egyEl_ = 0, osztalyEl_ = 0;
  std::uint64_t osztalyKoltseg_ = 0;
  std::uint32_t n_ = 0;
  std::size_t kurzor_ = 0;  // the attributes of Z seen so far
  std::uint64_t megtakaritva_ = 0;
  idoKeret keret_;
  megorzesMunka munka_;
};

#endif  // RELSEMA_ISMERT_H_
