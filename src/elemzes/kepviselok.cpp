/*
 * Joins the attributes that single-attribute left sides link into a graph, takes each one's
 * representative from legkisebbTagok, and rewrites every dependency onto representatives.
 */
#include "kepviselok.h"

#include <algorithm>

#include "erosreszek.h"

attributumLista kepviselok(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb,
                           sorTabla& kBal, sorTabla& kJobb) {
  sorTabla::parok p;
  for (std::uint32_t d = 0; d < bal.sorokSzama(); ++d) {
    if (bal.hossz(d) != 1) continue;
    for (std::uint32_t b : jobb.sor(d)) p.emplace_back(bal.sor(d)[0], b);
  }
  const sorTabla el = sorTabla::parokbol(n, p);
  const attributumLista rep = legkisebbTagok(el);
  attributumLista b, j;
  for (std::uint32_t d = 0; d < bal.sorokSzama(); ++d) {
    b.clear(), j.clear();
    for (std::uint32_t a : bal.sor(d)) b.push_back(rep[a]);
    std::sort(b.begin(), b.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
    for (std::uint32_t a : jobb.sor(d)) {
      // A right attribute whose representative is already on the left adds nothing: A -> B within
      // one cycle leaves j empty, and the row is dropped.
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
