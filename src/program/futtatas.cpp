/*
 * Runs one input in the chosen mode. A failed read gives allapot 1 and the message; otherwise the
 * mode picks a verdict, a count of preserved dependencies, or an explanation whose derivations
 * follow the mode. fajlonFuttat and bajtokonFuttat differ only in how the input is read.
 */
#include "futtatas.h"

#include <utility>

#include "kodolas.h"
#include "megorzes.h"
#include "uzenetek.h"

futtatas futtat(std::string fajl, olvasas o, futtatasMod mod, tervek t) {
  futtatas e;
  if (o.allapot != olvasasAllapot::rendben) {
    e.allapot = 1;
    e.hiba = o.allapot == olvasasAllapot::olvashatatlan
                 ? std::string(kHibasFile) + std::string(kHibasFajl)
                 : hibasFuggosegUzenet(o.hibasSor);
    e.l = std::move(o.l);
    // The verdict and counting modes carry no explanation, so only the other modes get one for a
    // refused input.
    if (mod != futtatasMod::itelet && mod != futtatasMod::szamolva) {
      e.magyarazat = elutasitottMagyarazat(std::move(fajl), win1250bol(e.hiba));
    }
    return e;
  }
  switch (mod) {
    case futtatasMod::itelet:
      e.orzo = megorzi_e(o.l.semak, o.l.fuggosegek);
      e.l = std::move(o.l);
      break;
    case futtatasMod::szamolva:
      e.megorzott = megorzottSzam(o.l.semak, o.l.fuggosegek);
      e.fuggosegSzam = o.l.fuggosegek.size();
      // The input preserves its dependencies exactly when every one of them is counted as
      // preserved.
      e.orzo = e.megorzott == e.fuggosegSzam;
      e.l = std::move(o.l);
      break;
    case futtatasMod::magyarazva:
    case futtatasMod::elveszettMagyarazva:
    case futtatasMod::magyarazvaIrasnal:
    case futtatasMod::elveszettMagyarazvaIrasnal: {
      const levezetesek melyek =
          mod == futtatasMod::magyarazva            ? levezetesek::mind
          : mod == futtatasMod::elveszettMagyarazva ? levezetesek::elveszettek
          : mod == futtatasMod::magyarazvaIrasnal   ? levezetesek::mindIrasnal
                                                    : levezetesek::elveszettekIrasnal;
      e.magyarazat = magyaraz(std::move(fajl), std::move(o.l), melyek, {}, t);
      e.orzo = e.magyarazat.orzo;
      break;
    }
  }
  return e;
}

futtatas fajlonFuttat(const char* utvonal, futtatasMod mod, tervek t) {
  return futtat(utvonal, fajlbolOlvas(utvonal), mod, t);
}

// Bytes come with no file name, so an empty name is passed on.
futtatas bajtokonFuttat(std::string bajtok, futtatasMod mod, tervek t) {
  return futtat("", bajtokbolOlvas(std::move(bajtok)), mod, t);
}
