#include "megorzes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "alakzatok.h"
#include "egeszleiras.h"
#include "egyenerteku.h"
#include "gyorsitelet.h"
#include "nevtar.h"
#include "olvaso.h"
#include "relsema.h"
#include "szoszerint.h"
#include "veletlen.h"

namespace {

// Checks every dependency, not only up to the first lost one, and the Z of
// every lost one against the literal test, with the default limits and with
// every limit tiny.
// The default tuning, but with the classes of one Z made at the first test,
// so that they answer on small inputs too.
megorzesHangolas osztalyokkal() {
  megorzesHangolas h;
  h.osztalyAr = 0;
  return h;
}

void osszevet(const leiras& r) {
  for (int nagy : {0, 1}) {
    megorzesVizsgalo v(r.semak, r.fuggosegek, nagy ? osztalyokkal() : megorzesHangolas::apro());
    for (std::size_t i = 0; i < r.fuggosegek.size(); ++i) {
      const attributumHalmaz Z = szoSzerintZ(r, i);
      const bool orzott = reszhalmaz_e(r.fuggosegek[i].second, Z);
      ASSERT_EQ(v.orzi_e(i), orzott) << "dependency " << i << ", tuning " << nagy << "\n"
                                     << leirasSzovege(r);
      if (orzott) continue;
      const auto elert = v.elert(i);
      ASSERT_TRUE(egyenlo_e(attributumHalmaz(elert.begin(), elert.end()), Z))
          << "Z of dependency " << i << ", tuning " << nagy << "\n"
          << leirasSzovege(r);
    }
    // The tests run together, sharing their Z, to the first lost one found;
    // then every verdict, and a lost one's Z grown afresh.
    megorzesVizsgalo itelo(r.semak, r.fuggosegek, nagy ? osztalyokkal() : megorzesHangolas::apro());
    ASSERT_EQ(r.fuggosegek.empty() || itelo.mindOrzi_e(), szoSzerintMegorzi_e(r))
        << "verdict, tuning " << nagy << "\n"
        << leirasSzovege(r);
    for (std::size_t i = 0; i < r.fuggosegek.size(); ++i) {
      const attributumHalmaz Z = szoSzerintZ(r, i);
      const bool orzott = reszhalmaz_e(r.fuggosegek[i].second, Z);
      ASSERT_EQ(itelo.orzi_e(i), orzott)
          << "after sharing, dependency " << i << ", tuning " << nagy << "\n"
          << leirasSzovege(r);
      if (orzott) continue;
      const auto elert = itelo.elert(i);
      ASSERT_TRUE(egyenlo_e(attributumHalmaz(elert.begin(), elert.end()), Z))
          << "Z of dependency " << i << " after sharing, tuning " << nagy << "\n"
          << leirasSzovege(r);
    }
    // Every test decided together, past the lost ones.
    megorzesVizsgalo mind(r.semak, r.fuggosegek, nagy ? osztalyokkal() : megorzesHangolas::apro());
    std::size_t orzottek = 0;
    for (std::size_t i = 0; i < r.fuggosegek.size(); ++i)
      orzottek += reszhalmaz_e(r.fuggosegek[i].second, szoSzerintZ(r, i));
    ASSERT_EQ(r.fuggosegek.empty() ? 0 : mind.mindetEldont(), orzottek)
        << "all decided, tuning " << nagy << "\n"
        << leirasSzovege(r);
    for (std::size_t i = 0; i < r.fuggosegek.size(); ++i) {
      const attributumHalmaz Z = szoSzerintZ(r, i);
      const bool orzott = reszhalmaz_e(r.fuggosegek[i].second, Z);
      ASSERT_EQ(mind.orzi_e(i), orzott)
          << "all decided, dependency " << i << ", tuning " << nagy << "\n"
          << leirasSzovege(r);
    }
  }
}

TEST(NevTar, Szamozas) {
  nevTar t;
  const std::string nul("A\0B", 3), nul2("A\0C", 3);
  static const char* const nevek[] = {"A", "", "B", "a", "A ", "A", ""};
  const std::uint32_t vart[] = {0, 1, 2, 3, 4, 0, 1};
  for (std::size_t i = 0; i < std::size(nevek); ++i) EXPECT_EQ(t.azonosit(nevek[i]), vart[i]) << i;
  EXPECT_EQ(t.azonosit(nul), 5u);
  EXPECT_EQ(t.azonosit(nul2), 6u);
  EXPECT_EQ(t.keres(nul), 5u);
  EXPECT_EQ(t.keres("C"), nevTar::kNincs);
  EXPECT_EQ(t.meret(), 7u);
  // Handed over, the names leave the table empty.
  const std::vector<std::string_view> atadott = t.nevekAtad();
  std::vector<std::string_view> vartNevek(std::begin(nevek), std::begin(nevek) + 5);
  vartNevek.push_back(nul), vartNevek.push_back(nul2);
  EXPECT_EQ(atadott, vartNevek);
  EXPECT_EQ(t.meret(), 0u);
  EXPECT_EQ(t.keres("A"), nevTar::kNincs);
  EXPECT_EQ(t.azonosit("B"), 0u);
}

TEST(NevTar, SokNev) {
  std::vector<std::string> nevek;
  for (int i = 0; i < 100000; ++i) nevek.push_back("N" + std::to_string(i));
  nevTar t;
  for (std::uint32_t i = 0; i < nevek.size(); ++i) ASSERT_EQ(t.azonosit(nevek[i]), i);
  for (std::uint32_t i = 0; i < nevek.size(); ++i) ASSERT_EQ(t.keres(nevek[i]), i);
  EXPECT_EQ(t.keres("N100000"), nevTar::kNincs);
}

using sorok = std::vector<std::vector<std::uint32_t>>;

sorok sorai(const sorTabla& t) {
  sorok s;
  for (std::uint32_t r = 0; r < t.sorokSzama(); ++r)
    s.emplace_back(t.sor(r).begin(), t.sor(r).end());
  return s;
}

// The integer form written out: the names numbered in the order they are
// first met, each row the set of the numbers of its names.
struct literalisForma {
  std::vector<std::string> nevek;
  sorok komp, bal, jobb;
};

literalisForma szoSzerintForma(const leiras& r, egeszForma::szamozas sz) {
  literalisForma l;
  auto szama = [&](const std::string& a) {
    const auto i = std::find(l.nevek.begin(), l.nevek.end(), a) - l.nevek.begin();
    return i < static_cast<std::ptrdiff_t>(l.nevek.size()) ? static_cast<std::uint32_t>(i)
                                                           : nevTar::kNincs;
  };
  auto felvesz = [&](const attributumHalmaz& h) {
    for (const auto& a : h) {
      if (szama(a) == nevTar::kNincs) l.nevek.push_back(a);
    }
  };
  if (sz == egeszForma::szamozas::mind) {
    for (const auto& R : r.semak) felvesz(R);
  }
  for (const auto& f : r.fuggosegek) felvesz(f.first), felvesz(f.second);
  auto sor = [&](const attributumHalmaz& h, const attributumHalmaz& kiveve) {
    std::set<std::uint32_t> s;
    for (const auto& a : h) {
      if (szama(a) != nevTar::kNincs && !eleme_e(kiveve, a)) s.insert(szama(a));
    }
    return std::vector<std::uint32_t>(s.begin(), s.end());
  };
  for (const auto& R : r.semak) l.komp.push_back(sor(R, {}));
  for (const auto& f : r.fuggosegek) {
    l.bal.push_back(sor(f.first, {}));
    l.jobb.push_back(sor(f.second, f.first));
  }
  return l;
}

// Per value below n, the rows that hold it.
sorok tartalmazok(const sorok& t, std::uint32_t n) {
  sorok s(n);
  for (std::uint32_t a = 0; a < n; ++a) {
    for (std::uint32_t r = 0; r < t.size(); ++r) {
      if (std::count(t[r].begin(), t[r].end(), a)) s[a].push_back(r);
    }
  }
  return s;
}

void formaOsszevet(const leiras& r, egeszForma::szamozas sz) {
  const literalisForma l = szoSzerintForma(r, sz);
  const egeszForma e = egeszFormaba(r.semak, r.fuggosegek, sz);
  ASSERT_EQ(e.n, l.nevek.size());
  ASSERT_EQ(std::vector<std::string>(e.tar.nevek().begin(), e.tar.nevek().end()), l.nevek);
  ASSERT_EQ(sorai(e.komp), l.komp);
  ASSERT_EQ(sorai(e.bal), l.bal);
  ASSERT_EQ(sorai(e.jobb), l.jobb);

  ASSERT_EQ(sorai(e.komp.megfordit(e.n)), tartalmazok(l.komp, e.n));

  // The components that hold a dependency's left side, or the whole of it;
  // all of them, or the first; with no budget to speak of, those before
  // the first that is looked at in vain.
  const sorTabla tartalmazzak = e.komp.megfordit(e.n);
  for (std::uint32_t f = 0; f < l.bal.size(); ++f) {
    for (bool egesz : {false, true}) {
      std::vector<std::uint32_t> vart;
      for (std::uint32_t R = 0; R < l.komp.size(); ++R) {
        const auto& K = l.komp[R];
        const bool bal = std::includes(K.begin(), K.end(), l.bal[f].begin(), l.bal[f].end());
        if (bal &&
            (!egesz || std::includes(K.begin(), K.end(), l.jobb[f].begin(), l.jobb[f].end()))) {
          vart.push_back(R);
        }
      }
      const auto B = egesz ? e.jobb.sor(f) : sorTabla::tartomany();
      auto keres = [&](std::uint64_t keret, bool elsot) {
        std::vector<std::uint32_t> kapott;
        tartalmazoKomponensek(e.komp, tartalmazzak, e.bal.sor(f), B, keret, [&](std::uint32_t R) {
          kapott.push_back(R);
          return elsot;
        });
        return kapott;
      };
      ASSERT_EQ(keres(UINT64_MAX, false), vart) << f;
      const std::size_t elsok = std::min<std::size_t>(1, vart.size());
      ASSERT_EQ(keres(UINT64_MAX, true), sorok::value_type(vart.begin(), vart.begin() + elsok));
      const auto szuken = keres(0, false);
      ASSERT_LE(szuken.size(), vart.size());
      ASSERT_TRUE(std::equal(szuken.begin(), szuken.end(), vart.begin())) << f;
    }
  }
  if (sz != egeszForma::szamozas::fuggosegekben) return;

  // The engine's view: the components of two attributes or more, each the
  // first of its equals; the dependencies by the first with the same sides;
  // twins by the attributes that right sides hold.
  const egeszLeiras v = motorNezete(egeszFormaba(r.semak, r.fuggosegek, sz));
  ASSERT_EQ(v.n, e.n);
  ASSERT_EQ(std::vector<std::string>(v.nevek.begin(), v.nevek.end()), l.nevek);
  ASSERT_EQ(sorai(v.bal), l.bal);
  ASSERT_EQ(sorai(v.jobb), l.jobb);
  for (std::uint32_t f = 0; f < l.bal.size(); ++f) {
    std::uint32_t elso = 0;
    while (l.bal[elso] != l.bal[f] || l.jobb[elso] != l.jobb[f]) ++elso;
    ASSERT_EQ(v.kepviselo(f), elso);
  }
  sorok komp;
  std::vector<std::uint32_t> hely;
  for (std::uint32_t R = 0; R < l.komp.size(); ++R) {
    if (l.komp[R].size() < 2 || std::count(komp.begin(), komp.end(), l.komp[R])) continue;
    komp.push_back(l.komp[R]);
    hely.push_back(R);
  }
  ASSERT_EQ(sorai(v.komp), komp);
  for (std::uint32_t R = 0; R < hely.size(); ++R) ASSERT_EQ(v.komponensSora(R), hely[R]);
  ASSERT_EQ(sorai(v.attrKomp), tartalmazok(komp, v.n));
  std::vector<bool> jobbon(v.n, false);
  for (const auto& Y : l.jobb) {
    for (std::uint32_t b : Y) jobbon[b] = true;
  }
  ASSERT_EQ(v.jobbOldalon, jobbon);
  auto mag = [&](const std::vector<std::uint32_t>& K) {
    std::vector<std::uint32_t> m;
    for (std::uint32_t a : K) {
      if (jobbon[a]) m.push_back(a);
    }
    return m;
  };
  for (std::uint32_t R = 0; R < komp.size(); ++R) {
    std::uint32_t elso = 0;
    while (mag(komp[elso]) != mag(komp[R])) ++elso;
    ASSERT_EQ(v.ikerFeje(R), elso);
  }
  std::size_t elemek = 0;
  for (const auto& sor : komp) elemek += sor.size();
  ASSERT_EQ(v.meret(), v.bal.elemSzam() + v.jobb.elemSzam() + 2 * elemek + l.bal.size() + v.n);
}

// The form read from a text where its names stand, against the form of the
// lists the reader makes of the same text, in both numberings; and the
// engine's view of the two.
void szovegesOsszevet(const std::string& szoveg) {
  using sz = egeszForma::szamozas;
  const olvasas o = szovegbolOlvas(szoveg);
  const tagoltSzoveg t = tagol(szoveg);
  ASSERT_EQ(t.allapot, o.allapot);
  ASSERT_EQ(t.hibasSor, o.hibasSor);
  ASSERT_EQ(t.komponensSzam, o.l.semak.size());
  ASSERT_EQ(t.fuggosegSzam, o.l.fuggosegek.size());
  for (sz s : {sz::mind, sz::fuggosegekben}) {
    const literalisForma l = szoSzerintForma(o.l, s);
    const egeszForma e = egeszFormaba(t, s);
    ASSERT_EQ(std::vector<std::string>(e.tar.nevek().begin(), e.tar.nevek().end()), l.nevek);
    ASSERT_EQ(e.n, l.nevek.size());
    ASSERT_EQ(sorai(e.komp), l.komp);
    ASSERT_EQ(sorai(e.bal), l.bal);
    ASSERT_EQ(sorai(e.jobb), l.jobb);
  }
  const egeszLeiras v = motorNezete(egeszFormaba(t, sz::fuggosegekben));
  const egeszLeiras w = motorNezete(egeszFormaba(o.l.semak, o.l.fuggosegek, sz::fuggosegekben));
  ASSERT_EQ(std::vector<std::string>(v.nevek.begin(), v.nevek.end()),
            std::vector<std::string>(w.nevek.begin(), w.nevek.end()));
  ASSERT_EQ(v.kepviselok, w.kepviselok);
  ASSERT_EQ(sorai(v.komp), sorai(w.komp));
  ASSERT_EQ(v.komponensSorai, w.komponensSorai);
  ASSERT_EQ(sorai(v.attrKomp), sorai(w.attrKomp));
  ASSERT_EQ(v.jobbOldalon, w.jobbOldalon);
  ASSERT_EQ(v.ikerFejek, w.ikerFejek);
}

// The sections of a text and the names in them, read where they stand: a
// byte-order mark, no empty line, an empty first line, a refused line, the
// notes after the second empty line, a second "->", empty names, repeated
// lines and names.
TEST(EgeszForma, SzovegbolUgyanaz) {
  static const char* const cases[] = {
      "",
      "\n",
      "\n\n",
      "A,B",
      "A,B\n",
      "A,B\nB,C\n",
      "\xef\xbb\xbf",
      "\xef\xbb\xbf\nA->B\n",
      "\xef\xbb\xbf"
      "A,B\n\nA->B",
      "\nA->B\nB->C",
      "A,B\n\nA->B\n\nnotes: C->D\nno arrow\n",
      "A,B\n\nA->B\nB\nC->D\n",
      "A,B\nB,C\n\nA->B->C\n->\n,->,\nA,,A->,B\n",
      "A,B\n\n\nA->B\n",
      "A,B\nA,B\nB,A\nA,B\nC\nA,B\n\nA->B\nA->B\nB->A\nA,A->B\nA->B,A\n",
      "A\rB,C\n\nA\rB->C\n",
      " A,A \n\n A->A \n",
  };
  for (const char* c : cases) {
    szovegesOsszevet(c);
    if (HasFatalFailure()) {
      ADD_FAILURE() << c;
      return;
    }
  }
  std::mt19937 gen(24);
  for (int i = 0; i < 2000; ++i) {
    leiras r;
    veletlenSema(gen, r);
    // Repeated lines, at times one after the other.
    if (!r.semak.empty() && i % 2) r.semak.insert(r.semak.begin() + i % r.semak.size(), r.semak[0]);
    if (!r.fuggosegek.empty() && i % 3) r.fuggosegek.push_back(r.fuggosegek[0]);
    szovegesOsszevet(leirasSzovege(r));
    if (HasFatalFailure()) {
      ADD_FAILURE() << leirasSzovege(r);
      return;
    }
  }
}

// The first dependency lost before any set-up: by hand, then against the
// literal test on random schemas, where it must answer now and then.
TEST(GyorsItelet, ElsoAzonnalElveszik) {
  static const struct {
    const char* szoveg;
    bool elveszik;
  } cases[] = {
      {"A,B\n\nC->A\n", true},        {"\n\nA->B\n", false},      {"\nA->B\n", true},
      {"A,B\n\nC->C,C\n", false},     {"A,B\n\nC,A->B\n", false}, {"B,C\nD,A\n\nA->B\n", false},
      {"A\n\nA->B\n", false},         {"A,\n\n->B\n", false},     {"A\n\n->B\n", true},
      {"A,B\n\nA->B\nC->D\n", false}, {"A,B\n", false},           {"A,B\n\n", false},
      {"AB,BA\n\nA->B\n", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(elsoAzonnalElveszik_e(tagol(c.szoveg)), c.elveszik) << c.szoveg;
  }
  std::mt19937 gen(2024);
  int valaszolt = 0;
  for (int i = 0; i < 3000; ++i) {
    leiras r;
    veletlenSema(gen, r);
    const std::string szoveg = leirasSzovege(r);
    const olvasas o = szovegbolOlvas(szoveg);
    if (!elsoAzonnalElveszik_e(tagol(szoveg))) continue;
    ++valaszolt;
    ASSERT_FALSE(szoSzerintOrzi_e(o.l, 0)) << szoveg;
  }
  EXPECT_GT(valaszolt, 0);
}

// Many equal components and dependencies, next to each other and apart:
// each takes the first of its equals.
TEST(EgeszForma, SokEgyenlo) {
  std::mt19937 gen(7);
  leiras minta;
  veletlenSema(gen, minta);
  while (minta.semak.size() < 3 || minta.fuggosegek.size() < 3) veletlenSema(gen, minta);
  leiras r;
  for (int i = 0; i < 400; ++i) {
    r.semak.push_back(minta.semak[gen() % minta.semak.size()]);
    r.fuggosegek.push_back(minta.fuggosegek[gen() % minta.fuggosegek.size()]);
  }
  formaOsszevet(r, egeszForma::szamozas::fuggosegekben);
  szovegesOsszevet(leirasSzovege(r));
}

// Both numberings, by hand and against the form written out.
TEST(EgeszForma, Szamozas) {
  using sz = egeszForma::szamozas;
  static const struct {
    const char* szoveg;
    sz szamozas;
    std::vector<std::string> nevek;
    sorok komp, bal, jobb;
  } cases[] = {
      {"B,A,B\nC\n\nD,A->A,E,D\n",
       sz::mind,
       {"B", "A", "C", "D", "E"},
       {{0, 1}, {2}},
       {{1, 3}},
       {{4}}},
      {"B,A,B\nC\n\nD,A->A,E,D\n", sz::fuggosegekben, {"D", "A", "E"}, {{1}, {}}, {{0, 1}}, {{2}}},
      {"A,B\nB\n\nC->B\nB->A,A\n",
       sz::mind,
       {"A", "B", "C"},
       {{0, 1}, {1}},
       {{2}, {1}},
       {{1}, {0}}},
      {"A,B\nB\n\nC->B\nB->A,A\n",
       sz::fuggosegekben,
       {"C", "B", "A"},
       {{1, 2}, {1}},
       {{0}, {1}},
       {{1}, {2}}},
  };
  for (const auto& c : cases) {
    const olvasas o = szovegbolOlvas(c.szoveg);
    ASSERT_EQ(o.hibasSor, 0u) << c.szoveg;
    const egeszForma e = egeszFormaba(o.l.semak, o.l.fuggosegek, c.szamozas);
    EXPECT_EQ(std::vector<std::string>(e.tar.nevek().begin(), e.tar.nevek().end()), c.nevek)
        << c.szoveg;
    EXPECT_EQ(sorai(e.komp), c.komp) << c.szoveg;
    EXPECT_EQ(sorai(e.bal), c.bal) << c.szoveg;
    EXPECT_EQ(sorai(e.jobb), c.jobb) << c.szoveg;
  }
  std::mt19937 gen(12);
  for (int i = 0; i < 3000; ++i) {
    leiras r;
    veletlenSema(gen, r);
    for (sz s : {sz::mind, sz::fuggosegekben}) {
      formaOsszevet(r, s);
      if (HasFatalFailure()) {
        ADD_FAILURE() << leirasSzovege(r);
        return;
      }
    }
  }
}

// A description already in numbers, under names of its own: the same form as
// the lists those numbers name, written out, with a -> a after them for
// each a asked for.
TEST(EgeszForma, SzamokbolUgyanaz) {
  using sz = egeszForma::szamozas;
  std::mt19937 gen(31);
  for (int i = 0; i < 2000; ++i) {
    leiras r;
    veletlenSema(gen, r);
    // Numbers unlike those of first mention: by name, backwards, and one
    // more that nothing names.
    std::set<std::string> mind;
    for (const auto& R : r.semak) mind.insert(R.begin(), R.end());
    for (const auto& f : r.fuggosegek) {
      mind.insert(f.first.begin(), f.first.end());
      mind.insert(f.second.begin(), f.second.end());
    }
    std::vector<std::string> nevek(mind.rbegin(), mind.rend());
    nevek.push_back("senki");
    auto szama = [&](const std::string& a) {
      return static_cast<std::uint32_t>(std::find(nevek.begin(), nevek.end(), a) - nevek.begin());
    };
    std::vector<std::vector<std::uint32_t>> komp;
    for (const auto& R : r.semak) {
      komp.emplace_back();
      for (const auto& a : R) komp.back().push_back(szama(a));
    }
    sorTabla bal, jobb;
    for (const auto& f : r.fuggosegek) {
      std::vector<std::uint32_t> x, y;
      for (const auto& a : f.first) x.push_back(szama(a));
      for (const auto& a : f.second) y.push_back(szama(a));
      bal.hozzaad(x.begin(), x.end());
      jobb.hozzaad(y.begin(), y.end());
    }
    std::vector<std::uint32_t> onmagukra;
    for (std::uint32_t a = 0; a < nevek.size(); a += 2) onmagukra.push_back(a);
    leiras r2 = r;
    for (std::uint32_t a : onmagukra) r2.fuggosegek.push_back({{nevek[a]}, {nevek[a]}});
    for (sz s : {sz::mind, sz::fuggosegekben}) {
      const literalisForma l = szoSzerintForma(r2, s);
      const egeszForma e = egeszFormaba(nevek, komp, bal, jobb, onmagukra, s);
      ASSERT_EQ(e.n, l.nevek.size()) << leirasSzovege(r2);
      ASSERT_EQ(std::vector<std::string>(e.tar.nevek().begin(), e.tar.nevek().end()), l.nevek)
          << leirasSzovege(r2);
      ASSERT_EQ(sorai(e.komp), l.komp) << leirasSzovege(r2);
      ASSERT_EQ(sorai(e.bal), l.bal) << leirasSzovege(r2);
      ASSERT_EQ(sorai(e.jobb), l.jobb) << leirasSzovege(r2);
    }
  }
}

// Each path of the engine, with the verdict of every dependency in order.
TEST(Megorzes, Esetek) {
  static const struct {
    const char* szoveg;
    std::vector<bool> orzott;
  } cases[] = {
      // A dependency inside a component, one that only the closure proves.
      {"A,B\nB,C\n\nA->B\nB->C\nA->C\n", {true, true, true}},
      {"A,M\nM,B\n\nA->M\nM->B\nA->B\n", {true, true, true}},
      // Through an attribute of no component, and the copies of one line.
      {"A,B\n\nA->M\nM->B\nA->B\nA->B\nA,A->B,B\n", {false, false, true, true, true}},
      // A right side outside the closure of the left side is lost at once.
      {"A,B\nB,C\n\nA->B\nA->D\n", {true, false}},
      // Trivial dependencies, and the attribute with the empty name.
      {"\nA->A\nA,B->B,A\n", {true, true}},
      {"A,\n,B\n\nA->\n->B\nA->B\n", {true, true, true}},
      // Components cut down to the named attributes: equal, or too small.
      {"A,X,B\nB,Y,A\nA\n\nA->B\nB->A\n", {true, true}},
      // Two left attributes from two components.
      {"A,C\nB,C\n\nA,B->C\n", {false}},
      {"A,B,C\nC,D\n\nA,B->C\nC->D\nA,B->D\n", {true, true, true}},
      // A cycle of single-attribute dependencies crossing components.
      {"A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n", {true, true, true, true}},
      // Attributes that alone derive nothing: two of them together in a
      // component, one joined later by an attribute another component
      // adds, one alone (which adds nothing), and one that an empty left
      // side makes derive.
      {"K,C,A\n\nK,C->A\n", {true}},
      {"K,C,M\nA,M\n\nA->M\nK,M->C\nK,A->C\n", {true, true, true}},
      {"K,A\n\nK,B->A\n", {false}},
      {"K,A\n\n->B\nB,K->A\nK->A\n", {false, true, true}},
      // A closure learned by one test and used by the next.
      {"P,H\nQ,H\nH,J\n\nH->M\nM->J\nP->H\nQ->H\nP->J\nQ->J\n",
       {false, false, true, true, true, true}},
  };
  for (const auto& c : cases) {
    const olvasas olvasott = szovegbolOlvas(c.szoveg);
    ASSERT_EQ(olvasott.hibasSor, 0u) << c.szoveg;
    const leiras& r = olvasott.l;
    ASSERT_EQ(r.fuggosegek.size(), c.orzott.size()) << c.szoveg;
    megorzesVizsgalo v(r.semak, r.fuggosegek);
    for (std::size_t i = 0; i < c.orzott.size(); ++i) {
      EXPECT_EQ(v.orzi_e(i), c.orzott[i]) << "dependency " << i << " of\n" << c.szoveg;
    }
    osszevet(r);
  }
}

// The shapes of the benchmark at small n: the verdict, and every dependency
// as the literal test has it.
TEST(Megorzes, Alakzatok) {
  static const struct {
    const char* nev;
    alakzat::leiras (*keszit)(long);
    bool orzo;
  } cases[] = {
      {"kozpont", [](long n) { return alakzat::kozpont(n, false); }, true},
      {"kozpontTavol", [](long n) { return alakzat::kozpont(n, true); }, false},
      {"szeles", alakzat::szeles, true},
      {"mergezett", [](long n) { return alakzat::mergezett(n, false); }, true},
      {"mergezettTavol", [](long n) { return alakzat::mergezett(n, true); }, false},
      {"ketbal", alakzat::ketbal, true},
      {"ciklusTavol", alakzat::ciklusTavol, false},
      {"nagy", [](long n) { return alakzat::nagy(n); }, false},
      {"nagy, 3", [](long n) { return alakzat::nagy(n, 3); }, false},
      {"forditottLegyezo", [](long n) { return alakzat::forditottLegyezo(n); }, false},
      {"hosszuBal", [](long n) { return alakzat::hosszuBal(n, 3); }, true},
      {"legyezo", [](long n) { return alakzat::legyezo(n); }, false},
      {"mergezettKor", alakzat::mergezettKor, true},
      {"legyezoLanc", [](long n) { return alakzat::legyezoLanc(n, 3, 4); }, false},
  };
  for (const auto& c : cases) {
    for (long n : {2, 3, 6}) {
      SCOPED_TRACE(std::string(c.nev) + " " + std::to_string(n));
      const leiras r = alakzat::leirasba(c.keszit(n));
      EXPECT_EQ(megorzi_e(r.semak, r.fuggosegek), c.orzo);
      osszevet(r);
    }
  }
}

// The shapes again, with components and dependencies dropped at random and
// the rest shuffled, and small random schemas.
TEST(Megorzes, VeletlenAlakzatok) {
  std::mt19937 gen(8);
  alakzat::leiras (*const alakzatok[])(long) = {
      [](long n) { return alakzat::kozpont(n, false); },
      [](long n) { return alakzat::kozpont(n, true); },
      alakzat::szeles,
      [](long n) { return alakzat::mergezett(n, false); },
      [](long n) { return alakzat::mergezett(n, true); },
      alakzat::ketbal,
      alakzat::ciklusTavol,
      [](long n) { return alakzat::nagy(n); },
      [](long n) { return alakzat::nagy(n, 3); },
      [](long n) { return alakzat::forditottLegyezo(n, 3); },
      [](long n) { return alakzat::hosszuBal(n, 3); },
      [](long n) { return alakzat::legyezo(n, 4); },
      alakzat::mergezettKor,
      [](long n) { return alakzat::legyezoLanc(n, 3, 4); },
  };
  for (int i = 0; i < 3000; ++i) {
    auto l = alakzatok[i % std::size(alakzatok)](2 + i % 5);
    auto ritkit = [&](auto& v) {
      std::shuffle(v.begin(), v.end(), gen);
      v.resize(v.size() - std::uniform_int_distribution<std::size_t>(0, v.size() / 3)(gen));
    };
    ritkit(l.first);
    ritkit(l.second);
    osszevet(alakzat::leirasba(l));
    if (HasFatalFailure()) return;
  }
  for (int i = 0; i < 3000; ++i) {
    leiras r;
    veletlenSema(gen, r);
    osszevet(r);
    if (HasFatalFailure()) return;
  }
}

// Runs the tests one by one in the order of the list, up to the first lost
// dependency, and returns the engine's work.
// With mind, every dependency.
megorzesMunka munkaja(const alakzat::leiras& l, const megorzesHangolas& h, bool mind = false) {
  megorzesVizsgalo v(l.first, l.second, h);
  for (std::size_t i = 0; i < l.second.size() && (v.orzi_e(i) || mind); ++i) {
  }
  return v.munka();
}

// The same run together, sharing Z: the verdict as relsema finds it.
megorzesMunka egyuttMunkaja(const alakzat::leiras& l, const megorzesHangolas& h) {
  megorzesVizsgalo v(l.first, l.second, h);
  if (!l.second.empty()) v.mindOrzi_e();
  return v.munka();
}

const struct {
  const char* nev;
  alakzat::leiras (*keszit)(long);
} kAlakzatok[] = {
    {"kozpont", [](long n) { return alakzat::kozpont(n, false); }},
    {"kozpontTavol", [](long n) { return alakzat::kozpont(n, true); }},
    {"szeles", alakzat::szeles},
    {"mergezett", [](long n) { return alakzat::mergezett(n, false); }},
    {"mergezettTavol", [](long n) { return alakzat::mergezett(n, true); }},
    {"ketbal", alakzat::ketbal},
    {"ciklusTavol", alakzat::ciklusTavol},
    {"nagy", [](long n) { return alakzat::nagy(n); }},
    {"nagy, 40", [](long n) { return alakzat::nagy(n, 40); }},
    {"forditottLegyezo", [](long n) { return alakzat::forditottLegyezo(n); }},
    {"hosszuBal", [](long n) { return alakzat::hosszuBal(n); }},
    {"legyezo", [](long n) { return alakzat::legyezo(n); }},
    {"kullok", alakzat::kullok},
    {"mergezettKor", alakzat::mergezettKor},
    {"legyezoLanc", [](long n) { return alakzat::legyezoLanc(n); }},
};

// With every limit tiny, each limit of each accelerator is reached somewhere
// on the shapes, and the answers (checked in Alakzatok and VeletlenAlakzatok
// with the same tuning) stay right.
TEST(Megorzes, KorlatokUtjai) {
  megorzesMunka osszes;
  for (const auto& c : kAlakzatok) {
    for (long n : {4, 12}) {
      const alakzat::leiras l = c.keszit(n);
      megorzesMunka m = munkaja(l, megorzesHangolas::apro());
      m += egyuttMunkaja(l, megorzesHangolas::apro());
      osszes.megosztasValasz += m.megosztasValasz;
      osszes.megosztasKimerult += m.megosztasKimerult;
      osszes.megosztasTorles += m.megosztasTorles;
      osszes.hatraMegszakitva += m.hatraMegszakitva;
      osszes.memoTalalat += m.memoTalalat;
      osszes.memoTorles += m.memoTorles;
      osszes.memoKimerult += m.memoKimerult;
      osszes.tartosKiosztas += m.tartosKiosztas;
      osszes.tartosElutasitas += m.tartosElutasitas;
      osszes.balLezarasKimerult += m.balLezarasKimerult;
      osszes.ismertKeresesKimerult += m.ismertKeresesKimerult;
      osszes.ismertKimerult += m.ismertKimerult;
      osszes.belyegKorbeeres += m.belyegKorbeeres;
      osszes.tanult += m.tanult;
      osszes.tanultTele += m.tanultTele;
      const leiras r = alakzat::leirasba(l);
      EXPECT_EQ(megorzi_e(r.semak, r.fuggosegek), szoSzerintMegorzi_e(r)) << c.nev << " " << n;
    }
  }
  EXPECT_GT(osszes.megosztasValasz, 0u) << "a test answered by a finished test's Z";
  EXPECT_GT(osszes.megosztasKimerult, 0u) << "sharing's time budget spent";
  EXPECT_GT(osszes.megosztasTorles, 0u) << "the store of Z's cleared when full";
  EXPECT_GT(osszes.hatraMegszakitva, 0u) << "a test from the end of the list left undecided";
  EXPECT_GT(osszes.memoTalalat, 0u) << "a closure found by its start set";
  EXPECT_GT(osszes.memoTorles, 0u) << "the memo cleared when full";
  EXPECT_GT(osszes.memoKimerult, 0u) << "the memo's time budget spent";
  EXPECT_GT(osszes.tartosKiosztas, 0u) << "a kept closure given";
  EXPECT_GT(osszes.tartosElutasitas, 0u) << "a kept closure refused for memory";
  EXPECT_GT(osszes.balLezarasKimerult, 0u) << "the closure of X stopped by its budget";
  EXPECT_GT(osszes.ismertKeresesKimerult, 0u) << "the search for known dependencies cut short";
  EXPECT_GT(osszes.ismertKimerult, 0u) << "closing under known dependencies stopped";
  EXPECT_GT(osszes.belyegKorbeeres, 0u) << "stamps come round";
  EXPECT_GT(osszes.tanult, 0u) << "a dependency learned from a closure";
  EXPECT_GT(osszes.tanultTele, 0u) << "the learned dependencies full";
}

// The work, counted in steps, grows at most 4.5 times when a shape doubles,
// and the accelerators, paid from what they save, never make it more than
// 1.25 times the core's alone.
TEST(Megorzes, MunkaNovekedes) {
  for (const auto& c : kAlakzatok) {
    const alakzat::leiras kicsi = c.keszit(128), nagy = c.keszit(256);
    const std::uint64_t k = munkaja(kicsi, {}).osszes(), n = munkaja(nagy, {}).osszes();
    const std::uint64_t mag = munkaja(nagy, megorzesHangolas::csakMag()).osszes();
    EXPECT_LE(n, 4.5 * k) << c.nev;
    EXPECT_LE(n, 1.25 * mag) << c.nev;
    // Run together, sharing Z, against the core alone one by one.
    EXPECT_LE(egyuttMunkaja(nagy, {}).osszes(), 1.25 * mag) << c.nev;
  }
}

// The chain's tests Aj -> An, taken from the end, each find the next one's
// left side and take its Z: the work grows with n, not with n squared as
// one by one in the order of the list.
TEST(Megorzes, MegosztasLancon) {
  const std::uint64_t k = egyuttMunkaja(alakzat::mergezett(1024, false), {}).osszes();
  const megorzesMunka n = egyuttMunkaja(alakzat::mergezett(2048, false), {});
  EXPECT_LE(n.osszes(), 2.6 * k);
  EXPECT_GT(n.megosztasValasz, 1000u);
  EXPECT_GT(munkaja(alakzat::mergezett(2048, false), {}).osszes(), 10 * n.osszes());
}

// In nagy every test Aj,K -> Cn meets the component (K, Cj-1, Aj), whose
// walk from {K, Aj} runs along the whole chain, since Cj-1 is never reached.
// The closure of X finishes that component at once, and is credited with
// that walk, which is its own: paid from what it spares, it works as if it
// were given eight times the core's work, and the test far below the core.
TEST(Megorzes, BalLezarasMegterul) {
  for (long n : {128, 256}) {
    const alakzat::leiras l = alakzat::nagy(n);
    megorzesHangolas bo;
    bo.balLezarasHanyad = 8;
    const std::uint64_t m = munkaja(l, {}).osszes(), b = munkaja(l, bo).osszes();
    EXPECT_LE(m, 1.15 * b) << n;
    EXPECT_LE(m, munkaja(l, megorzesHangolas::csakMag()).osszes() / 8) << n;
  }
}

// In nagy each K,Cj -> Aj+1 has a component of its own, all holding K, which
// alone derives nothing: the test of An,K -> Cn closes the two components
// of An (the big one finds Cn), not the n-1 that K would queue.
TEST(Megorzes, MeddoVar) {
  const long n = 256;
  const leiras r = alakzat::leirasba(alakzat::nagy(n));
  const std::size_t i = 2 * (n - 1);  // An,K -> Cn
  ASSERT_EQ(r.fuggosegek[i].first, (attributumHalmaz{"A256", "K"}));
  ASSERT_TRUE(szoSzerintOrzi_e(r, i));
  for (bool var : {true, false}) {
    megorzesHangolas h = megorzesHangolas::csakMag();
    h.meddoVar = var;
    megorzesVizsgalo v(r.semak, r.fuggosegek, h);
    EXPECT_TRUE(v.orzi_e(i)) << var;
    const std::uint64_t latogatas = v.munka().komponensLatogatas;
    if (var) {
      EXPECT_LE(latogatas, 2u);
    } else {
      EXPECT_GE(latogatas, std::uint64_t{n});
    }
  }
}

// A dependency inside a component is found by one lookup of its right side,
// not by going over every dependency that shares its left side: the hub's
// work is linear in the spokes.
TEST(Megorzes, KulloEgyKeresessel) {
  const std::uint64_t k = munkaja(alakzat::kullok(1024), {}).osszes();
  const std::uint64_t n = munkaja(alakzat::kullok(2048), {}).osszes();
  EXPECT_LE(n, 2.1 * k);
  EXPECT_LE(n, 8u * 2048);
}

// The tests of the poisoned cycle share one class: once closing Z under the
// known dependencies has paid for the classes, each is answered by one
// lookup, so the work grows with n, not with n squared.
TEST(Megorzes, KorOsztallyal) {
  const std::uint64_t k = munkaja(alakzat::mergezettKor(1024), {}).osszes();
  const megorzesMunka n = munkaja(alakzat::mergezettKor(2048), {});
  EXPECT_LE(n.osszes(), 2.5 * k);
  EXPECT_GT(n.osztalyValasz, 1900u);
  // On small shapes, made at once, they answer too (Alakzatok and
  // VeletlenAlakzatok check the answers against the literal test).
  std::uint64_t valasz = 0;
  for (long m : {2, 3, 6}) {
    const alakzat::leiras l = alakzat::mergezettKor(m);
    valasz += munkaja(l, osztalyokkal()).osztalyValasz;
  }
  EXPECT_GT(valasz, 0u);
}

// Replays the steps of a derivation of dependency j, leaving out step
// kihagy: returns true when each step adds only what the closure of Z's part
// in its component gives there and Y is reached.
bool visszajatszik(const leiras& r, std::size_t j, const std::vector<levezetesLepes>& lepesek,
                   std::size_t kihagy) {
  attributumHalmaz Z = r.fuggosegek[j].first;
  for (std::size_t k = 0; k < lepesek.size(); ++k) {
    if (k == kihagy) continue;
    const attributumHalmaz& R = r.semak[lepesek[k].komponensHely];
    const attributumHalmaz hozzaad(lepesek[k].hozzaad.begin(), lepesek[k].hozzaad.end());
    if (!reszhalmaz_e(hozzaad, metszet(lezaras(r.fuggosegek, metszet(Z, R)), R))) return false;
    Z = unio(Z, hozzaad);
  }
  return reszhalmaz_e(r.fuggosegek[j].second, Z);
}

// A derivation asked after the classes gave the verdict is grown as any
// other: it replays to Y and no step of it can be dropped.
TEST(Megorzes, LevezetesOsztalyUtan) {
  for (long n : {3, 6, 9}) {
    const leiras r = alakzat::leirasba(alakzat::mergezettKor(n));
    megorzesVizsgalo v(r.semak, r.fuggosegek, osztalyokkal());
    for (std::size_t j = 0; j < r.fuggosegek.size(); ++j) {
      ASSERT_TRUE(v.orzi_e(j)) << n << " " << j;
      const auto lepesek = v.levezetes(j);
      EXPECT_TRUE(visszajatszik(r, j, lepesek, SIZE_MAX)) << n << " " << j;
      for (std::size_t kihagy = 0; kihagy < lepesek.size(); ++kihagy)
        EXPECT_FALSE(visszajatszik(r, j, lepesek, kihagy))
            << n << " " << j << " without " << kihagy;
    }
    EXPECT_GT(v.munka().osztalyValasz, 0u) << n;
  }
}

// Given the verdict, a derivation is grown once, and the same: cut to what
// a reader shows, it is the first steps and names of the whole one, with
// the sizes and what Z lacks of Y in full.
TEST(Megorzes, LevezetesKorlattal) {
  std::mt19937 gen(20261217);
  for (int k = 0; k < 300; ++k) {
    leiras r;
    veletlenSema(gen, r);
    for (std::size_t i = 0; i < r.fuggosegek.size(); ++i) {
      const attributumHalmaz Z = szoSzerintZ(r, i);
      const bool orzott = reszhalmaz_e(r.fuggosegek[i].second, Z);
      megorzesVizsgalo egesz(r.semak, r.fuggosegek), vagott(r.semak, r.fuggosegek);
      egesz.iteletetVesz(i, orzott);
      vagott.iteletetVesz(i, orzott);
      const auto teljes = egesz.levezetes(i);
      megorzesVizsgalo::levezetesOsszeg o;
      const auto lepesek = vagott.levezetes(i, 1, &o);
      const std::string eset = std::to_string(i) + "\n" + leirasSzovege(r);
      ASSERT_EQ(o.lepesSzam, teljes.size()) << eset;
      ASSERT_EQ(lepesek.size(), std::min<std::size_t>(1, teljes.size())) << eset;
      std::set<std::string> x(r.fuggosegek[i].first.begin(), r.fuggosegek[i].first.end());
      std::size_t zSzam = x.size();
      for (const auto& l : teljes) zSzam += l.db;
      ASSERT_EQ(o.zSzam, zSzam) << eset;
      if (!lepesek.empty()) {
        EXPECT_EQ(lepesek[0].komponensHely, teljes[0].komponensHely) << eset;
        EXPECT_EQ(lepesek[0].db, teljes[0].db) << eset;
        ASSERT_EQ(lepesek[0].hozzaad.size(), 1u) << eset;
        EXPECT_EQ(lepesek[0].hozzaad[0], teljes[0].hozzaad[0]) << eset;
      }
      std::set<std::string> hianyzik;
      for (const auto& b : r.fuggosegek[i].second) {
        if (!eleme_e(Z, b)) hianyzik.insert(b);
      }
      EXPECT_EQ(std::set<std::string>(o.hianyzik.begin(), o.hianyzik.end()), hianyzik) << eset;
    }
  }
}

// A right side with an attribute outside the left side and every component
// is lost before any component is closed; one inside X is not.
TEST(Megorzes, KomponensenKivuliJobbOldal) {
  static const struct {
    const char* szoveg;
    bool orzott;
  } cases[] = {
      {"A,B\nB,C\n\nA->B,M\n", false},
      {"A,B\nB,C\n\nA,M->M,B\nA->B\n", true},
      {"A,B\nB,C\n\nM->A\n", false},
  };
  for (const auto& c : cases) {
    const olvasas o = szovegbolOlvas(c.szoveg);
    ASSERT_EQ(o.hibasSor, 0u) << c.szoveg;
    megorzesVizsgalo v(o.l.semak, o.l.fuggosegek);
    EXPECT_EQ(v.orzi_e(0), c.orzott) << c.szoveg;
    EXPECT_EQ(v.orzi_e(0), reszhalmaz_e(o.l.fuggosegek[0].second, szoSzerintZ(o.l, 0)));
  }
  const olvasas o = szovegbolOlvas("A,B\nB,C\n\nA->B,M\n");
  megorzesVizsgalo v(o.l.semak, o.l.fuggosegek);
  ASSERT_FALSE(v.orzi_e(0));
  EXPECT_EQ(v.munka().komponensLatogatas, 0u);
}

// The classes of attributes with one Z, on random graphs with self-loops,
// repeated edges and attributes no edge names: a and b share a class when
// each reaches the other, by a literal closure of reachability; the steps
// are what the classes' cost says, counted by hand.
TEST(Egyenertekuek, KolcsonosElerhetoseg) {
  std::mt19937 gen(31);
  for (int proba = 0; proba < 300; ++proba) {
    const std::uint32_t n = 1 + gen() % 12;
    const std::uint32_t m = gen() % (3 * n);
    std::vector<std::vector<std::uint32_t>> ki(n);
    std::vector<std::vector<bool>> eler(n, std::vector<bool>(n, false));
    std::vector<bool> nevezett(n, false);
    for (std::uint32_t e = 0; e < m; ++e) {
      const std::uint32_t a = gen() % n, b = gen() % n;
      ki[a].push_back(b);
      eler[a][b] = true;
      nevezett[a] = nevezett[b] = true;
    }
    for (std::uint32_t a = 0; a < n; ++a) eler[a][a] = true;
    for (std::uint32_t k = 0; k < n; ++k) {
      for (std::uint32_t a = 0; a < n; ++a) {
        for (std::uint32_t b = 0; b < n; ++b) {
          if (eler[a][k] && eler[k][b]) eler[a][b] = true;
        }
      }
    }
    std::uint64_t lepes = 0;
    egyenertekuek o(
        n, m, [](std::uint32_t) { return std::size_t{0}; },
        [&](std::uint32_t a, std::size_t& k, std::uint32_t& b) {
          if (k == ki[a].size()) return false;
          b = ki[a][k++];
          return true;
        },
        lepes);
    // Sorting the edges, then each edge twice (met and walked) and each
    // attribute an edge names twice (left and put in its class).
    std::uint64_t vart = 2 * static_cast<std::uint64_t>(m);
    for (std::uint32_t x = m; x > 1; x >>= 1) vart += m;
    for (std::uint32_t a = 0; a < n; ++a) vart += nevezett[a] ? 2 : 0;
    ASSERT_EQ(lepes, vart) << "proba " << proba;
    for (std::uint32_t a = 0; a < n; ++a) {
      for (std::uint32_t b = 0; b < n; ++b) {
        const std::uint32_t X[] = {a}, Y[] = {b};
        std::uint64_t l = 0;
        ASSERT_EQ(o.egyutt_e({X, X + 1}, {Y, Y + 1}, l), eler[a][b] && eler[b][a])
            << "proba " << proba << ": " << a << ", " << b;
      }
    }
    // Y in the classes of a two-attribute X: each of Y with one of them.
    const std::uint32_t X[] = {0, n - 1};
    std::vector<std::uint32_t> Y;
    for (std::uint32_t b = 0; b < n; ++b) {
      if ((eler[0][b] && eler[b][0]) || (eler[n - 1][b] && eler[b][n - 1])) Y.push_back(b);
    }
    std::uint64_t l = 0;
    ASSERT_TRUE(o.egyutt_e({X, X + 2}, {Y.data(), Y.data() + Y.size()}, l)) << "proba " << proba;
  }
}

}  // namespace
