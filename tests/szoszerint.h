// The preservation test written out literally, through lezaras and the set
// operations, with no index of any kind: the oracle that the fast test is
// compared with.

#ifndef RELSEMA_SZOSZERINT_H_
#define RELSEMA_SZOSZERINT_H_

#include "adatszerk.h"
#include "relsema.h"

// Returns the working set Z of dependency i of r: it grows from the left
// side X by unio(Z, metszet(lezaras(metszet(Z, R)), R)) over the components
// R, in order, until a round adds nothing.
inline attributumHalmaz szoSzerintZ(const relsema& r, std::size_t i) {
  attributumHalmaz Z = r.fuggosegek[i].first;
  for (;;) {
    const attributumHalmaz Zelozo = Z;
    for (const attributumHalmaz& R : r.semak) Z = unio(Z, metszet(r.lezaras(metszet(Z, R)), R));
    if (egyenlo_e(Z, Zelozo)) return Z;
  }
}

// Returns true when dependency i of r has its right side within its Z.
inline bool szoSzerintOrzi_e(const relsema& r, std::size_t i) {
  return reszhalmaz_e(r.fuggosegek[i].second, szoSzerintZ(r, i));
}

// Returns true when every dependency of r is preserved.
inline bool szoSzerintMegorzi_e(const relsema& r) {
  for (std::size_t i = 0; i < r.fuggosegek.size(); ++i) {
    if (!szoSzerintOrzi_e(r, i)) return false;
  }
  return true;
}

#endif  // RELSEMA_SZOSZERINT_H_
