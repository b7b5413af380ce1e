// The working set Z of one test: its attributes in the order they came, the
// component each came from, and how many attributes of Y it still lacks.

#ifndef RELSEMA_ZHALMAZ_H_
#define RELSEMA_ZHALMAZ_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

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
      : jel_(n, 0), hatar_(std::max<std::uint32_t>(std::min(belyegHatar, kBelyegHatar), 2)) {}

  // Starts a test of X -> Y: Z is empty and lacks all of Y.
  void uj(sorTabla::tartomany Y) {
    if (++belyeg_ >= hatar_) {
      std::fill(jel_.begin(), jel_.end(), 0);
      belyeg_ = 1;
      ++korbeeres_;
    }
    lista_.clear();
    forras_.clear();
    for (std::uint32_t b : Y) jelol(b, kY);
    hianyzik_ = Y.size();
  }

  bool benne_e(std::uint32_t a) const { return van_e(a, kZ); }
  // True when Y holds a.
  bool yben_e(std::uint32_t a) const { return van_e(a, kY); }
  // True when a came from X.
  bool xbeli_e(std::uint32_t a) const { return van_e(a, kX); }
  // Requires: a is not in Z.
  void betesz(std::uint32_t a, std::uint32_t forras) {
    jelol(a, forras == kBalrol ? kZ | kX : kZ);
    lista_.push_back(a);
    forras_.push_back(forras);
    if (van_e(a, kY)) --hianyzik_;
  }

  std::size_t hianyzik() const { return hianyzik_; }
  const std::vector<std::uint32_t>& lista() const { return lista_; }
  const std::vector<std::uint32_t>& forras() const { return forras_; }
  std::uint64_t korbeeres() const { return korbeeres_; }

 private:
  // One word per attribute for the three sets (in Z, in X, in Y): the test's
  // stamp above three bits, so that a new test clears them all at once.
  static constexpr std::uint32_t kZ = 1, kX = 2, kY = 4, kBitek = 3;
  static constexpr std::uint32_t kBelyegHatar = UINT32_MAX >> kBitek;
  bool van_e(std::uint32_t a, std::uint32_t bit) const {
    return (jel_[a] >> kBitek) == belyeg_ && (jel_[a] & bit) != 0;
  }
  void jelol(std::uint32_t a, std::uint32_t bitek) {
    if ((jel_[a] >> kBitek) != belyeg_) jel_[a] = belyeg_ << kBitek;
    jel_[a] |= bitek;
  }

  std::vector<std::uint32_t> jel_;
  std::uint32_t belyeg_ = 0, hatar_;
  std::uint64_t korbeeres_ = 0;
  std::vector<std::uint32_t> lista_, forras_;
  std::size_t hianyzik_ = 0;
};

#endif  // RELSEMA_ZHALMAZ_H_
