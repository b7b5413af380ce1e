// The components waiting to be closed, taken in round-robin order: each
// round goes through the waiting components by increasing number, so that
// the order is that of the file, as in the passes of the textbook method.

#ifndef RELSEMA_KORSOR_H_
#define RELSEMA_KORSOR_H_

#include <cstddef>
#include <cstdint>
#include <vector>

class korSor {
 public:
  static constexpr std::uint32_t kNincs = UINT32_MAX;

  explicit korSor(std::size_t m = 0) : szavak_((m + 63) / 64, 0) {}

  void betesz(std::uint32_t i) {
    std::uint64_t& szo = szavak_[i >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (i & 63);
    if (szo & bit) return;
    if (szo == 0) erintett_.push_back(i >> 6);
    szo |= bit;
    ++db_;
  }

  bool ures_e() const { return db_ == 0; }

  // Removes and returns the first waiting component after the one
  // taken last, going round to the start; kNincs when none waits.
  std::uint32_t kivesz() {
    if (db_ == 0) return kNincs;
    const std::size_t w = szavak_.size();
    if ((kurzor_ >> 6) >= w) kurzor_ = 0;
    std::size_t i = kurzor_ >> 6;
    std::uint64_t szo = szavak_[i] & (~std::uint64_t{0} << (kurzor_ & 63));
    while (szo == 0) {
      i = i + 1 == w ? 0 : i + 1;
      szo = szavak_[i];
    }
    const std::uint32_t r = static_cast<std::uint32_t>(i * 64 + __builtin_ctzll(szo));
    szavak_[i] &= ~(std::uint64_t{1} << (r & 63));
    --db_;
    // One that comes back while it is closed waits for the next round.
    kurzor_ = r + 1;
    return r;
  }

  // Empties the queue and starts the next round from the first component.
  void urit() {
    for (std::size_t i : erintett_) szavak_[i] = 0;
    erintett_.clear();
    db_ = 0;
    kurzor_ = 0;
  }

 private:
  std::vector<std::uint64_t> szavak_;
  std::vector<std::size_t> erintett_;  // words that may hold a bit
  std::size_t db_ = 0;
  std::uint32_t kurzor_ = 0;
};

#endif  // RELSEMA_KORSOR_H_
