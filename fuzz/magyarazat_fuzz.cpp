// libFuzzer target: arbitrary bytes as a description, explained. The text and
// the JSON must be valid UTF-8 and the JSON one value, whatever the bytes;
// the text without the preserved derivations must not depend on whether
// they were built. On small inputs every derivation is replayed against the
// literal closure, the lossless join against the literal chase, and the
// repair is applied and tested literally.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "adatszerk.h"
#include "futtatas.h"
#include "jsonellenor.h"
#include "jsoniro.h"
#include "kodolas.h"
#include "relsema.h"
#include "szoszerint.h"
#include "szovegiro.h"
#include "uldozes.h"

namespace {

void kell(bool feltetel) {
  if (!feltetel) std::abort();
}

// The literal forms grow fast with the schema: they run only where they end
// within milliseconds.
bool kicsi_e(const leiras& r) {
  if (r.semak.size() > 8 || r.fuggosegek.size() > 8) return false;
  std::size_t attributumok = 0;
  for (const auto& R : r.semak) attributumok += R.size();
  for (const auto& f : r.fuggosegek) attributumok += f.first.size() + f.second.size();
  return attributumok <= 48;
}

attributumHalmaz nevek(const std::vector<std::string_view>& h) {
  return attributumHalmaz(h.begin(), h.end());
}

void levezetesekEllenoriz(const fajlMagyarazat& m) {
  const leiras& r = m.l;
  for (std::size_t j = 0; j < m.magyarazat.size(); ++j) {
    const fuggosegMagyarazat& f = m.magyarazat[j];
    kell(f.orzott == szoSzerintOrzi_e(r, j));
    attributumHalmaz Z = r.fuggosegek[j].first;
    for (const levezetesLepes& l : f.levezetes) {
      kell(l.komponensHely < r.semak.size());
      const attributumHalmaz& R = r.semak[l.komponensHely];
      const attributumHalmaz hozzaad = nevek(l.hozzaad);
      kell(!hozzaad.empty());
      kell(reszhalmaz_e(hozzaad, metszet(lezaras(r.fuggosegek, metszet(Z, R)), R)));
      kell(metszet(hozzaad, Z).empty());
      Z = unio(Z, hozzaad);
    }
    kell(egyenlo_e(nevek(f.elert), Z));
    if (f.orzott) {
      kell(reszhalmaz_e(r.fuggosegek[j].second, Z));
    } else {
      kell(egyenlo_e(Z, szoSzerintZ(r, j)));
      kell(egyenlo_e(nevek(f.hianyzik), minusz(r.fuggosegek[j].second, Z)));
    }
  }
}

void javitasEllenoriz(const fajlMagyarazat& m) {
  const literalisTablo eredeti = szoSzerintUldoz(m.l);
  if (m.vesztesegmentes.eldontve) kell(m.vesztesegmentes.igen == eredeti.igen);
  leiras javitott;
  javitott.semak = m.l.semak;
  javitott.fuggosegek = m.l.fuggosegek;
  for (const javaslat& j : m.javitas.javaslatok) javitott.semak.push_back(j.attributumok);
  // A file whose slip changes its reading gets no repair.
  if (!m.javitas.teljes || m.elteroOlvasat_e()) return;
  // Repaired, it preserves everything and joins without loss, unless there
  // is nothing to join.
  kell(szoSzerintMegorzi_e(javitott));
  const literalisTablo utana = szoSzerintUldoz(javitott);
  kell(utana.igen || utana.oszlopok.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  const std::string bajtok(reinterpret_cast<const char*>(adat), meret);
  std::vector<fajlMagyarazat> mind;
  mind.push_back(bajtokonFuttat(bajtok, futtatasMod::magyarazva).magyarazat);
  const fajlMagyarazat rovid = bajtokonFuttat(bajtok, futtatasMod::elveszettMagyarazva).magyarazat;
  // Made as they are written, the derivations give the same bytes.
  std::vector<fajlMagyarazat> irasnal;
  irasnal.push_back(bajtokonFuttat(bajtok, futtatasMod::magyarazvaIrasnal).magyarazat);
  const fajlMagyarazat rovidIrasnal =
      bajtokonFuttat(bajtok, futtatasMod::elveszettMagyarazvaIrasnal).magyarazat;
  for (nyelv ny : {nyelv::magyar, nyelv::angol}) {
    const std::string json = magyarazatJson(mind, ny);
    kell(utf8_e(json) && jsonEllenor::ervenyes_e(json));
    kell(json == magyarazatJson(irasnal, ny));
    const std::string szoveg = magyarazatSzovege(mind[0], ny, false);
    const std::string mindenSzoveg = magyarazatSzovege(mind[0], ny, true);
    kell(utf8_e(szoveg) && utf8_e(mindenSzoveg));
    kell(szoveg == magyarazatSzovege(rovid, ny, false));
    kell(szoveg == magyarazatSzovege(rovidIrasnal, ny, false));
    kell(mindenSzoveg == magyarazatSzovege(irasnal[0], ny, true));
  }
  const fajlMagyarazat& m = mind[0];
  if (m.allapot != 0 || meret > 2048 || !kicsi_e(m.l)) return 0;
  levezetesekEllenoriz(m);
  javitasEllenoriz(m);
  return 0;
}
