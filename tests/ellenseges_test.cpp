// End-to-end: descriptions and operands that people and scripts get wrong.
// Each case says what the run must end with; none may crash, hang or lose a
// file.

#include <cctype>
#include <random>

#include "jelentes.h"
#include "olvaso.h"
#include "program.h"
#include "relsema.h"
#include "szoszerint.h"

namespace {

// The report the program must write for these description bytes, or an
// empty string with *hibasSor set when a dependency line holds no "->": the
// copy built line by line here, the verdict from the literal test.
std::string vartJelentes(std::string bajtok, std::size_t* hibasSor) {
  const olvasas o = bajtokbolOlvas(bajtok);
  *hibasSor = o.hibasSor;
  if (*hibasSor != 0) return "";
  const leiras& r = o.l;
  bajtok = r.szoveg;
  std::string vart;
  for (std::size_t eleje = 0;;) {
    const std::size_t lf = bajtok.find('\n', eleje);
    vart += bajtok.substr(eleje, lf - eleje) + "\r\n";
    if (lf == std::string::npos) break;
    eleje = lf + 1;
  }
  return vart + "\r\n" + (szoSzerintMegorzi_e(r) ? kOrzo : kNemOrzo) + "\r\n";
}

struct Eset {
  std::string nev;
  std::string leiras;      // the description's bytes, written to d.txt
  std::string operandus1;  // relative to the folder unless absolute
  std::string operandus2;
  std::string elokeszites;  // shell commands run in the folder first
  std::string eleje;        // put before the command line
  int allapot;
  std::string hiba;
  std::string vizsgalt;  // the file whose bytes are checked afterwards
  std::string tartalom;
};

class Ellenseges : public Program {
 protected:
  void Futtat(const Eset& c) {
    SCOPED_TRACE(c.nev);
    ASSERT_EQ(std::system(("rm -rf " + idezve(mappa_) + " && mkdir " + idezve(mappa_)).c_str()), 0);
    kiir(ut("d.txt"), c.leiras);
    // RELSEMA_ESETEK names a folder that gets the description of every case
    // that is just a description, for the browser tests.
    const char* esetek = std::getenv("RELSEMA_ESETEK");
    if (esetek != nullptr && c.operandus1 == "d.txt" && c.elokeszites.empty() && c.eleje.empty()) {
      std::string nev = c.nev;
      for (char& k : nev) k = std::isalnum(static_cast<unsigned char>(k)) ? k : '_';
      kiir(std::string(esetek) + "/" + nev + ".txt", c.leiras);
    }
    kiir(ut("regi.txt"), "regi jelentes\r\n");
    if (!c.elokeszites.empty()) {
      ASSERT_EQ(std::system(("cd " + idezve(mappa_) + " && " + c.elokeszites).c_str()), 0);
    }
    auto teljes = [&](const std::string& o) { return o.empty() || o[0] == '/' ? o : ut(o); };
    const Futas f = futtat({teljes(c.operandus1), teljes(c.operandus2)},
                           c.eleje.empty() ? "" : "cd " + idezve(mappa_) + " && " + c.eleje);
    EXPECT_EQ(f.allapot, c.allapot);
    EXPECT_EQ(f.hiba, c.hiba);
    if (!c.vizsgalt.empty()) {
      const std::string kapott = beolvas(ut(c.vizsgalt));
      EXPECT_EQ(kapott.size(), c.tartalom.size());
      EXPECT_TRUE(kapott == c.tartalom);
    }
  }
};

const std::string kRegi = "regi jelentes\r\n";

TEST_F(Ellenseges, Kicsik) {
  std::string tizezerHibas = "A\n\n";
  for (int i = 0; i < 10000; ++i) tizezerHibas += "nyil nelkul\n";
  const std::string leiras = "A,B\n\nA->B\n";
  const std::string jo = jelentes({"A,B", "", "A->B", ""}, true);
  const Eset cases[] = {
      {"NUL az attributumokban", std::string("A\0B,C\n\nA\0B->C\n", 14), "d.txt", "r.txt", "", "",
       0, "", "r.txt",
       jelentes({std::string("A\0B,C", 5), "", std::string("A\0B->C", 6), ""}, true)},
      {"1A az elejen",
       "\x1a"
       "A,B\n\nA->C\n",
       "d.txt", "r.txt", "", "", 0, "", "r.txt", "\r\n\r\n" + kOrzo + "\r\n"},
      {"1A egy sor kozepen",
       "A,B\x1a"
       "C\n\nB->C\n",
       "d.txt", "r.txt", "", "", 0, "", "r.txt", jelentes({"A,B"}, true)},
      {"1A CR utan", "A,B\r\x1a\n\nA->C\n", "d.txt", "r.txt", "", "", 0, "", "r.txt",
       jelentes({"A,B\r"}, true)},
      {"CR sorozatok", "A,B\r\r\r\n\r\r\n\r\nA->B\r\n", "d.txt", "r.txt", "", "", 0, "", "r.txt",
       jelentes({"A,B\r\r", "\r", "", "A->B", ""}, false)},
      {"maganyos CR-ek", "A,B\rB,C\r\rA->C\r", "d.txt", "r.txt", "", "", 0, "", "r.txt",
       jelentes({"A,B\rB,C\r\rA->C\r"}, true)},
      {"/dev/null", "", "/dev/null", "r.txt", "", "", 0, "", "r.txt", "\r\n\r\n" + kOrzo + "\r\n"},
      {"FIFO iroval", "", "fifo", "r.txt", "mkfifo fifo",
       "(printf 'A,B\\n\\nA->B\\n' > fifo &) && ", 0, "", "r.txt", jo},
      {"mappa", "", "mappa", "regi.txt", "mkdir mappa", "", 1, kHibasBemenet, "regi.txt", kRegi},
      {"hianyzo leiras", "", "nincs.txt", "regi.txt", "", "", 1, kHibasBemenet, "regi.txt", kRegi},
      {"a leiras a jelentesre mutat", "", "link", "r.txt",
       "printf 'A,B\\n\\nA->B\\n' > r.txt && ln -s r.txt link", "", 0, "", "r.txt", jo},
      {"a jelentes a leirasra mutat", leiras, "d.txt", "link", "ln -s d.txt link", "", 0, "",
       "d.txt", jo},
      {"/dev/full", leiras, "d.txt", "/dev/full", "", "", 1, kHibasKimenet, "d.txt", leiras},
      {"mappa a jelentes", leiras, "d.txt", "mappa", "mkdir mappa", "", 1, kHibasKimenet, "d.txt",
       leiras},
      {"hianyzo mappaban", leiras, "d.txt", "nincs/r.txt", "", "", 1, kHibasKimenet, "d.txt",
       leiras},
      {"tizezer sor nyil nelkul", tizezerHibas, "d.txt", "regi.txt", "", "", 1,
       kHibasFuggoseg + "3. sor)!", "regi.txt", kRegi},
  };
  for (const Eset& c : cases) {
    // Wine shows a Unix symbolic link as the file it names, which the report
    // then replaces whole; Windows' own links are written through.
    if (windows_e() && c.nev == "a jelentes a leirasra mutat") continue;
    Futtat(c);
  }
}

TEST_F(Ellenseges, VeletlenSzemet) {
  std::mt19937 gen(1216);
  for (int i = 0; i < 12; ++i) {
    std::string bajtok(1 << (8 + i % 8), '\0');
    for (char& b : bajtok) b = static_cast<char>(gen());
    // Empty lines and arrows, so that some garbage reaches the dependencies.
    if (i % 3 == 1) bajtok.insert(bajtok.size() / 3, "\n\n");
    if (i % 3 == 2) bajtok = "A\n\n" + std::string(bajtok.size() / 2, '-') + "->" + bajtok;
    std::size_t hibasSor = 0;
    const std::string vart = vartJelentes(bajtok, &hibasSor);
    if (hibasSor != 0) {
      Futtat({"szemet " + std::to_string(i), bajtok, "d.txt", "regi.txt", "", "", 1,
              kHibasFuggoseg + std::to_string(hibasSor) + ". sor)!", "regi.txt", kRegi});
    } else {
      Futtat(
          {"szemet " + std::to_string(i), bajtok, "d.txt", "r.txt", "", "", 0, "", "r.txt", vart});
    }
  }
}

// Too large for a run under valgrind: CI leaves these out of the memcheck.
TEST_F(Ellenseges, Nagyok) {
  std::string sor;
  for (int i = 0; sor.size() < (64u << 20); ++i) sor += "attributum" + std::to_string(i) + ",";
  sor.pop_back();
  const std::string vesszok(1000000, ',');
  const Eset cases[] = {
      {"64 MB-os sor", sor, "d.txt", "r.txt", "", "", 0, "", "r.txt", jelentes({sor}, true)},
      {"millio vesszo", vesszok + "\n", "d.txt", "r.txt", "", "", 0, "", "r.txt",
       jelentes({vesszok, ""}, true)},
      {"millio vesszo a fuggosegben", "\n" + vesszok + "->" + vesszok + "\n", "d.txt", "r.txt", "",
       "", 0, "", "r.txt", jelentes({"", vesszok + "->" + vesszok, ""}, true)},
  };
  for (const Eset& c : cases) Futtat(c);
}

// An address-space limit below the description's own 32 MB makes the memory
// run out while the description is read, however lean the rest; the old
// report must survive. The limit cannot work under the
// sanitizers or a wrapper such as valgrind or Wine, which need far more.
TEST_F(Ellenseges, KevesMemoria) {
#if defined(RELSEMA_SANITIZE)
  GTEST_SKIP() << "sanitizer build";
#endif
  if (std::getenv("RELSEMA_PROGRAM") != nullptr) GTEST_SKIP() << "wrapped program";
  std::string sor;
  for (int i = 0; sor.size() < (32u << 20); ++i) sor += "A" + std::to_string(i) + ",";
  sor += "\n\nA1->A2\n";
  Futtat({"keves memoria", sor, "d.txt", "regi.txt", "", "ulimit -v 24000 && ", 1,
          "Kev\xe9s mem\xf3ria!", "regi.txt", kRegi});
}

}  // namespace
