// Parameters that affect performance, never the answer: the limits and the
// budgets of the preservation test's accelerators. Tests set them small, so
// that every limit is reached on small inputs. The verdict's memory budgets
// have bases of a few KB (verdikt()), so that its memory follows the input
// on small files too.
//
// Each accelerator is paid from what it saves: its time budget is a base,
// plus the core's steps it has made unnecessary so far, plus a fixed share
// (a Hanyad field) of the core's own work. The shares of all of them add up
// to at most a quarter, so an accelerator that does not pay costs little, and
// the test as a whole spends at most 1.25 times the core's steps plus the
// bases plus what the accelerators saved.

#ifndef RELSEMA_HANGOLAS_H_
#define RELSEMA_HANGOLAS_H_

#include <cstddef>
#include <cstdint>

struct megorzesHangolas {
  // The stamps of the sets that clear in constant time come round here.
  std::uint32_t belyegHatar = UINT32_MAX;

  // The closure of the left side, which bounds every component's closure:
  // over the run at most alap per test + hanyad times the core's work so
  // far + what it has saved (the tests it found lost at once, the closures
  // of the components it finished).
  double balLezarasAlap = 64, balLezarasHanyad = 0.1;

  // Dependencies known to hold in the projections: finding those inside one
  // component costs at most alap + szorzo times the size of the input;
  // closing Z under them at most alap + what they saved + hanyad times the
  // core's work so far; learned ones have left sides of at most
  // tanultBalHossz attributes, and all of them fit in alap + szorzo times
  // the input, in bytes (the input's being four per integer), counted by the
  // capacity of what holds them.
  double ismertKeresesAlap = 1 << 16, ismertKeresesSzorzo = 4;
  double ismertAlap = 1 << 12, ismertHanyad = 0.1;
  std::size_t tanultBalHossz = 32;
  // The classes of attributes with one Z (egyenerteku.h) are made once
  // closing Z under known dependencies has cost osztalyAr times their price.
  double osztalyAr = 4;
  double ismertMemoriaAlap = 1 << 18, ismertMemoriaSzorzo = 1;

  // Closures kept by their start set: start sets of at most memoBalHossz
  // nodes; memory for at most alap + szorzo times the size of the input, in
  // integers, then cleared; work at most alap + szorzo times what the hits
  // saved + hanyad times the core's work so far.
  std::size_t memoBalHossz = 32;
  double memoMemoriaAlap = 1 << 10, memoMemoriaSzorzo = 2;
  double memoAlap = 1 << 12, memoSzorzo = 1, memoHanyad = 0.025;

  // The Z of finished tests, shared with later ones (ztar.h), where the
  // tests are run together: memory for at most alap + szorzo times the size
  // of the input, in integers, then cleared; work at most alap + hanyad
  // times the core's work so far + what it saved.
  double megosztasMemoriaAlap = 1 << 10, megosztasMemoriaSzorzo = 1;
  double megosztasAlap = 1 << 12, megosztasHanyad = 0.025;
  // The verdict run takes tests from the end of the list while they have
  // cost at most hatraAlap + a quarter of those from its start.
  double hatraAlap = 1 << 12;

  // Kept closures: a component gets a closure of its own once its work in
  // one test reaches tartosAr times the closure's size; all of them fit in
  // alap + szorzo times the size of the input, in integers.
  double tartosAr = 0.25;
  double tartosMemoriaAlap = 1 << 16, tartosMemoriaSzorzo = 4;

  // A component where Z holds a single attribute, one that alone derives
  // nothing, is not closed for it but waits for Z's next attribute there
  // (megorzes.h). Off only to compare work with the textbook core.
  bool meddoVar = true;

  // Derivations: dropping the steps that Y does not need replays them, at
  // most alap + szorzo times the size of the input over all derivations.
  double levezetesAlap = 1 << 16, levezetesSzorzo = 16;

  // The verdict's (megorzi_e, so relsema): the learned dependencies' and the
  // kept closures' memory bases a few KB, as the others' are. The
  // explanation keeps the larger ones: what is learned and kept decides the
  // order in which Z is reached, which its derivations show.
  static megorzesHangolas verdikt() {
    megorzesHangolas h;
    h.ismertMemoriaAlap = 1 << 12;
    h.tartosMemoriaAlap = 1 << 12;
    return h;
  }

  // Every limit tiny: each path of each accelerator is reached on small
  // inputs.
  static megorzesHangolas apro() {
    megorzesHangolas h;
    h.belyegHatar = 3;
    h.balLezarasAlap = 1, h.balLezarasHanyad = 0.1;
    h.ismertKeresesAlap = 4, h.ismertKeresesSzorzo = 0;
    h.ismertAlap = 1, h.ismertHanyad = 0.1;
    h.tanultBalHossz = 2;
    h.osztalyAr = 0;
    h.ismertMemoriaAlap = 200, h.ismertMemoriaSzorzo = 0;
    h.memoBalHossz = 1;
    h.memoMemoriaAlap = 64, h.memoMemoriaSzorzo = 0;
    h.memoAlap = 8, h.memoSzorzo = 1, h.memoHanyad = 0.025;
    h.megosztasMemoriaAlap = 24, h.megosztasMemoriaSzorzo = 0;
    h.megosztasAlap = 64, h.megosztasHanyad = 0.025;
    h.hatraAlap = 2;
    h.tartosAr = 0;
    h.tartosMemoriaAlap = 200, h.tartosMemoriaSzorzo = 0;
    return h;
  }

  // No accelerator at all: the core alone, for comparing work.
  static megorzesHangolas csakMag() {
    megorzesHangolas h;
    h.balLezarasAlap = h.balLezarasHanyad = 0;
    h.ismertKeresesAlap = h.ismertKeresesSzorzo = 0;
    h.ismertAlap = h.ismertHanyad = 0;
    h.tanultBalHossz = 0;
    h.memoBalHossz = 0;
    h.megosztasAlap = h.megosztasHanyad = 0;
    h.meddoVar = false;
    return h;
  }
};

#endif  // RELSEMA_HANGOLAS_H_
