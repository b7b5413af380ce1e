/*
 * The constructor watches each left side's last attribute; each lezar_e call resets Z_, cel_ and
 * the queue sor_, then walks sor_ in order, so every attribute that betesz adds, directly or
 * through tuzel, wakes its watchers once. Only hol_ and figyelok_ carry over between calls.
 */
#include "figyelolezaras.h"

figyeloLezaro::figyeloLezaro(std::uint32_t n, const std::vector<lista>& bal, const sorTabla& jobb)
    : bal_(bal),
      jobb_(jobb),
      figyelok_(n),
      hol_(bal.size(), 0),
      aktiv_(bal.size(), 1),
      Z_(n),
      cel_(n) {
  for (std::uint32_t t = 0; t < bal.size(); ++t) {
    if (bal[t].empty()) {
      // With no attribute to watch, these are fired directly in each lezar_e call.
      uresek_.push_back(t);
      continue;
    }
    // The last attribute of a sorted left side is the one named latest,
    // most often its own rather than one every left side shares.
    hol_[t] = static_cast<std::uint32_t>(bal[t].size() - 1);
    figyelok_[bal[t].back()].push_back(t);
  }
}

void figyeloLezaro::betesz(std::uint32_t a) {
  // An attribute already reached is skipped, so each enters sor_ once and lowers hianyzik_ at most
  // once.
  if (!Z_.betesz(a)) return;
  sor_.push_back(a);
  if (cel_.benne_e(a)) --hianyzik_;
}

bool figyeloLezaro::tuzel(std::uint32_t t) {
  for (std::uint32_t b : jobb_.sor(t)) betesz(b);
  return hianyzik_ == 0;
}

bool figyeloLezaro::lezar_e(const lista& X, const lista& cel, std::uint32_t kihagy) {
  Z_.urit(), cel_.urit(), sor_.clear();
  hianyzik_ = 0;
  // A repeated target attribute is counted once, as cel_.betesz refuses it the second time.
  for (std::uint32_t a : cel) hianyzik_ += cel_.betesz(a) ? 1 : 0;
  for (std::uint32_t a : X) betesz(a);
  if (hianyzik_ == 0) return true;
  for (std::uint32_t t : uresek_) {
    if (aktiv_[t] && t != kihagy && tuzel(t)) return true;
  }
  for (std::size_t i = 0; i < sor_.size(); ++i) {
    lista& L = figyelok_[sor_[i]];
    for (std::size_t j = 0; j < L.size();) {
      const std::uint32_t t = L[j];
      if (!aktiv_[t]) {
        // Taken-out dependencies leave the list lazily; j stays put so the moved entry is checked.
        L[j] = L.back(), L.pop_back();
        continue;
      }
      const lista& B = bal_[t];
      const std::size_t m = B.size();
      std::size_t uj = m;
      // The search starts just after the current watch and wraps around, skipping it: with m = 3
      // and hol_ = 2 it tries places 0, then 1.
      for (std::size_t k = 1, q = hol_[t]; k < m; ++k) {
        if (++q == m) q = 0;
        if (!Z_.benne_e(B[q])) {
          uj = q;
          break;
        }
      }
      if (uj != m) {
        hol_[t] = static_cast<std::uint32_t>(uj);
        // B[uj] is outside Z_ and sor_[i] inside, so this never appends to L itself.
        figyelok_[B[uj]].push_back(t);
        L[j] = L.back(), L.pop_back();
        continue;
      }
      // Every attribute of the left side is reached: the watch stays and the dependency fires.
      ++j;
      if (t != kihagy && tuzel(t)) return true;
    }
  }
  return hianyzik_ == 0;
}
