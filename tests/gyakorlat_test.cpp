// The exercises: the stream they are drawn from, their bytes for a seed, and
// on many seeds each claim checked by the literal forms.

#include "gyakorlat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "normalizalas.h"
#include "olvaso.h"
#include "szoszerint.h"
#include "uldozes.h"
#include "veletlenszam.h"

namespace {

// The reference outputs of splitmix64 (seed 1234567) and of xoshiro256**
// seeded by it from 0, the latter worked out apart from this code.
TEST(VeletlenSzam, ReferenciaErtekek) {
  std::uint64_t s = 1234567;
  EXPECT_EQ(splitmix64(s), 6457827717110365317u);
  EXPECT_EQ(splitmix64(s), 3203168211198807973u);
  EXPECT_EQ(splitmix64(s), 9817491932198370423u);
  veletlenSzam v(0);
  EXPECT_EQ(v.kovetkezo(), 0x99ec5f36cb75f2b4u);
  EXPECT_EQ(v.kovetkezo(), 0xbf6e1f784956452au);
  EXPECT_EQ(v.kovetkezo(), 0x1a5f849d4933e6e0u);
}

// Every value of a small range comes, and none outside it, even for the
// widest ranges where a modulo alone would be uneven.
TEST(VeletlenSzam, Tartomany) {
  veletlenSzam v(42);
  for (std::uint64_t n : {1u, 2u, 3u, 7u, 10u}) {
    std::vector<int> lattuk(n, 0);
    for (int i = 0; i < 1000; ++i) {
      const std::uint64_t x = v.kisebb(n);
      ASSERT_LT(x, n);
      ++lattuk[x];
    }
    for (std::uint64_t x = 0; x < n; ++x) EXPECT_GT(lattuk[x], 0) << n << " " << x;
  }
  const std::uint64_t nagy = (std::uint64_t{1} << 63) + 1;
  for (int i = 0; i < 100; ++i) ASSERT_LT(v.kisebb(nagy), nagy);
  for (int i = 0; i < 100; ++i) {
    const std::uint64_t x = v.kozott(5, 7);
    ASSERT_TRUE(x >= 5 && x <= 7) << x;
  }
  int igen = 0;
  for (int i = 0; i < 1000; ++i) igen += v.esely(1, 4);
  EXPECT_GT(igen, 150);
  EXPECT_LT(igen, 350);
}

gyakorlatKeres keres(std::uint64_t mag, std::size_t k, gyakorlatTulajdonsag t,
                     gyakorlatNevek n = gyakorlatNevek::betuk) {
  gyakorlatKeres q;
  q.mag = mag;
  q.attributumok = k;
  q.tulajdonsag = t;
  q.nevek = n;
  return q;
}

// A few exercises as they must come out, checked by hand: the bytes are the
// same wherever they are made.
TEST(Gyakorlat, RogzitettKimenet) {
  static const struct {
    gyakorlatKeres k;
    std::string szoveg;
  } cases[] = {
      // The join is lossy: the rows of AB and AC agree on A alone, and no
      // dependency has A as its left side.
      {keres(3, 3, gyakorlatTulajdonsag::veszteseges),
       "A,B\nA,C\n\nB->A\nC->B\n\nmag: 3\ntulajdonsag: veszteseges\n"
       "relsema-magyaraz --gyakorlat --mag 3 --attributumok 3 --tulajdonsag veszteseges "
       "--nevek betuk\n"},
      // Every dependency lies in a component; AB is a key (A+ = ACDE).
      {keres(1, 5, gyakorlatTulajdonsag::megorzo),
       "A,B\nA,C,E\nB,C,D,E\n\nA->C,E\nB,E->C\nB,C->D,E\nE->D\n\nmag: 1\n"
       "tulajdonsag: megorzo\n"
       "relsema-magyaraz --gyakorlat --mag 1 --attributumok 5 --tulajdonsag megorzo "
       "--nevek betuk\n"},
      // Szak->Hallgató,Jegy: Z grows to {Szak, Hallgató} and stops, since no
      // component holds Szak with Jegy's way to it; Kurzusnév->Jegy lies in
      // the last component.
      {keres(2, 4, gyakorlatTulajdonsag::egyElveszett, gyakorlatNevek::magyar),
       "Hallgat\xc3\xb3,Szak\nSzak,Kurzusn\xc3\xa9v\nKurzusn\xc3\xa9v,Jegy\n\n"
       "Szak->Hallgat\xc3\xb3,Jegy\nKurzusn\xc3\xa9v->Jegy\n\nmag: 2\n"
       "tulajdonsag: egyElveszett\n"
       "relsema-magyaraz --gyakorlat --mag 2 --attributumok 4 --tulajdonsag egyElveszett "
       "--nevek magyar\n"},
  };
  for (const auto& c : cases) {
    const gyakorlat g = gyakorlatKeszit(c.k);
    ASSERT_TRUE(g.van) << c.szoveg;
    EXPECT_EQ(g.szoveg, c.szoveg);
  }
}

std::vector<std::string> sorai(const std::string& s) {
  std::vector<std::string> sorok;
  std::istringstream be(s);
  for (std::string sor; std::getline(be, sor);) sorok.push_back(sor);
  return sorok;
}

// On 1,000 seeds per property, with 3 to 10 attributes and every naming:
// the exercise is made, made again alike (every tenth tried), is a decomposition of its
// attributes, and has its property by the literal preservation test, the
// literal chase and the normal forms from their definitions.
TEST(Gyakorlat, EzerMagonIgaz) {
  const gyakorlatTulajdonsag tulajdonsagok[] = {
      gyakorlatTulajdonsag::megorzo, gyakorlatTulajdonsag::egyElveszett,
      gyakorlatTulajdonsag::veszteseges, gyakorlatTulajdonsag::harmadikNemBcnf};
  for (gyakorlatTulajdonsag t : tulajdonsagok) {
    const std::size_t also = legkevesebbAttributum(t);
    std::size_t legtobbProba = 0;
    for (std::uint64_t mag = 0; mag < 1000; ++mag) {
      // Large seeds too, where the notes' number is long.
      const std::uint64_t m = mag % 10 == 9 ? UINT64_MAX - mag : mag;
      const std::size_t k = also + mag % (kGyakorlatLegtobb - also + 1);
      const gyakorlatKeres q = keres(m, k, t, static_cast<gyakorlatNevek>(mag % 3));
      const gyakorlat g = gyakorlatKeszit(q);
      const std::string nev = std::string(tulajdonsagNeve(t)) + " " + std::to_string(m) + "/" +
                              std::to_string(k) + "\n" + g.szoveg;
      ASSERT_TRUE(g.van) << nev;
      legtobbProba = std::max(legtobbProba, g.probak);
      if (mag % 10 == 0) {
        ASSERT_EQ(gyakorlatKeszit(q).szoveg, g.szoveg) << nev;
      }

      // The notes follow the second empty line, and name the seed and the
      // property.
      const std::vector<std::string> sorok = sorai(g.szoveg);
      std::vector<std::size_t> uresek;
      for (std::size_t i = 0; i < sorok.size(); ++i) {
        if (sorok[i].empty()) uresek.push_back(i);
      }
      ASSERT_EQ(uresek.size(), 2u) << nev;
      ASSERT_EQ(sorok.size(), uresek[1] + 4) << nev;
      EXPECT_EQ(sorok[uresek[1] + 1], "mag: " + std::to_string(m)) << nev;
      EXPECT_EQ(sorok[uresek[1] + 2], std::string("tulajdonsag: ") + tulajdonsagNeve(t)) << nev;

      const olvasas o = szovegbolOlvas(g.szoveg);
      ASSERT_EQ(o.allapot, olvasasAllapot::rendben) << nev;
      const leiras& l = o.l;
      ASSERT_EQ(l.semak.size(), uresek[0]) << nev;
      ASSERT_EQ(l.fuggosegek.size(), uresek[1] - uresek[0] - 1) << nev;
      ASSERT_GE(l.semak.size(), 2u) << nev;

      // A decomposition of k attributes: every one in a component, none of
      // them within another; no dependency trivial.
      attributumHalmaz U;
      for (const auto& R : l.semak) U = unio(U, R);
      ASSERT_EQ(U.size(), k) << nev;
      for (std::size_t i = 0; i < l.semak.size(); ++i) {
        for (std::size_t j = 0; j < l.semak.size(); ++j) {
          EXPECT_TRUE(i == j || !reszhalmaz_e(l.semak[i], l.semak[j])) << nev;
        }
      }
      for (const auto& f : l.fuggosegek) {
        EXPECT_TRUE(reszhalmaz_e(unio(f.first, f.second), U)) << nev;
        EXPECT_FALSE(reszhalmaz_e(f.second, f.first)) << nev;
      }

      std::size_t elveszett = 0;
      for (std::size_t i = 0; i < l.fuggosegek.size(); ++i) elveszett += !szoSzerintOrzi_e(l, i);
      const bool vesztesegmentes = szoSzerintUldoz(l).igen;
      // Over all subsets: only where it is claimed.
      szoSzerint::normalforma leggyengebb = szoSzerint::normalforma::BCNF;
      if (t == gyakorlatTulajdonsag::harmadikNemBcnf) {
        const auto F = szoSzerint::maszkokba(U, l.fuggosegek);
        for (const auto& R : l.semak) {
          leggyengebb =
              std::min(leggyengebb, szoSzerint::normalformaja(F, szoSzerint::maszkja(U, R)));
        }
      }
      switch (t) {
        case gyakorlatTulajdonsag::megorzo:
          EXPECT_EQ(elveszett, 0u) << nev;
          EXPECT_TRUE(vesztesegmentes) << nev;
          break;
        case gyakorlatTulajdonsag::egyElveszett:
          EXPECT_EQ(elveszett, 1u) << nev;
          break;
        case gyakorlatTulajdonsag::veszteseges:
          EXPECT_FALSE(vesztesegmentes) << nev;
          break;
        case gyakorlatTulajdonsag::harmadikNemBcnf:
          EXPECT_EQ(leggyengebb, szoSzerint::normalforma::haromNF) << nev;
          break;
      }
    }
    // Far within the budget: the sizes are such that it is never reached.
    EXPECT_LT(legtobbProba, gyakorlatHangolas{}.probaKeret / 4) << tulajdonsagNeve(t);
  }
}

// The names do not change which exercise a seed gives: letters, Hungarian
// and English words stand for one another one to one.
TEST(Gyakorlat, NevekCsakAtnevezik) {
  for (std::uint64_t mag = 0; mag < 50; ++mag) {
    const std::size_t k = 3 + mag % 8;
    std::vector<std::vector<std::string>> szavak;
    for (gyakorlatNevek n :
         {gyakorlatNevek::betuk, gyakorlatNevek::magyar, gyakorlatNevek::angol}) {
      std::string s = gyakorlatKeszit(keres(mag, k, gyakorlatTulajdonsag::megorzo, n)).szoveg;
      s = s.substr(0, s.find("\n\nmag:"));
      std::vector<std::string> w;
      std::string szo;
      for (char c : s + "\n") {
        if (c == ',' || c == '\n' || c == '-' || c == '>') {
          w.push_back(szo + c);
          szo.clear();
        } else {
          szo += c;
        }
      }
      szavak.push_back(w);
    }
    for (std::size_t x = 1; x < 3; ++x) {
      ASSERT_EQ(szavak[0].size(), szavak[x].size()) << mag;
      std::map<std::string, std::string> oda, vissza;
      for (std::size_t i = 0; i < szavak[0].size(); ++i) {
        const std::string &a = szavak[0][i], &b = szavak[x][i];
        ASSERT_EQ(a.back(), b.back()) << mag;
        EXPECT_EQ(oda.emplace(a, b).first->second, b) << mag;
        EXPECT_EQ(vissza.emplace(b, a).first->second, a) << mag;
      }
    }
  }
}

// With a budget of one candidate, a seed gives its exercise exactly when
// its first candidate is confirmed, and says so when it is not.
TEST(Gyakorlat, Keret) {
  std::size_t nincs = 0;
  for (std::uint64_t mag = 0; mag < 60; ++mag) {
    const gyakorlatKeres q = keres(mag, 3, gyakorlatTulajdonsag::megorzo);
    const gyakorlat teljes = gyakorlatKeszit(q);
    const gyakorlat egy = gyakorlatKeszit(q, gyakorlatHangolas{1});
    EXPECT_EQ(egy.probak, 1u) << mag;
    EXPECT_EQ(egy.van, teljes.probak == 1) << mag;
    EXPECT_EQ(egy.szoveg, egy.van ? teljes.szoveg : "") << mag;
    nincs += !egy.van;
  }
  EXPECT_GT(nincs, 0u);
  EXPECT_FALSE(gyakorlatKeszit(keres(0, 5, gyakorlatTulajdonsag::megorzo), {0}).van);
}

TEST(Gyakorlat, Ertekek) {
  static const struct {
    std::string s;
    bool jo;
    std::uint64_t ertek;
  } szamok[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"18446744073709551615", true, UINT64_MAX},
      {"18446744073709551616", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"-1", false, 0},
      {"+1", false, 0},
      {"1e3", false, 0},
      {" 7", false, 0},
      {"0x10", false, 0},
  };
  for (const auto& c : szamok) {
    std::uint64_t x = 12345;
    EXPECT_EQ(szambol(c.s, x), c.jo) << c.s;
    EXPECT_EQ(x, c.jo ? c.ertek : 12345u) << c.s;
  }
  static const struct {
    std::string s;
    bool jo;
    gyakorlatTulajdonsag t;
  } tulajdonsagok[] = {
      {"megorzo", true, gyakorlatTulajdonsag::megorzo},
      {"egyElveszett", true, gyakorlatTulajdonsag::egyElveszett},
      {"veszteseges", true, gyakorlatTulajdonsag::veszteseges},
      {"harmadikNemBcnf", true, gyakorlatTulajdonsag::harmadikNemBcnf},
      {"megőrző", false, {}},
      {"Megorzo", false, {}},
      {"3NF", false, {}},
      {"", false, {}},
  };
  for (const auto& c : tulajdonsagok) {
    gyakorlatTulajdonsag t = gyakorlatTulajdonsag::veszteseges;
    EXPECT_EQ(tulajdonsagbol(c.s, t), c.jo) << c.s;
    if (c.jo) {
      EXPECT_EQ(t, c.t) << c.s;
      EXPECT_EQ(tulajdonsagNeve(t), c.s);
    }
  }
  static const struct {
    std::string s;
    bool jo;
    gyakorlatNevek n;
  } nevek[] = {
      {"betuk", true, gyakorlatNevek::betuk},
      {"letters", true, gyakorlatNevek::betuk},
      {"magyar", true, gyakorlatNevek::magyar},
      {"hungarian", true, gyakorlatNevek::magyar},
      {"angol", true, gyakorlatNevek::angol},
      {"english", true, gyakorlatNevek::angol},
      {"szavak", false, {}},
      {"hu", false, {}},
  };
  for (const auto& c : nevek) {
    gyakorlatNevek n = gyakorlatNevek::angol;
    EXPECT_EQ(nevekbol(c.s, n), c.jo) << c.s;
    if (c.jo) {
      EXPECT_EQ(n, c.n) << c.s;
    }
  }
}

}  // namespace
