// End-to-end: what relsema-magyaraz prints and its exit statuses.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "jsonellenor.h"
#include "program.h"

namespace {

// Fixture for end-to-end runs of relsema-magyaraz. Each test writes its input files with kiir
// under ut(...) and then calls magyaraz. The command first changes into mappa_, so bare file names
// in the operands, and the relative paths the program prints, refer to files in the test's folder.
class Magyaraz : public Program {
 protected:
  // allapot is the exit status, or -1 when the shell did not exit normally (for example, killed by
  // a signal). ki and hiba hold everything written to standard output and standard error.
  struct Kimenet {
    int allapot;
    std::string ki, hiba;
  };
  // Runs relsema-magyaraz in the test's folder with the locale C.
  // eleje comes before the command, in the same shell.
  Kimenet magyaraz(const std::string& operandusok, const std::string& eleje = "") {
    const std::string parancs = "cd " + idezve(mappa_) + " && " + eleje + "LC_ALL=C LANG=C " +
                                idezve(RELSEMA_MAGYARAZ) + " " + operandusok + " >" +
                                idezve(ut("ki")) + " 2>" + idezve(ut("hiba"));
    // std::system returns a wait status rather than the exit code, so WIFEXITED and WEXITSTATUS
    // decode it. If the cd fails, the shell's own status is what comes back.
    const int s = std::system(parancs.c_str());
    // The two files are read only after the command has finished. Each call overwrites ki and
    // hiba, so no output leaks from one case into the next.
    return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, beolvas(ut("ki")), beolvas(ut("hiba"))};
  }
};

TEST_F(Magyaraz, Esetek) {
  // Components {A, B} and {B, C}. A->B and B->C each fit one component, and A->C follows through
  // B, so 3 of 3 are preserved. The minimal cover drops A->C as redundant.
  kiir(ut("orzo.txt"), "A,B\nB,C\n\nA->B\nB->C\nA->C\n");
  // Components {A, C} and {B, C}. Neither holds both A and B, so A,B->C is lost and the run alone
  // exits with status 1.
  kiir(ut("nem.txt"), "A,C\nB,C\n\nA,B->C\n");
  kiir(ut("hibas.txt"), "A,B\n\nA->B\nzagyva\n");
  // The blank after the comma stays in the name " B", so the B of A->B lies in no component. Two
  // warnings follow and no repair is offered.
  kiir(ut("elcsuszott.txt"), "A, B\n\nA->B\n");
  // Each case gives the operands, the expected exit status, and the exact standard output and
  // standard error.
  static const struct {
    std::string operandusok;
    int allapot;
    std::string ki, hiba;
  } cases[] = {
      {"orzo.txt", 0,
       "Verdict: preserving\nPreserved dependencies: 3 of 3\n"
       "Lossless join: yes, the row of the component on line 1 became all distinguished\n"
       "3NF synthesis: {A, B}, {B, C}\nBCNF decomposition: {B, C}, {A, B}\n"
       "Keys: {A}\nNormal forms:\n  line 1: BCNF; keys: {A}\n  line 2: BCNF; keys: {B}\n",
       ""},
      {"--minden orzo.txt", 0,
       "Verdict: preserving\nPreserved dependencies: 3 of 3\n"
       "  line 4: A->B\n    steps:\n      component on line 1: +B\n"
       "  line 5: B->C\n    steps:\n      component on line 2: +C\n"
       "  line 6: A->C\n    steps:\n      component on line 1: +B\n"
       "      component on line 2: +C\n"
       "Lossless join: yes, the row of the component on line 1 became all distinguished\n"
       "The chase step by step (a: distinguished; bN: row N's own symbol):\n"
       "  starting tableau:\n       | A | B | C\n    R1 | a | a | b1\n    R2 | b2 | a | a\n"
       "  1. B->C (line 5): R1 and R2 agree on the left side, so in column C, a replaces b1 "
       "(changed: R1)\n"
       "  final tableau:\n       | A | B | C\n    R1 | a | a | a\n    R2 | b2 | a | a\n"
       "  R1 is all distinguished: lossless join\n"
       "3NF synthesis: {A, B}, {B, C}\n  {A, B}: for the left side of A->B\n"
       "  {B, C}: for the left side of B->C\n  {A, B} holds a key: no key component needed\n"
       "  checks: every dependency preserved; lossless join (the chase)\n"
       "BCNF decomposition: {B, C}, {A, B}\n"
       "  {A, B, C}: B->C breaks BCNF; split into {B, C} and {A, B}\n"
       "  {B, C}: in BCNF, kept\n  {A, B}: in BCNF, kept\n"
       "  checks: lossless join (the chase); in BCNF by the witness search: 2 of 2\n"
       "Minimal cover: 2 dependencies\n  A->B\n  B->C\n  steps:\n"
       "    line 6: A->C: redundant, it follows from the others; dropped\n"
       "Proof: A->B\n    1. A->B  given (line 4)\n"
       "Proof: B->C\n    1. B->C  given (line 5)\n"
       "Keys: {A}\nNormal forms:\n  line 1: BCNF; keys: {A}\n    projection: A->B\n"
       "  line 2: BCNF; keys: {B}\n    projection: B->C\n",
       ""},
      // A->C is found on the way to B's closure, and A->B is not needed for it.
      {"--bizonyit 'A->C' orzo.txt", 0,
       "Verdict: preserving\nPreserved dependencies: 3 of 3\n"
       "Lossless join: yes, the row of the component on line 1 became all distinguished\n"
       "3NF synthesis: {A, B}, {B, C}\nBCNF decomposition: {B, C}, {A, B}\n"
       "Proof: A->C\n    1. A->C  given (line 6)\n"
       "Keys: {A}\nNormal forms:\n  line 1: BCNF; keys: {A}\n  line 2: BCNF; keys: {B}\n",
       ""},
      {"--bizonyit \"C -> A\" orzo.txt", 0,
       "Verdict: preserving\nPreserved dependencies: 3 of 3\n"
       "Lossless join: yes, the row of the component on line 1 became all distinguished\n"
       "3NF synthesis: {A, B}, {B, C}\nBCNF decomposition: {B, C}, {A, B}\n"
       "Proof: C->A does not follow; the closure of the left side: C\n"
       "Keys: {A}\nNormal forms:\n  line 1: BCNF; keys: {A}\n  line 2: BCNF; keys: {B}\n",
       ""},
      {"--minden nem.txt", 1,
       "Verdict: not preserving\nLost dependencies: 1\n  line 4: A,B->C\n    Z: A, B\n"
       "    missing: C\nPreserved dependencies: 0 of 1\n"
       "Lossless join: no, no row became all distinguished\n"
       "The chase step by step (a: distinguished; bN: row N's own symbol):\n"
       "  starting tableau:\n       | A | C | B\n    R1 | a | a | b1\n    R2 | b2 | a | a\n"
       "  no steps\n"
       "  final tableau:\n       | A | C | B\n    R1 | a | a | b1\n    R2 | b2 | a | a\n"
       "  no row is all distinguished: not a lossless join\n"
       "Repair: components to add\n  A, B, C   (for line 4)\n"
       "3NF synthesis: {A, C, B}\n  {A, C, B}: for the left side of A,B->C\n"
       "  {A, C, B} holds a key: no key component needed\n"
       "  checks: every dependency preserved; lossless join (the chase)\n"
       "BCNF decomposition: {A, C, B}\n  {A, C, B}: in BCNF, kept\n"
       "  checks: lossless join (the chase); in BCNF by the witness search: 1 of 1\n"
       "Minimal cover: 1 dependency\n  A,B->C\n"
       "Counterexample to the dependency on line 4 (two rows that agree on Z):\n"
       "    A | C | B\n    0 | 0 | 0\n    0 | 1 | 0\n"
       "Counterexample to the lossless join (the chased tableau):\n"
       "    A | C | B\n    a1 | a2 | b1\n    b1 | a2 | a3\n"
       "Proof: A,B->C\n    1. A,B->C  given (line 4)\n"
       "Keys: {A, B}\nNormal forms:\n  line 1: BCNF; keys: {A, C}\n"
       "    projection: no nontrivial dependency\n  line 2: BCNF; keys: {C, B}\n"
       "    projection: no nontrivial dependency\n",
       ""},
      {"nem.txt", 1,
       "Verdict: not preserving\nLost dependencies: 1\n  line 4: A,B->C\n    Z: A, B\n"
       "    missing: C\nPreserved dependencies: 0 of 1\n"
       "Lossless join: no, no row became all distinguished\n"
       "Repair: components to add\n  A, B, C   (for line 4)\n"
       "3NF synthesis: {A, C, B}\nBCNF decomposition: {A, C, B}\n"
       "Keys: {A, B}\nNormal forms:\n  line 1: BCNF; keys: {A, C}\n  line 2: BCNF; keys: {C, B}\n",
       ""},
      {"--magyar nem.txt", 1,
       "\xc3\x8dt\xc3\xa9let: nem f\xc3\xbcgg\xc5\x91s\xc3\xa9g\xc5\x91rz\xc5\x91\n"
       "Elveszett f\xc3\xbcgg\xc5\x91s\xc3\xa9gek: 1\n  4. sor: A,B->C\n    Z: A, B\n"
       "    hi\xc3\xa1nyzik: C\nMeg\xc5\x91rz\xc3\xb6tt f\xc3\xbcgg\xc5\x91s\xc3\xa9gek: 0 / 1\n"
       "Vesztes\xc3\xa9gmentes: nem, egyik sor sem lett v\xc3\xa9gig kit\xc3\xbcntetett\n"
       "Javaslat: ezeket a komponenseket \xc3\xa9rdemes hozz\xc3\xa1"
       "adni\n"
       "  A, B, C   (a 4. sor f\xc3\xbcgg\xc5\x91s\xc3\xa9g\xc3\xa9hez)\n"
       "3NF-szint\xc3\xa9zis: {A, C, B}\nBCNF-felbont\xc3\xa1s: {A, C, B}\n"
       "Kulcsok: {A, B}\nNorm\xc3\xa1lform\xc3\xa1k:\n  1. sor: BCNF; kulcsok: {A, C}\n"
       "  2. sor: BCNF; kulcsok: {C, B}\n",
       ""},
      {"--magyar --minden nem.txt", 1,
       "\xc3\x8dt\xc3\xa9let: nem f\xc3\xbcgg\xc5\x91s\xc3\xa9g\xc5\x91rz\xc5\x91\n"
       "Elveszett f\xc3\xbcgg\xc5\x91s\xc3\xa9gek: 1\n  4. sor: A,B->C\n    Z: A, B\n"
       "    hi\xc3\xa1nyzik: C\nMeg\xc5\x91rz\xc3\xb6tt f\xc3\xbcgg\xc5\x91s\xc3\xa9gek: 0 / 1\n"
       "Vesztes\xc3\xa9gmentes: nem, egyik sor sem lett v\xc3\xa9gig kit\xc3\xbcntetett\n"
       "\xc3\x9cld\xc3\xb6z\xc3\xa9s l\xc3\xa9p\xc3\xa9senk\xc3\xa9nt (a: kit\xc3\xbcntetett; bN: "
       "az N. sor saj\xc3\xa1t jele):\n"
       "  kezd\xc5\x91 t\xc3\xa1"
       "bla:\n       | A | C | B\n    R1 | a | a | b1\n    R2 | b2 | a | a\n"
       "  nincs l\xc3\xa9p\xc3\xa9s\n"
       "  v\xc3\xa9gs\xc5\x91 t\xc3\xa1"
       "bla:\n       | A | C | B\n    R1 | a | a | b1\n    R2 | b2 | a | a\n"
       "  egyik sor sem csupa kit\xc3\xbcntetett: nem vesztes\xc3\xa9gmentes\n"
       "Javaslat: ezeket a komponenseket \xc3\xa9rdemes hozz\xc3\xa1"
       "adni\n"
       "  A, B, C   (a 4. sor f\xc3\xbcgg\xc5\x91s\xc3\xa9g\xc3\xa9hez)\n"
       "3NF-szint\xc3\xa9zis: {A, C, B}\n  {A, C, B}: a(z) A,B->C bal oldal\xc3\xa1hoz\n"
       "  {A, C, B} kulcsot tartalmaz: nem kell kulcskomponens\n"
       "  ellen\xc5\x91rz\xc3\xa9s: minden f\xc3\xbcgg\xc5\x91s\xc3\xa9get meg\xc5\x91riz; "
       "vesztes\xc3\xa9gmentes (\xc3\xbcld\xc3\xb6z\xc3\xa9s)\n"
       "BCNF-felbont\xc3\xa1s: {A, C, B}\n  {A, C, B}: BCNF, marad\n"
       "  ellen\xc5\x91rz\xc3\xa9s: vesztes\xc3\xa9gmentes (\xc3\xbcld\xc3\xb6z\xc3\xa9s); "
       "BCNF a tan\xc3\xbakeres\xc3\xa9s szerint: 1 / 1\n"
       "Minim\xc3\xa1lis fed\xc3\xa9s: 1 f\xc3\xbcgg\xc5\x91s\xc3\xa9g\n  A,B->C\n"
       "Ellenp\xc3\xa9lda a 4. sor f\xc3\xbcgg\xc5\x91s\xc3\xa9g\xc3\xa9re (k\xc3\xa9t sor, "
       "Z-n egyeznek):\n"
       "    A | C | B\n    0 | 0 | 0\n    0 | 1 | 0\n"
       "Ellenp\xc3\xa9lda a vesztes\xc3\xa9gmentess\xc3\xa9gre (az \xc3\xbcld\xc3\xb6z\xc3\xb6tt "
       "t\xc3\xa1"
       "bla):\n"
       "    A | C | B\n    a1 | a2 | b1\n    b1 | a2 | a3\n"
       "Bizony\xc3\xadt\xc3\xa1s: A,B->C\n    1. A,B->C  adott (4. sor)\n"
       "Kulcsok: {A, B}\nNorm\xc3\xa1lform\xc3\xa1k:\n  1. sor: BCNF; kulcsok: {A, C}\n"
       "    vet\xc3\xbclet: nincs nem trivi\xc3\xa1lis f\xc3\xbcgg\xc5\x91s\xc3\xa9ge\n"
       "  2. sor: BCNF; kulcsok: {C, B}\n"
       "    vet\xc3\xbclet: nincs nem trivi\xc3\xa1lis f\xc3\xbcgg\xc5\x91s\xc3\xa9ge\n",
       ""},
      {"elcsuszott.txt", 1,
       "Verdict: not preserving\nLost dependencies: 1\n  line 3: A->B\n    Z: A\n"
       "    missing: B\nPreserved dependencies: 0 of 1\n"
       "Lossless join: no, in no component: B\n"
       "Repair: none, as a slip makes the file say other than was meant (see the warnings)\n"
       "Warnings: 2\n"
       "  line 1: the name \" B\" begins or ends with a blank, which is part of it "
       "[szelen-ures]\n"
       "  line 3: the attribute \"B\" is in no component [komponensen-kivul]\n"
       "Keys: {A,  B}\nNormal forms:\n  line 1: BCNF; keys: {A,  B}\n",
       ""},
      // A refused file and a missing one: named on standard error, the others
      // still explained, and a table at the end.
      {"orzo.txt hibas.txt nincs.txt nem.txt", 2,
       "== orzo.txt\nVerdict: preserving\nPreserved dependencies: 3 of 3\n"
       "Lossless join: yes, the row of the component on line 1 became all distinguished\n"
       "3NF synthesis: {A, B}, {B, C}\nBCNF decomposition: {B, C}, {A, B}\n"
       "Keys: {A}\nNormal forms:\n  line 1: BCNF; keys: {A}\n  line 2: BCNF; keys: {B}\n"
       "== hibas.txt\n== nincs.txt\n"
       "== nem.txt\nVerdict: not preserving\nLost dependencies: 1\n  line 4: A,B->C\n"
       "    Z: A, B\n    missing: C\nPreserved dependencies: 0 of 1\n"
       "Lossless join: no, no row became all distinguished\n"
       "Repair: components to add\n  A, B, C   (for line 4)\n"
       "3NF synthesis: {A, C, B}\nBCNF decomposition: {A, C, B}\n"
       "Keys: {A, B}\nNormal forms:\n  line 1: BCNF; keys: {A, C}\n  line 2: BCNF; keys: {C, B}\n"
       "\n"
       "file\tverdict\tpreserved\tlossless\twarnings\tflag\tnormal form\n"
       "orzo.txt\tpreserving\t3/3\tyes\t0\t-\tBCNF\n"
       "hibas.txt\terror: Hib\xc3\xa1s f\xc3\xbcgg\xc5\x91s\xc3\xa9g (4. sor)!\t-\t-\t-\t-\t-\n"
       "nincs.txt\terror: Hib\xc3\xa1s file!Hib\xc3\xa1s f\xc3\xa1jl!\t-\t-\t-\t-\t-\n"
       "nem.txt\tnot preserving\t0/1\tno\t0\t-\tBCNF\n"
       "4 files: 1 preserving, 1 not preserving, 0 flagged, 2 refused\n",
       "hibas.txt: Hib\xc3\xa1s f\xc3\xbcgg\xc5\x91s\xc3\xa9g (4. sor)!\n"
       "nincs.txt: Hib\xc3\xa1s file!Hib\xc3\xa1s f\xc3\xa1jl!\n"},
      {"--json nem.txt hibas.txt", 2,
       "[\n{\"fajl\":\"nem.txt\",\"allapot\":0,\"hiba\":null,\"orzo\":false,"
       "\"komponensek\":[[\"A\",\"C\"],[\"B\",\"C\"]],\"fuggosegek\":["
       "{\"sor\":4,\"bal\":[\"A\",\"B\"],\"jobb\":[\"C\"],\"orzott\":false,\"elert\":[\"A\",\"B\"],"
       "\"hianyzik\":[\"C\"],\"levezetes\":[],\"ellenpelda\":{\"oszlopok\":[\"A\",\"C\",\"B\"],"
       "\"sorok\":[[\"0\",\"0\",\"0\"],[\"0\",\"1\",\"0\"]]}}],\"vesztesegmentes\":{\"igen\":false,"
       "\"komponens\":null,\"kimarad\":[],\"tabla\":{\"oszlopok\":[\"A\",\"C\",\"B\"],"
       "\"sorok\":[[0,0,1],[1,0,0]]},\"ellenpelda\":{\"oszlopok\":[\"A\",\"C\",\"B\"],"
       "\"sorok\":[[\"a1\",\"a2\",\"b1\"],[\"b1\",\"a2\",\"a3\"]]},"
       "\"uldozes\":{\"mutatva\":true,\"oszlopok\":[\"A\",\"C\",\"B\"],"
       "\"kezdo\":[[0,0,1],[2,0,0]],\"lepesek\":[],\"vegso\":[[0,0,1],[2,0,0]],"
       "\"komponens\":null}},"
       "\"javaslat\":[{\"komponens\":[\"A\",\"B\",\"C\"],"
       "\"fuggoseg\":4}],\"javaslatTeljes\":true,"
       "\"szintezis\":{\"komponensek\":[[\"A\",\"C\",\"B\"]],\"lepesek\":["
       "{\"fajta\":\"komponens\",\"komponens\":[\"A\",\"C\",\"B\"],\"bal\":[\"A\",\"B\"],"
       "\"jobb\":[\"C\"]},{\"fajta\":\"kulcsVan\",\"komponens\":[\"A\",\"C\",\"B\"]}],"
       "\"elveszett\":[],\"vesztesegmentes\":true,\"modszer\":\"bernstein\"},"
       "\"bcnf\":{\"komponensek\":[[\"A\",\"C\",\"B\"]],\"lepesek\":["
       "{\"fajta\":\"bcnf\",\"komponens\":[\"A\",\"C\",\"B\"]}],\"elveszett\":[],"
       "\"vesztesegmentes\":true,\"modszer\":\"vetites\",\"teljes\":true,\"bcnfIgazolt\":1,"
       "\"bcnfEldontetlen\":0},"
       "\"fedes\":[{\"bal\":[\"A\",\"B\"],\"jobb\":[\"C\"]}],\"fedesLepesek\":[],"
       "\"bizonyitasok\":[{\"fedes\":1,\"lepesek\":["
       "{\"bal\":[\"A\",\"B\"],\"jobb\":[\"C\"],\"szabaly\":\"adott\",\"sor\":4,"
       "\"hivatkozas\":[]}]}],"
       "\"figyelmeztetesek\":[],"
       "\"kulcsok\":{\"lista\":[[\"A\",\"B\"]],\"teljes\":true},"
       "\"elsodlegesek\":{\"lista\":[\"A\",\"B\"],\"teljes\":true},\"komponensElemzes\":["
       "{\"sor\":1,\"fuggosegek\":[],\"teljes\":true,\"kulcsok\":[[\"A\",\"C\"]],"
       "\"normalforma\":\"BCNF\",\"serto\":null},"
       "{\"sor\":2,\"fuggosegek\":[],\"teljes\":true,\"kulcsok\":[[\"C\",\"B\"]],"
       "\"normalforma\":\"BCNF\",\"serto\":null}]},\n"
       "{\"fajl\":\"hibas.txt\",\"allapot\":1,\"hiba\":\"Hib\xc3\xa1s "
       "f\xc3\xbcgg\xc5\x91s\xc3\xa9g "
       "(4. sor)!\"}\n]\n",
       "hibas.txt: Hib\xc3\xa1s f\xc3\xbcgg\xc5\x91s\xc3\xa9g (4. sor)!\n"},
      {"", 2, "", "Usage: relsema-magyaraz [options] DESCRIPTION...\n"},
      {"--version", 0, "relsema-magyaraz 1.0.0\n", ""},
  };
  // The case with several files exits with 2 even though nem.txt alone gives 1: a refused or
  // missing file decides the status, and the others are still reported.
  for (const auto& c : cases) {
    const Kimenet k = magyaraz(c.operandusok);
    EXPECT_EQ(k.allapot, c.allapot) << c.operandusok;
    EXPECT_EQ(k.ki, c.ki) << c.operandusok;
    // With no operands only the first line of the usage text is pinned, so the check compares just
    // that prefix of standard error.
    if (c.operandusok.empty()) {
      EXPECT_EQ(k.hiba.substr(0, c.hiba.size()), c.hiba);
    } else {
      EXPECT_EQ(k.hiba, c.hiba) << c.operandusok;
    }
  }
  // --help is checked apart from the table. rfind with position 0 can match only at offset 0, so
  // this is a starts-with test on standard output.
  const Kimenet sugo = magyaraz("--help");
  EXPECT_EQ(sugo.allapot, 0);
  EXPECT_EQ(sugo.ki.rfind("Usage: relsema-magyaraz", 0), 0u);
}

// A full disk is an error however short the output, help and version too.
TEST_F(Magyaraz, TeleLemez) {
  // A single small description is enough, because even the few bytes of --version must fail to be
  // written.
  kiir(ut("orzo.txt"), "A,B\n\nA->B\n");
  // Each case pairs operands with the exact standard error expected. The last case shows that the
  // message follows --magyar.
  static const struct {
    std::string operandusok, hiba;
  } cases[] = {
      {"orzo.txt", "relsema-magyaraz: standard output: write error\n"},
      {"--json orzo.txt", "relsema-magyaraz: standard output: write error\n"},
      {"--help", "relsema-magyaraz: standard output: write error\n"},
      {"--version", "relsema-magyaraz: standard output: write error\n"},
      {"--magyar orzo.txt",
       "relsema-magyaraz: szabv\xc3\xa1nyos kimenet: \xc3\xadr\xc3\xa1si hiba\n"},
  };
  // Built inline instead of through magyaraz because standard output goes to /dev/full, where
  // every write fails. Standard error still goes to the file hiba so the message can be read back.
  for (const auto& c : cases) {
    const std::string parancs = "cd " + idezve(mappa_) + " && LC_ALL=C " +
                                idezve(RELSEMA_MAGYARAZ) + " " + c.operandusok + " >/dev/full 2>" +
                                idezve(ut("hiba"));
    const int s = std::system(parancs.c_str());
    // Status 2 is expected in every case, including --help and --version, which exit with 0 when
    // the write succeeds.
    EXPECT_EQ(WIFEXITED(s) ? WEXITSTATUS(s) : -1, 2) << c.operandusok;
    EXPECT_EQ(beolvas(ut("hiba")), c.hiba) << c.operandusok;
  }
}

// Memory that runs out on one file: that file is named, the next one still
// explained. A sparse file asks for more than the limit allows.
TEST_F(Magyaraz, ElfogyottMemoria) {
#ifdef RELSEMA_SANITIZE
  // GTEST_SKIP returns from the test body, so with RELSEMA_SANITIZE defined nothing below runs.
  GTEST_SKIP() << "the sanitizers need more address space than the limit";
#endif
  // orzo.txt is the file that must still be explained after the other one fails.
  kiir(ut("orzo.txt"), "A,B\n\nA->B\n");
  kiir(ut("nagy.txt"), "");
  // truncate extends the empty file to 4LL << 30 = 4294967296 bytes without writing data, which is
  // far more than the ulimit -v below lets the process map.
  ASSERT_EQ(truncate(ut("nagy.txt").c_str(), 4LL << 30), 0);
  // nagy.txt comes first, so the run shows that processing continues with orzo.txt after the
  // failure.
  const Kimenet k = magyaraz("--json nagy.txt orzo.txt", "ulimit -v 400000 && ");
  // Running out of memory on one file counts like a refused file: status 2, with the file named on
  // standard error.
  EXPECT_EQ(k.allapot, 2);
  EXPECT_EQ(k.hiba, "nagy.txt: out of memory\n");
  // Only the prefix is compared: the error record for nagy.txt, then the start of orzo.txt's
  // record. The rest of orzo.txt's report is covered by other tests.
  const std::string vart =
      "[\n{\"fajl\":\"nagy.txt\",\"allapot\":1,\"hiba\":\"out of "
      "memory\"},\n{\"fajl\":\"orzo.txt\"";
  EXPECT_EQ(k.ki.substr(0, vart.size()), vart);
}

// Every message follows the language, the JSON warnings' texts too; the
// messages relsema gives stay its own.
// Two textbook exercises end to end, their designs worked out by hand. In
// R(A,B,C,D) with A->B, B->C no component of the synthesis holds a key, so
// the key {A, D} is added; the BCNF decomposition splits on A->B, then on
// B->C. In R(City,Street,Zip) with City,Street->Zip, Zip->City the
// synthesis keeps R whole (it holds a key, and {City, Zip} lies in it) and
// the decomposition on Zip->City loses City,Street->Zip.
TEST_F(Magyaraz, TankonyviTervek) {
  kiir(ut("abcd.txt"), "A,B,C,D\n\nA->B\nB->C\n");
  kiir(ut("varos.txt"), "City,Street,Zip\n\nCity,Street->Zip\nZip->City\n");
  // For each file: the expected English and Hungarian summary lines, and the JSON fragments for
  // the synthesis and the BCNF components.
  static const struct {
    const char* fajl;
    std::string szoveg, szovegHu, szintezis, bcnf;
  } cases[] = {
      {"abcd.txt",
       "3NF synthesis: {A, B}, {B, C}, {A, D}\nBCNF decomposition: {B, C}, {A, B}, {A, D}\n",
       "3NF-szint\xc3\xa9zis: {A, B}, {B, C}, {A, D}\n"
       "BCNF-felbont\xc3\xa1s: {B, C}, {A, B}, {A, D}\n",
       "\"szintezis\":{\"komponensek\":[[\"A\",\"B\"],[\"B\",\"C\"],[\"A\",\"D\"]],",
       "\"bcnf\":{\"komponensek\":[[\"B\",\"C\"],[\"A\",\"B\"],[\"A\",\"D\"]],"},
      {"varos.txt",
       "3NF synthesis: {City, Street, Zip}\n"
       "BCNF decomposition: {City, Zip}, {Street, Zip}; lost: line 3\n",
       "3NF-szint\xc3\xa9zis: {City, Street, Zip}\n"
       "BCNF-felbont\xc3\xa1s: {City, Zip}, {Street, Zip}; elveszett: 3. sor\n",
       "\"szintezis\":{\"komponensek\":[[\"City\",\"Street\",\"Zip\"]],",
       "\"bcnf\":{\"komponensek\":[[\"City\",\"Zip\"],[\"Street\",\"Zip\"]],"},
  };
  // The same design is checked in the English text, the Hungarian text and the JSON. Each check
  // searches for a substring, so the rest of the report does not matter.
  for (const auto& c : cases) {
    const std::string f = c.fajl;
    EXPECT_NE(magyaraz(f).ki.find(c.szoveg), std::string::npos) << f;
    EXPECT_NE(magyaraz("--magyar " + f).ki.find(c.szovegHu), std::string::npos) << f;
    const std::string json = magyaraz("--json " + f).ki;
    EXPECT_NE(json.find(c.szintezis), std::string::npos) << json;
    EXPECT_NE(json.find(c.bcnf), std::string::npos) << json;
    // The synthesis loses nothing; the lossless join holds for both.
    EXPECT_NE(json.find("\"elveszett\":[],\"vesztesegmentes\":true,\"modszer\":\"bernstein\"}"),
              std::string::npos)
        << json;
  }
  EXPECT_NE(
      magyaraz("--json varos.txt")
          .ki.find("\"elveszett\":[{\"sor\":3,\"bal\":[\"City\",\"Street\"],\"jobb\":[\"Zip\"]}],"
                   "\"vesztesegmentes\":true,\"modszer\":\"vetites\""),
      std::string::npos);
}

TEST_F(Magyaraz, Nyelv) {
  // The file has a component but no dependency section, which raises the nincs-fuggoseg warning.
  // The code stays the same in both languages and only the text changes.
  kiir(ut("ures.txt"), "A,B\n");
  kiir(ut("hibas.txt"), "A,B\n\nzagyva\n");
  kiir(ut("rossz.txt"), "A,B\n\nA->B\nB->C\n");
  // For these cases ki holds the expected end of standard output, and hiba the expected start of
  // standard error.
  static const struct {
    std::string operandusok;
    int allapot;
    std::string ki, hiba;  // ki: the output's end
  } cases[] = {
      {"--json --magyar ures.txt", 0,
       "\"kod\":\"nincs-fuggoseg\",\"szoveg\":\"nincs egyetlen f\xc3\xbcgg\xc5\x91s\xc3\xa9g "
       "sem\"}],"
       "\"kulcsok\":{\"lista\":[[\"A\",\"B\"]],\"teljes\":true},"
       "\"elsodlegesek\":{\"lista\":[\"A\",\"B\"],\"teljes\":true},\"komponensElemzes\":["
       "{\"sor\":1,\"fuggosegek\":[],\"teljes\":true,\"kulcsok\":[[\"A\",\"B\"]],"
       "\"normalforma\":\"BCNF\",\"serto\":null}]}\n]\n",
       ""},
      {"--json ures.txt", 0,
       "\"kod\":\"nincs-fuggoseg\",\"szoveg\":\"there are no dependencies at all\"}],"
       "\"kulcsok\":{\"lista\":[[\"A\",\"B\"]],\"teljes\":true},"
       "\"elsodlegesek\":{\"lista\":[\"A\",\"B\"],\"teljes\":true},\"komponensElemzes\":["
       "{\"sor\":1,\"fuggosegek\":[],\"teljes\":true,\"kulcsok\":[[\"A\",\"B\"]],"
       "\"normalforma\":\"BCNF\",\"serto\":null}]}\n]\n",
       ""},
      {"--nyelv=hu --zagyva", 2, "", "ismeretlen kapcsol\xc3\xb3: --zagyva\n"},
      {"--lang=en hibas.txt ures.txt", 2, "",
       "hibas.txt: Hib\xc3\xa1s f\xc3\xbcgg\xc5\x91s\xc3\xa9g (3. sor)!\n"},
  };
  for (const auto& c : cases) {
    const Kimenet k = magyaraz(c.operandusok);
    EXPECT_EQ(k.allapot, c.allapot) << c.operandusok;
    // The end of the output: the warnings, then the keys and normal forms.
    EXPECT_EQ(k.ki.substr(k.ki.size() - std::min(k.ki.size(), c.ki.size())), c.ki) << c.operandusok;
    // Only the start of standard error is compared. In the --lang=en case the refusal message for
    // hibas.txt stays in the program's own language.
    EXPECT_EQ(k.hiba.substr(0, c.hiba.size()), c.hiba) << c.operandusok;
  }
}

// A folder is its .txt files in name order, not those of its subfolders; "-"
// is standard input.
TEST_F(Magyaraz, MappaEsBemenet) {
  // d is given as an operand. The bare ures folder below, with no files in it, gives "0 files" and
  // status 2.
  ASSERT_EQ(mkdir(ut("d").c_str(), 0755), 0);
  // A folder whose name ends in .txt. Its c.txt must not be read, which shows that subfolders are
  // not entered.
  ASSERT_EQ(mkdir(ut("d/al.txt").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(ut("ures").c_str(), 0755), 0);
  kiir(ut("d/b.txt"), "A,C\nB,C\n\nA,B->C\n");
  kiir(ut("d/a.txt"), "A,B\n\nA->B\n");
  kiir(ut("d/al.txt/c.txt"), "A,B\n\nA->B\n");
  // Not a .txt file, so it is skipped even though its content is a valid description.
  kiir(ut("d/jegyzet.md"), "A,B\n\nA->B\n");
  // The count of files found in a folder goes to standard error, and the folder name is kept as
  // typed, trailing slash included. Status 1 comes from d/b.txt, which is not preserving. With "-"
  // the record's file name is "-".
  static const struct {
    std::string operandusok;
    int allapot;
    std::string ki, hiba;
  } cases[] = {
      {"--json d", 1, "[\n{\"fajl\":\"d/a.txt\",\"allapot\":0,", "d: 2 files\n"},
      {"--magyar --json d/", 1, "[\n{\"fajl\":\"d/a.txt\",\"allapot\":0,", "d/: 2 f\xc3\xa1jl\n"},
      {"--json - <d/b.txt", 1, "[\n{\"fajl\":\"-\",\"allapot\":0,\"hiba\":null,\"orzo\":false,",
       ""},
      {"- <d/a.txt", 0, "Verdict: preserving\n", ""},
      {"ures", 2, "", "ures: 0 files\n"},
  };
  // Each case checks the status, the start of standard output and the whole of standard error.
  for (const auto& c : cases) {
    const Kimenet k = magyaraz(c.operandusok);
    EXPECT_EQ(k.allapot, c.allapot) << c.operandusok;
    EXPECT_EQ(k.ki.substr(0, c.ki.size()), c.ki) << c.operandusok;
    EXPECT_EQ(k.hiba, c.hiba) << c.operandusok;
  }
  const Kimenet k = magyaraz("--json d");
  // Name order: the record for d/b.txt follows d/a.txt's, after the separator "},\n".
  EXPECT_NE(k.ki.find("},\n{\"fajl\":\"d/b.txt\",\"allapot\":0,"), std::string::npos);
  // c.txt inside the subfolder al.txt never appears in the output.
  EXPECT_EQ(k.ki.find("c.txt"), std::string::npos);
}

// The table alone, as text and as CSV: a file whose reading a slip changes,
// or that gives no dependency, is flagged and never counted as preserving.
TEST_F(Magyaraz, Tablazat) {
  kiir(ut("orzo.txt"), "A,B\n\nA->B\n");
  // No blank line, so "A->B" is taken as a component line. No dependency is read, the file is
  // flagged with nyil-komponensben, and it counts as preserving with 0/0 yet flagged.
  kiir(ut("csuszott.txt"), "A,B\nA->B\n");
  // The second blank line ends the dependencies. B->A after it raises nyil-a-vege-utan and is not
  // counted, so the file shows 1/1.
  kiir(ut("vege.txt"), "A,B\n\nA->B\n\nB->A\n");
  // The comma and quotes in the name exercise CSV quoting. The field is wrapped in quotes and each
  // inner quote doubled: "a,""b"".txt".
  kiir(ut("a,\"b\".txt"), "A,C\nB,C\n\nA,B->C\n");
  // One component {A, B, C} with keys {A, B} and {A, C}. C->B has a left side that is not a
  // superkey, but B is prime, so the file is in 3NF and not in BCNF.
  kiir(ut("harom.txt"), "A,B,C\n\nA,B->C\nC->B\n");
  static const struct {
    std::string operandusok;
    std::string ki;
  } cases[] = {
      {"--tabla orzo.txt csuszott.txt vege.txt harom.txt",
       "file\tverdict\tpreserved\tlossless\twarnings\tflag\tnormal form\n"
       "orzo.txt\tpreserving\t1/1\tyes\t0\t-\tBCNF\n"
       "csuszott.txt\tpreserving\t0/0\tno\t2\tno dependency read, nyil-komponensben\tBCNF\n"
       "vege.txt\tpreserving\t1/1\tyes\t1\tnyil-a-vege-utan\tBCNF\n"
       "harom.txt\tpreserving\t2/2\tyes\t0\t-\t3NF\n"
       "4 files: 2 preserving, 0 not preserving, 2 flagged, 0 refused\n"},
      {"--magyar --tabla orzo.txt",
       "f\xc3\xa1jl\t\xc3\xadt\xc3\xa9let\tmeg\xc5\x91rz\xc3\xb6tt\tvesztes\xc3\xa9gmentes\t"
       "figyelmeztet\xc3\xa9s\tjelz\xc3\xa9s\tnorm\xc3\xa1lforma\n"
       "orzo.txt\t\xc5\x91rz\xc5\x91\t1/1\tigen\t0\t-\tBCNF\n"
       "1 f\xc3\xa1jl: 1 \xc5\x91rz\xc5\x91, 0 nem \xc5\x91rz\xc5\x91, 0 jelzett, 0 "
       "elutas\xc3\xadtott\n"},
      {"--csv csuszott.txt 'a,\"b\".txt' nincs.txt",
       "file,verdict,preserved,lossless,warnings,flag,normal form\r\n"
       "csuszott.txt,preserving,0/0,no,2,\"no dependency read, nyil-komponensben\",BCNF\r\n"
       "\"a,\"\"b\"\".txt\",not preserving,0/1,no,0,-,BCNF\r\n"
       "nincs.txt,error: Hib\xc3\xa1s file!Hib\xc3\xa1s f\xc3\xa1jl!,-,-,-,-,-\r\n"},
  };
  // Only standard output is compared, as a whole. The CSV rows end in \r\n, and a missing file
  // becomes an error row of dashes.
  for (const auto& c : cases) EXPECT_EQ(magyaraz(c.operandusok).ki, c.ki) << c.operandusok;
}

// No repair is offered for a file that a slip makes say other than was meant.
TEST_F(Magyaraz, ElcsuszottOlvasat) {
  kiir(ut("pv.txt"), "A;B\nB,C\n\nA->C\n");
  EXPECT_EQ(
      magyaraz("--magyar pv.txt").ki,
      "\xc3\x8dt\xc3\xa9let: nem f\xc3\xbcgg\xc5\x91s\xc3\xa9g\xc5\x91rz\xc5\x91\n"
      "Elveszett f\xc3\xbcgg\xc5\x91s\xc3\xa9gek: 1\n  4. sor: A->C\n    Z: A\n"
      "    hi\xc3\xa1nyzik: C\nMeg\xc5\x91rz\xc3\xb6tt f\xc3\xbcgg\xc5\x91s\xc3\xa9gek: 0 / 1\n"
      "Vesztes\xc3\xa9gmentes: nem, egyik komponensben sincs: A\n"
      "Javaslat: nincs, mert egy elcs\xc3\xbasz\xc3\xa1s miatt a f\xc3\xa1jl m\xc3\xa1st "
      "jelent, mint amit sz\xc3\xa1ntak (l\xc3\xa1sd a figyelmeztet\xc3\xa9seket)\n"
      "Figyelmeztet\xc3\xa9sek: 2\n"
      "  1. sor: a sorban \";\" \xc3\xa1ll: csak a vessz\xc5\x91 v\xc3\xa1laszt el neveket, "
      "a \";\" egy n\xc3\xa9v r\xc3\xa9sze [pontosvesszo]\n"
      "  4. sor: a(z) \"A\" attrib\xc3\xbatum egyik komponensben sincs [komponensen-kivul]\n"
      "Kulcsok: {A;B, B, A}\nNorm\xc3\xa1lform\xc3\xa1k:\n  1. sor: BCNF; kulcsok: {A;B}\n"
      "  2. sor: BCNF; kulcsok: {B, C}\n");
  // The JSON agrees with the text: javaslat is an empty list when a slip changed the reading.
  EXPECT_NE(magyaraz("--json pv.txt").ki.find("\"javaslat\":[],"), std::string::npos);
}

// Control bytes in names are written out, never sent to the terminal.
TEST_F(Magyaraz, VezerloBajtok) {
  // The first line ends in two CRs. One is taken with the LF as the line end, and the other stays
  // in the name as "B\r". The 0x01 byte before the last CRLF stays in "B\x01". In the output both
  // appear escaped, as backslash sequences.
  kiir(ut("cr.txt"), "A,B\r\r\n\r\nA->B\x01\r\n");
  EXPECT_EQ(magyaraz("cr.txt").ki,
            "Verdict: not preserving\nLost dependencies: 1\n  line 3: A->B\\x01\n    Z: A\n"
            "    missing: B\\x01\nPreserved dependencies: 0 of 1\n"
            "Lossless join: no, in no component: B\\x01\n"
            "Repair: components to add\n  A, B\\x01   (for line 3)\n"
            "3NF synthesis: {A, B\\x01}, {A, B\\r}\nBCNF decomposition: {A, B\\x01}, {A, B\\r}\n"
            "Warnings: 2\n"
            "  line 1: the name \"B\\r\" ends in a CR byte (left of a line end?), which is part of "
            "it [cr-a-vegen]\n"
            "  line 3: the attribute \"B\\x01\" is in no component [komponensen-kivul]\n"
            "Keys: {A, B\\r}\nNormal forms:\n  line 1: BCNF; keys: {A, B\\r}\n");
}

// Names are shown as UTF-8 when the file is UTF-8, else read as Windows-1250.
TEST_F(Magyaraz, Kodolas) {
  kiir(ut("utf8.txt"), "N\xc3\xa9v,V\xc3\xa1ros\n\nN\xc3\xa9v->Kor\n");
  // The same names as in utf8.txt, written as single bytes, which are not valid UTF-8 and so are
  // read as Windows-1250.
  kiir(ut("win.txt"), "N\xe9v,V\xe1ros\n\nN\xe9v->Kor\n");
  const std::string vart = "  line 3: N\xc3\xa9v->Kor\n";
  // Both encodings must print the identical UTF-8 line.
  for (const char* f : {"utf8.txt", "win.txt"}) {
    const Kimenet k = magyaraz(f);
    EXPECT_NE(k.ki.find(vart), std::string::npos) << f << "\n" << k.ki;
  }
}

// --feladat: answers marked against a task, the class list and the exit
// statuses.
class Feladat : public Magyaraz {
 protected:
  // The base fixture's SetUp runs first, before any file is written under ut.
  void SetUp() override {
    Magyaraz::SetUp();
    kiir(ut("feladat.txt"), "A,B,C,D\n\nA->B\nB->C\nA->D\n");
    ASSERT_EQ(mkdir(ut("v").c_str(), 0755), 0);
    // An answer that gives only components, so the task's dependencies are used for it.
    kiir(ut("v/1.txt"), "A,B\nB,C\nA,D\n");
    kiir(ut("v/2.txt"), "A,B,C\nA,D,E\n\nA->B\nB->C\n\nkulcs: A\nkulcs: A,B\n");
    // Every component shares only A, so B->C is lost, while each component is in BCNF.
    kiir(ut("v/3.txt"), "A,B\nA,C\nA,D\n");
  }
};

TEST_F(Feladat, Szoveg) {
  // Against the default 3NF target, v/2.txt meets 4 of 7 checks. In {A, B, C} the key is A, and
  // B->C breaks 3NF, so the weakest form is 2NF. A,B is a superkey but not minimal, so that claim
  // is false.
  const Kimenet k = magyaraz("--feladat feladat.txt v/2.txt");
  EXPECT_EQ(k.allapot, 1);
  EXPECT_EQ(k.ki,
            "Verdict: not correct, 4 of 7 checks hold: attributes not in the task, dependencies "
            "not equivalent, not in 3NF\n"
            "Missing attributes: none\nAttributes not in the task: E\n"
            "Dependencies: not equivalent to the task's\n"
            "  line 5 of the task: A->D does not follow from the answer's\n"
            "Lossless join: yes\nDependency-preserving: yes\n"
            "Normal forms (target 3NF): the weakest 2NF, the target is not met\n"
            "  line 1: 2NF; breaks 3NF: B->C\n  line 2: BCNF\n"
            "Components inside another: none\n"
            "Claims: 1 of 2 true\n  line 7: key A: true\n"
            "  line 8: key A,B: false: {A, B} is a superkey without B\n");
  EXPECT_EQ(k.hiba, "");
  // With target BCNF, the loss of B->C is reported but not required, so all 6 checks hold and the
  // status is 0.
  const Kimenet h = magyaraz("--magyar --feladat feladat.txt --cel BCNF v/3.txt");
  EXPECT_EQ(h.allapot, 0);
  EXPECT_EQ(h.ki,
            "\xc3\x8dt\xc3\xa9let: helyes, 6 ellen\xc5\x91rz\xc3\xa9sb\xc5\x91l 6 teljes\xc3\xbcl\n"
            "Hi\xc3\xa1nyz\xc3\xb3 attrib\xc3\xbatumok: nincs\n"
            "A feladatban nem szerepl\xc5\x91 attrib\xc3\xbatumok: nincs\n"
            "F\xc3\xbcgg\xc5\x91s\xc3\xa9gek: nincsenek megadva, a feladat\xc3\xa9i "
            "sz\xc3\xa1m\xc3\xadtanak\n"
            "Vesztes\xc3\xa9gmentes: igen\n"
            "F\xc3\xbcgg\xc5\x91s\xc3\xa9g\xc5\x91rz\xc5\x91: nem (BCNF-n\xc3\xa9l nem "
            "k\xc3\xb6vetelm\xc3\xa9ny)\n"
            "  elv\xc3\xa9sz: a feladat 4. sora: B->C\n"
            "Norm\xc3\xa1lform\xc3\xa1k (c\xc3\xa9l: BCNF): a leggyeng\xc3\xa9\x62\x62 BCNF, a "
            "c\xc3\xa9l "
            "teljes\xc3\xbcl\n"
            "  1. sor: BCNF\n  2. sor: BCNF\n  3. sor: BCNF\n"
            "M\xc3\xa1sikban foglalt komponensek: nincs\n");
}

TEST_F(Feladat, OsztalyListaEsKilepes) {
  kiir(ut("hibas.txt"), "A,B\n\nzagyva\n");
  kiir(ut("rossz.txt"), "A,B\n\nA->B\nB->C\n");
  // ki is compared only when given, so the cases with an empty ki check just the status and
  // standard error.
  static const struct {
    std::string operandusok;
    int allapot;
    std::string ki, hiba;
  } cases[] = {
      {"--feladat feladat.txt v/1.txt", 0, "", ""},
      {"--feladat feladat.txt --cel BCNF v/1.txt v/3.txt", 0, "", ""},
      {"--cel 3NF --feladat feladat.txt v/3.txt", 1, "", ""},
      {"--tabla --feladat feladat.txt v", 1,
       "file\tverdict\tscore\tmissing\textra\tequivalent\tlossless\tpreserving\tweakest\ttarget"
       "\tcontained\tclaims\n"
       "v/1.txt\tcorrect\t7/7\t-\t-\t-\tyes\tyes\tBCNF\tyes\t0\t-\n"
       "v/2.txt\tnot correct\t4/7\t-\tE\tno\tyes\tyes\t2NF\tno\t0\t1/2\n"
       "v/3.txt\tnot correct\t6/7\t-\t-\t-\tyes\tno\tBCNF\tyes\t0\t-\n"
       "3 answers: 1 correct, 2 not correct, 0 unreadable\n",
       "v: 3 files\n"},
      {"--csv --feladat feladat.txt v/1.txt hibas.txt nincs.txt", 2,
       "file,verdict,score,missing,extra,equivalent,lossless,preserving,weakest,target,"
       "contained,claims\r\n"
       "v/1.txt,correct,7/7,-,-,-,yes,yes,BCNF,yes,0,-\r\n"
       "hibas.txt,error: Hib\xc3\xa1s f\xc3\xbcgg\xc5\x91s\xc3\xa9g (3. "
       "sor)!,-,-,-,-,-,-,-,-,-,-\r\n"
       "nincs.txt,error: Hib\xc3\xa1s file!Hib\xc3\xa1s f\xc3\xa1jl!,-,-,-,-,-,-,-,-,-,-\r\n",
       "hibas.txt: Hib\xc3\xa1s f\xc3\xbcgg\xc5\x91s\xc3\xa9g (3. sor)!\n"
       "nincs.txt: Hib\xc3\xa1s file!Hib\xc3\xa1s f\xc3\xa1jl!\n"},
      {"--feladat nincs.txt v/1.txt", 2, "",
       "nincs.txt: Hib\xc3\xa1s file!Hib\xc3\xa1s f\xc3\xa1jl!\n"},
      {"--feladat rossz.txt v/1.txt", 2, "",
       "rossz.txt: line 4 of the task names an attribute in none of its components\n"},
      {"--feladat feladat.txt - <v/1.txt", 0, "", ""},
  };
  // In the folder case, "v: 3 files" on standard error gives the count, and the table rows follow
  // name order.
  for (const auto& c : cases) {
    const Kimenet k = magyaraz(c.operandusok);
    EXPECT_EQ(k.allapot, c.allapot) << c.operandusok;
    if (!c.ki.empty()) {
      EXPECT_EQ(k.ki, c.ki) << c.operandusok;
    }
    EXPECT_EQ(k.hiba, c.hiba) << c.operandusok;
  }
  // Each misuse gives status 2 and a usage message: an unknown target, --cel without --feladat,
  // and --feladat with no answer to mark.
  for (const char* rossz :
       {"--feladat feladat.txt --cel 4NF v/1.txt", "--cel BCNF v/1.txt", "--feladat feladat.txt"}) {
    const Kimenet k = magyaraz(rossz);
    EXPECT_EQ(k.allapot, 2) << rossz;
    EXPECT_NE(k.hiba.find("Usage:"), std::string::npos) << rossz;
  }
}

TEST_F(Feladat, Json) {
  kiir(ut("hibas.txt"), "A,B\n\nzagyva\n");
  // The folder v and a refused file together give status 2. jsonEllenor::ervenyes_e checks that
  // the whole document is valid JSON before its fragments are searched.
  const Kimenet k = magyaraz("--json --feladat feladat.txt v hibas.txt");
  EXPECT_EQ(k.allapot, 2);
  EXPECT_TRUE(jsonEllenor::ervenyes_e(k.ki)) << k.ki;
  for (const char* resz :
       {"{\"feladat\":\"feladat.txt\",\"cel\":\"3NF\",\"valaszok\":[{\"fajl\":\"v/1.txt\","
        "\"allapot\":0,\"ertekeles\":{\"hianyzo\":[],\"folosleges\":[],\"egyenerteku\":null,",
        "\"hianyzo\":[],\"folosleges\":[\"E\"],\"egyenerteku\":false,\"fNemKovetkezik\":{\"sor\":5,"
        "\"bal\":[\"A\"],\"jobb\":[\"D\"]},\"gNemKovetkezik\":null,\"vesztesegmentes\":true,"
        "\"fuggosegorzo\":true,\"elveszett\":[],",
        "\"leggyengebb\":\"2NF\",\"cel\":\"3NF\",\"celtEleri\":false,\"tartalmazott\":[],",
        "\"fuggosegorzo\":false,\"elveszett\":[4],", "\"rendben\":false,\"pont\":6,\"pontbol\":7}",
        "{\"fajl\":\"hibas.txt\",\"allapot\":1,\"hiba\":\"Hib\xc3\xa1s "
        "f\xc3\xbcgg\xc5\x91s\xc3\xa9g "
        "(3. sor)!\"}]}\n"}) {
    // Fragments are searched rather than compared as a whole. ["elveszett":[4]] and ["pont":6]
    // come from v/3.txt, and [E] from v/2.txt.
    EXPECT_NE(k.ki.find(resz), std::string::npos) << resz << "\n" << k.ki;
  }
}

// An exercise: the same bytes with the English options and in either
// language, its key the document that --json gives for it on standard input.
TEST_F(Magyaraz, Gyakorlat) {
  // The expected exercise: the description, then the seed and property lines, then the command
  // line that makes it again.
  const std::string vart =
      "A,B\nA,C\n\nB->A\nC->B\n\nmag: 3\ntulajdonsag: veszteseges\n"
      "relsema-magyaraz --gyakorlat --mag 3 --attributumok 3 --tulajdonsag veszteseges "
      "--nevek betuk\n";
  // --kulcs writes the key to a file in the test's folder. Standard output carries only the
  // exercise.
  const Kimenet k =
      magyaraz("--gyakorlat --mag 3 --attributumok 3 --tulajdonsag veszteseges --kulcs kulcs.json");
  EXPECT_EQ(k.allapot, 0) << k.hiba;
  EXPECT_EQ(k.ki, vart);
  EXPECT_EQ(k.hiba, "");
  const std::string kulcs = beolvas(ut("kulcs.json"));
  EXPECT_TRUE(jsonEllenor::ervenyes_e(kulcs)) << kulcs;
  EXPECT_NE(kulcs.find("\"vesztesegmentes\":{\"igen\":false"), std::string::npos) << kulcs;
  // Feeding the exercise back on standard input with --json must reproduce the key byte for byte.
  // Status 1 shows that the exercise is not preserving.
  kiir(ut("gyakorlat.txt"), k.ki);
  const Kimenet json = magyaraz("--json - <gyakorlat.txt");
  EXPECT_EQ(json.allapot, 1);  // C->B is lost as well
  EXPECT_EQ(json.ki, kulcs);

  // English option names and either language, in any order, must give the same bytes. k2.json is
  // removed after each run so the next comparison reads a fresh write.
  for (const std::string masik :
       {"--exercise --seed 3 --attributes 3 --property veszteseges --names letters --key k2.json",
        "--magyar --kulcs k2.json --tulajdonsag veszteseges --attributumok 3 --gyakorlat --mag 3",
        "--angol --mag 3 --attributumok 3 --gyakorlat --tulajdonsag veszteseges --key k2.json"}) {
    const Kimenet m = magyaraz(masik);
    EXPECT_EQ(m.allapot, 0) << masik;
    EXPECT_EQ(m.ki, vart) << masik;
    EXPECT_EQ(beolvas(ut("k2.json")), kulcs) << masik;
    std::remove(ut("k2.json").c_str());
  }
  // Words in UTF-8, which relsema-magyaraz shows as they are.
  const Kimenet szavak = magyaraz(
      "--gyakorlat --mag 2 --attributumok 4 --tulajdonsag "
      "egyElveszett --nevek hungarian --kulcs k3.json");
  EXPECT_EQ(szavak.allapot, 0);
  EXPECT_EQ(szavak.ki.substr(0, 15), "Hallgat\xc3\xb3,Szak\n");
  EXPECT_NE(beolvas(ut("k3.json")).find("\"Kurzusn\xc3\xa9v\""), std::string::npos);
}

// Each wrong use of the exercise options is status 2 with a message, and
// nothing on standard output nor a key written.
TEST_F(Magyaraz, GyakorlatHibak) {
  // A folder given as the key path makes the write fail.
  ASSERT_EQ(mkdir(ut("mappa").c_str(), 0755), 0);
  kiir(ut("x.txt"), "A,B\n\nA->B\n");
  // The expected texts that lack a final "\n" are prefixes, because only the start of standard
  // error is compared.
  static const struct {
    std::string operandusok, hiba;
  } cases[] = {
      {"--gyakorlat", "relsema-magyaraz: --gyakorlat needs --mag N\n"},
      {"--gyakorlat --tulajdonsag megorzo --kulcs k.json",
       "relsema-magyaraz: --gyakorlat needs --mag N\n"},
      {"--magyar --gyakorlat", "relsema-magyaraz: a --gyakorlat mell\xc3\xa9 kell a --mag N is\n"},
      {"--gyakorlat --mag", "bad value: --mag\n"},
      {"--gyakorlat --mag x --kulcs k.json", "bad value: --mag x\n"},
      {"--gyakorlat --mag -1", "bad value: --mag -1\n"},
      {"--gyakorlat --mag 18446744073709551616", "bad value: --mag 18446744073709551616\n"},
      {"--gyakorlat --mag 1 --tulajdonsag rossz --kulcs k.json",
       "bad value: --tulajdonsag rossz\n"},
      {"--gyakorlat --mag 1 --property", "bad value: --property\n"},
      {"--gyakorlat --mag 1 --attributumok 2", "bad value: --attributumok 2\n"},
      {"--gyakorlat --mag 1 --attributumok 11", "bad value: --attributumok 11\n"},
      {"--gyakorlat --mag 1 --nevek szavak", "bad value: --nevek szavak\n"},
      {"--gyakorlat --mag 1 --kulcs ''", "bad value: --kulcs \n"},
      {"--magyar --gyakorlat --mag 1 --nevek szavak",
       "hib\xc3\xa1s \xc3\xa9rt\xc3\xa9k: --nevek szavak\n"},
      {"--mag 1", "--mag: only with --gyakorlat\n"},
      {"--seed 1 x.txt", "--seed: only with --gyakorlat\n"},
      {"--gyakorlat --mag 1 x.txt", "relsema-magyaraz: --gyakorlat takes no DESCRIPTION"},
      {"--gyakorlat --mag 1 --json", "relsema-magyaraz: --gyakorlat takes no DESCRIPTION"},
      {"--gyakorlat --mag 1 --zagyva", "unknown option: --zagyva\n"},
      {"--gyakorlat --mag 1 --tulajdonsag harmadikNemBcnf --attributumok 3 --kulcs k.json",
       "relsema-magyaraz: harmadikNemBcnf needs 4 attributes at least\n"},
      {"--gyakorlat --mag 1 --kulcs mappa", "mappa: cannot write the key\n"},
  };
  // Every case must exit with 2 and print nothing on standard output. The last check shows that no
  // k.json is left, not even by the cases that pass --kulcs k.json. 18446744073709551616 is one
  // more than the largest 64-bit unsigned value and is rejected like -1. 2 and 11 attributes are
  // refused, while 3 and 4 are accepted elsewhere.
  for (const auto& c : cases) {
    const Kimenet k = magyaraz(c.operandusok);
    EXPECT_EQ(k.allapot, 2) << c.operandusok;
    EXPECT_EQ(k.ki, "") << c.operandusok;
    EXPECT_EQ(k.hiba.substr(0, c.hiba.size()), c.hiba) << c.operandusok << "\n" << k.hiba;
    EXPECT_FALSE(letezik(ut("k.json"))) << c.operandusok;
  }
}

}  // namespace
