#include "kepviselok.h"

#include <algorithm>

attributumLista kepviselok(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb,
                           sorTabla& kBal, sorTabla& kJobb) {
  sorTabla::parok p;
  for (std::uint32_t d = 0; d < bal.sorokSzama(); ++d) {
    if (bal.hossz(d) != 1) continue;
    for (std::uint32_t b : jobb.sor(d)) p.emplace_back(bal.sor(d)[0], b);
  }
  const sorTabla el = sorTabla::parokbol(n, p);
  constexpr std::uint32_t kNincs = UINT32_MAX;
  attributumLista sorszam(n, kNincs), also(n), rep(n, kNincs), verem, hivas, hol;
  std::uint32_t kov = 0;
  for (std::uint32_t gyoker = 0; gyoker < n; ++gyoker) {
    if (sorszam[gyoker] != kNincs) continue;
    auto belep = [&](std::uint32_t v) {
      sorszam[v] = also[v] = kov++;
      verem.push_back(v), hivas.push_back(v), hol.push_back(0);
    };
    belep(gyoker);
    while (!hivas.empty()) {
      const std::uint32_t v = hivas.back();
      if (hol.back() < el.hossz(v)) {
        const std::uint32_t w = el.sor(v)[hol.back()++];
        if (sorszam[w] == kNincs) {
          belep(w);
        } else if (rep[w] == kNincs) {
          also[v] = std::min(also[v], sorszam[w]);
        }
        continue;
      }
      hivas.pop_back(), hol.pop_back();
      if (!hivas.empty()) also[hivas.back()] = std::min(also[hivas.back()], also[v]);
      if (also[v] != sorszam[v]) continue;
      std::uint32_t elso = v;
      for (std::size_t i = verem.size(); i-- > 0 && verem[i] != v;) elso = std::min(elso, verem[i]);
      for (std::uint32_t w = kNincs; w != v;) w = verem.back(), verem.pop_back(), rep[w] = elso;
    }
  }
  attributumLista b, j;
  for (std::uint32_t d = 0; d < bal.sorokSzama(); ++d) {
    b.clear(), j.clear();
    for (std::uint32_t a : bal.sor(d)) b.push_back(rep[a]);
    std::sort(b.begin(), b.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
    for (std::uint32_t a : jobb.sor(d)) {
      if (!std::binary_search(b.begin(), b.end(), rep[a])) j.push_back(rep[a]);
    }
    std::sort(j.begin(), j.end());
    j.erase(std::unique(j.begin(), j.end()), j.end());
    if (j.empty()) continue;
    kBal.hozzaad(b.begin(), b.end());
    kJobb.hozzaad(j.begin(), j.end());
  }
  return rep;
}
