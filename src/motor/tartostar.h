// Closures kept for the length of one test: a component that is closed again
// and again while Z grows keeps its walk and extends it by what Z has gained,
// instead of starting over.
//
// Memory in proportion to work: a component gets a walk of its own only once
// its closures in this test have cost tartosAr times the size of one, and
// all of them fit in tartosMemoriaAlap + tartosMemoriaSzorzo times the size
// of the input. A component without one starts its closure over each time,
// as the textbook method does.

#ifndef RELSEMA_TARTOSTAR_H_
#define RELSEMA_TARTOSTAR_H_

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "belyeg.h"
#include "hangolas.h"
#include "lezarasgraf.h"
#include "megorzesmunka.h"

// A component's closure kept within one test.
struct tartosLezaras {
  bejaras b;
  kisBelyegHalmaz tagja;          // the attributes of the component
  std::vector<std::uint32_t> uj;  // its attributes that Z has gained since the last walk
  std::size_t celSzam = 0;  // its attributes Z lacks (within the closure of X, when balSzerint)
  bool balSzerint = false;
};

class tartosTar {
 public:
  tartosTar(const lezarasGraf& g, std::size_t n, std::size_t komponensek, std::size_t bemenet,
            const megorzesHangolas& h)
      : g_(g),
        n_(n),
        komponensek_(komponensek),
        kiosztott_(0, h.belyegHatar),
        meret_(bejaras::meret(g) + n + 1),
        ar_(h.tartosAr),
        belyegHatar_(h.belyegHatar) {
    const double memoria =
        h.tartosMemoriaAlap + h.tartosMemoriaSzorzo * static_cast<double>(bemenet);
    keret_ = static_cast<std::size_t>(memoria / static_cast<double>(meret_));
  }

  // Every walk is free again.
  void ujTeszt() {
    kiosztott_.urit();
    hasznalt_ = 0;
  }

  // Returns R's walk in this test, or null.
  tartosLezaras* sajat(std::uint32_t R) {
    return hasznalt_ > 0 && kiosztott_.benne_e(R) ? &helyek_[helye_[R]] : nullptr;
  }

  // Returns a closure of R's own, its walk new and nothing else set, when
  // R's work in this test pays for it and memory allows; else null.
  tartosLezaras* igenyel(std::uint32_t R, std::uint64_t munkaR) {
    if (static_cast<double>(munkaR) < ar_ * static_cast<double>(meret_)) return nullptr;
    if (hasznalt_ == helyek_.size()) {
      if (helyek_.size() >= keret_) {
        ++munka_.tartosElutasitas;
        return nullptr;
      }
      helyek_.emplace_back();
      helyek_.back().b.lefoglal(g_, belyegHatar_);
      helyek_.back().tagja = kisBelyegHalmaz(n_, belyegHatar_);
    }
    ++munka_.tartosKiosztas;
    // The tables by component are made with the first walk: most inputs
    // never give one.
    if (helye_.empty()) helye_.resize(komponensek_), kiosztott_.bovit(komponensek_);
    tartosLezaras& t = helyek_[hasznalt_];
    t.b.uj();
    t.tagja.urit();
    t.uj.clear();
    helye_[R] = static_cast<std::uint32_t>(hasznalt_++);
    kiosztott_.betesz(R);
    return &t;
  }

  const megorzesMunka& munka() const { return munka_; }

  std::uint64_t korbeeres() const {
    std::uint64_t k = kiosztott_.korbeeres();
    for (const tartosLezaras& t : helyek_) k += t.b.korbeeres() + t.tagja.korbeeres();
    return k;
  }

 private:
  const lezarasGraf& g_;
  std::size_t n_, komponensek_;
  std::deque<tartosLezaras> helyek_;
  std::vector<std::uint32_t> helye_;  // per component: its walk, when kiosztott_ holds it
  kisBelyegHalmaz kiosztott_;
  std::size_t meret_, keret_, hasznalt_ = 0;
  double ar_;
  std::uint32_t belyegHatar_;
  megorzesMunka munka_;
};

#endif  // RELSEMA_TARTOSTAR_H_
