// Runs the built program in a temporary folder and compares the report
// bytes, the standard-error bytes and the exit status.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kOrzo = "f\xfcgg\xf5s\xe9g\xf6rz\xf5";
const std::string kNemOrzo = "nem " + kOrzo;
const std::string kKeves = "Kev\xe9s argumentum!";
const std::string kHibasBemenet = "Hib\xe1s file!Hib\xe1s f\xe1jl!";
const std::string kHibasKimenet = "Hib\xe1s kimeneti f\xe1jl!";
const std::string kHibasFuggoseg = "Hib\xe1s f\xfcgg\xf5s\xe9g (";

// The report of a copy made of these lines.
std::string jelentes(std::initializer_list<std::string> sorok, bool orzo) {
  std::string r;
  for (const std::string& s : sorok) r += s + "\r\n";
  return r + "\r\n" + (orzo ? kOrzo : kNemOrzo) + "\r\n";
}

std::string idezve(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

std::string beolvas(const std::string& utvonal) {
  std::ifstream f(utvonal, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void kiir(const std::string& utvonal, const std::string& bajtok) {
  std::ofstream(utvonal, std::ios::binary) << bajtok;
}

bool letezik(const std::string& utvonal) {
  struct stat st;
  return stat(utvonal.c_str(), &st) == 0;
}

struct Futas {
  int allapot;
  std::string hiba;
};

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    char minta[] = "/tmp/relsema_e2e_XXXXXX";
    ASSERT_NE(mkdtemp(minta), nullptr);
    mappa_ = minta;
  }
  void TearDown() override { std::system(("rm -rf " + idezve(mappa_)).c_str()); }

  std::string ut(const std::string& nev) const { return mappa_ + "/" + nev; }

  // Runs the program with these operands; eleje and vege wrap the command
  // line for the shell (a pipe into it, a redirection).
  Futas futtat(const std::vector<std::string>& operandusok, const std::string& eleje = "",
               const std::string& vege = "") const {
    const char* sajat = std::getenv("RELSEMA_PROGRAM");
    std::string parancs = eleje + (sajat != nullptr ? sajat : idezve(RELSEMA_PROGRAM));
    for (const std::string& o : operandusok) parancs += " " + idezve(o);
    parancs += " " + vege + " 2>" + idezve(ut("stderr"));
    const int s = std::system(parancs.c_str());
    Futas f{WIFEXITED(s) ? WEXITSTATUS(s) : -1, beolvas(ut("stderr"))};
    std::remove(ut("stderr").c_str());
    return f;
  }

  std::string mappa_;
};

TEST_F(Program, Jelentesek) {
  static const struct {
    std::string leiras, jelentes;
  } cases[] = {
      {"", "\r\n\r\n" + kOrzo + "\r\n"},
      {"A,B\n\nA->B\n", jelentes({"A,B", "", "A->B", ""}, true)},
      {"A,B\n\nA->B", jelentes({"A,B", "", "A->B"}, true)},
      {"A,B\r\n\r\nA->B\r\n", jelentes({"A,B", "", "A->B", ""}, true)},
      {"A,B\nB,C\n\nA->B\nB->C\n", jelentes({"A,B", "B,C", "", "A->B", "B->C", ""}, true)},
      {"\nA->B\n", jelentes({"", "A->B", ""}, false)},
      {"A,B\nB,C\n\nA->A\n", jelentes({"A,B", "B,C", "", "A->A", ""}, true)},
      {"\nA->A\n", jelentes({"", "A->A", ""}, true)},
      {"A,B\nA, B\n\nA->B\n B->B", jelentes({"A,B", "A, B", "", "A->B", " B->B"}, false)},
      {"A\rB\r\n\r\n", jelentes({"A\rB", "", ""}, true)},
      {"A,B\n\nA->B\n\nmegjegyzes\n", jelentes({"A,B", "", "A->B", "", "megjegyzes", ""}, true)},
      {"A,B\n\nA->B\n\x1a"
       "B->C\n",
       jelentes({"A,B", "", "A->B", ""}, true)},
      {"A,C\nB,C\n\nA,B->C\x1a\n", jelentes({"A,C", "B,C", "", "A,B->C"}, false)},
      {std::string("A\0,B\n\nA\0->B\n", 12),
       jelentes({std::string("A\0,B", 4), "", std::string("A\0->B", 5), ""}, true)},
  };
  for (const auto& c : cases) {
    kiir(ut("d.txt"), c.leiras);
    const Futas f = futtat({ut("d.txt"), ut("r.txt")});
    EXPECT_EQ(f.allapot, 0) << c.leiras;
    EXPECT_EQ(f.hiba, "") << c.leiras;
    EXPECT_EQ(beolvas(ut("r.txt")), c.jelentes) << c.leiras;
  }
}

TEST_F(Program, WindowsosEsUnixosSorvegEgyezik) {
  kiir(ut("lf.txt"), "A,B\nB,C\n\nA->C\n");
  kiir(ut("crlf.txt"), "A,B\r\nB,C\r\n\r\nA->C\r\n");
  ASSERT_EQ(futtat({ut("lf.txt"), ut("lf.out")}).allapot, 0);
  ASSERT_EQ(futtat({ut("crlf.txt"), ut("crlf.out")}).allapot, 0);
  EXPECT_EQ(beolvas(ut("lf.out")), beolvas(ut("crlf.out")));
  EXPECT_EQ(beolvas(ut("lf.out")), jelentes({"A,B", "B,C", "", "A->C", ""}, false));
}

TEST_F(Program, UgyanazAFajl) {
  kiir(ut("d.txt"), "A,B\n\nA->B\n");
  const Futas f = futtat({ut("d.txt"), ut("d.txt")});
  EXPECT_EQ(f.allapot, 0);
  EXPECT_EQ(f.hiba, "");
  EXPECT_EQ(beolvas(ut("d.txt")), jelentes({"A,B", "", "A->B", ""}, true));
}

TEST_F(Program, CsobolOlvas) {
  const std::string leiras = "A,B\nB,C\n\nA->C\n";
  const std::string vart = jelentes({"A,B", "B,C", "", "A->C", ""}, false);
  kiir(ut("d.txt"), leiras);
  Futas f = futtat({"/dev/stdin", ut("r1.txt")}, "cat " + idezve(ut("d.txt")) + " | ");
  EXPECT_EQ(f.allapot, 0);
  EXPECT_EQ(beolvas(ut("r1.txt")), vart);
  f = futtat({"/dev/stdin", ut("r2.txt")}, "", "< " + idezve(ut("d.txt")));
  EXPECT_EQ(f.allapot, 0);
  EXPECT_EQ(beolvas(ut("r2.txt")), vart);
}

TEST_F(Program, OlvashatatlanLeirasNemEroltetiAJelentest) {
  mkdir(ut("mappa").c_str(), 0755);
  static const char* const leirasok[] = {"nincs.txt", "mappa"};
  for (const char* leiras : leirasok) {
    kiir(ut("r.txt"), "regi jelentes\r\n");
    const Futas f = futtat({ut(leiras), ut("r.txt")});
    EXPECT_EQ(f.allapot, 1) << leiras;
    EXPECT_EQ(f.hiba, kHibasBemenet) << leiras;
    EXPECT_EQ(beolvas(ut("r.txt")), "regi jelentes\r\n") << leiras;
    const Futas g = futtat({ut(leiras), ut("uj.txt")});
    EXPECT_EQ(g.hiba, kHibasBemenet) << leiras;
    EXPECT_FALSE(letezik(ut("uj.txt"))) << leiras;
  }
}

TEST_F(Program, IrhatatlanJelentes) {
  mkdir(ut("mappa").c_str(), 0755);
  kiir(ut("d.txt"), "A,B\n\nA->B\n");
  const std::string jelentesek[] = {ut("nincs/r.txt"), ut("mappa"), "/dev/full"};
  for (const std::string& r : jelentesek) {
    const Futas f = futtat({ut("d.txt"), r});
    EXPECT_EQ(f.allapot, 1) << r;
    EXPECT_EQ(f.hiba, kHibasKimenet) << r;
  }
}

TEST_F(Program, NyilNelkuliFuggoseg) {
  static const struct {
    std::string leiras;
    std::string sor;
  } cases[] = {
      {"A,B\n\nA->B\nAB\nB-C\n", "4"},
      {"A,B\r\n\r\nAB\r\n", "3"},
      {"\nA\n", "2"},
      {"A\rB\r\n\r\nA\r->B\r\nB\r\n", "4"},
  };
  for (const auto& c : cases) {
    kiir(ut("d.txt"), c.leiras);
    kiir(ut("r.txt"), "regi");
    const Futas f = futtat({ut("d.txt"), ut("r.txt")});
    EXPECT_EQ(f.allapot, 1) << c.leiras;
    EXPECT_EQ(f.hiba, kHibasFuggoseg + c.sor + ". sor)!") << c.leiras;
    EXPECT_EQ(beolvas(ut("r.txt")), "regi") << c.leiras;
  }
}

TEST_F(Program, Operandusok) {
  kiir(ut("d.txt"), "A,B\n\nA->B\n");
  kiir(ut("harmadik.txt"), "marad");
  Futas f = futtat({});
  EXPECT_EQ(f.allapot, 1);
  EXPECT_EQ(f.hiba, kKeves);
  f = futtat({ut("d.txt")});
  EXPECT_EQ(f.allapot, 1);
  EXPECT_EQ(f.hiba, kKeves);
  EXPECT_EQ(beolvas(ut("d.txt")), "A,B\n\nA->B\n");

  f = futtat({ut("d.txt"), ut("r.txt"), ut("harmadik.txt"), ut("negyedik.txt")});
  EXPECT_EQ(f.allapot, 0);
  EXPECT_EQ(f.hiba, "");
  EXPECT_EQ(beolvas(ut("r.txt")), jelentes({"A,B", "", "A->B", ""}, true));
  EXPECT_EQ(beolvas(ut("harmadik.txt")), "marad");
  EXPECT_FALSE(letezik(ut("negyedik.txt")));
}

}  // namespace
