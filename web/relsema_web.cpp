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

// {allapot, hiba, jelentes, szamok}: the exit status, the standard-error
// bytes, the report bytes or null when no report would be written, and
// {orzott, osszes} with a report, else null.
val futtat(std::string leiras) {
  const futtatasEredmeny e = bajtokonFuttat(std::move(leiras), true);
  val o = val::object();
  o.set("allapot", e.allapot);
  o.set("hiba", bajtok(e.hiba));
  o.set("jelentes", e.vanJelentes ? bajtok(e.jelentes) : val::null());
  val sz = val::null();
  if (e.vanJelentes) {
    sz = val::object();
    sz.set("orzott", e.megorzott);
    sz.set("osszes", e.fuggosegSzam);
  }
  o.set("szamok", sz);
  return o;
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
}
