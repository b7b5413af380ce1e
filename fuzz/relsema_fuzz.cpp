// libFuzzer target: arbitrary bytes as a description. The reader and the
// fast preservation test must survive anything; on small inputs the verdict,
// and that of every dependency, must equal the literal one.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "egeszleiras.h"
#include "futtatas.h"
#include "gyorsitelet.h"
#include "megorzes.h"
#include "olvaso.h"
#include "szoszerint.h"

namespace {

// The literal test grows fast with the schema: it runs only where it ends
// within milliseconds.
bool kicsi_e(const leiras& r) {
  if (r.semak.size() > 10 || r.fuggosegek.size() > 10) return false;
  std::size_t attributumok = 0;
  for (const auto& R : r.semak) attributumok += R.size();
  for (const auto& f : r.fuggosegek) attributumok += f.first.size() + f.second.size();
  return attributumok <= 64;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  // What was read before a refused line is tested too.
  const futtatas e =
      bajtokonFuttat(std::string(reinterpret_cast<const char*>(adat), meret), futtatasMod::itelet);
  const leiras& r = e.l;
  const bool gyors = megorzi_e(r.semak, r.fuggosegek);
  // relsema's own path, from the text where the names stand, must agree.
  std::string bajtok(reinterpret_cast<const char*>(adat), meret);
  szovegModra(bajtok);
  const tagoltSzoveg t = tagol(std::move(bajtok));
  if (t.allapot == olvasasAllapot::rendben &&
      gyors != (!elsoAzonnalElveszik_e(t) &&
                megorzi_e(egeszFormaba(t, egeszForma::szamozas::fuggosegekben)))) {
    std::abort();
  }
  if (meret > 2048 || !kicsi_e(r)) return 0;
  if (gyors != szoSzerintMegorzi_e(r)) std::abort();
  // Every dependency, with every limit of the engine tiny.
  megorzesVizsgalo v(r.semak, r.fuggosegek, megorzesHangolas::apro());
  for (std::size_t i = 0; i < r.fuggosegek.size(); ++i) {
    if (v.orzi_e(i) != szoSzerintOrzi_e(r, i)) std::abort();
  }
  return 0;
}
