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
#include "nevalak.h"
#include "nevelo.h"
#include "sugo.h"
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

// What goes to standard output; the last option given wins.
enum class kimenetMod { szoveg, json, tabla, csv };

struct beallitasok {
  kimenetMod mod = kimenetMod::szoveg;
  bool minden = false, sugo = false, verzio = false;
  nyelv ny = nyelv::angol;
  std::vector<const char*> fajlok;
  std::string hibas;  // an option not understood
  bool bizonyit = false;
  std::string cel;  // the dependency that --bizonyit proves
  // --feladat: the task the operands are marked against, and the form asked.
  const char* feladat = nullptr;
  bool vanForma = false;
  normalForma forma = normalForma::haromNF;
  // --gyakorlat: the exercise asked for, and where its key goes. Each of its
  // options is kept as given, for the message when it is not understood.
  bool gyakorlat = false, vanMag = false;
  gyakorlatKeres keres;
  std::vector<std::string> gyakorlatKapcsolok;  // its options given without --gyakorlat
  std::string kulcs;
  std::string hibasErtek;  // "--option value" whose value is not understood
};

// Takes the value of a --gyakorlat option; a missing or wrong one is kept
// in b.hibasErtek.
template <typename Ertelmezo>
void ertekOlvas(beallitasok& b, int argc, char* argv[], int& i, Ertelmezo ertelmez) {
  const std::string kapcsolo = argv[i];
  b.gyakorlatKapcsolok.push_back(kapcsolo);
  if (i + 1 >= argc) {
    if (b.hibasErtek.empty()) b.hibasErtek = kapcsolo;
    return;
  }
  const std::string ertek = argv[++i];
  if (!ertelmez(ertek) && b.hibasErtek.empty()) b.hibasErtek = kapcsolo + " " + ertek;
}

nyelv kornyezetNyelve() { return magyarKornyezet_e() ? nyelv::magyar : nyelv::angol; }

beallitasok ertelmez(int argc, char* argv[]) {
  beallitasok b;
  b.ny = kornyezetNyelve();
  bool csakFajl = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (csakFajl || a.empty() || a[0] != '-' || a == "-") {
      b.fajlok.push_back(argv[i]);
    } else if (a == "--") {
      csakFajl = true;
    } else if (a == "--json") {
      b.mod = kimenetMod::json;
    } else if (a == "--tabla" || a == "--table") {
      b.mod = kimenetMod::tabla;
    } else if (a == "--csv") {
      b.mod = kimenetMod::csv;
    } else if (a == "--minden" || a == "--all") {
      b.minden = true;
    } else if ((a == "--bizonyit" || a == "--prove") && i + 1 < argc &&
               std::string(argv[i + 1]).find("->") != std::string::npos) {
      b.bizonyit = true;
      b.cel = argv[++i];
    } else if ((a == "--feladat" || a == "--task") && i + 1 < argc) {
      b.feladat = argv[++i];
    } else if ((a == "--cel" || a == "--target") && i + 1 < argc &&
               (std::strcmp(argv[i + 1], "3NF") == 0 || std::strcmp(argv[i + 1], "BCNF") == 0)) {
      b.vanForma = true;
      b.forma = std::strcmp(argv[++i], "3NF") == 0 ? normalForma::haromNF : normalForma::BCNF;
    } else if (a == "--gyakorlat" || a == "--exercise") {
      b.gyakorlat = true;
    } else if (a == "--mag" || a == "--seed") {
      ertekOlvas(b, argc, argv, i,
                 [&](const std::string& e) { return b.vanMag = szambol(e, b.keres.mag); });
    } else if (a == "--attributumok" || a == "--attributes") {
      ertekOlvas(b, argc, argv, i, [&](const std::string& e) {
        std::uint64_t k = 0;
        if (!szambol(e, k) || k < kGyakorlatLegkevesebb || k > kGyakorlatLegtobb) return false;
        b.keres.attributumok = static_cast<std::size_t>(k);
        return true;
      });
    } else if (a == "--tulajdonsag" || a == "--property") {
      ertekOlvas(b, argc, argv, i,
                 [&](const std::string& e) { return tulajdonsagbol(e, b.keres.tulajdonsag); });
    } else if (a == "--nevek" || a == "--names") {
      ertekOlvas(b, argc, argv, i,
                 [&](const std::string& e) { return nevekbol(e, b.keres.nevek); });
    } else if (a == "--kulcs" || a == "--key") {
      ertekOlvas(b, argc, argv, i, [&](const std::string& e) {
        b.kulcs = e;
        return !e.empty();
      });
    } else if (a == "--magyar" || a == "--nyelv=hu" || a == "--lang=hu") {
      b.ny = nyelv::magyar;
    } else if (a == "--angol" || a == "--nyelv=en" || a == "--lang=en") {
      b.ny = nyelv::angol;
    } else if (a == "--help" || a == "-h") {
      b.sugo = true;
    } else if (a == "--version") {
      b.verzio = true;
    } else if (b.hibas.empty()) {
      b.hibas = a;
    }
  }
  if (b.vanForma && b.feladat == nullptr && b.hibas.empty()) b.hibas = "--cel";
  return b;
}

const char* sugo(nyelv ny) {
  if (ny == nyelv::magyar) {
    return "Használat: relsema-magyaraz [kapcsolók] LEÍRÁS...\n"
           "           relsema-magyaraz --feladat FELADAT [--cel 3NF|BCNF] [kapcsolók] VÁLASZ...\n"
           "           relsema-magyaraz --gyakorlat --mag N [--attributumok K]\n"
           "                 [--tulajdonsag T] [--nevek betuk|magyar|angol] [--kulcs FÁJL]\n"
           "Megmagyarázza, miért őrzi meg vagy nem a felbontás a függőségeket; a\n"
           "--feladat mellett a válaszokat a feladathoz méri; a --gyakorlat gyakorlatot\n"
           "készít. A LEÍRÁS lehet fájl, mappa (a benne levő .txt fájlok név szerint)\n"
           "vagy - (a szabványos bemenet).\n\n"
           "  --minden, --all    a megőrzött függőségeket is lépésenként mutatja, és a\n"
           "                     minimális fedést, az ellenpéldákat, a bizonyításokat\n"
           "  --bizonyit \"X->Y\", --prove \"X->Y\"\n"
           "                     bebizonyítja X->Y-t az Armstrong-axiómákkal, ha következik\n"
           "  --feladat FELADAT, --task FELADAT\n"
           "                     minden VÁLASZ felbontást a FELADAT relációjához és\n"
           "                     függőségeihez mér, és pontozza (osztálynévsor a végén)\n"
           "  --cel 3NF|BCNF, --target 3NF|BCNF\n"
           "                     a megkövetelt normálforma (alapból 3NF)\n"
           "  --json             egyetlen JSON dokumentumot ír\n"
           "  --tabla, --table   csak az összesítő táblázatot írja\n"
           "  --csv              az összesítő táblázatot CSV-ként írja\n"
           "  --magyar, --angol, --nyelv=hu|en, --lang=hu|en\n"
           "                     a szöveg nyelve (alapból a locale szerint)\n"
           "  --gyakorlat, --exercise\n"
           "                     az N magból gyakorlatot ír leírásként (K attribútum,\n"
           "                     3-10, alapból 5); a T tulajdonság: megorzo (az alap),\n"
           "                     egyElveszett, veszteseges, harmadikNemBcnf; a --kulcs\n"
           "                     FÁJL-ba a --json szerinti megoldókulcsot; angolul --seed,\n"
           "                     --attributes, --property, --names letters|hungarian|\n"
           "                     english, --key\n"
           "  -h, --help, --version\n\n"
           "Kilépési érték: 0, ha minden leírás függőségőrző; 1, ha valamelyik nem;\n"
           "2, ha egy fájl nem olvasható vagy hibás, vagy a kimenet nem írható.\n"
           "--feladat mellett: 0, ha minden válasz helyes; 1, ha valamelyik nem; 2, ha\n"
           "a feladat vagy egy válasz nem olvasható.\n"
           "A --gyakorlat 0-val lép ki, ha a gyakorlat elkészült, különben 2-vel.\n";
  }
  return "Usage: relsema-magyaraz [options] DESCRIPTION...\n"
         "       relsema-magyaraz --feladat TASK [--cel 3NF|BCNF] [options] ANSWER...\n"
         "       relsema-magyaraz --gyakorlat --mag N [--attributumok K] [--tulajdonsag P]\n"
         "                        [--nevek betuk|magyar|angol] [--kulcs FILE]\n"
         "Explains why a decomposition preserves its dependencies, or does not; with\n"
         "--feladat marks answers against a task; --gyakorlat makes an exercise. A\n"
         "DESCRIPTION is a file, a folder (its .txt files, in name order) or -\n"
         "(standard input).\n\n"
         "  --minden, --all    show the preserved dependencies step by step too, and the\n"
         "                     minimal cover, the counterexamples and the proofs\n"
         "  --bizonyit \"X->Y\", --prove \"X->Y\"\n"
         "                     prove X->Y by Armstrong's axioms when it follows\n"
         "  --feladat TASK, --task TASK\n"
         "                     mark each ANSWER decomposition against the relation and\n"
         "                     the dependencies of TASK, with a score (a class list ends)\n"
         "  --cel 3NF|BCNF, --target 3NF|BCNF\n"
         "                     the normal form asked for (3NF by default)\n"
         "  --json             write one JSON document\n"
         "  --tabla, --table   write only the table of the files\n"
         "  --csv              write the table of the files as CSV\n"
         "  --magyar, --angol, --nyelv=hu|en, --lang=hu|en\n"
         "                     the language (by default from the locale)\n"
         "  --gyakorlat, --exercise\n"
         "                     write an exercise made from the seed N as a description (K\n"
         "                     attributes, 3-10, by default 5); the property P: megorzo\n"
         "                     (the default), egyElveszett, veszteseges, harmadikNemBcnf;\n"
         "                     its answer key, as --json gives it, to --kulcs FILE; also\n"
         "                     --seed, --attributes, --property, --key, and --names\n"
         "                     letters|hungarian|english\n"
         "  -h, --help, --version\n\n"
         "Exit status: 0 when every description preserves its dependencies, 1 when\n"
         "some does not, 2 when a file cannot be read or is refused, or the output\n"
         "cannot be written. With --feladat: 0 when every answer is correct, 1 when\n"
         "some is not, 2 when the task or an answer cannot be read. --gyakorlat: 0\n"
         "when the exercise is written, else 2.\n";
}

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
    kiir(sugo(b.ny), stdout);
    return 0;
  }
  if (b.verzio) {
    kiir(std::string("relsema-magyaraz ") + RELSEMA_VERZIO + "\n", stdout);
    return 0;
  }
  if (!b.hibasErtek.empty() && b.hibas.empty()) {
    kiir((b.ny == nyelv::magyar ? "hibás érték: " : "bad value: ") + b.hibasErtek + "\n", stderr);
    kiir(sugo(b.ny), stderr);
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
    kiir(sugo(b.ny), stderr);
    return 2;
  }
  if (b.feladat != nullptr) return ertekelesFuttatasa(b);
  const bool hu = b.ny == nyelv::magyar;
  std::vector<fajlMagyarazat> mind;
  int allapot = 0;
  bool mappaVolt = false;
  const std::vector<std::string> fajlok = operandusFajljai(b, mappaVolt, allapot);
  const bool tobb = fajlok.size() > 1 || mappaVolt;
  // The text without --minden shows no preserved dependency's steps.
  const futtatasMod mod = b.mod == kimenetMod::json || b.minden ? futtatasMod::magyarazva
                                                                : futtatasMod::elveszettMagyarazva;
  for (const std::string& fajl : fajlok) {
    // Memory that runs out on one large file leaves enough for the next.
    try {
      mind.push_back(fajl == "-" ? futtat("-", bemenetOlvas(), mod).magyarazat
                                 : fajlonFuttat(fajl.c_str(), mod).magyarazat);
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
        kiir(magyarazatSzovege(m, b.ny, b.minden), stdout);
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
      kiir(magyarazatJson(mind, b.ny), stdout);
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
