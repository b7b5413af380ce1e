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

}  // namespace
