// The library's functions for the browser page: what the program does with
// the bytes of a description, and its explanation. Names and texts cross as
// bytes (Uint8Array); the page decodes them.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <new>
#include <string>

#include "futtatas.h"
#include "jelentes.h"
#include "jsoniro.h"
#include "szovegiro.h"
#include "uzenetek.h"

using emscripten::val;

namespace {

val bajtok(const std::string& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(s.size(), p));
}

// {allapot, hiba, jelentes, szamok}: the exit status, the standard-error
// bytes and the report bytes, or null when no report would be written; and
// {orzott, osszes}, how many dependencies are preserved of how many, or null
// with no report.
val futtatva(std::string leiras) {
  int allapot;
  std::string hiba;
  val jelentes = val::null(), szamok = val::null();
  try {
    const futtatas e = bajtokonFuttat(std::move(leiras), futtatasMod::szamolva);
    allapot = e.allapot;
    hiba = e.hiba;
    if (e.allapot == 0) {
      jelentes = bajtok(jelentesSzovege(e.l.szoveg, e.orzo));
      szamok = val::object();
      szamok.set("orzott", e.megorzott);
      szamok.set("osszes", e.fuggosegSzam);
    }
  } catch (const std::bad_alloc&) {
    allapot = 1;
    hiba = std::string(kKevesMemoria);
    jelentes = szamok = val::null();
  }
  val o = val::object();
  o.set("allapot", allapot);
  o.set("hiba", bajtok(hiba));
  o.set("jelentes", jelentes);
  o.set("szamok", szamok);
  return o;
}

std::vector<fajlMagyarazat> egyFajl(std::string leiras, futtatasMod mod) {
  std::vector<fajlMagyarazat> mind;
  mind.push_back(bajtokonFuttat(std::move(leiras), mod).magyarazat);
  return mind;
}

// The explanation that relsema-magyaraz --json gives for one file, as the
// bytes of its JSON document; with angol the warnings' texts are in English.
val magyarazatJsonkent(std::string leiras, bool angol) {
  try {
    return bajtok(magyarazatJson(egyFajl(std::move(leiras), futtatasMod::magyarazva),
                                 angol ? nyelv::angol : nyelv::magyar));
  } catch (const std::bad_alloc&) {
    return val::null();
  }
}

// The text that relsema-magyaraz prints for one file, UTF-8.
val magyarazatSzovegkent(std::string leiras, bool angol) {
  try {
    return bajtok(
        magyarazatSzovege(egyFajl(std::move(leiras), futtatasMod::elveszettMagyarazva).front(),
                          angol ? nyelv::angol : nyelv::magyar, false));
  } catch (const std::bad_alloc&) {
    return val::null();
  }
}

}  // namespace

EMSCRIPTEN_BINDINGS(relsema) {
  emscripten::function("futtat", &futtatva);
  emscripten::function("magyarazat", &magyarazatJsonkent);
  emscripten::function("magyarazatSzoveg", &magyarazatSzovegkent);
}
