// The two designs, the 3NF synthesis and the BCNF decomposition, against the
// literal forms: the literal preservation test, the literal chase and the
// normal forms by their definitions over every subset.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>

#include "alakzatok.h"
#include "bcnfbontas.h"
#include "normalizalas.h"
#include "szamozas.h"
#include "szintezis.h"
#include "szoszerint.h"
#include "uldozes.h"
#include "veletlen.h"

namespace {

using szoSzerint::maszk;
using szoSzerint::szamoz;
using szoSzerint::szamozott;

maszk maszkba(const attributumLista& l) {
  maszk m = 0;
  for (std::uint32_t a : l) m |= maszk{1} << a;
  return m;
}

attributumHalmaz nevekbe(const szamozott& s, const attributumLista& l) {
  attributumHalmaz h;
  for (std::uint32_t a : l) h.push_back(s.U[a]);
  return h;
}

// The description of the design: its components, the file's dependencies.
leiras tervLeirasa(const szamozott& s, const leiras& l, const std::vector<attributumLista>& k) {
  leiras t;
  for (const auto& R : k) t.semak.push_back(nevekbe(s, R));
  t.fuggosegek = l.fuggosegek;
  return t;
}

// What both designs must be: every attribute in some component, none
// contained in another, each sorted, and the join lossless by the literal
// chase.
void kozosElvarasok(const szamozott& s, const leiras& l, const std::vector<attributumLista>& k,
                    const std::string& eset) {
  maszk fedett = 0;
  for (std::size_t i = 0; i < k.size(); ++i) {
    ASSERT_TRUE(std::is_sorted(k[i].begin(), k[i].end())) << eset;
    fedett |= maszkba(k[i]);
    for (std::size_t j = 0; j < k.size(); ++j) {
      EXPECT_FALSE(i != j && (maszkba(k[i]) & ~maszkba(k[j])) == 0) << eset;
    }
  }
  EXPECT_EQ(fedett, s.minden) << eset;
  if (s.U.empty()) return;
  EXPECT_TRUE(szoSzerintUldoz(tervLeirasa(s, l, k)).igen) << eset;
}

TEST(Szintezis, VeletlenSemakonMegorzoVesztesegmentesHarmadik) {
  std::mt19937 gen(2311);
  for (int kor = 0; kor < 3000; ++kor) {
    leiras l;
    veletlenSema(gen, l);
    const std::string eset = leirasSzovege(l);
    const szamozott s = szamoz(l);
    const auto n = static_cast<std::uint32_t>(s.U.size());
    const szintezisEredmeny e = szintetizal(n, s.bal, s.jobb);
    kozosElvarasok(s, l, e.komponensek, eset);
    const leiras t = tervLeirasa(s, l, e.komponensek);
    EXPECT_TRUE(szoSzerintMegorzi_e(t)) << eset;
    for (const auto& R : e.komponensek) {
      EXPECT_GE(szoSzerint::normalformaja(s.F, maszkba(R)), szoSzerint::normalforma::haromNF)
          << eset;
    }
    EXPECT_TRUE(e.ellenorzes.elveszett.empty()) << eset;
    EXPECT_TRUE(e.ellenorzes.vesztesegmentes) << eset;
    // Each step says what holds.
    for (const szintezisLepes& lp : e.lepesek) {
      const maszk K = maszkba(lp.komponens);
      switch (lp.fajta) {
        case szintezisLepesFajta::komponens:
          EXPECT_EQ(K, maszkba(lp.bal) | maszkba(lp.jobb)) << eset;
          EXPECT_TRUE(szoSzerint::kovetkezik_e(s.F, maszkba(lp.bal), maszkba(lp.jobb))) << eset;
          break;
        case szintezisLepesFajta::kulcsVan:
          EXPECT_EQ(szoSzerint::lezarasa(s.F, K), s.minden) << eset;
          break;
        case szintezisLepesFajta::kulcs: {
          const auto k = szoSzerint::kulcsai(s.F, s.minden);
          EXPECT_NE(std::find(k.begin(), k.end(), K), k.end()) << eset;
          break;
        }
        case szintezisLepesFajta::elhagyva:
          EXPECT_EQ(K & ~maszkba(lp.tartalmazo), 0u) << eset;
          break;
      }
    }
  }
}

// Against the literal forms, by either method: the tiny tuning sends every
// input to the polynomial one.
TEST(BcnfBontas, VeletlenSemakonBcnfVesztesegmentesElveszettekSzoSzerint) {
  static const struct {
    bontasHangolas h;
    bontasModszer modszer;
  } hangolasok[] = {{{}, bontasModszer::vetites},
                    {{0, 0}, bontasModszer::tsouFischer},
                    {{16, 40}, bontasModszer::tsouFischer},
                    // Every component past two attributes to the witness search.
                    {{0, 0, 0, 2}, bontasModszer::tsouFischer},
                    // Every rest's pair looked for by passes first.
                    {{0, 0, 0, SIZE_MAX, 4, 4096, 0, 0}, bontasModszer::tsouFischer}};
  for (const auto& hg : hangolasok) {
    std::mt19937 gen(2312);
    std::size_t modszerrel = 0, levalasztasok = 0, sorban = 0;
    for (int kor = 0; kor < 3000; ++kor) {
      leiras l;
      veletlenSema(gen, l);
      const std::string eset = leirasSzovege(l);
      const szamozott s = szamoz(l);
      const auto n = static_cast<std::uint32_t>(s.U.size());
      const bcnfEredmeny e = bcnfreBont(n, s.bal, s.jobb, hg.h);
      modszerrel += e.modszer == hg.modszer;
      sorban += e.sorbanParok;
      kozosElvarasok(s, l, e.komponensek, eset);
      for (const auto& R : e.komponensek) {
        EXPECT_EQ(szoSzerint::normalformaja(s.F, maszkba(R)), szoSzerint::normalforma::BCNF)
            << eset;
      }
      const leiras t = tervLeirasa(s, l, e.komponensek);
      std::vector<std::uint32_t> elveszett;
      for (std::uint32_t i = 0; i < t.fuggosegek.size(); ++i) {
        if (!szoSzerintOrzi_e(t, i)) elveszett.push_back(i);
      }
      EXPECT_EQ(e.ellenorzes.elveszett, elveszett) << eset;
      EXPECT_TRUE(e.ellenorzes.vesztesegmentes) << eset;
      // The polynomial method's parts always join back, with no chase.
      if (n > 0) {
        EXPECT_EQ(e.ellenorzes.bontasbol, e.modszer == bontasModszer::tsouFischer) << eset;
      }
      EXPECT_EQ(e.bcnfIgazolt, e.komponensek.size()) << eset;
      maszk maradek = s.minden;
      for (const bontasLepes& lp : e.lepesek) {
        const maszk R = maszkba(lp.komponens), X = maszkba(lp.bal);
        const maszk A = maszk{1} << lp.jobb, Xp = szoSzerint::lezarasa(s.F, X);
        switch (lp.fajta) {
          case bontasLepesFajta::bontas:
            // X -> A holds in R and breaks BCNF there.
            EXPECT_EQ(X & ~R, 0u) << eset;
            EXPECT_NE(A & R & Xp & ~X, 0u) << eset;
            EXPECT_NE(R & ~Xp, 0u) << eset;
            EXPECT_EQ(maszkba(lp.resz1), Xp & R) << eset;
            EXPECT_EQ(maszkba(lp.resz2), X | (R & ~Xp)) << eset;
            break;
          case bontasLepesFajta::levalasztas:
            // Y − A -> A, Y within the rest, which loses A.
            ++levalasztasok;
            EXPECT_EQ(e.modszer, bontasModszer::tsouFischer);
            EXPECT_EQ(R & ~maradek, 0u) << eset;
            EXPECT_EQ(X, R & ~A) << eset;
            EXPECT_NE(Xp & A & R, 0u) << eset;
            EXPECT_EQ(szoSzerint::normalformaja(s.F, R), szoSzerint::normalforma::BCNF) << eset;
            maradek &= ~A;
            break;
          case bontasLepesFajta::bcnf:
            EXPECT_EQ(szoSzerint::normalformaja(s.F, R), szoSzerint::normalforma::BCNF) << eset;
            break;
          case bontasLepesFajta::elhagyva:
            EXPECT_EQ(R & ~maszkba(lp.resz1), 0u) << eset;
            break;
        }
      }
    }
    // The budget of 40 steps leaves some inputs to the projections.
    EXPECT_GT(modszerrel, 500u);
    // The shrinking is reached.
    EXPECT_TRUE(hg.modszer == bontasModszer::vetites || levalasztasok > 0);
    // The passes find pairs only where asked to.
    EXPECT_EQ(sorban > 0, hg.h.sorbanHatar == 0);
  }
}

// The pairs A, B with A in (R − {A,B})+: none means BCNF, and a schema in
// BCNF may still have one, so the polynomial method may split what the
// projections keep whole; both are BCNF.
TEST(BcnfBontas, ParCsakJelolt) {
  leiras l;
  l.semak = {{"A", "B", "C"}};
  l.fuggosegek = {{{"C"}, {"A", "B"}}};
  const szamozott s = szamoz(l);
  ASSERT_EQ(szoSzerint::normalformaja(s.F, s.minden), szoSzerint::normalforma::BCNF);
  ASSERT_NE(szoSzerint::lezarasa(s.F, maszk{1} << 2) & 1u, 0u);  // A in ({A,B,C} − {A,B})+
  const bcnfEredmeny v = bcnfreBont(3, s.bal, s.jobb);
  EXPECT_EQ(v.modszer, bontasModszer::vetites);
  EXPECT_EQ(v.komponensek, (std::vector<attributumLista>{{0, 1, 2}}));
  const bcnfEredmeny p = bcnfreBont(3, s.bal, s.jobb, {0, 0});
  EXPECT_EQ(p.modszer, bontasModszer::tsouFischer);
  // Nothing leaves ABC, so C -> AB, a superkey's, settles it exactly.
  EXPECT_EQ(p.komponensek, (std::vector<attributumLista>{{0, 1, 2}}));
  // So the check too: ABC is closed and its one row's left side a superkey.
  EXPECT_EQ(p.bcnfIgazolt, 1u);
  EXPECT_EQ(p.bcnfEldontetlen, 0u);
  // Past the closed test's size the pair leaves it to the witness search,
  // which finds BCNF.
  bontasHangolas h{0, 0};
  h.parHatar = 2;
  const bcnfEredmeny t = bcnfreBont(3, s.bal, s.jobb, h);
  EXPECT_EQ(t.bcnfIgazolt, 1u);
  EXPECT_EQ(t.bcnfEldontetlen, 0u);
}

// The join order of a decomposition made by lossless splits: each join's
// common part determines one side. By hand, then against the literal chase
// on random schemas, whose components are taken in their order.
TEST(Terv, SorrendbenVesztesegmentes) {
  static const struct {
    std::vector<attributumHalmaz> reszek;
    std::vector<fuggoseg> F;
    bool igen;
  } esetek[] = {
      // B -> C, C -> D: AB BC CD joins by B then C; AB CD meet in nothing,
      // though the chase would take the three as lossless.
      {{{"A", "B"}, {"B", "C"}, {"C", "D"}}, {{{"B"}, {"C"}}, {{"C"}, {"D"}}}, true},
      {{{"A", "B"}, {"C", "D"}, {"B", "C"}}, {{{"B"}, {"C"}}, {{"C"}, {"D"}}}, false},
      // The other side: the common part A determines all of the join so far.
      {{{"A", "B", "C"}, {"A", "D"}}, {{{"A"}, {"B", "C"}}}, true},
      {{{"A", "B", "C"}, {"A", "D"}}, {{{"A"}, {"B"}}}, false},
      // Through a chain of parts; an empty left side; a part that meets
      // nothing.
      {{{"A", "B"}, {"A", "E"}, {"E", "C"}}, {{{"A"}, {"E"}}, {{"E"}, {"C"}}}, true},
      {{{"A", "B"}, {"E", "C"}}, {{{}, {"E"}}, {{"E"}, {"C"}}}, true},
      {{{"A", "B"}, {"A", "C"}, {"E"}}, {{{"A"}, {"E"}}, {{"E"}, {"C"}}}, false},
      // A part inside the join so far adds nothing; a missing attribute fails.
      {{{"A", "B"}, {"B"}}, {}, true},
      {{{"A", "B"}}, {{{"A"}, {"C"}}}, false},
  };
  // The components as the parts, in their order.
  auto visszailleszt = [](const szamozott& s) {
    const auto n = static_cast<std::uint32_t>(s.U.size());
    std::vector<attributumLista> reszek;
    for (std::uint32_t i = 0; i < s.komp.sorokSzama(); ++i) {
      reszek.emplace_back(s.komp.sor(i).begin(), s.komp.sor(i).end());
    }
    tervLezaras lz(n, s.bal, s.jobb);
    return sorrendbenVesztesegmentes_e(lz, n, reszek);
  };
  for (const auto& c : esetek) {
    leiras l;
    l.semak = c.reszek;
    l.fuggosegek = c.F;
    EXPECT_EQ(visszailleszt(szamoz(l)), c.igen) << leirasSzovege(l);
  }
  std::mt19937 gen(2313);
  std::size_t igenek = 0;
  for (int kor = 0; kor < 3000; ++kor) {
    leiras l;
    veletlenSema(gen, l);
    const szamozott s = szamoz(l);
    if (s.U.empty() || !visszailleszt(s)) continue;
    ++igenek;
    EXPECT_TRUE(szoSzerintUldoz(l).igen) << leirasSzovege(l);
  }
  EXPECT_GT(igenek, 300u);
}

// Past its budget the polynomial method gives no decomposition, flagged.
TEST(BcnfBontas, PolinomKeret) {
  leiras l;
  l.semak = {{"A", "B", "C", "D"}};
  l.fuggosegek = {{{"A"}, {"B"}}, {{"B"}, {"C"}}};
  const szamozott s = szamoz(l);
  bontasHangolas h{0, 0, 1};
  const bcnfEredmeny e = bcnfreBont(4, s.bal, s.jobb, h);
  EXPECT_FALSE(e.teljes);
  EXPECT_TRUE(e.komponensek.empty());
  EXPECT_FALSE(e.ellenorzes.vesztesegmentesEldontve);
  h.polinomKeret = UINT64_MAX;
  const bcnfEredmeny f = bcnfreBont(4, s.bal, s.jobb, h);
  EXPECT_TRUE(f.teljes);
  EXPECT_EQ(f.modszer, bontasModszer::tsouFischer);
}

// The polynomial method's work stays within a few steps per element of the
// input where a closure per split would take the square: the hub, whose
// 3,000 rows share one left side, and the chain broken in the middle,
// whose splits each take one attribute of a long closure.
TEST(BcnfBontas, PolinomialisMunkaKozelLinearis) {
  const long n = 3000;
  leiras torott;
  for (long i = 1; i < n; ++i) {
    if (i == n / 2) continue;
    const std::string a = "A" + std::to_string(i), b = "A" + std::to_string(i + 1);
    torott.semak.push_back({a, b});
    torott.fuggosegek.push_back({{a}, {b}});
  }
  torott.fuggosegek.push_back({{"A" + std::to_string(n)}, {"A1"}});
  leiras kullok;
  std::tie(kullok.semak, kullok.fuggosegek) = alakzat::kullok(n);
  for (const leiras* l : {&kullok, &torott}) {
    const szamozott s = szamoz(*l);
    const auto m = static_cast<std::uint32_t>(s.U.size());
    bontasHangolas h;
    h.reszhalmazHatar = 0;
    h.polinomKeret = 8 * (m + s.bal.elemSzam() + s.jobb.elemSzam());
    const bcnfEredmeny e = bcnfreBont(m, s.bal, s.jobb, h, {}, tervVizsgalat::semmi);
    EXPECT_TRUE(e.teljes) << l->fuggosegek.size();
    EXPECT_FALSE(e.komponensek.empty()) << l->fuggosegek.size();
  }
}

// Blocks Ai -> Mi, Mi Bi -> Ci: once each Mi has left the rest, no
// dependency inside it breaks BCNF, and each Ci is found by a pair, Ai and
// Bi the part that reaches it. The passes find them all with a few closures
// of the rest where a closure for each would take the square; the result is
// the blocks' parts and the rest of the As and Bs, checked by hand.
TEST(BcnfBontas, SorbanParokKozelLinearis) {
  for (const long n : {3L, 3000L}) {
    leiras l;
    for (long i = 1; i <= n; ++i) {
      const std::string k = std::to_string(i);
      l.fuggosegek.push_back({{"A" + k}, {"M" + k}});
      l.fuggosegek.push_back({{"M" + k, "B" + k}, {"C" + k}});
    }
    const szamozott s = szamoz(l);
    const auto m = static_cast<std::uint32_t>(s.U.size());
    bontasHangolas h;
    h.reszhalmazHatar = 0;
    h.sorbanHatar = 0;
    h.polinomKeret = 8 * (m + s.bal.elemSzam() + s.jobb.elemSzam());
    const bcnfEredmeny e = bcnfreBont(m, s.bal, s.jobb, h, {}, tervVizsgalat::semmi);
    ASSERT_TRUE(e.teljes) << n;
    // All Cs but the last, the passes' m, which a closure of its own finds.
    EXPECT_EQ(e.sorbanParok, static_cast<std::size_t>(n - 1)) << n;
    if (n > 3) {
      // A closure for each pair takes the square, past the budget.
      h.sorbanHatar = SIZE_MAX;
      EXPECT_FALSE(bcnfreBont(m, s.bal, s.jobb, h, {}, tervVizsgalat::semmi).teljes);
      continue;
    }
    std::vector<attributumHalmaz> kapott, vart;
    for (const attributumLista& R : e.komponensek) {
      kapott.push_back(nevekbe(s, R));
      std::sort(kapott.back().begin(), kapott.back().end());
    }
    vart = {{"A1", "M1"},
            {"A2", "M2"},
            {"A3", "M3"},
            {"A1", "B1", "C1"},
            {"A2", "B2", "C2"},
            {"A3", "B3", "C3"},
            {"A1", "A2", "A3", "B1", "B2", "B3"}};
    std::sort(kapott.begin(), kapott.end()), std::sort(vart.begin(), vart.end());
    EXPECT_EQ(kapott, vart);
  }
}

// The cone of a in a closed set's closure tells of each part of the set
// whether it reaches a, as the literal closure does, whole or attribute by
// attribute.
TEST(Terv, KupbanEleri) {
  std::mt19937 gen(2314);
  std::size_t igenek = 0, nemek = 0;
  for (int kor = 0; kor < 400; ++kor) {
    leiras l;
    veletlenSema(gen, l);
    const szamozott s = szamoz(l);
    const auto n = static_cast<std::uint32_t>(s.U.size());
    if (n == 0) continue;
    tervLezaras lz(n, s.bal, s.jobb);
    for (int proba = 0; proba < 4; ++proba) {
      const maszk S = std::uniform_int_distribution<maszk>(0, s.minden)(gen);
      const maszk Sp = szoSzerint::lezarasa(s.F, S);
      for (std::uint32_t a = 0; a < n; ++a) {
        if ((Sp >> a & 1) == 0) continue;
        attributumLista Sl;
        for (std::uint32_t x = 0; x < n; ++x) {
          if (S >> x & 1) Sl.push_back(x);
        }
        lz.lezar(Sl);
        lz.kupot(a);
        // Every part of S, and S itself.
        for (maszk W = S;; W = (W - 1) & S) {
          attributumLista Wl;
          for (std::uint32_t x : Sl) {
            if (W >> x & 1) Wl.push_back(x);
          }
          const bool vart = (szoSzerint::lezarasa(s.F, W) >> a & 1) != 0;
          EXPECT_EQ(lz.kupbanEleri_e(Wl), vart) << leirasSzovege(l) << a << " " << W;
          (vart ? igenek : nemek) += 1;
          // One by one: true from the first prefix whose closure holds a.
          lz.kupKezd();
          maszk elotag = 0;
          for (std::uint32_t x : Wl) {
            elotag |= maszk{1} << x;
            EXPECT_EQ(lz.kupHozzaad(x), (szoSzerint::lezarasa(s.F, elotag) >> a & 1) != 0)
                << leirasSzovege(l);
          }
          if (W == 0) break;
        }
      }
    }
  }
  EXPECT_GT(igenek, 1000u);
  EXPECT_GT(nemek, 1000u);
}

// Parts split off one left side meet the join so far in the same C: the
// chain A1 -> A2 -> ... -> An joined back as A1, then A1An, A1An-1, ...,
// A1A2 needs the closure of A1 once, not once a part (the square).
TEST(Terv, SorrendbenVesztesegmentesKozosReszEgyszer) {
  const std::uint32_t n = 3000;
  sorTabla bal, jobb;
  for (std::uint32_t a = 0; a + 1 < n; ++a) {
    const std::uint32_t b = a + 1;
    bal.hozzaad(&a, &a + 1), jobb.hozzaad(&b, &b + 1);
  }
  std::vector<attributumLista> reszek{{0}};
  for (std::uint32_t a = n - 1; a > 0; --a) reszek.push_back({0, a});
  tervLezaras lz(n, bal, jobb);
  EXPECT_TRUE(sorrendbenVesztesegmentes_e(lz, n, reszek));
  EXPECT_LE(lz.munka(), 4u * n);
}

// The fan Xi -> Yi, Xi -> H, H -> Fj (a row each): X1 splits off Y1, H and
// every F; then each Xi's closure would walk the whole fan again, though
// nothing of it is left in the rest. Left out, the decomposition stays
// within a few steps per element of the input (a walk per Xi takes n times
// m). The parts, by hand: X1 with each of Y1, H, F1..Fm; each other Xi with
// Yi; the Xs.
TEST(BcnfBontas, LegyezoKihagyvaKozelLinearis) {
  for (const long n : {3L, 300L}) {
    const long m = n == 3 ? 2 : 50 * n;
    auto nev = [](const char* p, long i) { return p + std::to_string(i); };
    leiras l;
    for (long i = 1; i <= n; ++i) l.fuggosegek.push_back({{nev("X", i)}, {nev("Y", i)}});
    for (long i = 1; i <= n; ++i) l.fuggosegek.push_back({{nev("X", i)}, {"H"}});
    for (long j = 1; j <= m; ++j) l.fuggosegek.push_back({{"H"}, {nev("F", j)}});
    const szamozott s = szamoz(l);
    const auto u = static_cast<std::uint32_t>(s.U.size());
    bontasHangolas h;
    h.reszhalmazHatar = 0;
    h.polinomKeret = 8 * (u + s.bal.elemSzam() + s.jobb.elemSzam());
    const bcnfEredmeny e = bcnfreBont(u, s.bal, s.jobb, h, {}, tervVizsgalat::semmi);
    ASSERT_TRUE(e.teljes) << n;
    std::vector<attributumHalmaz> kapott, vart;
    for (const attributumLista& R : e.komponensek) {
      kapott.push_back(nevekbe(s, R));
      std::sort(kapott.back().begin(), kapott.back().end());
    }
    vart.push_back({"X1", "Y1"});
    vart.push_back({"H", "X1"});
    for (long j = 1; j <= m; ++j) vart.push_back({nev("F", j), "X1"});
    attributumHalmaz xek{"X1"};
    for (long i = 2; i <= n; ++i)
      vart.push_back({nev("X", i), nev("Y", i)}), xek.push_back(nev("X", i));
    std::sort(xek.begin(), xek.end());
    vart.push_back(xek);
    std::sort(kapott.begin(), kapott.end()), std::sort(vart.begin(), vart.end());
    EXPECT_EQ(kapott, vart) << n;
  }
}

// With marks closed downwards (here: all that cannot lead into a set W), a
// closure holds just the unmarked part of the literal closure, reached in
// the order the unmarked closure reaches it.
TEST(Terv, KihagyvaLezaras) {
  std::mt19937 gen(2315);
  std::size_t kihagyott = 0;
  for (int kor = 0; kor < 2000; ++kor) {
    leiras l;
    veletlenSema(gen, l);
    const szamozott s = szamoz(l);
    const auto n = static_cast<std::uint32_t>(s.U.size());
    if (n == 0) continue;
    // Live: in W, or on the left of a row with a live attribute on its right
    // and not on its left.
    maszk elo = std::uniform_int_distribution<maszk>(0, s.minden)(gen);
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      for (const auto& f : s.F) {
        if ((f.second & ~f.first & elo) != 0 && (f.first & ~elo) != 0)
          elo |= f.first, valtozott = true;
      }
    }
    std::vector<char> holt(n);
    for (std::uint32_t a = 0; a < n; ++a) holt[a] = (elo >> a & 1) == 0;
    tervLezaras lz(n, s.bal, s.jobb);
    const maszk S = std::uniform_int_distribution<maszk>(0, s.minden)(gen);
    attributumLista Sl;
    for (std::uint32_t x = 0; x < n; ++x) {
      if (S >> x & 1) Sl.push_back(x);
    }
    lz.lezar(Sl);
    attributumLista sorrend;
    for (std::uint32_t r : lz.elertek()) {
      if (!holt[r]) sorrend.push_back(r);
    }
    lz.kihagyva(&holt);
    lz.lezar(Sl);
    const maszk vart = szoSzerint::lezarasa(s.F, S) & elo;
    std::size_t db = 0;
    for (std::uint32_t a = 0; a < n; ++a) {
      EXPECT_EQ(lz.benne_e(a), (vart >> a & 1) != 0) << leirasSzovege(l) << a;
      db += vart >> a & 1;
    }
    EXPECT_EQ(lz.db(), db) << leirasSzovege(l);
    EXPECT_EQ(lz.elertek(), sorrend) << leirasSzovege(l);
    kihagyott += (szoSzerint::lezarasa(s.F, S) & ~elo) != 0;
  }
  EXPECT_GT(kihagyott, 200u);
}

}  // namespace

// The sieve's classes against their definition: a and b share one exactly
// when each reaches the other by steps x -> y with x, y in one component and
// y in the literal closure of x; and the design check's lost dependencies,
// however small the sieve's budget, are those of the literal test.
TEST(Terv, SzitaOsztalyaiEsElveszettekSzoSzerint) {
  // The sieve from the first test on, but by default.
  static const tervHangolas hangolasok[] = {{}, {0, 0, 0, 0}, {6, 0, 0, 0}, {0, 1, 0, 0}};
  for (const tervHangolas& h : hangolasok) {
    std::mt19937 gen(2314);
    std::size_t szitabol = 0, elfogyott = 0;
    for (int kor = 0; kor < 3000; ++kor) {
      leiras l;
      veletlenSema(gen, l);
      const std::string eset = leirasSzovege(l);
      const szamozott s = szamoz(l);
      const auto n = static_cast<std::uint32_t>(s.U.size());
      std::vector<attributumLista> k;
      for (std::uint32_t i = 0; i < s.komp.sorokSzama(); ++i) {
        k.emplace_back(s.komp.sor(i).begin(), s.komp.sor(i).end());
      }
      const tervEllenorzes e =
          tervetEllenoriz(n, k, s.bal, s.jobb, tervVizsgalat::megorzes, nullptr, h);
      std::vector<std::uint32_t> elveszett;
      const leiras t = tervLeirasa(s, l, k);
      for (std::uint32_t i = 0; i < t.fuggosegek.size(); ++i) {
        if (!szoSzerintOrzi_e(t, i)) elveszett.push_back(i);
      }
      EXPECT_EQ(e.elveszett, elveszett) << eset;
      szitabol += e.szitabol, elfogyott += e.szitaElfogyott;
      if (h.szitaAlap != 0 || h.szitaSzorzo != 0) continue;
      // The whole budget: the classes by their definition.
      std::uint64_t munka = 0;
      bool tullepte = true;
      const attributumLista o = vetuletOsztalyok(n, k, s.bal, s.jobb, UINT64_MAX, munka, &tullepte);
      EXPECT_FALSE(tullepte) << eset;
      std::vector<maszk> eler(n, 0);
      for (std::uint32_t a = 0; a < n; ++a) {
        eler[a] = maszk{1} << a;
        for (maszk R : s.R) {
          if (R >> a & 1) eler[a] |= szoSzerint::lezarasa(s.F, maszk{1} << a) & R;
        }
      }
      for (std::uint32_t c = 0; c < n; ++c) {
        for (std::uint32_t a = 0; a < n; ++a) {
          if (eler[a] >> c & 1) eler[a] |= eler[c];
        }
      }
      for (std::uint32_t a = 0; a < n; ++a) {
        for (std::uint32_t b = 0; b < n; ++b) {
          EXPECT_EQ(o[a] == o[b], (eler[a] >> b & 1) && (eler[b] >> a & 1)) << eset;
        }
      }
    }
    // The sieve answers some; the budget of none stops it; by default these
    // small tests never reach its threshold.
    if (h.szitaAlap == 0 && h.szitaSzorzo == 0) {
      EXPECT_GT(elfogyott, 1000u);
    } else if (h.kuszobAlap > 0) {
      EXPECT_EQ(szitabol, 0u);
    } else if (h.szitaAlap > 100) {
      EXPECT_GT(szitabol, 1000u);
      EXPECT_EQ(elfogyott, 0u);
    }
  }
  // The poisoned cycle's decomposition: every test would grow Z over every
  // component {A1, Ai}. From the first test on the sieve passes them all; by
  // default it starts once the tests' work passes its threshold, which on
  // 64 attributes they never reach, and on 2,048 the first tests do.
  for (long n : {64L, 2048L}) {
    leiras l;
    std::tie(l.semak, l.fuggosegek) = alakzat::mergezettKor(n);
    const szamozott s = szamoz(l);
    const auto u = static_cast<std::uint32_t>(s.U.size());
    const bcnfEredmeny b = bcnfreBont(u, s.bal, s.jobb);
    EXPECT_TRUE(b.ellenorzes.elveszett.empty());
    EXPECT_EQ(b.ellenorzes.szitaFutott, n == 2048);
    EXPECT_EQ(b.ellenorzes.szitabol == 0, n == 64);
    EXPECT_LT(b.ellenorzes.szitabol, s.bal.sorokSzama());
    const tervEllenorzes e = tervetEllenoriz(u, b.komponensek, s.bal, s.jobb,
                                             tervVizsgalat::megorzes, nullptr, {1u << 20, 4, 0, 0});
    EXPECT_TRUE(e.elveszett.empty());
    EXPECT_EQ(e.szitabol, s.bal.sorokSzama());
    EXPECT_FALSE(e.szitaElfogyott);
  }
}

// A fan: components {Xi, H}, Xi -> H and one row H -> F1..Fm. The closure of
// each Xi walks all of the F's through that one row, and the sieve's budget
// must count that walk: ten closures' worth of budget stops it after about
// ten components, not after all of them.
TEST(Terv, SzitaLegyezoJobbOldalaMunka) {
  const std::uint32_t k = 1000, m = 1000, H = k, n = k + 1 + m;
  std::vector<attributumLista> komponensek;
  sorTabla::parok bal, jobb;
  for (std::uint32_t i = 0; i < k; ++i) {
    komponensek.push_back({i, H});
    bal.emplace_back(i, i), jobb.emplace_back(i, H);
  }
  bal.emplace_back(k, H);
  for (std::uint32_t f = k + 1; f < n; ++f) jobb.emplace_back(k, f);
  const sorTabla b = sorTabla::parokbol(k + 1, bal), j = sorTabla::parokbol(k + 1, jobb);
  const std::uint64_t keret = 10 * m;
  std::uint64_t munka = 0;
  bool elfogyott = false;
  vetuletOsztalyok(n, komponensek, b, j, keret, munka, &elfogyott);
  EXPECT_TRUE(elfogyott);
  EXPECT_LE(munka, keret + m + 2 * k);
}
