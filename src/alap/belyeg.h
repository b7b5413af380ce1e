// Sets and counters over the integers [0, m) that clear in constant time.
//
// Each slot keeps the stamp of the round that last set it; a new round takes
// a new stamp, so clearing costs nothing. When the stamps reach their limit
// they come round: every slot is cleared once and the count starts again.
// The limit is a tuning parameter, so that tests can reach that path.

#ifndef RELSEMA_BELYEG_H_
#define RELSEMA_BELYEG_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

//
// The stamps are of type B: a narrow one takes less memory per member and
// comes round more often (every 65,535 rounds for 16 bits), each time
// clearing every slot once; where a round costs a walk over the members
// anyway, as a closure's does, that is a small share of it.
template <class B>
class belyegHalmazT {
 public:
  explicit belyegHalmazT(std::size_t m = 0, std::uint32_t hatar = UINT32_MAX)
      : jel_(m, 0),
        hatar_(std::max<std::uint32_t>(
            std::min<std::uint32_t>(hatar, std::numeric_limits<B>::max()), 2)) {}

  // Makes room for m members; the new ones are not in the set.
  void bovit(std::size_t m) { jel_.resize(m, 0); }

  // Empties the set.
  void urit() {
    if (++belyeg_ < hatar_) return;
    std::fill(jel_.begin(), jel_.end(), 0);
    belyeg_ = 1;
    ++korbeeres_;
  }

  bool benne_e(std::uint32_t i) const { return jel_[i] == belyeg_; }
  // Returns true when i was not in the set.
  bool betesz(std::uint32_t i) {
    if (jel_[i] == belyeg_) return false;
    jel_[i] = static_cast<B>(belyeg_);
    return true;
  }
  void kivesz(std::uint32_t i) { jel_[i] = 0; }

  // How many times the stamps have come round.
  std::uint64_t korbeeres() const { return korbeeres_; }

 private:
  std::vector<B> jel_;
  std::uint32_t belyeg_ = 1;
  std::uint32_t hatar_;
  std::uint64_t korbeeres_ = 0;
};

using belyegHalmaz = belyegHalmazT<std::uint32_t>;
// Two bytes a member, for the engine's sets by attribute, node and
// component, which a test or a closure clears.
using kisBelyegHalmaz = belyegHalmazT<std::uint16_t>;

// Counters that all start again from a value of their own when cleared: a
// counter untouched since the last urit() reads as the start it is given.
template <class T = std::uint32_t, class B = std::uint32_t>
class belyegSzamlalo {
 public:
  explicit belyegSzamlalo(std::size_t m = 0, std::uint32_t hatar = UINT32_MAX)
      : erintett_(m, hatar), ertek_(m) {}

  void bovit(std::size_t m) { erintett_.bovit(m), ertek_.resize(m); }
  void urit() { erintett_.urit(); }

  T& ertek(std::uint32_t i, T kezdo) {
    if (erintett_.betesz(i)) ertek_[i] = kezdo;
    return ertek_[i];
  }

  std::uint64_t korbeeres() const { return erintett_.korbeeres(); }

 private:
  belyegHalmazT<B> erintett_;
  std::vector<T> ertek_;
};

// Stamps as wide as the values: each counter's stamp lies next to its value,
// in the same room, so that a step of a closure by counting reads one place,
// not two.
template <class T>
class belyegSzamlalo<T, T> {
 public:
  explicit belyegSzamlalo(std::size_t m = 0, std::uint32_t hatar = UINT32_MAX)
      : hely_(m),
        hatar_(std::max<std::uint32_t>(
            std::min<std::uint64_t>(hatar, std::numeric_limits<T>::max()), 2)) {}

  void bovit(std::size_t m) { hely_.resize(m); }
  void urit() {
    if (++belyeg_ < hatar_) return;
    for (hely& h : hely_) h.belyeg = 0;
    belyeg_ = 1;
    ++korbeeres_;
  }

  T& ertek(std::uint32_t i, T kezdo) {
    hely& h = hely_[i];
    if (h.belyeg != belyeg_) h.belyeg = static_cast<T>(belyeg_), h.ertek = kezdo;
    return h.ertek;
  }

  std::uint64_t korbeeres() const { return korbeeres_; }

 private:
  struct hely {
    T belyeg = 0;
    T ertek{};
  };
  std::vector<hely> hely_;
  std::uint32_t belyeg_ = 1;
  std::uint32_t hatar_;
  std::uint64_t korbeeres_ = 0;
};

#endif  // RELSEMA_BELYEG_H_
