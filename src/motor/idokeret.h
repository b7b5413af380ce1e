// A budget in time: the steps an accelerator may take, in proportion to
// what it is measured by.

#ifndef RELSEMA_IDOKERET_H_
#define RELSEMA_IDOKERET_H_

#include <cstdint>

// The work an accelerator may do: at most alap plus szorzo times its basis
// (the core's work so far, or what the accelerator has saved), plus what it
// is credited with, less what it has spent. Work is counted in steps: a node
// expanded, an edge or an attribute looked at.
class idoKeret {
 public:
  idoKeret(double alap, double szorzo) : alap_(alap), szorzo_(szorzo) {}

  // Returns the steps still allowed over the given basis.
  std::uint64_t maradek(std::uint64_t alapja, std::uint64_t jovairas = 0) const {
    const double hatar =
        alap_ + szorzo_ * static_cast<double>(alapja) + static_cast<double>(jovairas);
    const double k = static_cast<double>(koltott_);
    return hatar > k ? static_cast<std::uint64_t>(hatar - k) : 0;
  }
  void kolt(std::uint64_t lepes) { koltott_ += lepes; }
  void nullaz() { koltott_ = 0; }

 private:
  double alap_, szorzo_;
  std::uint64_t koltott_ = 0;
};

#endif  // RELSEMA_IDOKERET_H_
