/*
 * Tests the minimal-cover builder, the watch-based closure checker and the proof builder for
 * functional dependencies, each against the literal bitmask forms of szoSzerint. Attribute lists
 * become masks where bit a stands for attribute a, so every check needs fewer attributes than
 * maszk has bits. Fixed cases compare the cover and its recorded steps by attribute names. Seeded
 * random cases compare closures, equivalence, left-reducedness, non-redundancy and replayed
 * proofs. The seeds are fixed, so each run sees the same inputs.
 */
#include "fedes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "armstrong.h"
#include "figyelolezaras.h"
#include "normalizalas.h"
#include "veletlen.h"

namespace {

using szoSzerint::maszk;

// Sets bit a for each attribute index a. Repeats change nothing, and an empty list gives 0. Each
// index must be below the bit width of maszk, or the shift is undefined.
maszk maszkba(const attributumLista& h) {
  maszk m = 0;
  for (std::uint32_t a : h) m |= maszk{1} << a;
  return m;
}

// Turns a cover into mask pairs, one per dependency. The left list becomes a mask, and the single
// right attribute f.jobb[d] becomes a one-bit mask. It reads jobb at each index of bal, so the two
// must be the same length.
std::vector<szoSzerint::fuggosegMaszk> fedesMaszkjai(const minimalisFedes& f) {
  std::vector<szoSzerint::fuggosegMaszk> G;
  for (std::size_t d = 0; d < f.bal.size(); ++d) {
    G.emplace_back(maszkba(f.bal[d]), maszk{1} << f.jobb[d]);
  }
  return G;
}

// One expected step of the cover: its kind, the index of the dependency it acts on, that
// dependency's sides as concatenated names, and an attribute name.
struct lepesEset {
  fedesLepesFajta fajta;
  std::uint32_t fuggoseg;
  std::string bal, jobb;
  std::string attributum;  // "" for none
};

// A named fixed case: the input description, the expected cover as name strings in order, and the
// steps expected in order.
struct fedesEset {
  const char* nev;
  leiras l;
  std::vector<std::pair<std::string, std::string>> fedes;  // as "AB", "C"
  std::vector<lepesEset> lepesek;
};

// Concatenates the names in list order with no separator, so {0, 1} gives "AB" when nevek starts
// A, B. The expected strings therefore fix the order as well.
std::string nevei(const egeszFuggosegek& e, const attributumLista& h) {
  std::string s;
  for (std::uint32_t a : h) s += e.nevek[a];
  return s;
}

// Builds a description with dependencies only and no components. The pairs are moved in, which is
// why F is taken by value.
leiras fuggosegekbol(std::vector<std::pair<attributumHalmaz, attributumHalmaz>> F) {
  leiras l;
  for (auto& f : F) l.fuggosegek.emplace_back(std::move(f.first), std::move(f.second));
  return l;
}

// Many closures one after another over one set, as the cover asks them: the
// watches left by one closure must not hide a dependency from the next. Each
// answer against the literal closure without the dependency left out and
// those taken out.
TEST(figyeloLezaro, EgymasUtaniLezarasok) {
  std::mt19937 gen(1984);
  for (int kor = 0; kor < 300; ++kor) {
    // n is 1 to 10 attributes and m is 0 to 13 dependencies, so some rounds have an empty
    // dependency set.
    const std::uint32_t n = 1 + gen() % 10;
    const std::size_t m = gen() % 14;
    std::vector<attributumLista> bal(m), jobb(m);
    std::vector<szoSzerint::fuggosegMaszk> F(m);
    auto reszhalmaz = [&](unsigned p) {
      attributumLista h;
      for (std::uint32_t a = 0; a < n; ++a) {
        if (gen() % 100 < p) h.push_back(a);
      }
      return h;
    };
    for (std::size_t t = 0; t < m; ++t) {
      // A coin makes each left side sparse (30%) or dense (60%), and right sides keep each
      // attribute with 25%. Either side may come out empty.
      bal[t] = reszhalmaz(gen() % 2 ? 30 : 60);
      jobb[t] = reszhalmaz(25);
      F[t] = {maszkba(bal[t]), maszkba(jobb[t])};
    }
    sorTabla jobbSorok;
    for (const attributumLista& j : jobb) jobbSorok.hozzaad(j.begin(), j.end());
    // The closer gets the left sides as lists and the right sides as rows of one table, in the
    // same order. Index t therefore names the same dependency in bal, jobb, F and L.
    figyeloLezaro L(n, bal, jobbSorok);
    std::vector<char> kint(m, 0);
    for (int k = 0; k < 40; ++k) {
      // About one query in eight first takes a dependency out for good. kint mirrors this, so the
      // literal set G leaves it out of every later query too.
      if (m > 0 && gen() % 8 == 0) {
        const std::uint32_t t = gen() % m;
        L.kivesz(t), kint[t] = 1;
      }
      const attributumLista X = reszhalmaz(gen() % 80), cel = reszhalmaz(20);
      // Half the queries also skip one dependency for that query only. UINT32_MAX means no skip,
      // and it never matches t below, since t is below m.
      const std::uint32_t kihagy = m > 0 && gen() % 2 ? gen() % m : UINT32_MAX;
      std::vector<szoSzerint::fuggosegMaszk> G;
      for (std::size_t t = 0; t < m; ++t) {
        if (!kint[t] && t != kihagy) G.push_back(F[t]);
      }
      // The expected answer: whether X derives every attribute of cel under the dependencies that
      // are still in and not skipped.
      const bool vart = szoSzerint::kovetkezik_e(G, maszkba(X), maszkba(cel));
      ASSERT_EQ(L.lezar_e(X, cel, kihagy), vart) << "round " << kor << ", closure " << k;
    }
  }
}

TEST(minimalisFedes, tankonyviPeldak) {
  using F = fedesLepesFajta;
  // A step's fuggoseg indexes the given dependencies. In the first case 3 is AB->C, and the parts
  // split from A->BC carry index 0.
  const std::vector<fedesEset> esetek = {
      {"A->BC, B->C, A->B, AB->C",
       fuggosegekbol({{{"A"}, {"B", "C"}}, {{"B"}, {"C"}}, {{"A"}, {"B"}}, {{"A", "B"}, {"C"}}}),
       {{"A", "B"}, {"B", "C"}},
       {{F::felbontas, 0, "A", "BC", ""},
        {F::foloslegesAttributum, 3, "AB", "C", "A"},
        {F::redundans, 0, "A", "B", ""},
        {F::redundans, 0, "A", "C", ""},
        {F::redundans, 1, "B", "C", ""}}},
      {"AB->AC: the trivial part dropped",
       fuggosegekbol({{{"A", "B"}, {"A", "C"}}}),
       {{"AB", "C"}},
       {{F::felbontas, 0, "AB", "AC", ""}, {F::trivialis, 0, "AB", "A", "A"}}},
      {"A->B, B->A, AB->C: one of the two left attributes goes",
       fuggosegekbol({{{"A"}, {"B"}}, {{"B"}, {"A"}}, {{"A", "B"}, {"C"}}}),
       {{"A", "B"}, {"B", "A"}, {"B", "C"}},
       {{F::foloslegesAttributum, 2, "AB", "C", "A"}}},
      {"no dependencies", leiras{}, {}, {}},
  };
  for (const fedesEset& e : esetek) {
    // Names become integer attributes, and the cover is built over as many attributes as there are
    // names. It is then compared with the case by name.
    const egeszFuggosegek g = egeszFuggosegekbe(e.l.semak, e.l.fuggosegek);
    const minimalisFedes f =
        minimalisFedest(static_cast<std::uint32_t>(g.nevek.size()), g.bal, g.jobb);
    std::vector<std::pair<std::string, std::string>> kapott;
    for (std::size_t d = 0; d < f.bal.size(); ++d) {
      kapott.emplace_back(nevei(g, f.bal[d]), g.nevek[f.jobb[d]]);
    }
    EXPECT_EQ(kapott, e.fedes) << e.nev;
    // The step count is asserted, not just expected, so the loop below never indexes past either
    // list.
    ASSERT_EQ(f.lepesek.size(), e.lepesek.size()) << e.nev;
    for (std::size_t i = 0; i < f.lepesek.size(); ++i) {
      const fedesLepes& k = f.lepesek[i];
      const lepesEset& v = e.lepesek[i];
      EXPECT_EQ(k.fajta, v.fajta) << e.nev << " step " << i;
      EXPECT_EQ(k.fuggoseg, v.fuggoseg) << e.nev << " step " << i;
      EXPECT_EQ(nevei(g, k.bal), v.bal) << e.nev << " step " << i;
      EXPECT_EQ(nevei(g, k.jobb), v.jobb) << e.nev << " step " << i;
      // Steps with no expected attribute leave k.attributum unchecked.
      if (!v.attributum.empty()) {
        EXPECT_EQ(g.nevek[k.attributum], v.attributum) << e.nev;
      }
    }
  }
}

// Against the definitions: one right attribute, equivalent, no left-side
// attribute that can go, no dependency that follows from the others.
TEST(minimalisFedes, veletlenSemakon) {
  std::mt19937 gen(2024);
  for (int k = 0; k < 3000; ++k) {
    leiras l;
    veletlenSema(gen, l);
    const egeszFuggosegek g = egeszFuggosegekbe(l.semak, l.fuggosegek);
    const minimalisFedes f =
        minimalisFedest(static_cast<std::uint32_t>(g.nevek.size()), g.bal, g.jobb);
    const auto F = szoSzerint::maszkokba(g.nevek, l.fuggosegek);
    const auto G = fedesMaszkjai(f);
    // F is the given dependencies as masks over the same names. The cover must be equivalent to
    // them.
    ASSERT_TRUE(szoSzerint::ekvivalens_e(F, G)) << leirasSzovege(l);
    // Without its steps, the same cover.
    const minimalisFedes h =
        minimalisFedest(static_cast<std::uint32_t>(g.nevek.size()), g.bal, g.jobb, false);
    ASSERT_EQ(h.bal, f.bal) << leirasSzovege(l);
    ASSERT_EQ(h.jobb, f.jobb) << leirasSzovege(l);
    ASSERT_EQ(h.honnan, f.honnan) << leirasSzovege(l);
    ASSERT_TRUE(h.lepesek.empty()) << leirasSzovege(l);
    for (std::size_t d = 0; d < G.size(); ++d) {
      // The two sides share no attribute, so no cover dependency is even partly trivial.
      ASSERT_EQ(G[d].first & G[d].second, 0u) << leirasSzovege(l);
      // b runs through the left side's set bits: b & (~b + 1) is the lowest one, and b &= b - 1
      // clears it. For a left side 0b1010, the tries drop 0b0010 and then 0b1000. After either
      // removal, the rest must not derive the right side.
      for (maszk b = G[d].first; b != 0; b &= b - 1) {
        ASSERT_FALSE(szoSzerint::kovetkezik_e(G, G[d].first & ~(b & (~b + 1)), G[d].second))
            << leirasSzovege(l);
      }
      // A copy without dependency d must not derive it, so no dependency of the cover is
      // redundant.
      auto nelkule = G;
      nelkule.erase(nelkule.begin() + static_cast<long>(d));
      ASSERT_FALSE(szoSzerint::kovetkezik_e(nelkule, G[d].first, G[d].second)) << leirasSzovege(l);
    }
  }
}

// Turns each proof row into masks, keeping its rule's name and its references, in the form
// szoSzerint::visszajatszik checks.
std::vector<szoSzerint::bizonyitasiSor> maszkSorok(const bizonyitas& b) {
  std::vector<szoSzerint::bizonyitasiSor> s;
  for (const auto& x : b.sorok) {
    s.push_back({maszkba(x.bal), maszkba(x.jobb), szabalyNeve(x.sz), x.hivatkozas});
  }
  return s;
}

TEST(bizonyito, kezzelIrtPeldak) {
  using sorok =
      std::vector<std::tuple<std::string, std::string, std::string, std::vector<std::uint32_t>>>;
  const struct {
    const char* cel;
    attributumLista X, Y;
    sorok vart;
  } esetek[] = {
      {"A->B as written", {0}, {1}, {{"A", "B", "adott", {}}}},
      {"A->C through B",
       {0},
       {2},
       {{"A", "B", "adott", {}}, {"B", "C", "adott", {}}, {"A", "C", "tranzitivitas", {1, 2}}}},
      {"A->AC needs A itself",
       {0},
       {0, 2},
       {{"A", "B", "adott", {}},
        {"B", "C", "adott", {}},
        {"A", "C", "tranzitivitas", {1, 2}},
        {"A", "A", "reflexivitas", {}},
        {"A", "AC", "unio", {4, 3}}}},
      {"A->BC joins two steps",
       {0},
       {1, 2},
       {{"A", "B", "adott", {}},
        {"B", "C", "adott", {}},
        {"A", "C", "tranzitivitas", {1, 2}},
        {"A", "BC", "unio", {1, 3}}}},
      {"AB->A is reflexivity", {0, 1}, {0}, {{"AB", "A", "reflexivitas", {}}}},
  };
  // A->B, B->C.
  const leiras l = fuggosegekbol({{{"A"}, {"B"}}, {{"B"}, {"C"}}});
  const egeszFuggosegek g = egeszFuggosegekbe(l.semak, l.fuggosegek);
  // One prover over the attributes A=0, B=1, C=2 answers every case in turn, so an earlier query
  // must not change a later proof.
  bizonyito b(3, g.bal, g.jobb);
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.cel);
    // References are 1-based row numbers. In the A->AC case, row 5 joins row 4 (A->A) with row 3
    // (A->C).
    const bizonyitas p = b.bizonyit(e.X, e.Y);
    ASSERT_TRUE(p.kovetkezik);
    ASSERT_EQ(p.sorok.size(), e.vart.size());
    for (std::size_t i = 0; i < e.vart.size(); ++i) {
      const auto& s = p.sorok[i];
      EXPECT_EQ(nevei(g, s.bal), std::get<0>(e.vart[i])) << i;
      EXPECT_EQ(nevei(g, s.jobb), std::get<1>(e.vart[i])) << i;
      EXPECT_EQ(szabalyNeve(s.sz), std::get<2>(e.vart[i])) << i;
      EXPECT_EQ(s.hivatkozas, std::get<3>(e.vart[i])) << i;
    }
  }
  // B does not derive A, so the result must report B's closure, BC.
  const bizonyitas nem = b.bizonyit({1}, {0});
  EXPECT_FALSE(nem.kovetkezik);
  EXPECT_EQ(nevei(g, nem.lezaras), "BC");
}

TEST(bizonyito, veletlenSemakonVisszajatszva) {
  std::mt19937 gen(77);
  for (int k = 0; k < 2000; ++k) {
    leiras l;
    veletlenSema(gen, l);
    const egeszFuggosegek g = egeszFuggosegekbe(l.semak, l.fuggosegek);
    const auto n = static_cast<std::uint32_t>(g.nevek.size());
    const auto F = szoSzerint::maszkokba(g.nevek, l.fuggosegek);
    bizonyito b(n, g.bal, g.jobb);
    for (int q = 0; q < 8; ++q) {
      // (maszk{1} << n) - 1 has the low n bits set, so X and Y are any subsets of the attributes,
      // the empty one included.
      const maszk X = std::uniform_int_distribution<maszk>(0, (maszk{1} << n) - 1)(gen);
      const maszk Y = std::uniform_int_distribution<maszk>(0, (maszk{1} << n) - 1)(gen);
      attributumLista x, y;
      for (std::uint32_t a = 0; a < n; ++a) {
        if (X >> a & 1) x.push_back(a);
        if (Y >> a & 1) y.push_back(a);
      }
      // Half of them with a row to try first.
      const auto elobb =
          q % 2 ? UINT32_MAX : std::uniform_int_distribution<std::uint32_t>(0, 8)(gen);
      const bizonyitas p = b.bizonyit(x, y, elobb);
      ASSERT_EQ(p.kovetkezik, szoSzerint::kovetkezik_e(F, X, Y)) << leirasSzovege(l);
      if (!p.kovetkezik) {
        // When Y does not follow, the reported closure of X must equal the literal closure.
        EXPECT_EQ(maszkba(p.lezaras), szoSzerint::lezarasa(F, X)) << leirasSzovege(l);
        continue;
      }
      const auto sorok = maszkSorok(p);
      // Replaying the mask rows against F must return an empty string. The proof must then end in
      // X->Y itself and have at most 4|F| + 2 rows.
      ASSERT_EQ(szoSzerint::visszajatszik(F, sorok), "") << leirasSzovege(l);
      ASSERT_FALSE(sorok.empty());
      EXPECT_EQ(sorok.back().bal, X);
      EXPECT_EQ(sorok.back().jobb, Y);
      EXPECT_LE(sorok.size(), 4 * F.size() + 2);
    }
  }
}

}  // namespace
