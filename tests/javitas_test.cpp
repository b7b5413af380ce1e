#include "javitas.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "olvaso.h"
#include "relsema.h"
#include "szoszerint.h"
#include "veletlen.h"
#include "vesztesegmentes.h"

namespace {

attributumHalmaz mindenNev(const leiras& r) {
  attributumHalmaz U;
  auto felvesz = [&](const attributumHalmaz& h) {
    for (const auto& a : h) {
      if (!eleme_e(U, a)) U.push_back(a);
    }
  };
  for (const auto& R : r.semak) felvesz(R);
  for (const auto& f : r.fuggosegek) felvesz(f.first), felvesz(f.second);
  return U;
}

// Checks a repair against the literal forms: applied, it preserves every
// dependency; no suggestion for a dependency can be left out; each S derives
// its M and has no attribute to spare; the key is a key; with the key the
// decomposition is lossless.
void ellenoriz(const leiras& r) {
  const javitasEredmeny e = javit(r.semak, r.fuggosegek);
  ASSERT_TRUE(e.teljes) << leirasSzovege(r);
  ASSERT_TRUE(e.ellenorizve) << leirasSzovege(r);
  leiras javitott;
  javitott.semak = r.semak;
  javitott.fuggosegek = r.fuggosegek;
  bool kulcs = false;
  for (const auto& j : e.javaslatok) javitott.semak.push_back(j.attributumok);
  ASSERT_TRUE(szoSzerintMegorzi_e(javitott)) << leirasSzovege(r);
  const attributumHalmaz U = mindenNev(r);
  for (std::size_t k = 0; k < e.javaslatok.size(); ++k) {
    const javaslat& j = e.javaslatok[k];
    const attributumHalmaz S(j.attributumok.begin(), j.attributumok.begin() + j.sMerete);
    const attributumHalmaz M(j.attributumok.begin() + j.sMerete, j.attributumok.end());
    if (j.fuggosegHely == javaslat::kKulcs) {
      kulcs = true;
      ASSERT_TRUE(egyenlo_e(lezaras(r.fuggosegek, S), U)) << leirasSzovege(r);
      for (std::size_t a = 0; a < S.size(); ++a) {
        attributumHalmaz nelkule = S;
        nelkule.erase(nelkule.begin() + a);
        ASSERT_FALSE(egyenlo_e(lezaras(r.fuggosegek, nelkule), U)) << leirasSzovege(r);
      }
      continue;
    }
    ASSERT_LT(j.fuggosegHely, r.fuggosegek.size());
    ASSERT_FALSE(M.empty()) << leirasSzovege(r);
    ASSERT_TRUE(reszhalmaz_e(S, szoSzerintZ(r, j.fuggosegHely))) << leirasSzovege(r);
    ASSERT_TRUE(reszhalmaz_e(M, lezaras(r.fuggosegek, S))) << leirasSzovege(r);
    for (std::size_t a = 0; a < S.size(); ++a) {
      attributumHalmaz nelkule = S;
      nelkule.erase(nelkule.begin() + a);
      ASSERT_FALSE(reszhalmaz_e(M, lezaras(r.fuggosegek, nelkule))) << leirasSzovege(r);
    }
    leiras nelkule = javitott;
    nelkule.semak.erase(nelkule.semak.begin() + r.semak.size() + k);
    ASSERT_FALSE(szoSzerintMegorzi_e(nelkule)) << "needless: " << k << "\n" << leirasSzovege(r);
  }
  const bool vm = vesztesegmentesVizsgal(javitott.semak, javitott.fuggosegek).igen;
  if (!U.empty()) {
    ASSERT_TRUE(vm) << (kulcs ? "with the key\n" : "") << leirasSzovege(r);
  }
}

TEST(Javitas, Esetek) {
  static const struct {
    const char* szoveg;
    std::vector<attributumHalmaz> vart;
  } cases[] = {
      {"A,B\nB,C\n\nA->B\nB->C\n", {}},
      {"A,C\nB,C\n\nA,B->C\n", {{"A", "B", "C"}}},
      // Two lost ones, and D, which nothing derives, in the key.
      {"A,B\nC,D\n\nB->C\nA->C\n", {{"B", "C"}, {"A", "C"}, {"A", "B", "D"}}},
      // S from X, with M: A and B together derive D.
      {"A,B,C\nC,D\nA,D\n\nC->D\nA,B->D\n", {{"A", "B", "D"}}},
      // Preserving but lossy: a key of A, B, C, D.
      {"A,B\nC,D\n\nA->B\nC->D\n", {{"A", "C"}}},
      // Two lost dependencies that ask for the same component get it once.
      {"A,B\nB,C\n\nA->C\nC->A\nA->C\n", {{"A", "C"}}},
  };
  for (const auto& c : cases) {
    const olvasas olvasott = szovegbolOlvas(c.szoveg);
    ASSERT_EQ(olvasott.hibasSor, 0u) << c.szoveg;
    const leiras& r = olvasott.l;
    std::vector<attributumHalmaz> kapott;
    for (const auto& j : javit(r.semak, r.fuggosegek).javaslatok) kapott.push_back(j.attributumok);
    EXPECT_EQ(kapott, c.vart) << c.szoveg;
    ellenoriz(r);
  }
}

// Given the verdicts, the repair suggests what it finds by itself.
TEST(Javitas, IteletekkelUgyanaz) {
  std::mt19937 gen(1217);
  for (int k = 0; k < 300; ++k) {
    leiras r;
    veletlenSema(gen, r);
    std::vector<bool> orzottek;
    for (std::size_t i = 0; i < r.fuggosegek.size(); ++i)
      orzottek.push_back(reszhalmaz_e(r.fuggosegek[i].second, szoSzerintZ(r, i)));
    const javitasEredmeny maga = javit(r.semak, r.fuggosegek),
                          kapott = javit(r.semak, r.fuggosegek, nullptr, 0, nullptr, &orzottek);
    ASSERT_EQ(kapott.javaslatok.size(), maga.javaslatok.size()) << leirasSzovege(r);
    for (std::size_t j = 0; j < maga.javaslatok.size(); ++j) {
      EXPECT_EQ(kapott.javaslatok[j].attributumok, maga.javaslatok[j].attributumok)
          << leirasSzovege(r);
      EXPECT_EQ(kapott.javaslatok[j].fuggosegHely, maga.javaslatok[j].fuggosegHely)
          << leirasSzovege(r);
    }
    EXPECT_EQ(kapott.ellenorizve, maga.ellenorizve) << leirasSzovege(r);
  }
}

// Without any budget to drop needless suggestions, a component asked for
// twice is still suggested once.
TEST(Javitas, UgyanazKetszer) {
  const olvasas olvasott = szovegbolOlvas("A,B\nB,C\n\nA->C\nC->A\nA->C\n");
  const javitasEredmeny e = javit(olvasott.l.semak, olvasott.l.fuggosegek, nullptr, 1);
  ASSERT_EQ(e.javaslatok.size(), 1u);
  EXPECT_EQ(e.javaslatok[0].attributumok, attributumHalmaz({"A", "C"}));
  EXPECT_EQ(e.javaslatok[0].fuggosegHely, 0u);
}

// With no budget at all, a lossy decomposition still gets a component whose
// closure is every attribute, and the repair says it was cut short.
TEST(Javitas, KeretNelkulIsKulcs) {
  const olvasas olvasott = szovegbolOlvas("A,B\nC,D\n\nA->B\nC->D\n");
  const javitasEredmeny e = javit(olvasott.l.semak, olvasott.l.fuggosegek, nullptr, 1);
  EXPECT_FALSE(e.teljes);
  ASSERT_EQ(e.javaslatok.size(), 1u);
  EXPECT_EQ(e.javaslatok[0].fuggosegHely, javaslat::kKulcs);
  const attributumHalmaz U = {"A", "B", "C", "D"};
  EXPECT_TRUE(egyenlo_e(lezaras(olvasott.l.fuggosegek, e.javaslatok[0].attributumok), U));
}

TEST(Javitas, Veletlen) {
  std::mt19937 gen(77);
  for (int i = 0; i < 1500; ++i) {
    leiras r;
    veletlenSema(gen, r);
    ellenoriz(r);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
