// The library's functions for the browser page: what the program does with
// the bytes of a description, and its explanation. Names and texts cross as
// bytes (Uint8Array); the page decodes them.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "ertekelesiro.h"
#include "feladatfuttatas.h"
#include "figyelmeztetes.h"
#include "futtatas.h"
#include "gyakorlat.h"
#include "jelentes.h"
#include "jsoniro.h"
#include "szovegiro.h"
#include "terviro.h"
#include "uzenetek.h"

using emscripten::val;

namespace {

val bajtok(const std::string& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(s.size(), p));
}

// The slips after which the file reads otherwise than its writer meant, as
// the page tells them before the verdict: the library's, and blanks at the
// edge of a name, which make "A, B" name " B". One entry a kind: {kod, sor
// (its first line, 0 for the whole file), szam (how many)}, in the order
// first met.
val elcsuszasai(const std::string& szoveg) {
  std::vector<figyelmeztetesKod> kodok;
  std::vector<std::size_t> sorok, szamok;
  for (const figyelmeztetes& f : figyelmeztet(szoveg)) {
    if (!olvasastValtoztat_e(f.kod) && f.kod != figyelmeztetesKod::szelenUres &&
        f.kod != figyelmeztetesKod::nincsFuggoseg) {
      continue;
    }
    std::size_t i = 0;
    while (i < kodok.size() && kodok[i] != f.kod) ++i;
    if (i == kodok.size()) {
      kodok.push_back(f.kod);
      sorok.push_back(f.sor);
      szamok.push_back(0);
    }
    ++szamok[i];
  }
  val lista = val::array();
  for (std::size_t i = 0; i < kodok.size(); ++i) {
    val e = val::object();
    e.set("kod", std::string(kodNeve(kodok[i])));
    e.set("sor", sorok[i]);
    e.set("szam", szamok[i]);
    lista.call<void>("push", e);
  }
  return lista;
}

// {allapot, hiba, jelentes, szamok, elcsuszasok}: the exit status, the
// standard-error bytes and the report bytes, or null when no report would be
// written; {orzott, osszes}, how many dependencies are preserved of how
// many, or null with no report; and the slips (elcsuszasai), empty with no
// report.
val futtatva(std::string leiras) {
  int allapot;
  std::string hiba;
  val jelentes = val::null(), szamok = val::null(), elcsuszasok = val::array();
  try {
    const futtatas e = bajtokonFuttat(std::move(leiras), futtatasMod::szamolva);
    allapot = e.allapot;
    hiba = e.hiba;
    if (e.allapot == 0) {
      jelentes = bajtok(jelentesSzovege(e.l.szoveg, e.orzo));
      szamok = val::object();
      szamok.set("orzott", e.megorzott);
      szamok.set("osszes", e.fuggosegSzam);
      elcsuszasok = elcsuszasai(e.l.szoveg);
    }
  } catch (const std::bad_alloc&) {
    allapot = 1;
    hiba = std::string(kKevesMemoria);
    jelentes = szamok = val::null();
    elcsuszasok = val::array();
  }
  val o = val::object();
  o.set("allapot", allapot);
  o.set("hiba", bajtok(hiba));
  o.set("jelentes", jelentes);
  o.set("szamok", szamok);
  o.set("elcsuszasok", elcsuszasok);
  return o;
}

std::vector<fajlMagyarazat> egyFajl(std::string leiras, futtatasMod mod, tervek t = tervek::mind) {
  std::vector<fajlMagyarazat> mind;
  mind.push_back(bajtokonFuttat(std::move(leiras), mod, t).magyarazat);
  return mind;
}

// The explanation that relsema-magyaraz --json gives for one file, as the
// bytes of its JSON document; with angol the warnings' texts are in English.
// Without teljes only the lost dependencies have their derivations, as the
// text shows them: the page asks so for a file whose whole explanation would
// take more memory and time than a browser tab has.
val magyarazatJsonkent(std::string leiras, bool angol, bool teljes) {
  try {
    const futtatasMod mod = teljes ? futtatasMod::magyarazva : futtatasMod::elveszettMagyarazva;
    return bajtok(
        magyarazatJson(egyFajl(std::move(leiras), mod), angol ? nyelv::angol : nyelv::magyar));
  } catch (const std::bad_alloc&) {
    return val::null();
  }
}

// magyarazatJsonkent's bytes as json, and as tervek the lines that
// relsema-magyaraz --minden prints of the two designs (empty for a file
// read otherwise than meant, which gets none), from one run of the
// analysis; null when memory ran out.
val tervekkel(std::string leiras, bool angol, bool teljes) {
  try {
    const futtatasMod mod = teljes ? futtatasMod::magyarazva : futtatasMod::elveszettMagyarazva;
    std::vector<fajlMagyarazat> mind = egyFajl(std::move(leiras), mod);
    const fajlMagyarazat& m = mind.front();
    const nevAlak nev(m.utf8, true);
    const std::string tervek =
        m.allapot == 0 && !m.elteroOlvasat_e() ? tervekSorai(m, nev, !angol, true) : std::string();
    val o = val::object();
    o.set("json", bajtok(magyarazatJson(mind, angol ? nyelv::angol : nyelv::magyar)));
    o.set("tervek", bajtok(tervek));
    return o;
  } catch (const std::bad_alloc&) {
    return val::null();
  }
}

// The text that relsema-magyaraz prints for one file, UTF-8; its designs as
// that text shows them, from the same checks.
val magyarazatSzovegkent(std::string leiras, bool angol) {
  try {
    return bajtok(magyarazatSzovege(
        egyFajl(std::move(leiras), futtatasMod::elveszettMagyarazva, tervek::sorok).front(),
        angol ? nyelv::angol : nyelv::magyar, false));
  } catch (const std::bad_alloc&) {
    return val::null();
  }
}

// The marking that relsema-magyaraz --feladat gives for one answer against a
// task, target 3NF or BCNF (bcnf): {allapot (0 marked, 2 the task cannot be
// marked against, 1 the answer is refused), hiba (UTF-8), szoveg (its text),
// json (its JSON document, as --json writes it)}, texts as UTF-8 bytes.
val ertekelve(std::string feladat, std::string valasz, bool bcnf, bool angol) {
  const nyelv ny = angol ? nyelv::angol : nyelv::magyar;
  const normalForma cel = bcnf ? normalForma::BCNF : normalForma::haromNF;
  val o = val::object();
  std::string hiba, szoveg, json;
  int allapot = 0;
  try {
    leiras l;
    if (!feladatBeolvas(bajtokbolOlvas(std::move(feladat)), l, hiba, ny)) {
      allapot = 2;
    } else {
      std::vector<valaszErtekeles> mind;
      mind.push_back(valasztErtekel("valasz.txt", bajtokbolOlvas(std::move(valasz)), l, cel));
      const valaszErtekeles& v = mind.front();
      if (v.allapot != 0) {
        allapot = 1;
        hiba = v.hiba;
      } else {
        szoveg = ertekelesSzovege(v, ny);
      }
      json = ertekelesJson("feladat.txt", cel, mind);
    }
  } catch (const std::bad_alloc&) {
    allapot = 2;
    hiba = angol ? "out of memory" : "elfogyott a memória";
  }
  o.set("allapot", allapot);
  o.set("hiba", bajtok(hiba));
  o.set("szoveg", bajtok(szoveg));
  o.set("json", bajtok(json));
  return o;
}

// The exercise that relsema-magyaraz --gyakorlat --mag MAG writes, with
// attributumok attributes, the property by its name (gyakorlat.h) and the
// names' mode by its name: its text (UTF-8 bytes), or null when the
// property or the names are unknown, the size is out of range or no
// candidate was confirmed.
val gyakorlatKent(double mag, int attributumok, std::string tulajdonsag, std::string nevek) {
  gyakorlatKeres k;
  if (!(mag >= 0) || mag > 9007199254740991.0 || !tulajdonsagbol(tulajdonsag, k.tulajdonsag) ||
      !nevekbol(nevek, k.nevek)) {
    return val::null();
  }
  k.mag = static_cast<std::uint64_t>(mag);
  if (attributumok < static_cast<int>(legkevesebbAttributum(k.tulajdonsag)) ||
      attributumok > static_cast<int>(kGyakorlatLegtobb)) {
    return val::null();
  }
  k.attributumok = static_cast<std::size_t>(attributumok);
  try {
    const gyakorlat g = gyakorlatKeszit(k);
    return g.van ? bajtok(g.szoveg) : val::null();
  } catch (const std::bad_alloc&) {
    return val::null();
  }
}

}  // namespace

EMSCRIPTEN_BINDINGS(relsema) {
  emscripten::function("futtat", &futtatva);
  emscripten::function("magyarazat", &magyarazatJsonkent);
  emscripten::function("magyarazatSzoveg", &magyarazatSzovegkent);
  emscripten::function("magyarazatTervekkel", &tervekkel);
  emscripten::function("ertekel", &ertekelve);
  emscripten::function("gyakorlat", &gyakorlatKent);
}
