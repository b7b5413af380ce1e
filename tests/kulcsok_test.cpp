#include "kulcsok.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>

#include "alakzatok.h"
#include "normalizalas.h"
#include "szamozas.h"
#include "veletlen.h"

namespace {

using szoSzerint::maszk;
using szoSzerint::szamozott;

// The rows sorted, as kulcsok.h requires.
szamozott szamoz(const leiras& l) { return szoSzerint::szamoz(l, szoSzerint::sorok::rendezve); }

maszk maszkba(const attributumLista& l) {
  maszk m = 0;
  for (std::uint32_t a : l) m |= maszk{1} << a;
  return m;
}
maszk maszkba(sorTabla::tartomany l) { return maszkba(attributumLista(l.begin(), l.end())); }

std::vector<maszk> maszkokba(const std::vector<attributumLista>& k) {
  std::vector<maszk> m;
  for (const auto& K : k) m.push_back(maszkba(K));
  std::sort(m.begin(), m.end());
  return m;
}

std::vector<maszk> rendezve(std::vector<maszk> m) {
  std::sort(m.begin(), m.end());
  return m;
}

leiras olvas(std::vector<attributumHalmaz> semak, std::vector<fuggoseg> fuggosegek) {
  leiras l;
  l.semak = std::move(semak);
  l.fuggosegek = std::move(fuggosegek);
  return l;
}

struct kezzelEset {
  const char* nev;
  leiras l;
  std::vector<attributumHalmaz> kulcsok;  // of all the attributes
  const char* elsoForma;                  // of the first component
  fuggoseg serto;                         // breaking the next form up; empty for BCNF
};

TEST(Kulcsok, KezzelSzamoltak) {
  const kezzelEset esetek[] = {
      {"lanc",
       olvas({{"A", "B", "C"}}, {{{"A"}, {"B"}}, {{"B"}, {"C"}}}),
       {{"A"}},
       "2NF",
       {{"B"}, {"C"}}},
      {"par",
       olvas({{"A", "B", "C"}}, {{{"A"}, {"B"}}, {{"B"}, {"A"}}}),
       {{"A", "C"}, {"B", "C"}},
       "3NF",
       {{"A"}, {"B"}}},
      {"cim",
       olvas({{"A", "B", "C"}}, {{{"A", "B"}, {"C"}}, {{"C"}, {"B"}}}),
       {{"A", "B"}, {"A", "C"}},
       "3NF",
       {{"C"}, {"B"}}},
      {"reszkulcs",
       olvas({{"A", "B", "C"}}, {{{"A"}, {"C"}}}),
       {{"A", "B"}},
       "1NF",
       {{"A"}, {"C"}}},
      {"ures bal", olvas({{"A", "B"}}, {{{}, {"A"}}}), {{"B"}}, "1NF", {{}, {"A"}}},
      {"vetulet", olvas({{"A", "C"}}, {{{"A"}, {"B"}}, {{"B"}, {"C"}}}), {{"A"}}, "BCNF", {}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    const szamozott s = szamoz(e.l);
    const kulcsEredmeny k = kulcsai(static_cast<std::uint32_t>(s.U.size()), s.bal, s.jobb);
    std::vector<maszk> vart;
    for (const auto& K : e.kulcsok) vart.push_back(szoSzerint::maszkja(s.U, K));
    EXPECT_EQ(maszkokba(k.lista), rendezve(vart));
    EXPECT_TRUE(k.teljes);
    const auto ke =
        komponensekElemzese(static_cast<std::uint32_t>(s.U.size()), s.komp, s.bal, s.jobb)[0];
    ASSERT_TRUE(ke.eldontve);
    EXPECT_STREQ(formaNeve(ke.forma), e.elsoForma);
    EXPECT_EQ(ke.vanSerto, !e.serto.second.empty());
    if (ke.vanSerto) {
      EXPECT_EQ(maszkba(ke.sertoBal), szoSzerint::maszkja(s.U, e.serto.first));
      EXPECT_EQ(maszk{1} << ke.sertoJobb, szoSzerint::maszkja(s.U, e.serto.second));
    }
  }
}

// Checks one component's answer against the definitions; with a budget, only
// what it claims.
void komponensEllenoriz(const szamozott& s, maszk R, const komponensElemzes& e, bool pontos) {
  using namespace szoSzerint;
  std::vector<fuggosegMaszk> fedes;
  for (std::uint32_t d = 0; d < e.bal.sorokSzama(); ++d) {
    fedes.emplace_back(maszkba(e.bal.sor(d)), maszkba(e.jobb.sor(d)));
    EXPECT_EQ(fedes.back().first & ~R, 0u);
    EXPECT_EQ(fedes.back().second & ~R, 0u);
    EXPECT_TRUE(kovetkezik_e(s.F, fedes.back().first, fedes.back().second));
  }
  const std::vector<maszk> kulcsok = kulcsai(s.F, R);
  for (maszk K : maszkokba(e.kulcsok)) {
    EXPECT_NE(std::find(kulcsok.begin(), kulcsok.end(), K), kulcsok.end());
  }
  if (pontos) {
    EXPECT_TRUE(e.teljes && e.eldontve);
  }
  if (e.teljes) {
    EXPECT_TRUE(ekvivalens_e(fedes, vetulete(s.F, R)));
    EXPECT_EQ(maszkokba(e.kulcsok), rendezve(kulcsok));
  }
  if (!e.eldontve) return;
  const normalforma vart = normalformaja(s.F, R);
  EXPECT_EQ(static_cast<int>(e.forma), static_cast<int>(vart));
  ASSERT_EQ(e.vanSerto, vart != normalforma::BCNF);
  if (!e.vanSerto) return;
  const maszk X = maszkba(e.sertoBal), A = maszk{1} << e.sertoJobb;
  EXPECT_EQ((X | A) & ~R, 0u);
  EXPECT_EQ(X & A, 0u);
  EXPECT_TRUE(kovetkezik_e(s.F, X, A));
  EXPECT_FALSE(kovetkezik_e(s.F, X, R));
  const maszk prim = elsodlegesek(s.F, R);
  if (vart <= normalforma::ketNF) {
    EXPECT_EQ(A & prim, 0u);
  }
  if (vart == normalforma::egyNF) {
    bool resz = false;
    for (maszk K : kulcsok) resz = resz || ((X & ~K) == 0 && X != K);
    EXPECT_TRUE(resz);
  }
}

TEST(Kulcsok, VeletlenSemakASzoSzerintiAlakkal) {
  // The defaults, tiny budgets, and no subsets: the way of large components
  // with ample budgets, which must be exact too, by resolution where
  // dependencies leave the component.
  // Then resolution allowed to hold a single dependency: the way of a
  // projection past its budget; last, every small component projected by
  // resolution before its subsets are closed.
  const elemzesHangolas hangolasok[] = {{},
                                        {2, 40, 0, 2},
                                        {10000, 1000000, 0, 0},
                                        {10000, 1000000, 0, 0, 1},
                                        {10000, 1000000, 0, 16, 0, 0, 0, 0}};
  std::mt19937 gen(20261217);
  int jelzett = 0, dontott = 0, vagott = 0;
  for (int i = 0; i < 3000; ++i) {
    leiras l;
    veletlenSema(gen, l);
    const szamozott s = szamoz(l);
    SCOPED_TRACE(leirasSzovege(l));
    const auto n = static_cast<std::uint32_t>(s.U.size());
    const maszk U = n == 32 ? ~maszk{0} : (maszk{1} << n) - 1;
    const std::vector<maszk> vart = szoSzerint::kulcsai(s.F, U);
    for (int szukkel = 0; szukkel < 5; ++szukkel) {
      const elemzesHangolas& h = hangolasok[szukkel];
      const kulcsEredmeny k = kulcsai(n, s.bal, s.jobb, h);
      if (szukkel != 1) {
        EXPECT_TRUE(k.teljes);
      }
      if (k.teljes) {
        EXPECT_EQ(maszkokba(k.lista), vart);
        EXPECT_EQ(maszkba(elsodlegesei(k)), szoSzerint::elsodlegesek(s.F, U));
      }
      for (maszk K : maszkokba(k.lista)) {
        EXPECT_NE(std::find(vart.begin(), vart.end(), K), vart.end());
      }
      jelzett += !k.teljes;
      const auto ke = komponensekElemzese(n, s.komp, s.bal, s.jobb, h);
      ASSERT_EQ(ke.size(), s.R.size());
      for (std::size_t r = 0; r < ke.size(); ++r) {
        komponensEllenoriz(s, s.R[r], ke[r], szukkel != 1 && szukkel != 3);
        jelzett += !ke[r].teljes;
        dontott += szukkel == 1 && ke[r].eldontve;
        vagott += szukkel == 3 && !ke[r].teljes;
      }
    }
  }
  // The tiny budgets must have cut some lists short and still decided some.
  EXPECT_GT(jelzett, 0);
  EXPECT_GT(dontott, 0);
  EXPECT_GT(vagott, 0);
}

// Long keys, of eight attributes and more, whose shrinking first closes the
// whole key to see which of its attributes a smaller set can reach at all:
// nagy's big component, whose A's come only from K outside it, and random
// schemas of 12 attributes with single-attribute right sides, whose keys are
// long. The keys and forms must be the definitions'.
TEST(Kulcsok, HosszuKulcsok) {
  std::vector<leiras> esetek;
  for (long n : {4, 5}) {
    leiras l;
    std::tie(l.semak, l.fuggosegek) = alakzat::nagy(n);
    esetek.push_back(l);
  }
  std::mt19937 gen(20261218);
  for (int i = 0; i < 60; ++i) {
    leiras l;
    const int n = 12;
    auto nev = [](int a) { return "X" + std::to_string(a); };
    attributumHalmaz U;
    for (int a = 0; a < n; ++a) U.push_back(nev(a));
    l.semak.push_back(U);
    l.semak.push_back({U.begin(), U.begin() + 9});
    std::uniform_int_distribution<int> attr(0, n - 1), balHossz(1, 2), db(4, 12);
    for (int d = db(gen); d-- > 0;) {
      attributumHalmaz X;
      for (int k = balHossz(gen); k-- > 0;) X.push_back(nev(attr(gen)));
      l.fuggosegek.push_back({X, {nev(attr(gen))}});
    }
    esetek.push_back(l);
  }
  elemzesHangolas nagyok;
  nagyok.reszhalmazHatar = 0;
  int hosszu = 0;
  for (const leiras& l : esetek) {
    const szamozott s = szamoz(l);
    SCOPED_TRACE(leirasSzovege(l));
    const auto m = static_cast<std::uint32_t>(s.U.size());
    const maszk U = m == 32 ? ~maszk{0} : (maszk{1} << m) - 1;
    const kulcsEredmeny k = kulcsai(m, s.bal, s.jobb, {});
    ASSERT_TRUE(k.teljes);
    EXPECT_EQ(maszkokba(k.lista), szoSzerint::kulcsai(s.F, U));
    for (const auto& K : k.lista) hosszu += K.size() >= 8;
    for (const elemzesHangolas& h : {elemzesHangolas{}, nagyok}) {
      const auto ke = komponensekElemzese(m, s.komp, s.bal, s.jobb, h);
      ASSERT_EQ(ke.size(), s.R.size());
      for (std::size_t r = 0; r < ke.size(); ++r) komponensEllenoriz(s, s.R[r], ke[r], true);
    }
  }
  EXPECT_GT(hosszu, 10);
}

// Large components that dependencies leave, so that their projection comes
// by resolution: the reverse chain whose left sides share b attributes (a
// component's reach runs to the chain's end) and the two halves of a cycle
// that passes between them. Their keys and forms must be the definitions',
// and with a budget too small for any of them each must still name a key,
// and only keys, flagged as partial.
TEST(Kulcsok, KimenoNagyKomponensekVetuletbol) {
  leiras hosszu, kerulo;
  std::tie(hosszu.semak, hosszu.fuggosegek) = alakzat::hosszuBal(9, 5);
  const long n = 8;
  kerulo.semak.resize(2);
  for (long i = 1; i <= n; ++i) {
    const std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i),
                      c = "A" + std::to_string(i % n + 1);
    kerulo.semak[0].push_back(a), kerulo.semak[1].push_back(b);
    kerulo.semak.push_back({a, b}), kerulo.semak.push_back({b, c});
    kerulo.fuggosegek.push_back({{a}, {b}});
    kerulo.fuggosegek.push_back({{b}, {c}});
  }
  elemzesHangolas nagyok;
  nagyok.reszhalmazHatar = 0;
  elemzesHangolas szuk = nagyok;
  szuk.pontosHatar = 0, szuk.munkaKeret = 1;
  for (const leiras* l : {&hosszu, &kerulo}) {
    const szamozott s = szamoz(*l);
    SCOPED_TRACE(leirasSzovege(*l));
    const auto m = static_cast<std::uint32_t>(s.U.size());
    const auto ke = komponensekElemzese(m, s.komp, s.bal, s.jobb, nagyok);
    ASSERT_EQ(ke.size(), s.R.size());
    for (std::size_t r = 0; r < ke.size(); ++r) komponensEllenoriz(s, s.R[r], ke[r], true);
    // Only a component that nothing leaves (the chain's last) is answered
    // past the budget, from its own dependencies.
    const auto kv = komponensekElemzese(m, s.komp, s.bal, s.jobb, szuk);
    std::size_t jelzett = 0;
    for (std::size_t r = 0; r < kv.size(); ++r) {
      komponensEllenoriz(s, s.R[r], kv[r], false);
      EXPECT_FALSE(kv[r].kulcsok.empty());
      jelzett += !kv[r].teljes;
    }
    EXPECT_GE(jelzett + 1, kv.size());
  }
}

}  // namespace
