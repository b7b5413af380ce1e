/*
 * Checks relsema's reader and verdicts against hand-worked cases and random descriptions. Raw
 * bytes pass through szovegModra and single lines through semaStringbol and fuggosegStringbol.
 * Whole texts pass through szovegbolOlvas, whose components and dependencies then feed the
 * closure, the fast test megorzi_e and the literal szoSzerintMegorzi_e. The random tests draw
 * descriptions with veletlenSema from fixed mt19937 seeds and require the two verdicts, and the
 * per-dependency counts, to agree. The explanation tests replay each derivation step against
 * closures computed here, so a step that the closure does not give, or one that could be dropped,
 * fails.
 */
#include "relsema.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "magyarazat.h"
#include "megorzes.h"
#include "olvaso.h"
#include "szoszerint.h"
#include "veletlen.h"

namespace {

using H = attributumHalmaz;
using Semak = std::vector<H>;
using Fuggosegek = std::vector<fuggoseg>;

// As the cases show, only the CR directly before an LF is dropped ("A\r\r\nB" keeps one CR) and
// lone CRs stay. A 0x1A byte ends the text, taking all that follows it, while a NUL byte is kept.
TEST(SzovegMod, Atalakitas) {
  static const struct {
    std::string bajtok, szoveg;
  } cases[] = {
      {"", ""},
      {"A\r\nB\r\n", "A\nB\n"},
      {"A\nB", "A\nB"},
      {"A\rB\r", "A\rB\r"},
      {"A\r\r\nB", "A\r\nB"},
      {"\r\r\r", "\r\r\r"},
      {"A\x1a\nB", "A"},
      {"\x1a"
       "A",
       ""},
      {"A\r\x1a\n", "A\r"},
      {std::string("A\0B\r\n", 5), std::string("A\0B\n", 4)},
  };
  for (const auto& c : cases) {
    std::string s = c.bajtok;
    szovegModra(s);
    // PrintToString escapes the control bytes of the input, so a failing case can be read.
    EXPECT_EQ(s, c.szoveg) << ::testing::PrintToString(c.bajtok);
  }
}

// Every comma splits, so n commas give n+1 names. Empty names and surrounding spaces are kept, an
// empty line is one empty name, and an arrow is just part of a name.
TEST(Relsema, SemaStringbol) {
  static const struct {
    std::string sor;
    H attributumok;
  } cases[] = {{"A,B,C", {"A", "B", "C"}}, {"A,", {"A", ""}},   {",", {"", ""}},
               {"ABC", {"ABC"}},           {"", {""}},          {" A , B", {" A ", " B"}},
               {"A->B", {"A->B"}},         {",,", {"", "", ""}}};
  for (const auto& c : cases) EXPECT_EQ(relsema::semaStringbol(c.sor), c.attributumok) << c.sor;
}

// Only the first "->" splits, so "A-->B" gives "A-" and "B", and a second arrow stays inside the
// right side. A line with no arrow stays whole on the left with an empty right side, unlike "A->",
// whose right side is one empty name.
TEST(Relsema, FuggosegStringbol) {
  static const struct {
    std::string sor;
    fuggoseg f;
  } cases[] = {
      {"A->B", {{"A"}, {"B"}}},
      {"A->B->C", {{"A"}, {"B->C"}}},
      {"->B", {{""}, {"B"}}},
      {"A->", {{"A"}, {""}}},
      {"A,B->C,D", {{"A", "B"}, {"C", "D"}}},
      {"A-->B", {{"A-"}, {"B"}}},
      {"A - > B", {{"A - > B"}, {}}},
  };
  for (const auto& c : cases) EXPECT_EQ(relsema::fuggosegStringbol(c.sor), c.f) << c.sor;
}

// Components run to the first empty line and dependencies to the next; whatever follows is not
// read, so a line without an arrow there is no error. A second empty line right after the first
// ends the dependencies at once. Names keep CRs and NULs, and a byte-order mark is dropped only at
// the very start of the text.
TEST(Relsema, SzovegFeldolgoz) {
  static const struct {
    std::string szoveg;
    Semak semak;
    Fuggosegek fuggosegek;
  } cases[] = {
      {"", {}, {}},
      {"A,B,C\nC,D\n\nA->B\nC->D,A\n",
       {{"A", "B", "C"}, {"C", "D"}},
       {{{"A"}, {"B"}}, {{"C"}, {"D", "A"}}}},
      {"A,B\n\nA->B", {{"A", "B"}}, {{{"A"}, {"B"}}}},
      {"A,B", {{"A", "B"}}, {}},
      {"A,B\n", {{"A", "B"}}, {}},
      {"\nA->B\n", {}, {{{"A"}, {"B"}}}},
      {"A\n\n\nA->B\n", {{"A"}}, {}},
      {"A\n\nA->B\n\nB->C\nzagyva\n", {{"A"}}, {{{"A"}, {"B"}}}},
      {" \n\n", {{" "}}, {}},
      {"A,\n,B\n\nA->\n->B", {{"A", ""}, {"", "B"}}, {{{"A"}, {""}}, {{""}, {"B"}}}},
      {"A\r\nB\n", {{"A\r"}, {"B"}}, {}},
      {std::string("A\0B\n", 4), {{std::string("A\0B", 3)}}, {}},
      // A byte-order mark at the very start only.
      {"\xef\xbb\xbf"
       "A,B\n\nA->B\n",
       {{"A", "B"}},
       {{{"A"}, {"B"}}}},
      {"\xef\xbb\xbf\nA->B\n", {}, {{{"A"}, {"B"}}}},
      {"A\n\n\xef\xbb\xbf"
       "A->B\n",
       {{"A"}},
       {{{"\xef\xbb\xbf"
          "A"},
         {"B"}}}},
  };
  for (const auto& c : cases) {
    const olvasas olvasott = szovegbolOlvas(c.szoveg);
    EXPECT_EQ(olvasott.hibasSor, 0u) << c.szoveg;
    const leiras& r = olvasott.l;
    EXPECT_EQ(r.semak, c.semak) << c.szoveg;
    EXPECT_EQ(r.fuggosegek, c.fuggosegek) << c.szoveg;
  }
}

// hibasSor is the 1-based line of the first dependency without an arrow, or 0, and the
// dependencies read before it are kept. A line of one space is not empty, so the fourth case
// reports it. Lines among the components, or after the second empty line, are never reported.
TEST(Relsema, NyilNelkuliFuggosegSora) {
  static const struct {
    std::string szoveg;
    std::size_t sor;
    std::size_t beolvasott;
  } cases[] = {
      {"A\n\nAB\n", 3, 0},
      {"A\n\nA->B\nB->C\nBC\nCD\n", 5, 2},
      {"\nA", 2, 0},
      {"A\nB\n\n \n", 4, 0},
      {"A\n\nA->B\n\nnem olvasott\n", 0, 1},
      {"A\nnyil nelkuli komponens\n", 0, 0},
  };
  for (const auto& c : cases) {
    const olvasas o = szovegbolOlvas(c.szoveg);
    EXPECT_EQ(o.hibasSor, c.sor) << c.szoveg;
    EXPECT_EQ(o.allapot == olvasasAllapot::hibasFuggoseg, c.sor != 0) << c.szoveg;
    EXPECT_EQ(o.l.fuggosegek.size(), c.beolvasott) << c.szoveg;
  }
}

// The closure keeps X as given, duplicates too, then appends each right side's names not yet in
// it: A->B,B adds both Bs, while A->A,D adds only D. Dependencies apply whatever their order (B->C
// listed before A->B still adds C), and a left side must lie wholly inside the closure.
TEST(Relsema, Lezaras) {
  static const struct {
    Fuggosegek fuggosegek;
    H X, lezart;
  } cases[] = {
      {{{{"A"}, {"B", "B"}}, {{"B"}, {"C"}}}, {"A"}, {"A", "B", "B", "C"}},
      {{{{"A"}, {"B"}}, {{"A"}, {"C"}}}, {"A", "B"}, {"A", "B", "C"}},
      {{}, {"B", "A", "B"}, {"B", "A", "B"}},
      {{{{"A"}, {"B"}}}, {}, {}},
      {{{{"B"}, {"C"}}, {{"A"}, {"B"}}}, {"A"}, {"A", "B", "C"}},
      {{{{"A", "B"}, {"C"}}, {{"A"}, {"B"}}}, {"A"}, {"A", "B", "C"}},
      {{{{"A"}, {"A", "D"}}}, {"A"}, {"A", "D"}},
      {{{{""}, {"B"}}}, {""}, {"", "B"}},
  };
  for (const auto& c : cases) {
    // The description only holds the dependencies here; lezaras takes them directly.
    leiras r;
    r.fuggosegek = c.fuggosegek;
    EXPECT_EQ(lezaras(r.fuggosegek, c.X), c.lezart) << ::testing::PrintToString(c.X);
  }
}

struct OrzoEset {
  const char* szoveg;
  bool orzo;
};

// With no components, only a trivial dependency such as A->A or A,B->A is preserved. The cycle
// A->B..D->A is preserved through its chain of components. " B", with its space, is a name of its
// own, so " B->B" is lost. B->C after a second empty line, or after a third line left empty, is
// never read, so the verdict stays true.
const OrzoEset kOrzoEsetek[] = {
    {"", true},
    {"A,B\nB,C\n", true},
    {"A,B\nB,C\n\nA->B\nB->C\n", true},
    {"\nA->B\n", false},
    {"A,B\nB,C\n\nA->A\n", true},
    {"\nA->A\n", true},
    {"\nA,B->A\n", true},
    {"A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n", true},
    {"A,C\nB,C\n\nA,B->C\n", false},
    {"A,B,C\n\nA->B\nA,B->C\n", true},
    {"A,B\n\nA->A\nA->B\n", true},
    {"A,B\nB,C\n\nA->B\nB->C\nA->C\n", true},
    {"A,B\nA, B\n\nA->B\n B->B\n", false},
    {"A,B\nB,C\n\nA->C\nB->C\n", false},
    {"A,\n,B\n\nA->\n->B\n", true},
    {"A,B\n\nA->B\n\nB->C\n", true},
    {"A,B\n\n\nB->C\n", true},
    {"A,B\n\nB->C", false},
    {"A,B\nC,D\n\nA->B\nB->C\nC->D\nA->D\n", false},
    {"A,B\nB,C\n\nC->B\nB->A\nC->A\n", true},
    {"A,B,C\nC,D\n\nA,B->C\nC->D\nA,B->D\n", true},
};

// Each fixed case must read without a bad line and get the same verdict from the fast and the
// literal test.
TEST(Relsema, Megorzi) {
  for (const OrzoEset& c : kOrzoEsetek) {
    const olvasas olvasott = szovegbolOlvas(c.szoveg);
    ASSERT_EQ(olvasott.hibasSor, 0u) << c.szoveg;
    const leiras& r = olvasott.l;
    EXPECT_EQ(megorzi_e(r.semak, r.fuggosegek), c.orzo) << c.szoveg;
    EXPECT_EQ(szoSzerintMegorzi_e(r), c.orzo) << c.szoveg;
  }
}

TEST(Relsema, GyorsEsSzoSzerintiEgyezik) {
  std::mt19937 gen(20261216);
  int orzo = 0;
  for (int i = 0; i < 20000; ++i) {
    leiras r;
    veletlenSema(gen, r);
    const bool vart = szoSzerintMegorzi_e(r);
    orzo += vart;
    ASSERT_EQ(megorzi_e(r.semak, r.fuggosegek), vart) << leirasSzovege(r);
    // Only every tenth description also has its preserved dependencies counted, since the literal
    // test then runs once per dependency.
    if (i % 10 != 0) continue;
    // Counted one dependency at a time by the literal test.
    std::size_t megorzott = 0;
    for (std::size_t k = 0; k < r.fuggosegek.size(); ++k) megorzott += szoSzerintOrzi_e(r, k);
    ASSERT_EQ(megorzottSzam(r.semak, r.fuggosegek), megorzott) << leirasSzovege(r);
  }
  // Both verdicts must be common, or the comparison proves little.
  EXPECT_GT(orzo, 4000);
  // Each verdict must come out on more than 4000 of the 20000 draws.
  EXPECT_LT(orzo, 16000);
}

// The explanation gives its names as string_views; copying them into an attributumHalmaz lets them
// be compared with expected names.
attributumHalmaz nevek(const std::vector<std::string_view>& h) {
  return attributumHalmaz(h.begin(), h.end());
}

// elert lists Z in the order it grows, starting with the left side as written (B,A stays B,A). A
// preserved dependency's Z stops once Y is reached: A->B gives A,B, though B->C would add C.
// hianyzik lists Y minus Z with each duplicate once: A->D,E,D reaches only A,B,C and misses D,E.
TEST(Relsema, Magyaraz) {
  struct vartMagyarazat {
    bool orzott;
    attributumHalmaz elert, hianyzik;
  };
  static const struct {
    const char* szoveg;
    std::vector<vartMagyarazat> vart;
  } cases[] = {
      // A preserved one's Z goes as far as Y.
      {"A,B\nB,C\n\nA->B\nB->C\n", {{true, {"A", "B"}, {}}, {true, {"B", "C"}, {}}}},
      {"A,C\nB,C\n\nA,B->C\n", {{false, {"A", "B"}, {"C"}}}},
      {"A,B\nB,C\nC,D\n\nA->B\nB->C\nA->D,E,D\nD->X\n",
       {{true, {"A", "B"}, {}},
        {true, {"B", "C"}, {}},
        {false, {"A", "B", "C"}, {"D", "E"}},
        {false, {"D"}, {"X"}}}},
      {"\nB,A->C\n", {{false, {"B", "A"}, {"C"}}}},
  };
  for (const auto& c : cases) {
    const olvasas olvasott = szovegbolOlvas(c.szoveg);
    ASSERT_EQ(olvasott.hibasSor, 0u) << c.szoveg;
    const leiras& r = olvasott.l;
    const auto kapott = fuggosegekMagyarazata(r);
    ASSERT_EQ(kapott.size(), c.vart.size()) << c.szoveg;
    for (std::size_t i = 0; i < kapott.size(); ++i) {
      EXPECT_EQ(kapott[i].orzott, c.vart[i].orzott) << i << "\n" << c.szoveg;
      EXPECT_EQ(nevek(kapott[i].elert), c.vart[i].elert) << i << "\n" << c.szoveg;
      EXPECT_EQ(nevek(kapott[i].hianyzik), c.vart[i].hianyzik) << i << "\n" << c.szoveg;
    }
  }
}

// The steps of a derivation: the line of a component and what it added.
TEST(Relsema, Levezetes) {
  using lepesek = std::vector<std::pair<std::size_t, attributumHalmaz>>;
  // Worked cycle: D->A starts in C,D, where D's closure runs D->A->B->C and adds C; in B,C, C's
  // closure adds B; in A,B, B's closure adds A. D->X gets no step, as D's component gives nothing
  // new.
  static const struct {
    const char* szoveg;
    std::size_t fuggoseg;
    lepesek vart;
  } cases[] = {
      {"A,B\nB,C\nC,D\n\nA->B\nB->C\nA->D,E,D\nD->X\n", 0, {{1, {"B"}}}},
      {"A,B\nB,C\nC,D\n\nA->B\nB->C\nA->D,E,D\nD->X\n", 2, {{1, {"B"}}, {2, {"C"}}}},
      {"A,B\nB,C\nC,D\n\nA->B\nB->C\nA->D,E,D\nD->X\n", 3, {}},
      // The cycle: D reaches A back through every component.
      {"A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n", 3, {{3, {"C"}}, {2, {"B"}}, {1, {"A"}}}},
      // A trivial dependency needs no step.
      {"A,B\n\nA->A\n", 0, {}},
  };
  for (const auto& c : cases) {
    const olvasas olvasott = szovegbolOlvas(c.szoveg);
    ASSERT_EQ(olvasott.hibasSor, 0u) << c.szoveg;
    const leiras& r = olvasott.l;
    const auto m = fuggosegekMagyarazata(r);
    lepesek kapott;
    // komponensHely counts from 0, so 1 is added to match the component's line in the text.
    for (const auto& l : m[c.fuggoseg].levezetes)
      kapott.emplace_back(l.komponensHely + 1, nevek(l.hozzaad));
    EXPECT_EQ(kapott, c.vart) << c.fuggoseg << "\n" << c.szoveg;
  }
}

// Every lost dependency's Z is, as a set, the literal one; a preserved
// one's steps are all needed.
TEST(Relsema, MagyarazSzoSzerint) {
  std::mt19937 gen(916);
  int elveszett = 0, orzottLepesekkel = 0;
  for (int i = 0; i < 5000; ++i) {
    leiras r;
    veletlenSema(gen, r);
    const auto m = fuggosegekMagyarazata(r);
    for (std::size_t j = 0; j < m.size(); ++j) {
      ASSERT_EQ(m[j].orzott, szoSzerintOrzi_e(r, j)) << leirasSzovege(r);
      // The derivation replays: each step adds, from its component, only
      // what the closure of Z's part there reaches, and ends with Y in Z for
      // a preserved dependency, with all of Z for a lost one.
      attributumHalmaz Z = r.fuggosegek[j].first;
      for (const auto& l : m[j].levezetes) {
        ASSERT_LT(l.komponensHely, r.semak.size()) << leirasSzovege(r);
        const attributumHalmaz& R = r.semak[l.komponensHely];
        const attributumHalmaz hozzaad = nevek(l.hozzaad);
        // A step that adds nothing would be one the derivation does not need.
        ASSERT_FALSE(hozzaad.empty()) << leirasSzovege(r);
        // A step may add only what the closure of Z's part in R, cut back to R, gives, and only
        // names not already in Z.
        ASSERT_TRUE(reszhalmaz_e(hozzaad, metszet(lezaras(r.fuggosegek, metszet(Z, R)), R)))
            << j << "\n"
            << leirasSzovege(r);
        ASSERT_TRUE(metszet(hozzaad, Z).empty()) << j << "\n" << leirasSzovege(r);
        Z = unio(Z, hozzaad);
      }
      // Compared as sets, since elert keeps its own order.
      ASSERT_TRUE(egyenlo_e(nevek(m[j].elert), Z)) << j << "\n" << leirasSzovege(r);
      if (m[j].orzott) {
        ASSERT_TRUE(reszhalmaz_e(r.fuggosegek[j].second, Z)) << j << "\n" << leirasSzovege(r);
        // No step can be dropped: without any one, the replay of the others
        // either takes a step that its component's closure does not give or
        // ends short of Y. So the steps end where Y is reached, too.
        const auto& lepesek = m[j].levezetes;
        // Each step is dropped in turn and the rest are replayed from the left side; the replay
        // must then either fail a step, leaving jo false, or miss part of Y.
        for (std::size_t kihagy = 0; kihagy < lepesek.size(); ++kihagy) {
          attributumHalmaz W = r.fuggosegek[j].first;
          bool jo = true;
          for (std::size_t k = 0; k < lepesek.size() && jo; ++k) {
            if (k == kihagy) continue;
            const attributumHalmaz& R = r.semak[lepesek[k].komponensHely];
            const attributumHalmaz hozzaad = nevek(lepesek[k].hozzaad);
            jo = reszhalmaz_e(hozzaad, metszet(lezaras(r.fuggosegek, metszet(W, R)), R));
            W = unio(W, hozzaad);
          }
          ASSERT_FALSE(jo && reszhalmaz_e(r.fuggosegek[j].second, W))
              << j << " without step " << kihagy << "\n"
              << leirasSzovege(r);
        }
        ++orzottLepesekkel;
        continue;
      }
      ++elveszett;
      // For a lost dependency, the replayed Z must be the literal test's whole Z, and hianyzik
      // exactly Y minus it.
      const attributumHalmaz teljes = szoSzerintZ(r, j);
      ASSERT_TRUE(egyenlo_e(Z, teljes)) << j << "\n" << leirasSzovege(r);
      ASSERT_TRUE(egyenlo_e(nevek(m[j].hianyzik), minusz(r.fuggosegek[j].second, teljes)))
          << leirasSzovege(r);
    }
  }
  // Both counts are bounded from below so that each branch runs often.
  EXPECT_GT(elveszett, 1000);
  EXPECT_GT(orzottLepesekkel, 1000);
}

}  // namespace

// Built only for the lost dependencies, the derivations are those of the
// whole explanation, and a preserved one keeps its verdict alone.
TEST(Relsema, CsakElveszettLevezetesek) {
  // In components A,B and B,C, A->B is preserved. A->C reaches B in A,B, but B's closure in B,C
  // adds nothing, so Z is A,B and C is missing.
  const olvasas olvasott = szovegbolOlvas("A,B\nB,C\n\nA->B\nA->C\nC->A\n");
  ASSERT_EQ(olvasott.hibasSor, 0u);
  const auto mind = fuggosegekMagyarazata(olvasott.l, levezetesek::mind);
  // With levezetesek::elveszettek, a preserved dependency keeps its verdict but gets no steps and
  // an empty elert. Lost ones match the full mode in elert and in their count of steps.
  const auto elveszettek = fuggosegekMagyarazata(olvasott.l, levezetesek::elveszettek);
  const bool orzott[] = {true, false, false};
  ASSERT_EQ(elveszettek.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(elveszettek[i].orzott, orzott[i]) << i;
    EXPECT_EQ(elveszettek[i].levezetes.empty(), orzott[i]) << i;
    EXPECT_EQ(elveszettek[i].elert.empty(), orzott[i]) << i;
  }
  // C reaches B in B,C; from B nothing follows.
  EXPECT_EQ(nevek(elveszettek[2].elert), attributumHalmaz({"C", "B"}));
  EXPECT_EQ(nevek(elveszettek[2].hianyzik), attributumHalmaz({"A"}));
  // The full mode still fills the preserved A->B's Z, A then B.
  EXPECT_EQ(nevek(mind[0].elert), attributumHalmaz({"A", "B"}));
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(nevek(elveszettek[i].elert), nevek(mind[i].elert)) << i;
    EXPECT_EQ(elveszettek[i].levezetes.size(), mind[i].levezetes.size()) << i;
  }
}
