// The preservation test written out literally, through lezaras and the set
// operations, with no index of any kind: the oracle that the fast test is
// compared with.

#ifndef RELSEMA_SZOSZERINT_H_
#define RELSEMA_SZOSZERINT_H_

#include "adatszerk.h"
#include "relsema.h"

// Returns true when every dependency X -> Y of r has Y within the working
// set Z that grows from X by unio(Z, metszet(lezaras(metszet(Z, R)), R))
// over the components R, in order, until a round adds nothing.
inline bool szoSzerintMegorzi_e(const relsema& r) {
  for (const auto& [X, Y] : r.fuggosegek) {
    attributumHalmaz Z = X;
    for (;;) {
      const attributumHalmaz Zelozo = Z;
      for (const attributumHalmaz& R : r.semak) Z = unio(Z, metszet(r.lezaras(metszet(Z, R)), R));
      if (egyenlo_e(Z, Zelozo)) break;
    }
    if (!reszhalmaz_e(Y, Z)) return false;
  }
  return true;
}

#endif  // RELSEMA_SZOSZERINT_H_
