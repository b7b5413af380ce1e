/*
 * Caches closures by their start set S: each entry keeps the sorted reached list and what the
 * closure cost. A step budget grows with the steps that hits saved and with the core's work, and
 * probal_e checks it before any lookup. A memory budget is counted in words, and when an addition
 * would pass it, torol drops everything. A miss only records S's hash in a fingerprint set.
 */
#include "lezarasmemo.h"

#include <algorithm>
#include <random>

// The seed comes from std::random_device, so the same S hashes differently from run to run.
std::size_t lezarasMemo::kulcsHasito::operator()(const std::vector<std::uint32_t>& S) const {
  std::uint64_t h = mag ^ S.size();
  for (std::uint32_t x : S) {
    h = (h ^ x) * 0x9e3779b97f4a7c15ull;
    h ^= h >> 29;
  }
  return static_cast<std::size_t>(h);
}

lezarasMemo::lezarasMemo(std::size_t bemenet, const megorzesHangolas& h)
    : tar_(0, kulcsHasito{(std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}()}),
      balHossz_(h.memoBalHossz),
      memoriaKeret_(static_cast<std::size_t>(h.memoMemoriaAlap +
                                             h.memoMemoriaSzorzo * static_cast<double>(bemenet))),
      szorzo_(h.memoSzorzo),
      szorzoMag_(h.memoHanyad),
      keret_(h.memoAlap, 1) {}

bool lezarasMemo::probal_e(std::size_t s, std::uint64_t magMunka) {
  if (s == 0 || s > balHossz_) return false;
  const double alapja =
      szorzo_ * static_cast<double>(megtakaritva_) + szorzoMag_ * static_cast<double>(magMunka);
  // The budget's own multiplier is 1, so its base is already weighted by szorzo_ and szorzoMag_.
  if (keret_.maradek(static_cast<std::uint64_t>(alapja)) >= s) return true;
  ++munka_.memoKimerult;
  return false;
}

// Charges one step per element of S. A hit's pointer stays valid until torol() empties the table.
const std::vector<std::uint32_t>* lezarasMemo::keres(const std::vector<std::uint32_t>& S) {
  kolt(S.size());
  const auto it = tar_.find(S);
  if (it == tar_.end()) {
    ++munka_.memoHiany;
    if (meret_ + kLatottMeret > memoriaKeret_) torol();
    if (latott_.betesz(tar_.hash_function()(S))) meret_ += kLatottMeret;
    return nullptr;
  }
  ++munka_.memoTalalat;
  utolsoAra_ = it->second.ara;
  return &it->second.elert;
}

void lezarasMemo::hasznal(std::uint64_t lepes) {
  kolt(lepes);
  // Credits only a gain: a reuse that cost more than the closure did adds nothing.
  if (utolsoAra_ > lepes) megtakaritva_ += utolsoAra_ - lepes;
}

void lezarasMemo::betesz(const std::vector<std::uint32_t>& S, std::vector<std::uint32_t> elert,
                         std::uint64_t ara) {
  const std::size_t meret = S.size() + elert.size() + kBejegyzesTobblet;
  if (meret > memoriaKeret_) return;
  if (meret_ + meret > memoriaKeret_) torol();
  std::uint64_t rendezes = elert.size();
  // Estimates the sort as n plus n·floor(log2 n): for n = 8, the loop adds 8 three times, giving
  // 32.
  for (std::size_t x = elert.size(); x > 1; x >>= 1) rendezes += elert.size();
  kolt(meret + rendezes);
  std::sort(elert.begin(), elert.end());
  meret_ += meret;
  tar_.insert_or_assign(S, bejegyzes{std::move(elert), ara});
}

void lezarasMemo::torol() {
  tar_.clear();
  latott_.urit();
  meret_ = 0;
  ++munka_.memoTorles;
}

bool lezarasMemo::ujjlenyomatok::benne_e(std::size_t h) const {
  if (helyek_.empty()) return false;
  const std::uint32_t l = lenyomat(h);
  for (std::size_t i = elso(l);; i = (i + 1) & (helyek_.size() - 1)) {
    if (helyek_[i] == l) return true;
    if (helyek_[i] == 0) return false;
  }
}

bool lezarasMemo::ujjlenyomatok::betesz(std::size_t h) {
  if (benne_e(h)) return false;
  // Keeps the load at most half, so probing always meets a free slot: 16 slots hold 8
  // fingerprints, and the ninth doubles the table to 32.
  if (2 * (db_ + 1) > helyek_.size()) {
    std::vector<std::uint32_t> regi(std::max<std::size_t>(16, 2 * helyek_.size()), 0);
    regi.swap(helyek_);
    for (std::uint32_t l : regi) {
      if (l == 0) continue;
      std::size_t i = elso(l);
      while (helyek_[i] != 0) i = (i + 1) & (helyek_.size() - 1);
      helyek_[i] = l;
    }
  }
  const std::uint32_t l = lenyomat(h);
  std::size_t i = elso(l);
  while (helyek_[i] != 0) i = (i + 1) & (helyek_.size() - 1);
  helyek_[i] = l;
  ++db_;
  return true;
}
