// The explanation's counterexamples and proofs on random schemas, each
// checked against the definitions.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "armstrong.h"
#include "fedesiro.h"
#include "jsonellenor.h"
#include "jsoniro.h"
#include "magyarazat.h"
#include "normalizalas.h"
#include "szoszerint.h"
#include "uldozes.h"
#include "veletlen.h"

namespace {

using szoSzerint::maszk;

// True when the rows that agree on every column of V agree on those of W.
bool teljesul_e(const std::vector<std::vector<std::string>>& r, maszk V, maszk W) {
  for (const auto& s : r) {
    for (const auto& t : r) {
      bool egyezik = true;
      for (std::size_t c = 0; c < s.size(); ++c) {
        if (V >> c & 1) egyezik = egyezik && s[c] == t[c];
      }
      if (!egyezik) continue;
      for (std::size_t c = 0; c < s.size(); ++c) {
        if ((W >> c & 1) && s[c] != t[c]) return false;
      }
    }
  }
  return true;
}

TEST(ellenpelda, veletlenSemakon) {
  std::mt19937 gen(4711);
  int elveszett = 0, vesztesegesek = 0;
  for (int k = 0; k < 1500; ++k) {
    leiras l;
    veletlenSema(gen, l);
    const leiras masolat = l;
    const fajlMagyarazat m = magyaraz("v.txt", std::move(l));
    const literalisTablo tablo = szoSzerintUldoz(masolat);
    const attributumHalmaz U(tablo.oszlopok.begin(), tablo.oszlopok.end());
    ASSERT_EQ(m.egesz.nevek, tablo.oszlopok) << leirasSzovege(masolat);
    const auto F = szoSzerint::maszkokba(U, masolat.fuggosegek);
    for (std::size_t i = 0; i < masolat.fuggosegek.size(); ++i) {
      const fuggosegMagyarazat& f = m.magyarazat[i];
      ASSERT_EQ(f.ellenpeldaja.van, !szoSzerintOrzi_e(masolat, i)) << leirasSzovege(masolat);
      if (!f.ellenpeldaja.van) continue;
      ++elveszett;
      const auto& r = f.ellenpeldaja.sorok;
      ASSERT_EQ(r.size(), 2u);
      maszk egyezik = 0;
      for (std::size_t c = 0; c < U.size(); ++c) egyezik |= maszk{r[0][c] == r[1][c]} << c;
      EXPECT_EQ(egyezik, szoSzerint::maszkja(U, szoSzerintZ(masolat, i))) << leirasSzovege(masolat);
      for (const attributumHalmaz& R : masolat.semak) {
        for (const auto& g : szoSzerint::vetulete(F, szoSzerint::maszkja(U, R))) {
          ASSERT_TRUE(teljesul_e(r, g.first, g.second)) << leirasSzovege(masolat);
        }
      }
      EXPECT_FALSE(teljesul_e(r, F[i].first, F[i].second)) << leirasSzovege(masolat);
    }
    // The chased tableau satisfies every dependency, and the join of its
    // projections holds the all-distinguished row, which it lacks.
    const bool vesztesegesTablo = !tablo.igen && !tablo.t.empty();
    ASSERT_EQ(m.vesztesegEllenpelda.van, vesztesegesTablo) << leirasSzovege(masolat);
    if (!vesztesegesTablo) continue;
    ++vesztesegesek;
    const auto& r = m.vesztesegEllenpelda.sorok;
    ASSERT_EQ(r.size(), masolat.semak.size());
    ASSERT_EQ(m.vesztesegmentes.oszlopok, U);
    for (const auto& f : F) EXPECT_TRUE(teljesul_e(r, f.first, f.second)) << leirasSzovege(masolat);
    std::vector<std::string> kituntetett;
    for (std::size_t c = 0; c < U.size(); ++c) kituntetett.push_back("a" + std::to_string(c + 1));
    for (const attributumHalmaz& R : masolat.semak) {
      bool van = false;
      for (const auto& s : r) {
        bool jo = true;
        for (std::size_t c = 0; c < U.size(); ++c) {
          if (eleme_e(R, U[c])) jo = jo && s[c] == kituntetett[c];
        }
        van = van || jo;
      }
      EXPECT_TRUE(van) << leirasSzovege(masolat);
    }
    for (const auto& s : r) EXPECT_NE(s, kituntetett) << leirasSzovege(masolat);
  }
  EXPECT_GT(elveszett, 100);
  EXPECT_GT(vesztesegesek, 100);
}

// Every proof of the explanation, replayed from the dependencies as written.
TEST(ellenpelda, bizonyitasokVisszajatszva) {
  std::mt19937 gen(99);
  for (int k = 0; k < 1500; ++k) {
    leiras l;
    veletlenSema(gen, l);
    const leiras masolat = l;
    fajlMagyarazat m = magyaraz("v.txt", std::move(l));
    const auto F = szoSzerint::maszkokba(m.egesz.nevek, masolat.fuggosegek);
    ASSERT_EQ(m.bizonyitasok.size(), m.fedes.bal.size());
    // What --bizonyit gives, and the whole JSON, well formed.
    ASSERT_TRUE(celtBizonyit(m, leirasSzovege(masolat).substr(0, 1) + "->B, C"));
    EXPECT_EQ(m.celBizonyitasa.kovetkezik,
              szoSzerint::kovetkezik_e(F, szoSzerint::maszkja(m.celNevek, m.cel.first),
                                       szoSzerint::maszkja(m.celNevek, m.cel.second)))
        << leirasSzovege(masolat);
    for (std::size_t d = 0; d < m.bizonyitasok.size(); ++d) {
      std::vector<szoSzerint::bizonyitasiSor> sorok;
      for (const auto& s : m.bizonyitasok[d].sorok) {
        maszk b = 0, j = 0;
        for (std::uint32_t a : s.bal) b |= maszk{1} << a;
        for (std::uint32_t a : s.jobb) j |= maszk{1} << a;
        sorok.push_back({b, j, szabalyNeve(s.sz), s.hivatkozas});
      }
      ASSERT_EQ(szoSzerint::visszajatszik(F, sorok), "") << leirasSzovege(masolat);
      maszk X = 0;
      for (std::uint32_t a : m.fedes.bal[d]) X |= maszk{1} << a;
      EXPECT_EQ(sorok.back().bal, X);
      EXPECT_EQ(sorok.back().jobb, maszk{1} << m.fedes.jobb[d]);
    }
    std::vector<fajlMagyarazat> mind;
    mind.push_back(std::move(m));
    ASSERT_TRUE(jsonEllenor::ervenyes_e(magyarazatJson(mind))) << leirasSzovege(masolat);
  }
}

// In every way of keeping the derivations, each dependency's verdict is the
// literal one, and a lost one has its counterexample where the cover is
// made: kept, or past the first kLatszoLepesek of a streaming mode, due when
// written. Most dependencies hold their verdict alone there, so this is
// where a verdict could be taken from the wrong dependency.
TEST(ellenpelda, mindenTartasban) {
  // 60 lost A_i -> B, with a preserved C -> D after every tenth: 63 columns,
  // more than the text prints rows of, so that every counterexample is made
  // as the JSON is written. And 45 lost A_i,A_j -> B over 13 columns, of
  // which the text shows the first 40 with their rows.
  std::string szeles = "A1,A2\nB\nC,D\n\n", keskeny = szeles;
  for (int i = 1; i <= 60; ++i) {
    szeles += "A" + std::to_string(i) + "->B\n";
    if (i % 10 == 0) szeles += "C->D\n";
  }
  for (int i = 1; i <= 10; ++i) {
    for (int j = i + 1; j <= 10; ++j) {
      keskeny += "A" + std::to_string(i) + ",A" + std::to_string(j) + "->B\n";
    }
    keskeny += "C->D\n";
  }
  struct tartva {
    std::size_t tartott, irasnal;
  } const vartak[] = {{0, 60}, {kLatszoLepesek, 45 - kLatszoLepesek}};
  std::mt19937 gen(99);
  std::vector<leiras> leirasok{szovegbolOlvas(szeles).l, szovegbolOlvas(keskeny).l};
  for (int k = 0; k < 300; ++k) {
    leiras l;
    veletlenSema(gen, l);
    leirasok.push_back(std::move(l));
  }
  for (const leiras& l : leirasok) {
    for (levezetesek melyek : {levezetesek::mind, levezetesek::elveszettek,
                               levezetesek::mindIrasnal, levezetesek::elveszettekIrasnal}) {
      leiras masolat = l;
      const fajlMagyarazat m = magyaraz("v.txt", std::move(masolat), melyek);
      ASSERT_EQ(m.magyarazat.size(), l.fuggosegek.size());
      std::size_t tartott = 0, irasnal = 0;
      for (std::size_t i = 0; i < l.fuggosegek.size(); ++i) {
        const fuggosegMagyarazat& f = m.magyarazat[i];
        const bool orzott = szoSzerintOrzi_e(l, i);
        ASSERT_EQ(f.orzott, orzott) << i << "\n" << leirasSzovege(l);
        tartott += f.ellenpeldaja.van, irasnal += f.ellenpeldaIrasnal;
        const bool vanFedes = tartalma(melyek) == levezetesek::mind;
        ASSERT_EQ(f.ellenpeldaja.van || f.ellenpeldaIrasnal, vanFedes && !orzott)
            << i << "\n"
            << leirasSzovege(l);
        ASSERT_FALSE(f.ellenpeldaja.van && f.ellenpeldaIrasnal);
      }
      if (irasnal_e(melyek)) {
        ASSERT_LE(tartott, kLatszoLepesek);
      }
      const std::size_t hanyadik = static_cast<std::size_t>(&l - &leirasok[0]);
      if (hanyadik < 2 && melyek == levezetesek::mindIrasnal) {
        ASSERT_EQ(tartott, vartak[hanyadik].tartott) << hanyadik;
        ASSERT_EQ(irasnal, vartak[hanyadik].irasnal) << hanyadik;
      }
    }
  }
}

}  // namespace
