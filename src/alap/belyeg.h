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
#include <vector>

class belyegHalmaz {
 public:
  explicit belyegHalmaz(std::size_t m = 0, std::uint32_t hatar = UINT32_MAX)
      : jel_(m, 0), hatar_(std::max<std::uint32_t>(hatar, 2)) {}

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
    jel_[i] = belyeg_;
    return true;
  }
  void kivesz(std::uint32_t i) { jel_[i] = 0; }

  // How many times the stamps have come round.
  std::uint64_t korbeeres() const { return korbeeres_; }

 private:
  std::vector<std::uint32_t> jel_;
  std::uint32_t belyeg_ = 1;
  std::uint32_t hatar_;
  std::uint64_t korbeeres_ = 0;
};

// Counters that all start again from a value of their own when cleared: a
// counter untouched since the last urit() reads as the start it is given.
// Each counter's stamp lies next to its value, so that a step of a closure
// by counting reads one place, not two.
template <class T = std::uint32_t>
class belyegSzamlalo {
 public:
  explicit belyegSzamlalo(std::size_t m = 0, std::uint32_t hatar = UINT32_MAX)
      : hely_(m), hatar_(std::max<std::uint32_t>(hatar, 2)) {}

  void bovit(std::size_t m) { hely_.resize(m); }
  void urit() {
    if (++belyeg_ < hatar_) return;
    for (hely& h : hely_) h.belyeg = 0;
    belyeg_ = 1;
    ++korbeeres_;
  }

  T& ertek(std::uint32_t i, T kezdo) {
    hely& h = hely_[i];
    if (h.belyeg != belyeg_) h.belyeg = belyeg_, h.ertek = kezdo;
    return h.ertek;
  }

  std::uint64_t korbeeres() const { return korbeeres_; }

 private:
  struct hely {
    std::uint32_t belyeg = 0;
    T ertek{};
  };
  std::vector<hely> hely_;
  std::uint32_t belyeg_ = 1;
  std::uint32_t hatar_;
  std::uint64_t korbeeres_ = 0;
};

#endif  // RELSEMA_BELYEG_H_
