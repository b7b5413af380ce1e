// Parameters that affect performance, never the answer: the limits and the
// budgets of the preservation test's accelerators. Tests set them small, so
// that every limit is reached on small inputs.

#ifndef RELSEMA_HANGOLAS_H_
#define RELSEMA_HANGOLAS_H_

#include <cstddef>
#include <cstdint>

// The work an accelerator may do: at most alap plus szorzo times its basis
// (the core's work so far, or what the accelerator has saved), less what it
// has spent. Work is counted in steps: a node expanded, an edge or an
// attribute looked at.
class idoKeret {
 public:
  idoKeret(double alap, double szorzo) : alap_(alap), szorzo_(szorzo) {}

  // Returns the steps still allowed over the given basis.
  std::uint64_t maradek(std::uint64_t alapja) const {
    const double hatar = alap_ + szorzo_ * static_cast<double>(alapja);
    const double k = static_cast<double>(koltott_);
    return hatar > k ? static_cast<std::uint64_t>(hatar - k) : 0;
  }
  void kolt(std::uint64_t lepes) { koltott_ += lepes; }
  std::uint64_t koltott() const { return koltott_; }
  void nullaz() { koltott_ = 0; }

 private:
  double alap_, szorzo_;
  std::uint64_t koltott_ = 0;
};

struct megorzesHangolas {
  // The stamps of the sets that clear in constant time come round here.
  std::uint32_t belyegHatar = UINT32_MAX;

  // The closure of the left side, which bounds every component's closure:
  // in each test at most alap + szorzo times the core's work in that test.
  double balLezarasAlap = 64, balLezarasSzorzo = 8;

  // Dependencies known to hold in the projections: finding those inside one
  // component costs at most alap + szorzo times the size of the input;
  // closing Z under them at most alap + szorzo times the core's work so far;
  // learned ones have left sides of at most tanultBalHossz attributes, and
  // all of them fit in alap + szorzo times the input, in integers.
  double ismertKeresesAlap = 1 << 16, ismertKeresesSzorzo = 4;
  double ismertAlap = 1 << 12, ismertSzorzo = 4;
  std::size_t tanultBalHossz = 32;
  double ismertMemoriaAlap = 1 << 16, ismertMemoriaSzorzo = 4;

  // Closures kept by their start set: start sets of at most memoBalHossz
  // nodes; memory for at most alap + szorzo times the size of the input, in
  // integers, then cleared; work at most alap + szorzo times what the hits
  // saved + szorzoMag times the core's work so far.
  std::size_t memoBalHossz = 32;
  double memoMemoriaAlap = 1 << 16, memoMemoriaSzorzo = 2;
  double memoAlap = 1 << 12, memoSzorzo = 1, memoSzorzoMag = 0.1;

  // Kept closures: a component gets a closure of its own once its work in
  // one test reaches tartosAr times the closure's size; all of them fit in
  // alap + szorzo times the size of the input, in integers.
  double tartosAr = 0.25;
  double tartosMemoriaAlap = 1 << 16, tartosMemoriaSzorzo = 4;

  // Every limit tiny: each path of each accelerator is reached on small
  // inputs.
  static megorzesHangolas apro() {
    megorzesHangolas h;
    h.belyegHatar = 3;
    h.balLezarasAlap = 1, h.balLezarasSzorzo = 0.5;
    h.ismertKeresesAlap = 4, h.ismertKeresesSzorzo = 0;
    h.ismertAlap = 1, h.ismertSzorzo = 0.5;
    h.tanultBalHossz = 2;
    h.ismertMemoriaAlap = 24, h.ismertMemoriaSzorzo = 0;
    h.memoBalHossz = 1;
    h.memoMemoriaAlap = 64, h.memoMemoriaSzorzo = 0;
    h.memoAlap = 8, h.memoSzorzo = 1, h.memoSzorzoMag = 0.25;
    h.tartosAr = 0;
    h.tartosMemoriaAlap = 200, h.tartosMemoriaSzorzo = 0;
    return h;
  }

  // No accelerator at all: the core alone, for comparing work.
  static megorzesHangolas csakMag() {
    megorzesHangolas h;
    h.balLezarasAlap = h.balLezarasSzorzo = 0;
    h.ismertKeresesAlap = h.ismertKeresesSzorzo = 0;
    h.ismertAlap = h.ismertSzorzo = 0;
    h.tanultBalHossz = 0;
    h.memoBalHossz = 0;
    return h;
  }
};

// What the preservation test has done, in steps and events.
struct megorzesMunka {
  std::uint64_t mag = 0;            // the core: closures, components looked at, Z
  std::uint64_t balLezaras = 0;     // the closure of the left side
  std::uint64_t ismertKereses = 0;  // finding the dependencies inside one component
  std::uint64_t ismert = 0;         // closing Z under them
  std::uint64_t memo = 0;           // looking up and storing closures
  std::uint64_t komponensLatogatas = 0, tartosKiosztas = 0, tartosElutasitas = 0;
  std::uint64_t tanult = 0, tanultTele = 0;  // dependencies learned; not, for memory
  std::uint64_t memoTalalat = 0, memoHiany = 0, memoTorles = 0;
  std::uint64_t balLezarasKimerult = 0, ismertKeresesKimerult = 0, ismertKimerult = 0,
                memoKimerult = 0;
  std::uint64_t belyegKorbeeres = 0;

  std::uint64_t osszes() const { return mag + balLezaras + ismertKereses + ismert + memo; }
};

#endif  // RELSEMA_HANGOLAS_H_
