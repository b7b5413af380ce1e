#include "szovegiro.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "alakzatok.h"
#include "jsoniro.h"
#include "nevelo.h"
#include "olvaso.h"
#include "veletlen.h"

namespace {

// The article goes by how the number is read: "az egy", "az öt", "az ezer",
// "a kétezer".
TEST(Szovegiro, NeveloSzamElott) {
  static const struct {
    std::uint64_t n;
    const char* nevelo;
  } esetek[] = {
      {0, "a"},        {1, "az"},          {2, "a"},       {3, "a"},        {5, "az"},
      {7, "a"},        {10, "a"},          {11, "a"},      {15, "a"},       {21, "a"},
      {50, "az"},      {55, "az"},         {100, "a"},     {101, "a"},      {150, "a"},
      {200, "a"},      {500, "az"},        {555, "az"},    {999, "a"},      {1000, "az"},
      {1001, "az"},    {1999, "az"},       {2000, "a"},    {5000, "az"},    {10000, "a"},
      {50000, "az"},   {100000, "a"},      {500000, "az"}, {1000000, "az"}, {2000000, "a"},
      {5000000, "az"}, {1000000000, "az"},
  };
  for (const auto& e : esetek) EXPECT_STREQ(nevelo(e.n), e.nevelo) << e.n;
}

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

// The chase step by step shows its first 40 steps and a count of the rest,
// which the JSON holds; a tableau past 40 components is said not shown.
TEST(Szovegiro, UldozesLepesenkent) {
  std::string leiras;
  for (int i = 1; i <= 30; ++i) {
    leiras += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
  }
  leiras += "\n";
  for (int i = 1; i <= 30; ++i) {
    leiras += "A" + std::to_string(i + 1) + "->A" + std::to_string(i) + "\n";
    leiras += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
  }
  fajlMagyarazat m = magyaraz("d.txt", szovegbolOlvas(leiras).l);
  ASSERT_TRUE(m.uldozes.van);
  const std::size_t n = m.uldozes.lepesek.size();
  ASSERT_GT(n, 40u);
  const std::string s = magyarazatSzovege(m, nyelv::angol, true);
  EXPECT_NE(s.find("\n  40. "), std::string::npos) << s;
  EXPECT_EQ(s.find("\n  41. "), std::string::npos) << s;
  EXPECT_NE(s.find("  … (+" + std::to_string(n - 40) + " steps; --json gives them all)\n"),
            std::string::npos)
      << s;
  EXPECT_EQ(magyarazatSzovege(m, nyelv::angol, false).find("chase step by step"),
            std::string::npos);
  std::vector<fajlMagyarazat> mind;
  mind.push_back(std::move(m));
  const std::string json = magyarazatJson(mind);
  std::size_t lepesek = 0;
  for (std::size_t i = json.find("\"valtozott\":"); i != std::string::npos;
       i = json.find("\"valtozott\":", i + 1)) {
    ++lepesek;
  }
  EXPECT_EQ(lepesek, n);

  std::string sok;
  for (int i = 1; i <= 41; ++i) sok += "A,B" + std::to_string(i) + "\n";
  sok += "\nA->B1\n";
  const fajlMagyarazat nagy = magyaraz("d.txt", szovegbolOlvas(sok).l);
  EXPECT_NE(magyarazatSzovege(nagy, nyelv::angol, true)
                .find("The chase step by step: not shown (42 components or attributes, at most "
                      "40 are shown)\n"),
            std::string::npos);
  EXPECT_NE(magyarazatSzovege(nagy, nyelv::magyar, true)
                .find("Üldözés lépésenként: nincs megmutatva (42 komponens vagy attribútum, "
                      "legfeljebb 40 mutatható)\n"),
            std::string::npos);
}

}  // namespace

// The keys and the normal form with what breaks the next form, and the same
// cut short by a budget.
TEST(Szovegiro, KulcsokEsNormalformak) {
  fajlMagyarazat m = magyaraz("d.txt", szovegbolOlvas("A,B,C\n\nA,B->C\nC->B\n").l);
  static const struct {
    nyelv ny;
    const char* sorok;
    const char* keretes;
  } cases[] = {
      {nyelv::angol,
       "Keys: {A, B}, {A, C}\nNormal forms:\n"
       "  line 1: 3NF; keys: {A, B}, {A, C}; breaks BCNF: C->B\n",
       "Keys: {A, B}, {A, C} (the budget ran out: there may be more)\nNormal forms:\n"
       "  line 1: not decided; keys: {A, B}, {A, C} (the budget ran out)\n"},
      {nyelv::magyar,
       "Kulcsok: {A, B}, {A, C}\nNorm\xc3\xa1lform\xc3\xa1k:\n"
       "  1. sor: 3NF; kulcsok: {A, B}, {A, C}; a BCNF felt\xc3\xa9tel\xc3\xa9t "
       "s\xc3\xa9rti: C->B\n",
       "Kulcsok: {A, B}, {A, C} (a keret elfogyott: lehet t\xc3\xb6"
       "bb kulcs is)\nNorm\xc3\xa1lform\xc3\xa1k:\n"
       "  1. sor: nem d\xc5\x91lt el; kulcsok: {A, B}, {A, C} (a keret elfogyott)\n"},
  };
  for (const auto& c : cases) {
    const std::string s = magyarazatSzovege(m, c.ny, false);
    EXPECT_NE(s.find(c.sorok), std::string::npos) << s;
  }
  // --minden shows the projection's cover under its component.
  EXPECT_NE(magyarazatSzovege(m, nyelv::angol, true)
                .find("breaks BCNF: C->B\n    projection: A,B->C; C->B\n"),
            std::string::npos);
  EXPECT_NE(
      magyarazatSzovege(m, nyelv::magyar, true).find("C->B\n    vet\xc3\xbclet: A,B->C; C->B\n"),
      std::string::npos);
  std::vector<fajlMagyarazat> mind;
  mind.push_back(std::move(m));
  EXPECT_NE(magyarazatJson(mind).find(
                "\"kulcsok\":{\"lista\":[[\"A\",\"B\"],[\"A\",\"C\"]],\"teljes\":true},"
                "\"elsodlegesek\":{\"lista\":[\"A\",\"B\",\"C\"],\"teljes\":true},"
                "\"komponensElemzes\":[{\"sor\":1,\"fuggosegek\":[{\"bal\":[\"A\",\"B\"],"
                "\"jobb\":[\"C\"]},{\"bal\":[\"C\"],\"jobb\":[\"B\"]}],\"teljes\":true,"
                "\"kulcsok\":[[\"A\",\"B\"],[\"A\",\"C\"]],\"normalforma\":\"3NF\","
                "\"serto\":{\"bal\":[\"C\"],\"jobb\":[\"B\"]}}]}"),
            std::string::npos)
      << magyarazatJson(mind);
  fajlMagyarazat& v = mind[0];
  v.kulcsok.teljes = false;
  v.komponensElemzesek[0].teljes = v.komponensElemzesek[0].eldontve = false;
  v.komponensElemzesek[0].vanSerto = false;
  for (const auto& c : cases) {
    const std::string s = magyarazatSzovege(v, c.ny, false);
    EXPECT_NE(s.find(c.keretes), std::string::npos) << s;
  }
  EXPECT_NE(magyarazatJson(mind).find("\"teljes\":false,\"kulcsok\":[[\"A\",\"B\"],[\"A\",\"C\"]],"
                                      "\"normalforma\":null,\"serto\":null}]}"),
            std::string::npos);
  EXPECT_NE(magyarazatJson(mind).find("\"elsodlegesek\":{\"lista\":[\"A\",\"B\",\"C\"],"
                                      "\"teljes\":false}"),
            std::string::npos);
}

// Returns a description of n lost dependencies Ai->Bi, each attribute a
// component of its own.
std::string sokElveszett(int n) {
  std::string komponensek, fuggosegek;
  for (int i = 1; i <= n; ++i) {
    const std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i);
    komponensek += a + "\n" + b + "\n";
    fuggosegek += a + "->" + b + "\n";
  }
  return komponensek + "\n" + fuggosegek;
}

// The text shows the first 40 counterexamples, the JSON every one.
TEST(Szovegiro, EllenpeldakSzama) {
  for (levezetesek melyek : {levezetesek::mind, levezetesek::mindIrasnal}) {
    std::vector<fajlMagyarazat> mind;
    mind.push_back(magyaraz("d.txt", szovegbolOlvas(sokElveszett(45)).l, melyek));
    auto db = [](const std::string& s, const std::string& minta) {
      std::size_t n = 0;
      for (std::size_t i = s.find(minta); i != std::string::npos; i = s.find(minta, i + 1)) ++n;
      return n;
    };
    EXPECT_EQ(
        db(magyarazatSzovege(mind[0], nyelv::angol, true), "Counterexample to the dependency"),
        40u);
    EXPECT_EQ(db(magyarazatJson(mind), "\"ellenpelda\""), 45u);
  }
}

// Names that JSON escapes (a quote, a backslash, a control byte) keep their
// escapes through the dependencies' writer: in the left and right sides, Z,
// what is missing, the steps, and the counterexample's columns, both as the
// model keeps it and as made from Z when written (over more than 40 columns,
// whose rows the text does not show).
TEST(Szovegiro, JsonNevekKiirva) {
  const std::string fuggosegek = "\nA\"->B\\\nB\\->C\x01\nA\"->C\x01\nC\x01->D\"\n";
  const std::string elso =
      "{\"sor\":4,\"bal\":[\"A\\\"\"],\"jobb\":[\"B\\\\\"],\"orzott\":true,"
      "\"elert\":[\"A\\\"\",\"B\\\\\"],\"hianyzik\":[],"
      "\"levezetes\":[{\"komponens\":1,\"hozzaad\":[\"B\\\\\"]}]}";
  const std::string harmadik =
      ",{\"sor\":6,\"bal\":[\"A\\\"\"],\"jobb\":[\"C\\u0001\"],\"orzott\":true,"
      "\"elert\":[\"A\\\"\",\"B\\\\\",\"C\\u0001\"],\"hianyzik\":[],"
      "\"levezetes\":[{\"komponens\":1,\"hozzaad\":[\"B\\\\\"]},"
      "{\"komponens\":2,\"hozzaad\":[\"C\\u0001\"]}]}";
  const std::string negyedik =
      ",{\"sor\":7,\"bal\":[\"C\\u0001\"],\"jobb\":[\"D\\\"\"],\"orzott\":false,"
      "\"elert\":[\"C\\u0001\"],\"hianyzik\":[\"D\\\"\"],\"levezetes\":[],"
      "\"ellenpelda\":{\"oszlopok\":[\"A\\\"\",\"B\\\\\",\"C\\u0001\"";
  // The second component with 40 more names, each in no dependency.
  std::string szeles, szelesOszlopok, szelesNullak, szelesEgyesek;
  for (int i = 1; i <= 40; ++i) {
    const std::string x = "X" + std::to_string(i);
    szeles += "," + x;
    szelesOszlopok += ",\"" + x + "\"";
    szelesNullak += ",\"0\"";
    szelesEgyesek += ",\"1\"";
  }
  struct eset {
    std::string leiras, negyedikVege;
  } esetek[] = {
      {"A\",B\\\nB\\,C\x01\n" + fuggosegek,
       ",\"D\\\"\"],\"sorok\":[[\"0\",\"0\",\"0\",\"0\"],[\"1\",\"1\",\"0\",\"1\"]]}}"},
      {"A\",B\\\nB\\,C\x01" + szeles + "\n" + fuggosegek,
       szelesOszlopok + ",\"D\\\"\"],\"sorok\":[[\"0\",\"0\",\"0\"" + szelesNullak +
           ",\"0\"],[\"1\",\"1\",\"0\"" + szelesEgyesek + ",\"1\"]]}}"},
  };
  for (const eset& e : esetek) {
    for (levezetesek melyek : {levezetesek::mind, levezetesek::mindIrasnal}) {
      std::vector<fajlMagyarazat> mind;
      mind.push_back(magyaraz("d.txt", szovegbolOlvas(e.leiras).l, melyek));
      const std::string json = magyarazatJson(mind);
      const std::size_t eleje = json.find("\"fuggosegek\":[") + 14;
      ASSERT_EQ(json.compare(eleje, elso.size(), elso), 0) << json;
      for (const std::string& resz : {harmadik, negyedik + e.negyedikVege}) {
        EXPECT_NE(json.find(resz), std::string::npos) << resz << "\n" << json;
      }
    }
  }
}

// The derivations made as they are written give the very bytes of those kept
// in the model: the JSON and the text with --minden against mind, the text
// without it against elveszettek, in both languages; on random descriptions
// and on the hard shapes, whose derivations are long and whose test leans
// on its accelerators, so that a change in the order of its runs would show.
TEST(Szovegiro, IrasnalUgyanaz) {
  std::vector<std::string> leirasok;
  std::mt19937 gen(24);
  for (int k = 0; k < 300; ++k) {
    leiras l;
    veletlenSema(gen, l);
    leirasok.push_back(leirasSzovege(l));
  }
  for (const alakzat::leiras& a :
       {alakzat::kozpont(12, true), alakzat::szeles(12), alakzat::mergezett(12, true),
        alakzat::ketbal(12), alakzat::ciklusTavol(12), alakzat::nagy(12, 2),
        alakzat::forditottLegyezo(12, 5), alakzat::hosszuBal(8, 4), alakzat::legyezo(12, 5),
        alakzat::legyezo(12, 60)}) {
    leirasok.push_back(leirasSzovege(alakzat::leirasba(a)));
  }
  leirasok.push_back(sokElveszett(45));
  for (const std::string& szoveg : leirasok) {
    auto magyarazat = [&](levezetesek melyek) {
      std::vector<fajlMagyarazat> mind;
      mind.push_back(magyaraz("d.txt", szovegbolOlvas(szoveg).l, melyek));
      return mind;
    };
    const auto mind = magyarazat(levezetesek::mind);
    const auto mindIrasnal = magyarazat(levezetesek::mindIrasnal);
    const auto elveszettek = magyarazat(levezetesek::elveszettek);
    const auto elveszettekIrasnal = magyarazat(levezetesek::elveszettekIrasnal);
    // The proofs the text does not show are made as the JSON is written: a fan's
    // cover proofs each repeat its whole line.
    ASSERT_LE(mindIrasnal[0].bizonyitasok.size(), kLatszoLepesek) << szoveg;
    for (nyelv ny : {nyelv::magyar, nyelv::angol}) {
      const std::string json = magyarazatJson(mind, ny);
      ASSERT_EQ(magyarazatJson(mindIrasnal, ny), json) << szoveg;
      // The preserved ones' text, held from the lost ones' run, the same
      // when the budget to hold it runs out at once or part of the way.
      const std::string minden = magyarazatSzovege(mind[0], ny, true);
      for (const szovegHangolas& h :
           {szovegHangolas{}, szovegHangolas{0, 0}, szovegHangolas{300, 0}}) {
        ASSERT_EQ(magyarazatSzovege(mindIrasnal[0], ny, true, h), minden)
            << szoveg << h.tartottAlap;
      }
      ASSERT_EQ(magyarazatSzovege(elveszettekIrasnal[0], ny, false),
                magyarazatSzovege(elveszettek[0], ny, false))
          << szoveg;
      // Given in pieces, the document is the same.
      std::string darabokban;
      magyarazatJsonIr(mindIrasnal, ny, [&](std::string_view d) { darabokban += d; });
      ASSERT_EQ(darabokban, json) << szoveg;
    }
  }
}
