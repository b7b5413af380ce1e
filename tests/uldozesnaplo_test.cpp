/*
 * Checks the chase log from uldozesNaplot by replaying it. visszajatszik rebuilds the starting
 * tableau from the schemas and applies each logged step, after checking that the chase was allowed
 * to take it. It then compares the result with the logged final tableau and confirms the stopping
 * condition. Random schemas are also checked against the literal chase and vesztesegmentesVizsgal,
 * and hand-built cases pin down exact steps and the size and work limits.
 */
#include "uldozesnaplo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "uldozes.h"
#include "veletlen.h"
#include "vesztesegmentes.h"

namespace {

// Linear search for a's position among the log's columns; an attribute not among them yields
// oszlopok.size().
std::size_t oszlopa(const uldozesNaplo& n, const std::string& a) {
  return std::find(n.oszlopok.begin(), n.oszlopok.end(), a) - n.oszlopok.begin();
}

bool egyezik_e(const uldozesTablo& t, std::size_t i, std::size_t j, const uldozesNaplo& n,
               const attributumHalmaz& X) {
  for (const auto& a : X) {
    if (t[i][oszlopa(n, a)] != t[j][oszlopa(n, a)]) return false;
  }
  return true;
}

// Replays the log on the tableau written from the definition: each step
// must be one the chase may take, and the end what the steps leave; a
// lossless chase stops at the first row of "a"s, a lossy one where no
// dependency equates anything more.
void visszajatszik(const leiras& r, const uldozesNaplo& n) {
  const std::string eset = leirasSzovege(r);
  const std::size_t k = r.semak.size();
  uldozesTablo t(k, std::vector<std::size_t>(n.oszlopok.size()));
  for (std::size_t i = 0; i < k; ++i) {
    for (std::size_t c = 0; c < n.oszlopok.size(); ++c) {
      // Symbol 0 is distinguished; a missing attribute gets row i's own symbol i+1, so the second
      // row lacking A gets 2, as kezdo shows in TankonyviPelda.
      t[i][c] = eleme_e(r.semak[i], n.oszlopok[c]) ? 0 : i + 1;
    }
  }
  ASSERT_EQ(n.kezdo, t) << eset;
  auto csupaA = [&](std::size_t i) {
    return std::all_of(t[i].begin(), t[i].end(), [](std::size_t x) { return x == 0; });
  };
  for (const uldozesLepes& l : n.lepesek) {
    // Checked before every step: a lossless chase must stop as soon as some row is all 0s, so no
    // step may follow it.
    for (std::size_t i = 0; i < k; ++i) ASSERT_FALSE(csupaA(i)) << eset;
    ASSERT_LT(l.fuggoseg, r.fuggosegek.size()) << eset;
    const fuggoseg& f = r.fuggosegek[l.fuggoseg];
    ASSERT_LT(l.sor1, l.sor2) << eset;
    ASSERT_LT(l.sor2, k) << eset;
    ASSERT_TRUE(egyezik_e(t, l.sor1, l.sor2, n, f.first)) << eset;
    ASSERT_TRUE(eleme_e(f.second, n.oszlopok[l.oszlop])) << eset;
    ASSERT_LT(l.uj, l.regi) << eset;
    const std::size_t c = l.oszlop;
    // The two cells being equated must hold exactly uj and regi, in either order, which
    // std::minmax makes irrelevant.
    ASSERT_EQ(std::minmax(t[l.sor1][c], t[l.sor2][c]), std::minmax(l.uj, l.regi)) << eset;
    std::vector<std::size_t> valtozott;
    // The renaming covers the whole column, not just the two rows, because every cell holding regi
    // names the same value; valtozott must list exactly those rows in ascending order.
    for (std::size_t s = 0; s < k; ++s) {
      if (t[s][c] != l.regi) continue;
      t[s][c] = l.uj;
      valtozott.push_back(s);
    }
    ASSERT_EQ(l.valtozott, valtozott) << eset;
  }
  ASSERT_EQ(n.vegso, t) << eset;
  if (n.igen) {
    ASSERT_TRUE(csupaA(n.komponensHely)) << eset;
    return;
  }
  // Lossy ending: no row reached all 0s, and every dependency must already hold, meaning any two
  // rows agreeing on its left side agree on its right, or the chase stopped early.
  for (std::size_t i = 0; i < k; ++i) ASSERT_FALSE(csupaA(i)) << eset;
  for (const auto& f : r.fuggosegek) {
    for (std::size_t i = 0; i < k; ++i) {
      for (std::size_t j = 0; j < k; ++j) {
        if (egyezik_e(t, i, j, n, f.first)) {
          ASSERT_TRUE(egyezik_e(t, i, j, n, f.second)) << eset;
        }
      }
    }
  }
}

TEST(UldozesNaplo, VeletlenSemakonAVerdiktEsALepesekIgazak) {
  std::mt19937 gen(2605);
  for (int eset = 0; eset < 3000; ++eset) {
    leiras r;
    veletlenSema(gen, r);
    const uldozesNaplo n = uldozesNaplot(r.semak, r.fuggosegek);
    ASSERT_TRUE(n.van) << leirasSzovege(r);
    const literalisTablo l = szoSzerintUldoz(r);
    ASSERT_EQ(n.igen, l.igen) << leirasSzovege(r);
    const vesztesegmentesEredmeny v = vesztesegmentesVizsgal(r.semak, r.fuggosegek);
    ASSERT_TRUE(v.eldontve) << leirasSzovege(r);
    ASSERT_EQ(n.igen, v.igen) << leirasSzovege(r);
    ASSERT_EQ(n.oszlopok, attributumHalmaz(l.oszlopok.begin(), l.oszlopok.end()))
        << leirasSzovege(r);
    visszajatszik(r, n);
    if (n.igen || l.t.empty()) continue;
    // Run to its end, the chase has one result: the same classes per column.
    for (std::size_t c = 0; c < n.oszlopok.size(); ++c) {
      // par maps the log's symbols to the literal chase's and vissza maps them back; emplace keeps
      // the first pairing, so a mismatch means one chase merged symbols the other kept apart.
      std::map<std::size_t, int> par;
      std::map<int, std::size_t> vissza;
      for (std::size_t i = 0; i < r.semak.size(); ++i) {
        ASSERT_EQ(par.emplace(n.vegso[i][c], l.t[i][c]).first->second, l.t[i][c])
            << leirasSzovege(r);
        ASSERT_EQ(vissza.emplace(l.t[i][c], n.vegso[i][c]).first->second, n.vegso[i][c])
            << leirasSzovege(r);
      }
    }
  }
}

TEST(UldozesNaplo, TankonyviPelda) {
  // AB, BC under B->C: rows 1 and 2 agree on B, so C's b1 in row 1 becomes a.
  const uldozesNaplo n = uldozesNaplot({{"A", "B"}, {"B", "C"}}, {{{"B"}, {"C"}}});
  ASSERT_TRUE(n.van);
  EXPECT_EQ(n.oszlopok, (attributumHalmaz{"A", "B", "C"}));
  // Row 0 holds A and B, so C gets row 0's symbol 1; row 1 lacks A, so A gets 2.
  EXPECT_EQ(n.kezdo, (uldozesTablo{{0, 0, 1}, {2, 0, 0}}));
  ASSERT_EQ(n.lepesek.size(), 1u);
  const uldozesLepes& l = n.lepesek[0];
  EXPECT_EQ(l.fuggoseg, 0u);
  EXPECT_EQ(l.sor1, 0u);
  EXPECT_EQ(l.sor2, 1u);
  // Column 2 is C, where row 0's 1 is renamed to the distinguished 0, completing row 0.
  EXPECT_EQ(l.oszlop, 2u);
  EXPECT_EQ(l.regi, 1u);
  EXPECT_EQ(l.uj, 0u);
  EXPECT_EQ(l.valtozott, (std::vector<std::size_t>{0}));
  EXPECT_EQ(n.vegso, (uldozesTablo{{0, 0, 0}, {2, 0, 0}}));
  EXPECT_TRUE(n.igen);
  EXPECT_EQ(n.komponensHely, 0u);

  // AB, CD under A->C: nothing agrees, nothing moves; lossy.
  const uldozesNaplo v = uldozesNaplot({{"A", "B"}, {"C", "D"}}, {{{"A"}, {"C"}}});
  ASSERT_TRUE(v.van);
  EXPECT_TRUE(v.lepesek.empty());
  EXPECT_FALSE(v.igen);
  EXPECT_EQ(v.vegso, v.kezdo);
}

TEST(UldozesNaplo, AKeretenTulNemMutatja) {
  // 41 rows exceed the limit of 40 reported in hatar; mennyi carries the count that passed it, and
  // no tableau or steps are logged.
  std::vector<attributumHalmaz> sok(41, attributumHalmaz{"A"});
  uldozesNaplo n = uldozesNaplot(sok, {});
  EXPECT_FALSE(n.van);
  EXPECT_EQ(n.miert, uldozesNaplo::ok::tablaMerete);
  EXPECT_EQ(n.mennyi, 41u);
  EXPECT_EQ(n.hatar, 40u);
  EXPECT_TRUE(n.lepesek.empty());
  EXPECT_TRUE(n.kezdo.empty());

  attributumHalmaz szeles;
  for (int i = 0; i < 41; ++i) szeles.push_back("A" + std::to_string(i));
  n = uldozesNaplot({szeles}, {});
  EXPECT_FALSE(n.van);
  EXPECT_EQ(n.miert, uldozesNaplo::ok::tablaMerete);

  // A chain the chase needs many comparisons for, on a budget too small.
  std::vector<attributumHalmaz> lanc;
  std::vector<fuggoseg> f;
  for (int i = 0; i < 10; ++i) {
    lanc.push_back({"A" + std::to_string(i), "A" + std::to_string(i + 1)});
    f.push_back({{"A" + std::to_string(i + 1)}, {"A" + std::to_string(i)}});
  }
  uldozesHangolas h;
  EXPECT_TRUE(uldozesNaplot(lanc, f, h).van);
  // With the default tuning the chain is decided; a work budget of 50 stops it, and mennyi reports
  // the work reached beyond 50.
  h.munkaKeret = 50;
  n = uldozesNaplot(lanc, f, h);
  EXPECT_FALSE(n.van);
  EXPECT_EQ(n.miert, uldozesNaplo::ok::munka);
  EXPECT_EQ(n.hatar, 50u);
  EXPECT_GT(n.mennyi, 50u);
  EXPECT_TRUE(n.lepesek.empty());
}

}  // namespace
