// relsema-magyaraz [options] DESCRIPTION...
//
// Explains, for each description, what relsema decides: the verdict, each
// lost dependency with its Z, the missing attributes and the steps, the
// preserved ones as a count, and the warnings; UTF-8 on standard output. A
// folder stands for its .txt files, - for standard input; several files end
// in a table.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "egeszfajl.h"
#include "ertekelesiro.h"
#include "fedesiro.h"
#include "feladatfuttatas.h"
#include "futtatas.h"
#include "gyakorlat.h"
#include "jsoniro.h"
#include "kodolas.h"
#include "konzol.h"
#include "magyarazat.h"
#include "magyarazkapcsolok.h"
#include "nevalak.h"
#include "nevelo.h"
#include "szovegiro.h"
#include "utvonal.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#ifdef __MINGW32__
// Windows programs expand * and ? in their operands at start-up.
int _dowildcard = -1;
#endif

#ifndef RELSEMA_VERZIO
#define RELSEMA_VERZIO "1.0.0"
#endif

namespace {

// Set once a write to standard output fails: the output is then incomplete,
// and the status must say so even if the verdicts were good.
bool kimenetHibas = false;
// For the message when memory runs out outside any one file.
nyelv uzenetNyelve = nyelv::angol;

const char* memoriaUzenet() {
  return uzenetNyelve == nyelv::magyar ? "relsema-magyaraz: elfogyott a memória\n"
                                       : "relsema-magyaraz: out of memory\n";
}

void kiir(const std::string& s, std::FILE* f) {
  if (std::fwrite(s.data(), 1, s.size(), f) != s.size() && f == stdout) kimenetHibas = true;
}

void kiiro(std::string_view s) {
  if (std::fwrite(s.data(), 1, s.size(), stdout) != s.size()) kimenetHibas = true;
}

// The description on standard input, read as a file would be.
olvasas bemenetOlvas() {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  std::string bajtok;
  char puffer[1 << 16];
  std::size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, stdin)) > 0) bajtok.append(puffer, n);
  if (std::ferror(stdin) != 0) {
    olvasas o;
    o.allapot = olvasasAllapot::olvashatatlan;
    return o;
  }
  return bajtokbolOlvas(std::move(bajtok));
}

// --gyakorlat: the exercise to standard output, its key to the file of
// --kulcs: the document that --json gives for the exercise read from
// standard input, so that the two can be compared byte for byte.
int gyakorlatotIr(const beallitasok& b) {
  const bool hu = b.ny == nyelv::magyar;
  if (!b.vanMag) {
    kiir(hu ? "relsema-magyaraz: a --gyakorlat mellé kell a --mag N is\n"
            : "relsema-magyaraz: --gyakorlat needs --mag N\n",
         stderr);
    return 2;
  }
  if (!b.fajlok.empty() || b.mod != kimenetMod::szoveg || b.minden || b.bizonyit) {
    kiir(hu ? "relsema-magyaraz: a --gyakorlat nem kap LEÍRÁST, és nem megy a --json, --tabla, "
              "--csv, --minden, --bizonyit kapcsolókkal\n"
            : "relsema-magyaraz: --gyakorlat takes no DESCRIPTION, nor --json, --tabla, --csv, "
              "--minden, --bizonyit\n",
         stderr);
    return 2;
  }
  if (b.keres.attributumok < legkevesebbAttributum(b.keres.tulajdonsag)) {
    const std::string db = std::to_string(legkevesebbAttributum(b.keres.tulajdonsag));
    // Only harmadikNemBcnf has a larger least size.
    kiir(hu ? "relsema-magyaraz: a " + std::string(tulajdonsagNeve(b.keres.tulajdonsag)) +
                  " gyakorlathoz legalább " + db + " attribútum kell\n"
            : "relsema-magyaraz: " + std::string(tulajdonsagNeve(b.keres.tulajdonsag)) + " needs " +
                  db + " attributes at least\n",
         stderr);
    return 2;
  }
  const gyakorlat g = gyakorlatKeszit(b.keres);
  if (!g.van) {
    const std::string tul = tulajdonsagNeve(b.keres.tulajdonsag), mag = std::to_string(b.keres.mag),
                      db = std::to_string(g.probak);
    kiir(hu ? "relsema-magyaraz: " + std::string(nevelo(b.keres.mag)) + " " + mag + ". mag " + db +
                  " jelöltje közt nincs " + tul +
                  " tulajdonságú gyakorlat; próbáljon más magot vagy méretet\n"
            : "relsema-magyaraz: none of the " + db + " candidates of seed " + mag + " is " + tul +
                  "; try another seed or size\n",
         stderr);
    return 2;
  }
  if (!b.kulcs.empty()) {
    std::vector<fajlMagyarazat> mind;
    mind.push_back(futtat("-", bajtokbolOlvas(g.szoveg), futtatasMod::magyarazva).magyarazat);
    egeszFajl f;
    bool jo = f.megnyit(b.kulcs.c_str());
    if (jo) {
      f.ir(magyarazatJson(mind, b.ny));
      jo = f.befejez();
    }
    if (!jo) {
      kiir(b.kulcs + (hu ? ": a kulcs nem írható\n" : ": cannot write the key\n"), stderr);
      return 2;
    }
  }
  kiir(g.szoveg, stdout);
  return 0;
}

// The files of the operands: a folder stands for its .txt files. Sets
// allapot to 2 for a folder that cannot be read or holds none.
std::vector<std::string> operandusFajljai(const beallitasok& b, bool& mappaVolt, int& allapot) {
  const bool hu = b.ny == nyelv::magyar;
  std::vector<std::string> fajlok;
  for (const char* operandus : b.fajlok) {
    if (std::strcmp(operandus, "-") == 0 || !mappa_e(operandus)) {
      fajlok.push_back(operandus);
      continue;
    }
    mappaVolt = true;
    std::vector<std::string> nevek;
    if (!txtFajlok(operandus, nevek)) {
      kiir(std::string(operandus) +
               (hu ? ": a mappa nem olvasható\n" : ": cannot read the folder\n"),
           stderr);
      allapot = 2;
      continue;
    }
    const std::size_t n = nevek.size();
    kiir(std::string(operandus) + ": " + std::to_string(n) +
             (hu       ? " fájl\n"
              : n == 1 ? " file\n"
                       : " files\n"),
         stderr);
    // Nothing checked is no success.
    if (n == 0) allapot = 2;
    std::string eleje = operandus;
    if (eleje.back() != '/' && eleje.back() != '\\') eleje += '/';
    for (const std::string& nev : nevek) fajlok.push_back(eleje + nev);
  }
  return fajlok;
}

olvasas olvas(const std::string& fajl) {
  return fajl == "-" ? bemenetOlvas() : fajlbolOlvas(fajl.c_str());
}

// --feladat: each answer marked against the task.
int ertekelesFuttatasa(const beallitasok& b) {
  const bool hu = b.ny == nyelv::magyar;
  int allapot = 0;
  bool mappaVolt = false;
  const std::vector<std::string> fajlok = operandusFajljai(b, mappaVolt, allapot);
  leiras feladat;
  std::string hiba;
  if (!feladatBeolvas(olvas(b.feladat), feladat, hiba, b.ny)) {
    kiir(std::string(b.feladat) + ": " + hiba + "\n", stderr);
    return 2;
  }
  const bool tobb = fajlok.size() > 1 || mappaVolt;
  std::vector<valaszErtekeles> mind;
  for (const std::string& fajl : fajlok) {
    try {
      mind.push_back(valasztErtekel(fajl, olvas(fajl), feladat, b.forma));
    } catch (const std::bad_alloc&) {
      valaszErtekeles v;
      v.fajl = fajl, v.allapot = 1, v.hiba = hu ? "elfogyott a memória" : "out of memory";
      mind.push_back(std::move(v));
    }
    const valaszErtekeles& v = mind.back();
    if (v.allapot != 0) {
      kiir(v.fajl + ": " + v.hiba + "\n", stderr);
      allapot = 2;
    } else if (!v.e.rendben && allapot == 0) {
      allapot = 1;
    }
    if (b.mod != kimenetMod::szoveg) continue;
    if (tobb) kiir("== " + lathatoAlak(utf8Kent(v.fajl, utf8_e(v.fajl))) + "\n", stdout);
    if (v.allapot == 0) kiir(ertekelesSzovege(v, b.ny), stdout);
    if (std::fflush(stdout) != 0) kimenetHibas = true;
  }
  switch (b.mod) {
    case kimenetMod::json:
      kiir(ertekelesJson(b.feladat, b.forma, mind), stdout);
      break;
    case kimenetMod::tabla:
      kiir(osztalyLista(mind, b.ny), stdout);
      break;
    case kimenetMod::csv:
      kiir(osztalyListaCsv(mind, b.ny), stdout);
      break;
    case kimenetMod::szoveg:
      if (tobb) kiir("\n" + osztalyLista(mind, b.ny), stdout);
      break;
  }
  return allapot;
}

int vegrehajt(const beallitasok& b) {
  if (b.sugo) {
    kiir(magyarazSugo(b.ny), stdout);
    return 0;
  }
  if (b.verzio) {
    kiir(std::string("relsema-magyaraz ") + RELSEMA_VERZIO + "\n", stdout);
    return 0;
  }
  if (!b.hibasErtek.empty() && b.hibas.empty()) {
    kiir((b.ny == nyelv::magyar ? "hibás érték: " : "bad value: ") + b.hibasErtek + "\n", stderr);
    kiir(magyarazSugo(b.ny), stderr);
    return 2;
  }
  if (!b.gyakorlat && !b.gyakorlatKapcsolok.empty() && b.hibas.empty()) {
    kiir(b.gyakorlatKapcsolok.front() + (b.ny == nyelv::magyar ? ": csak a --gyakorlat mellett\n"
                                                               : ": only with --gyakorlat\n"),
         stderr);
    return 2;
  }
  if (b.gyakorlat && b.hibas.empty()) return gyakorlatotIr(b);
  if (!b.hibas.empty() || b.fajlok.empty()) {
    if (!b.hibas.empty()) {
      kiir((b.ny == nyelv::magyar ? "ismeretlen kapcsoló: " : "unknown option: ") + b.hibas + "\n",
           stderr);
    }
    kiir(magyarazSugo(b.ny), stderr);
    return 2;
  }
  if (b.feladat != nullptr) return ertekelesFuttatasa(b);
  const bool hu = b.ny == nyelv::magyar;
  std::vector<fajlMagyarazat> mind;
  int allapot = 0;
  bool mappaVolt = false;
  const std::vector<std::string> fajlok = operandusFajljai(b, mappaVolt, allapot);
  const bool tobb = fajlok.size() > 1 || mappaVolt;
  // The JSON and --minden make every derivation as they write it, so that a
  // file whose derivations are the square of its size is not held so. The
  // text without --minden shows no preserved dependency's steps, and of a
  // lost one only its first: kept from the one test, they cost less than a
  // second test would. The table needs the verdicts alone.
  const futtatasMod mod = b.mod == kimenetMod::json || b.minden ? futtatasMod::magyarazvaIrasnal
                          : b.mod == kimenetMod::szoveg         ? futtatasMod::elveszettMagyarazva
                                                        : futtatasMod::elveszettMagyarazvaIrasnal;
  // The designs with their steps and checks where they are shown: JSON and
  // --minden; the text's first lines otherwise, the tables none.
  const tervek t = b.mod == kimenetMod::json || b.minden ? tervek::mind
                   : b.mod == kimenetMod::szoveg         ? tervek::sorok
                                                         : tervek::nincs;
  for (const std::string& fajl : fajlok) {
    // Memory that runs out on one large file leaves enough for the next.
    try {
      mind.push_back(fajl == "-" ? futtat("-", bemenetOlvas(), mod, t).magyarazat
                                 : fajlonFuttat(fajl.c_str(), mod, t).magyarazat);
    } catch (const std::bad_alloc&) {
      mind.push_back(elutasitottMagyarazat(fajl, hu ? "elfogyott a memória" : "out of memory"));
    }
    if (b.bizonyit && mind.back().allapot == 0) celtBizonyit(mind.back(), b.cel);
    const fajlMagyarazat& m = mind.back();
    if (m.allapot != 0) {
      kiir(m.fajl + ": " + m.hiba + "\n", stderr);
      allapot = 2;
    } else if (!m.orzo && allapot == 0) {
      allapot = 1;
    }
    if (b.mod != kimenetMod::szoveg) continue;
    if (tobb) kiir("== " + lathatoAlak(utf8Kent(m.fajl, utf8_e(m.fajl))) + "\n", stdout);
    if (m.allapot == 0) {
      try {
        magyarazatSzovegetIr(m, b.ny, b.minden, kiiro);
      } catch (const std::bad_alloc&) {
        kiir(m.fajl + (hu ? ": elfogyott a memória\n" : ": out of memory\n"), stderr);
        allapot = 2;
      }
    }
    // Each file's explanation is out before the next one is read.
    if (std::fflush(stdout) != 0) kimenetHibas = true;
  }
  switch (b.mod) {
    case kimenetMod::json:
      magyarazatJsonIr(mind, b.ny, kiiro);
      break;
    case kimenetMod::tabla:
      kiir(osszesitoTablazat(mind, b.ny), stdout);
      break;
    case kimenetMod::csv:
      kiir(osszesitoCsv(mind, b.ny), stdout);
      break;
    case kimenetMod::szoveg:
      if (tobb) kiir("\n" + osszesitoTablazat(mind, b.ny), stdout);
      break;
  }
  return allapot;
}

int futtat(int argc, char* argv[]) {
  const beallitasok b = ertelmez(argc, argv);
  uzenetNyelve = b.ny;
  const int allapot = vegrehajt(b);
  // A full disk shows only at the flush or the close.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) kimenetHibas = true;
  if (std::fclose(stdout) != 0) kimenetHibas = true;
  if (kimenetHibas) {
    kiir(b.ny == nyelv::magyar ? "relsema-magyaraz: szabványos kimenet: írási hiba\n"
                               : "relsema-magyaraz: standard output: write error\n",
         stderr);
    return 2;
  }
  return allapot;
}

}  // namespace

#ifdef _WIN32
// The operands come as wide characters, so that any file name works
// whatever the code page; inside they are UTF-8.
int wmain(int argc, wchar_t* wargv[]) {
  // The same bytes as on Linux: UTF-8 with LF line ends, shown as UTF-8 when
  // they go to the console.
  _setmode(_fileno(stdout), _O_BINARY);
  utf8Konzol();
  try {
    utf8Operandusok o(argc, wargv);
    return futtat(argc, o.argv.data());
  } catch (const std::bad_alloc&) {
    std::fputs(memoriaUzenet(), stderr);
    return 2;
  }
}
#else
int main(int argc, char* argv[]) {
  try {
    return futtat(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs(memoriaUzenet(), stderr);
    return 2;
  }
}
#endif
