// What the preservation test has done, in steps and events: the core and
// each accelerator count their own, and the test adds them up.

#ifndef RELSEMA_MEGORZESMUNKA_H_
#define RELSEMA_MEGORZESMUNKA_H_

#include <cstdint>

// What the preservation test has done, in steps and events.
struct megorzesMunka {
  std::uint64_t mag = 0;              // the core: closures, components looked at, Z
  std::uint64_t balLezarasLepes = 0;  // the closure of the left side
  std::uint64_t ismertKereses = 0;    // finding the dependencies inside one component
  std::uint64_t ismert = 0;           // closing Z under them
  std::uint64_t memo = 0;             // looking up and storing closures
  std::uint64_t megosztas = 0;        // storing and taking finished tests' Z
  std::uint64_t komponensLatogatas = 0, tartosKiosztas = 0, tartosElutasitas = 0;
  std::uint64_t tanult = 0, tanultTele = 0;  // dependencies learned; not, for memory
  std::uint64_t memoTalalat = 0, memoHiany = 0, memoTorles = 0;
  std::uint64_t balLezarasKimerult = 0, ismertKeresesKimerult = 0, ismertKimerult = 0,
                memoKimerult = 0;
  std::uint64_t belyegKorbeeres = 0;
  std::uint64_t osztalyValasz = 0;  // tests answered by the classes (egyenerteku.h)
  // Tests answered by a finished test's Z (ztar.h); its budget spent; the
  // store dropped when full.
  std::uint64_t megosztasValasz = 0, megosztasKimerult = 0, megosztasTorles = 0;
  std::uint64_t hatraMegszakitva = 0;  // tests from the end left undecided

  // Adds the counts of m, which counted another part of the same test.
  megorzesMunka& operator+=(const megorzesMunka& m);

  std::uint64_t osszes() const {
    return mag + balLezarasLepes + ismertKereses + ismert + memo + megosztas;
  }
};

#endif  // RELSEMA_MEGORZESMUNKA_H_
