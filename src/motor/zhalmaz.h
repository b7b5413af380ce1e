// The working set Z of one test: its attributes in the order they came, the
// component each came from, and how many attributes of Y it still lacks.

#ifndef RELSEMA_ZHALMAZ_H_
#define RELSEMA_ZHALMAZ_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "belyeg.h"
#include "sortabla.h"

class zHalmaz {
 public:
  // The source of an attribute: kBalrol for X's, else a component, with
  // kIsmertbol set when a known dependency inside it gave the attribute
  // rather than its closure; kMegosztott for what another test's Z gave
  // (ztar.h).
  static constexpr std::uint32_t kBalrol = UINT32_MAX;
  static constexpr std::uint32_t kMegosztott = UINT32_MAX - 1;
  static constexpr std::uint32_t kIsmertbol = 0x80000000u;

  zHalmaz(std::size_t n, std::uint32_t belyegHatar)
      : benne_(n, belyegHatar), y_(n, belyegHatar), x_(n, belyegHatar) {}

  // Starts a test of X -> Y: Z is empty and lacks all of Y.
  void uj(sorTabla::tartomany Y) {
    benne_.urit();
    y_.urit();
    x_.urit();
    lista_.clear();
    forras_.clear();
    for (std::uint32_t b : Y) y_.betesz(b);
    hianyzik_ = Y.size();
  }

  bool benne_e(std::uint32_t a) const { return benne_.benne_e(a); }
  // True when Y holds a.
  bool yben_e(std::uint32_t a) const { return y_.benne_e(a); }
  // True when a came from X.
  bool xbeli_e(std::uint32_t a) const { return x_.benne_e(a); }
  // Requires: a is not in Z.
  void betesz(std::uint32_t a, std::uint32_t forras) {
    benne_.betesz(a);
    if (forras == kBalrol) x_.betesz(a);
    lista_.push_back(a);
    forras_.push_back(forras);
    if (y_.benne_e(a)) --hianyzik_;
  }

  std::size_t hianyzik() const { return hianyzik_; }
  const std::vector<std::uint32_t>& lista() const { return lista_; }
  const std::vector<std::uint32_t>& forras() const { return forras_; }
  std::uint64_t korbeeres() const { return benne_.korbeeres() + y_.korbeeres() + x_.korbeeres(); }

 private:
  belyegHalmaz benne_, y_, x_;
  std::vector<std::uint32_t> lista_, forras_;
  std::size_t hianyzik_ = 0;
};

#endif  // RELSEMA_ZHALMAZ_H_
