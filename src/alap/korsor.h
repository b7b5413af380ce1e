// The components waiting to be closed, taken in round-robin order: each
// round goes through the waiting components by increasing number, so that
// the order is that of the file, as in the passes of the textbook method.
//
// A bit per component, and a bit per word of them that says the word is not
// empty, so that finding the next waiting one skips 4096 at a time.

#ifndef RELSEMA_KORSOR_H_
#define RELSEMA_KORSOR_H_

#include <cstddef>
#include <cstdint>
#include <vector>

class korSor {
 public:
  static constexpr std::uint32_t kNincs = UINT32_MAX;

  explicit korSor(std::size_t m = 0) : szavak_((m + 63) / 64, 0), osszeg_((m + 4095) / 4096, 0) {}

  void betesz(std::uint32_t i) {
    std::uint64_t& szo = szavak_[i >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (i & 63);
    if (szo & bit) return;
    szo |= bit;
    osszeg_[i >> 12] |= std::uint64_t{1} << ((i >> 6) & 63);
    ++db_;
  }

  // Removes and returns the first waiting component after the one taken
  // last, going round to the start; kNincs when none waits.
  std::uint32_t kivesz() {
    if (db_ == 0) return kNincs;
    if ((kurzor_ >> 6) >= szavak_.size()) kurzor_ = 0;
    std::size_t w = kurzor_ >> 6;
    std::uint64_t szo = szavak_[w] & (~std::uint64_t{0} << (kurzor_ & 63));
    if (szo == 0) {
      w = kovetkezoSzo(w + 1);
      szo = szavak_[w];
    }
    const auto r = static_cast<std::uint32_t>(w * 64 + __builtin_ctzll(szo));
    szavak_[w] &= ~(std::uint64_t{1} << (r & 63));
    if (szavak_[w] == 0) osszeg_[w >> 6] &= ~(std::uint64_t{1} << (w & 63));
    --db_;
    // One that comes back while it is closed waits for the next round.
    kurzor_ = r + 1;
    return r;
  }

  // Empties the queue and starts the next round from the first component.
  void urit() {
    while (db_ > 0) kivesz();
    kurzor_ = 0;
  }

 private:
  // Returns the first word at or after w, going round, that holds a bit.
  // Requires: some word does.
  std::size_t kovetkezoSzo(std::size_t w) const {
    const std::size_t s = osszeg_.size();
    if (w >= szavak_.size()) w = 0;
    std::size_t i = w >> 6;
    std::uint64_t o = osszeg_[i] & (~std::uint64_t{0} << (w & 63));
    while (o == 0) {
      i = i + 1 == s ? 0 : i + 1;
      o = osszeg_[i];
    }
    return i * 64 + __builtin_ctzll(o);
  }

  std::vector<std::uint64_t> szavak_, osszeg_;
  std::size_t db_ = 0;
  std::uint32_t kurzor_ = 0;
};

#endif  // RELSEMA_KORSOR_H_
