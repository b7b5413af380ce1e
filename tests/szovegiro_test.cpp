#include "szovegiro.h"

#include <gtest/gtest.h>

#include <string>

#include "jsoniro.h"
#include "olvaso.h"

namespace {

// A lossless join the budget did not decide, and a repair cut short, are
// said where they are read: on the verdict line, and under the repair.
TEST(Szovegiro, KeretAmiElfogyott) {
  fajlMagyarazat m = magyaraz("d.txt", szovegbolOlvas("A,B\nB,C\n\nA->C\n").l);
  m.vesztesegmentes.eldontve = false;
  m.javitas.teljes = false;
  static const struct {
    nyelv ny;
    const char* itelet;
    const char* keret;
  } cases[] = {
      {nyelv::angol, "Verdict: not preserving; the lossless join is not decided\n",
       "  (the repair's work budget ran out: a component may be needless, and the key larger "
       "than needed)\n"},
      {nyelv::magyar, "Ítélet: nem függőségőrző; a veszteségmentesség nem dőlt el\n",
       "  (a javaslat munkakerete elfogyott: lehet köztük fölösleges, és a kulcs lehet "
       "kisebb)\n"},
  };
  for (const auto& c : cases) {
    const std::string s = magyarazatSzovege(m, c.ny, false);
    EXPECT_EQ(s.rfind(c.itelet, 0), 0u) << s;
    EXPECT_NE(s.find(c.keret), std::string::npos) << s;
  }
  std::vector<fajlMagyarazat> mind;
  mind.push_back(std::move(m));
  EXPECT_NE(magyarazatJson(mind).find("\"igen\":null,"), std::string::npos);
  EXPECT_NE(magyarazatJson(mind).find("\"javaslatTeljes\":false,"), std::string::npos);
}

// A derivation of 45 steps shows its first 40 and a count, whether it was
// kept whole or only as far as the text shows it.
TEST(Szovegiro, HosszuLevezetes) {
  std::string leiras;
  for (int i = 1; i <= 45; ++i) {
    leiras += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
  }
  leiras += "\n";
  for (int i = 1; i <= 45; ++i) {
    leiras += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
  }
  leiras += "A1->X\n";
  std::string vart = "    steps:\n";
  for (int i = 1; i <= 40; ++i) {
    vart += "      component on line " + std::to_string(i) + ": +A" + std::to_string(i + 1) + "\n";
  }
  vart += "      … (+5 steps; --json gives them all)\nPreserved";
  for (levezetesek melyek : {levezetesek::mind, levezetesek::elveszettek}) {
    const fajlMagyarazat m = magyaraz("d.txt", szovegbolOlvas(leiras).l, melyek);
    const std::string s = magyarazatSzovege(m, nyelv::angol, false);
    EXPECT_NE(s.find(vart), std::string::npos) << s;
    EXPECT_NE(s.find("    Z: A1, A2, "), std::string::npos) << s;
    EXPECT_NE(s.find(", A40, … (+6)\n"), std::string::npos) << s;
  }
}

}  // namespace
