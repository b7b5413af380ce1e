// The engine's memory: what its budgets count against what is held.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "adatszerk.h"
#include "egeszleiras.h"
#include "hangolas.h"
#include "ismert.h"

namespace {

// A chain A0 -> A1 -> ... whose components (Ai, Bi) hold no dependency, so
// that no known dependency is found and all the bytes are the learned ones.
egeszLeiras lancKomponensekNelkul(int n) {
  std::vector<attributumHalmaz> semak;
  std::vector<fuggoseg> fuggosegek;
  for (int i = 0; i < n; ++i) {
    semak.push_back({"A" + std::to_string(i), "B" + std::to_string(i)});
    fuggosegek.push_back({{"A" + std::to_string(i)}, {"A" + std::to_string(i + 1)}});
  }
  return motorNezete(egeszFormaba(semak, fuggosegek, egeszForma::szamozas::fuggosegekben));
}

}  // namespace

// Learned dependencies stop where their bytes, counted by the capacity that
// holds them, would pass the budget; and the count is no lower than the
// chains by left and by right side alone take: two words per attribute each.
TEST(MotorMemoria, IsmertBajtokKereten) {
  const egeszLeiras l = lancKomponensekNelkul(400);
  for (const std::size_t keret : {200, 1000, 4096, 20000}) {
    megorzesHangolas h;
    h.ismertMemoriaAlap = static_cast<double>(keret), h.ismertMemoriaSzorzo = 0;
    ismertFuggosegek k(l, h);
    std::size_t tanult = 0, attributumok = 0;
    for (std::uint32_t a = 0; a + 1 < l.n; ++a) {
      const std::vector<std::uint32_t> bal{a}, jobb{a + 1};
      k.tanul(bal, jobb, 0);
      if (k.munka().tanult > tanult) tanult = k.munka().tanult, attributumok += 2;
      ASSERT_LE(k.bajtok(), keret) << keret << " after " << a;
    }
    EXPECT_GT(tanult, 0u) << keret;
    EXPECT_GT(k.munka().tanultTele, 0u) << keret;
    EXPECT_GE(k.bajtok(), 2 * sizeof(std::uint32_t) * attributumok) << keret;
  }
}
