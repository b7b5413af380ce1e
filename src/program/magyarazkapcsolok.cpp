/*
 * Turns the command line of relsema-magyaraz into a beallitasok value, and supplies its usage text
 * in Hungarian or English. ertelmez walks the operands once, left to right. Plain words, "-" and
 * anything after "--" become description files; known options set fields; each option that takes a
 * value consumes the next operand. Nothing is reported here: the first unknown option is kept in
 * hibas and the first bad exercise value in hibasErtek, and the caller chooses the message and
 * exit status. The exercise options also record their own names, so that the caller can refuse
 * them when --gyakorlat is absent.
 */
#include "magyarazkapcsolok.h"

#include <cstdint>
#include <cstring>

#include "sugo.h"

namespace {

// Takes the value of a --gyakorlat option; a missing or wrong one is kept
// in b.hibasErtek.
template <typename Ertelmezo>
void ertekOlvas(beallitasok& b, int argc, char* argv[], int& i, Ertelmezo ertelmez) {
  // The name is recorded before its value is checked, so even an option with a missing or bad
  // value counts as given.
  const std::string kapcsolo = argv[i];
  b.gyakorlatKapcsolok.push_back(kapcsolo);
  // An option as the last operand has no value, so only its name goes into hibasErtek, and only
  // when no earlier value was refused; the first fault is the one reported.
  if (i + 1 >= argc) {
    if (b.hibasErtek.empty()) b.hibasErtek = kapcsolo;
    return;
  }
  // The value is consumed even when it is refused, so it is never read as a file or an option:
  // with --mag x, x is skipped and hibasErtek becomes "--mag x".
  const std::string ertek = argv[++i];
  if (!ertelmez(ertek) && b.hibasErtek.empty()) b.hibasErtek = kapcsolo + " " + ertek;
}

nyelv kornyezetNyelve() { return magyarKornyezet_e() ? nyelv::magyar : nyelv::angol; }

}  // namespace

beallitasok ertelmez(int argc, char* argv[]) {
  beallitasok b;
  b.ny = kornyezetNyelve();
  bool csakFajl = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An empty operand, one without a leading dash, and "-" alone (standard input) are files;
    // after "--" every operand is, so a file named like an option can still be given.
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
      // Only a next operand containing "->" is taken as the target. Otherwise --bizonyit falls
      // through to the last branch as an unknown option, and its next operand is read on its own.
      b.bizonyit = true;
      b.cel = argv[++i];
    } else if ((a == "--feladat" || a == "--task") && i + 1 < argc) {
      // A --feladat as the last operand has no task, so it too ends in the last branch and is kept
      // in hibas.
      b.feladat = argv[++i];
    } else if ((a == "--cel" || a == "--target") && i + 1 < argc &&
               (std::strcmp(argv[i + 1], "3NF") == 0 || std::strcmp(argv[i + 1], "BCNF") == 0)) {
      // Any value other than exactly 3NF or BCNF leaves --cel unmatched: it becomes the unknown
      // option, and its value is then read as a file.
      b.vanForma = true;
      b.forma = std::strcmp(argv[++i], "3NF") == 0 ? normalForma::haromNF : normalForma::BCNF;
    } else if (a == "--gyakorlat" || a == "--exercise") {
      b.gyakorlat = true;
    } else if (a == "--mag" || a == "--seed") {
      // vanMag takes the parse result each time, so a later bad --mag clears a seed that an
      // earlier one set.
      ertekOlvas(b, argc, argv, i,
                 [&](const std::string& e) { return b.vanMag = szambol(e, b.keres.mag); });
    } else if (a == "--attributumok" || a == "--attributes") {
      ertekOlvas(b, argc, argv, i, [&](const std::string& e) {
        std::uint64_t k = 0;
        // The count must parse and lie between kGyakorlatLegkevesebb and kGyakorlatLegtobb;
        // otherwise keres.attributumok keeps its earlier value and the value is reported.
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
        // The path is stored before the check, but an empty one is refused, which gives a
        // hibasErtek of "--kulcs " with the empty value after the space.
        b.kulcs = e;
        return !e.empty();
      });
    } else if (a == "--magyar" || a == "--nyelv=hu" || a == "--lang=hu") {
      // Language options are applied in order, so the last one given overrides any earlier one and
      // the locale.
      b.ny = nyelv::magyar;
    } else if (a == "--angol" || a == "--nyelv=en" || a == "--lang=en") {
      b.ny = nyelv::angol;
    } else if (a == "--help" || a == "-h") {
      b.sugo = true;
    } else if (a == "--version") {
      b.verzio = true;
    } else if (b.hibas.empty()) {
      // Only the first unknown option is kept; later ones are ignored.
      b.hibas = a;
    }
  }
  // --cel means nothing without a task, so it is reported as unknown unless another unknown option
  // came first. It is named --cel here even when --target was written.
  if (b.vanForma && b.feladat == nullptr && b.hibas.empty()) b.hibas = "--cel";
  return b;
}

// Both texts are string literals, so the pointer stays valid for the whole run. Any language other
// than magyar gets the English text.
const char* magyarazSugo(nyelv ny) {
  if (ny == nyelv::magyar) {
    return "Használat: relsema-magyaraz [kapcsolók] LEÍRÁS...\n"
           "           relsema-magyaraz --feladat FELADAT [--cel 3NF|BCNF] [kapcsolók] VÁLASZ...\n"
           "           relsema-magyaraz --gyakorlat --mag N [--attributumok K]\n"
           "                 [--tulajdonsag T] [--nevek betuk|magyar|angol] [--kulcs FÁJL]\n"
           "Megmagyarázza, miért őrzi meg vagy nem a felbontás a függőségeket; a\n"
           "--feladat mellett a válaszokat a feladathoz méri; a --gyakorlat gyakorlatot\n"
           "készít. A LEÍRÁS lehet fájl, mappa (a benne levő .txt fájlok név szerint)\n"
           "vagy - (a szabványos bemenet).\n\n"
           "  --minden, --all    a megőrzött függőségeket és a veszteségmentesség üldözését\n"
           "                     is lépésenként mutatja, és a 3NF-szintézis és a\n"
           "                     BCNF-felbontás lépéseit, a minimális fedést, az\n"
           "                     ellenpéldákat, a bizonyításokat\n"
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
         "  --minden, --all    show the preserved dependencies and the lossless join's\n"
         "                     chase step by step too, and the steps of the 3NF synthesis\n"
         "                     and the BCNF decomposition, the minimal cover, the\n"
         "                     counterexamples and the proofs\n"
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
