// The library's functions for the browser page: what the program does with
// the bytes of a description, and what the test finds for each dependency.
// Names and texts cross as bytes (Uint8Array); the page decodes them.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <new>
#include <string>

#include "jelentes.h"
#include "magyarazat.h"
#include "relsema.h"

using emscripten::val;

namespace {

val bajtok(const std::string& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(s.size(), p));
}

// {allapot, hiba, jelentes}: the exit status, the standard-error bytes and
// the report bytes, or null when no report would be written. With
// szamolva also szamok: {orzott, osszes} with a report, else null.
val futtat(std::string leiras, bool szamolva) {
  const futtatasEredmeny e = bajtokonFuttat(std::move(leiras), szamolva);
  val o = val::object();
  o.set("allapot", e.allapot);
  o.set("hiba", bajtok(e.hiba));
  o.set("jelentes", e.vanJelentes ? bajtok(e.jelentes) : val::null());
  if (szamolva) {
    val sz = val::null();
    if (e.vanJelentes) {
      sz = val::object();
      sz.set("orzott", e.megorzott);
      sz.set("osszes", e.fuggosegSzam);
    }
    o.set("szamok", sz);
  }
  return o;
}

// Appends n as four bytes, low byte first.
void szam(std::string& ki, std::size_t n) {
  for (int i = 0; i < 4; ++i) ki += static_cast<char>((n >> (8 * i)) & 0xff);
}

void nevLista(std::string& ki, const attributumHalmaz& h) {
  szam(ki, h.size());
  for (const std::string& a : h) {
    szam(ki, a.size());
    ki += a;
  }
}

// What the test finds, as one buffer that motor.js reads (a call per value
// would cost more than the test): the verdict (0 lost, 1 preserved, 2 the
// program would fail), the line without "->" or 0, the number of components
// followed by each as a list when there are at most 40 (else none), then the
// number of dependencies and for each its line, whether it is preserved,
// and the lists bal, jobb, elert and hianyzik. A number is four bytes, low
// byte first; a list is its length and then each name as its length and its
// bytes.
val magyaraz(std::string leiras) {
  std::string ki;
  try {
    szovegModra(leiras);
    relsema sema("");
    const std::size_t hibasSor = sema.szovegFeldolgoz(leiras);
    if (hibasSor != 0) {
      szam(ki, 2);
      szam(ki, hibasSor);
      szam(ki, 0);
      szam(ki, 0);
      return bajtok(ki);
    }
    const std::vector<fuggosegMagyarazat> m = sema.magyaraz();
    bool orzo = true;
    for (const fuggosegMagyarazat& f : m) orzo = orzo && f.orzott;
    szam(ki, orzo ? 1 : 0);
    szam(ki, 0);
    if (sema.semak.size() <= 40) {
      szam(ki, sema.semak.size());
      for (const attributumHalmaz& R : sema.semak) nevLista(ki, R);
    } else {
      szam(ki, 0xffffffff);
    }
    szam(ki, m.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
      // The dependency lines follow the components and one empty line.
      szam(ki, sema.semak.size() + 2 + i);
      szam(ki, m[i].orzott ? 1 : 0);
      nevLista(ki, sema.fuggosegek[i].first);
      nevLista(ki, sema.fuggosegek[i].second);
      nevLista(ki, m[i].elert);
      nevLista(ki, m[i].hianyzik);
    }
  } catch (const std::bad_alloc&) {
    ki.clear();
    szam(ki, 2);
    szam(ki, 0);
    szam(ki, 0);
    szam(ki, 0);
  }
  return bajtok(ki);
}

// The explanation that relsema-magyaraz --json gives for one file, as the
// bytes of its JSON document; with angol the warnings' texts are in English.
val magyarazatJsonkent(std::string leiras, bool angol) {
  try {
    return bajtok(magyarazatJson({::magyaraz("", std::move(leiras), true)},
                                 angol ? nyelv::angol : nyelv::magyar));
  } catch (const std::bad_alloc&) {
    return val::null();
  }
}

// The text that relsema-magyaraz prints for one file, UTF-8.
val magyarazatSzovegkent(std::string leiras, bool angol) {
  try {
    return bajtok(magyarazatSzovege(::magyaraz("", std::move(leiras), true),
                                    angol ? nyelv::angol : nyelv::magyar, false));
  } catch (const std::bad_alloc&) {
    return val::null();
  }
}

}  // namespace

EMSCRIPTEN_BINDINGS(relsema) {
  emscripten::function("magyarazat", &magyarazatJsonkent);
  emscripten::function("magyarazatSzoveg", &magyarazatSzovegkent);
  emscripten::function("futtat", &futtat);
  emscripten::function("magyaraz", static_cast<val (*)(std::string)>(&magyaraz));
}
