// The closure of the left side X of the dependency under test, under all the
// dependencies. Z never leaves it, so once it is known a component is closed
// only while it holds attributes of it that Z lacks, a closure stops once it
// has reached them, and a Y outside it is lost at once.
//
// Budget: in each test it walks at most balLezarasAlap + balLezarasSzorzo
// times the core's work in that test, and stays unknown when that is not
// enough.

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
      : g_(g), keret_(h.balLezarasAlap, h.balLezarasSzorzo) {
    b_.lefoglal(g, h.belyegHatar);
  }

  void ujTeszt(sorTabla::tartomany X) {
    b_.uj();
    keret_.nullaz();
    X_ = X;
    elkezdve_ = false;
  }

  // Walks on as far as the budget over the core's work in this test allows.
  void halad(std::uint64_t magMunka) {
    if (kesz_e()) return;
    const std::uint64_t maradek = keret_.maradek(magMunka);
    if (maradek == 0) return;
    auto semmi = [](std::uint32_t) {};
    std::uint64_t lepes = 0;
    if (!elkezdve_) {
      for (std::uint32_t a : X_) b_.eler(g_.csucs(a), semmi);
      lepes += X_.size();
      elkezdve_ = true;
    }
    lepes += b_.bejar(
        g_, semmi, [] { return false; }, maradek);
    keret_.kolt(lepes);
    munka_.balLezarasLepes += lepes;
    if (!b_.vegig_e()) ++munka_.balLezarasKimerult;
  }

  bool kesz_e() const { return elkezdve_ && b_.vegig_e(); }
  // Requires: kesz_e().
  bool benne_e(std::uint32_t csucs) const { return b_.elert_e(csucs); }

  std::uint64_t korbeeres() const { return b_.korbeeres(); }
  const megorzesMunka& munka() const { return munka_; }

 private:
  const lezarasGraf& g_;
  bejaras b_;
  idoKeret keret_;
  sorTabla::tartomany X_{nullptr, nullptr};
  bool elkezdve_ = false;
  megorzesMunka munka_;
};

#endif  // RELSEMA_BALLEZARAS_H_
