// The preservation test written out literally, through lezaras and the set
// operations, with no index of any kind: the oracle that the fast test is
// compared with.

#ifndef RELSEMA_SZOSZERINT_H_
#define RELSEMA_SZOSZERINT_H_

#include "adatszerk.h"
#include "leiras.h"
#include "relsema.h"

// Returns the working set Z of dependency i of l: it grows from the left
// side X by unio(Z, metszet(lezaras(metszet(Z, R)), R)) over the components
// R, in order, until a round adds nothing.
inline attributumHalmaz szoSzerintZ(const leiras& l, std::size_t i) {
  attributumHalmaz Z = l.fuggosegek[i].first;
  for (;;) {
    const attributumHalmaz Zelozo = Z;
    for (const attributumHalmaz& R : l.semak) {
      Z = unio(Z, metszet(lezaras(l.fuggosegek, metszet(Z, R)), R));
    }
    if (egyenlo_e(Z, Zelozo)) return Z;
  }
}

// Returns true when dependency i of l has its right side within its Z.
inline bool szoSzerintOrzi_e(const leiras& l, std::size_t i) {
  return reszhalmaz_e(l.fuggosegek[i].second, szoSzerintZ(l, i));
}

// Returns true when every dependency of l is preserved.
inline bool szoSzerintMegorzi_e(const leiras& l) {
  for (std::size_t i = 0; i < l.fuggosegek.size(); ++i) {
    if (!szoSzerintOrzi_e(l, i)) return false;
  }
  return true;
}

#endif  // RELSEMA_SZOSZERINT_H_
