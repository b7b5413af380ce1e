/*
 * Runs a description's bytes through the whole path: text-mode conversion, parsing, the
 * preservation verdict (either counted over every dependency or only decided), and the report
 * lines joined with CR LF. Running out of memory anywhere replaces the whole result with the
 * out-of-memory message and status 1.
 */
#include "jelentes.h"

#include <new>

#include "relsema.h"

std::string_view itelet(bool orzo) {
  constexpr std::string_view kNemOrzo = "nem f\xfcgg\xf5s\xe9g\xf6rz\xf5";
  // The preserving verdict is the same text with its first four bytes dropped.
  return orzo ? kNemOrzo.substr(4) : kNemOrzo;
}

futtatasEredmeny bajtokonFuttat(std::string bajtok, bool szamolva) {
  futtatasEredmeny e;
  try {
    szovegModra(bajtok);
    relsema sema("");
    // A nonzero value is the line of the first bad dependency, which is reported with status 1.
    const std::size_t hibasSor = sema.szovegFeldolgoz(bajtok);
    if (hibasSor != 0) {
      e.allapot = 1;
      e.hiba = hibasFuggosegUzenet(hibasSor);
      return e;
    }
    bool orzo;
    if (szamolva) {
      e.megorzott = sema.megorzottSzam();
      e.fuggosegSzam = sema.fuggosegek.size();
      orzo = e.megorzott == e.fuggosegSzam;
    } else {
      orzo = sema.megorzi_e();
    }
    jelentesSorai(bajtok, orzo, [&](std::string_view sor) {
      e.jelentes += sor;
      e.jelentes += "\r\n";
    });
    e.vanJelentes = true;
  } catch (const std::bad_alloc&) {
    // This reset discards any partial report or counts.
    e = futtatasEredmeny();
    e.allapot = 1;
    e.hiba = std::string(kKevesMemoria);
  }
  return e;
}
