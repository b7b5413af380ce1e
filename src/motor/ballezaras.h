// The closure of the left side X of the dependency under test, under all the
// dependencies. Z never leaves it, so once it is known a component is closed
// only while it holds attributes of it that Z lacks, a closure stops once it
// has reached them, and a Y outside it is lost at once. It only tells what
// Z cannot reach: it adds no attribute to Z.
//
// Budget: in each test balLezarasAlap steps, and beyond them the budget over
// the run: balLezarasHanyad times the core's work so far + what it has
// saved - what it has spent. A walk cut short at the end of a test is lost,
// so a test draws on the budget over the run only once it holds what the
// last test that drew on it spent (twice that when that walk ran out): walks
// that run out cost at most twice the last of them, and one that finishes
// is paid for again before the next starts, early in its test, before the
// core has gone past the components it finishes.
//
// What it saves, in the core's steps that it made unnecessary (the caller
// credits them):
// - a test it finds lost at once: the queueing still to come, a look at
//   each attribute of Z not yet queued and at each of its components;
// - a component R it finishes because all R lacks lies outside it: the core
//   would have looked for that too, so R's closure, a second look at each
//   attribute of R and a walk from Z's part in R, would have run to its end.
//   That part lies in the closure of X, so when it holds X the walk reaches
//   just the closure of X, node for node and edge for edge: it costs what
//   this walk cost (bejarasAra). Otherwise the walk takes one start node at
//   least.

#ifndef RELSEMA_BALLEZARAS_H_
#define RELSEMA_BALLEZARAS_H_

#include <cstdint>

#include "hangolas.h"
#include "idokeret.h"
#include "lezarasgraf.h"
#include "megorzesmunka.h"

class balLezaras {
 public:
  balLezaras(const lezarasGraf& g, const megorzesHangolas& h)
      : g_(g),
        alap_(h.balLezarasAlap),
        keret_(0, h.balLezarasHanyad),
        belyegHatar_(h.belyegHatar) {}

  void ujTeszt(sorTabla::tartomany X) {
    if (elkezdve_ && kasszabol_) kuszob_ = (b_.vegig_e() ? 1 : 2) * tesztKoltott_;
    kasszabol_ = false;
    b_.uj();
    tesztKoltott_ = bejarva_ = 0;
    X_ = X;
    elkezdve_ = false;
  }

  // Walks on as far as the budget over the core's work so far allows.
  void halad(std::uint64_t magMunka) {
    if (kesz_e()) return;
    const std::uint64_t alapbol = alap_ > static_cast<double>(tesztKoltott_)
                                      ? static_cast<std::uint64_t>(alap_) - tesztKoltott_
                                      : 0;
    const std::uint64_t kassza = keret_.maradek(magMunka, megtakaritva_);
    if (!kasszabol_ && kassza >= kuszob_) kasszabol_ = true;
    const std::uint64_t maradek = alapbol + (kasszabol_ ? kassza : 0);
    if (maradek == 0) return;
    auto semmi = [](std::uint32_t) {};
    std::uint64_t lepes = 0;
    if (!elkezdve_) {
      // The walk's tables are made at its first start: where the known
      // dependencies answer every test, it never starts.
      if (!lefoglalva_) b_.lefoglal(g_, belyegHatar_), lefoglalva_ = true;
      for (std::uint32_t a : X_) b_.eler(g_.csucs(a), semmi);
      lepes += X_.size();
      elkezdve_ = true;
    }
    const std::uint64_t bejarva = b_.bejar(
        g_, semmi, [] { return false; }, maradek);
    bejarva_ += bejarva;
    lepes += bejarva;
    tesztKoltott_ += lepes;
    if (lepes > alapbol) keret_.kolt(lepes - alapbol);
    munka_.balLezarasLepes += lepes;
    if (!b_.vegig_e()) ++munka_.balLezarasKimerult;
  }

  bool kesz_e() const { return elkezdve_ && b_.vegig_e(); }
  // Credits the core's steps that it spared.
  void megtakarit(std::uint64_t lepes) { megtakaritva_ += lepes; }
  // Returns the steps of the walk past the start at X: what any closure from
  // a start set that holds X and lies within the closure of X costs, run to
  // its end. Requires: kesz_e().
  std::uint64_t bejarasAra() const { return bejarva_; }
  // Requires: kesz_e().
  bool benne_e(std::uint32_t csucs) const { return b_.elert_e(csucs); }

  std::uint64_t korbeeres() const { return b_.korbeeres(); }
  const megorzesMunka& munka() const { return munka_; }

 private:
  const lezarasGraf& g_;
  bejaras b_;
  double alap_;
  idoKeret keret_;  // over the run
  sorTabla::tartomany X_{nullptr, nullptr};
  bool elkezdve_ = false;
  bool kasszabol_ = false;    // this test draws on the budget over the run
  std::uint64_t kuszob_ = 0;  // what it must hold before a test draws on it
  std::uint64_t tesztKoltott_ = 0, bejarva_ = 0, megtakaritva_ = 0;
  megorzesMunka munka_;
  std::uint32_t belyegHatar_;
  bool lefoglalva_ = false;
};

#endif  // RELSEMA_BALLEZARAS_H_
