#include "vesztesegmentes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "alakzatok.h"
#include "egeszleiras.h"
#include "olvaso.h"
#include "relsema.h"
#include "szamlalolezaras.h"
#include "uldozes.h"
#include "veletlen.h"

namespace {

// Run to its end, the chase has one result: the same symbols as the
// literal chase's, up to names.
void tablaEgyezik(const vesztesegmentesEredmeny& v, const literalisTablo& l, const leiras& r) {
  ASSERT_TRUE(v.vanTablazat);
  ASSERT_EQ(v.oszlopok, attributumHalmaz(l.oszlopok.begin(), l.oszlopok.end()));
  for (std::size_t c = 0; c < l.oszlopok.size(); ++c) {
    for (std::size_t i = 0; i < l.t.size(); ++i) {
      ASSERT_EQ(v.szimbolumok[i][c] == 0, l.t[i][c] == 0) << leirasSzovege(r);
      for (std::size_t j = 0; j < i; ++j) {
        ASSERT_EQ(v.szimbolumok[i][c] == v.szimbolumok[j][c], l.t[i][c] == l.t[j][c])
            << leirasSzovege(r);
      }
    }
  }
}

// True when row i of the literal chase holds distinguished symbols only.
bool kituntetett_e(const literalisTablo& l, std::size_t i) {
  return std::all_of(l.t[i].begin(), l.t[i].end(), [](int x) { return x == 0; });
}

// The chases: by partitions first, by columns with every column dense once
// it has a class, by cells; by cells after a step of the chase by
// partitions (on tableaux past tablaHatar), and by cells on the
// dependencies as given, their cycles not made stars.
const char* const kUldozesek[] = {"by partitions", "by dense columns", "by cells",
                                  "by cells after partitions", "by cells, no stars"};

// The dependencies in the order numbered sorrend: 0 as given, 1 reversed,
// 2 shuffled by gen.
void sorbaRak(std::vector<fuggoseg>& F, int sorrend, std::mt19937& gen) {
  if (sorrend == 1) std::reverse(F.begin(), F.end());
  if (sorrend == 2) std::shuffle(F.begin(), F.end(), gen);
}

vesztesegmentesHangolas uldozesHangolasa(int chase) {
  vesztesegmentesHangolas h;
  h.oszlopos = chase < 2 || chase == 3;
  h.suruOsztalyok = chase == 1 ? 1 : 0;
  h.particios = chase == 0 || chase == 3;
  h.sejtekElobb = chase == 3;
  h.particioSzelet = chase == 3 ? 1 : 0;
  h.csillagok = chase != 4;
  h.csillagokKicsin = h.csillagok;
  return h;
}

// Checks each chase, with and without the quick tests first, against the
// literal chase.
void osszevet(const leiras& r) {
  const literalisTablo l = szoSzerintUldoz(r);
  for (const int chase : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(kUldozesek[chase]);
    vesztesegmentesHangolas h = uldozesHangolasa(chase);
    // With no tableau kept, the quick tests answer first.
    h.tablaHatar = 0;
    const vesztesegmentesEredmeny gyors = vesztesegmentesVizsgal(r.semak, r.fuggosegek, h);
    ASSERT_TRUE(gyors.eldontve) << leirasSzovege(r);
    ASSERT_EQ(gyors.igen, l.igen) << leirasSzovege(r);
    if (gyors.igen) {
      ASSERT_TRUE(kituntetett_e(l, gyors.komponensHely)) << leirasSzovege(r);
    }
    h.tablaHatar = 40;
    const vesztesegmentesEredmeny v = vesztesegmentesVizsgal(r.semak, r.fuggosegek, h);
    ASSERT_TRUE(v.eldontve) << leirasSzovege(r);
    ASSERT_EQ(v.igen, l.igen) << leirasSzovege(r);
    if (l.t.empty()) {
      ASSERT_EQ(v.kimarad.empty(), l.oszlopok.empty()) << leirasSzovege(r);
      continue;
    }
    ASSERT_TRUE(v.kimarad.empty()) << leirasSzovege(r);
    if (v.igen) {
      ASSERT_TRUE(kituntetett_e(l, v.komponensHely)) << leirasSzovege(r);
      continue;
    }
    tablaEgyezik(v, l, r);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(Vesztesegmentes, Esetek) {
  static const struct {
    const char* szoveg;
    bool igen;
    std::size_t komponens;
    attributumHalmaz kimarad;
  } cases[] = {
      {"A,B\nB,C\n\nB->C\n", true, 0, {}},
      {"A,B\nB,C\n\nA->B\n", false, 0, {}},
      {"A,B\nC,D\n\nA->C\n", false, 0, {}},
      {"A,B\nB,C\n\nA->D\n", false, 0, {"D"}},
      // Through an undistinguished symbol made equal first.
      {"A,B\nA,C\nC,D,E\n\nA->D\nD->E\nE->C\n", false, 0, {}},
      {"A,B\nA,C\nB,D\n\nA->B\nB->D\n", true, 1, {}},
      {"A,B,C\n\nA->B\n", true, 0, {}},
  };
  for (const auto& c : cases) {
    const olvasas olvasott = szovegbolOlvas(c.szoveg);
    ASSERT_EQ(olvasott.hibasSor, 0u) << c.szoveg;
    const leiras& r = olvasott.l;
    const auto v = vesztesegmentesVizsgal(r.semak, r.fuggosegek);
    EXPECT_EQ(v.igen, c.igen) << c.szoveg;
    if (c.igen) {
      EXPECT_EQ(v.komponensHely, c.komponens) << c.szoveg;
    }
    EXPECT_EQ(v.kimarad, c.kimarad) << c.szoveg;
    osszevet(r);
  }
}

// Random small schemas, as they are and with every attribute put in some
// component, against the literal chase.
TEST(Vesztesegmentes, Veletlen) {
  std::mt19937 gen(5);
  int igen = 0, nem = 0;
  for (int i = 0; i < 4000; ++i) {
    leiras r;
    veletlenSema(gen, r);
    osszevet(r);
    if (HasFatalFailure()) return;
    // The answer does not depend on the order of the dependencies.
    leiras forditva = r;
    std::reverse(forditva.fuggosegek.begin(), forditva.fuggosegek.end());
    osszevet(forditva);
    if (HasFatalFailure()) return;
    leiras kevert = r;
    std::shuffle(kevert.fuggosegek.begin(), kevert.fuggosegek.end(), gen);
    osszevet(kevert);
    if (HasFatalFailure()) return;
    std::set<std::string> fedett;
    for (const auto& R : r.semak) fedett.insert(R.begin(), R.end());
    for (const auto& f : r.fuggosegek) {
      for (const auto* oldal : {&f.first, &f.second}) {
        for (const auto& a : *oldal) {
          if (fedett.insert(a).second) {
            if (r.semak.empty() || gen() % 2) r.semak.emplace_back();
            r.semak[gen() % r.semak.size()].push_back(a);
          }
        }
      }
    }
    osszevet(r);
    if (HasFatalFailure()) return;
    (vesztesegmentesVizsgal(r.semak, r.fuggosegek).igen ? igen : nem)++;
  }
  EXPECT_GT(igen, 200);
  EXPECT_GT(nem, 200);
}

// Random tableaux of 65 to 90 rows, more than one word of bits a column,
// with many classes in a column: both chases alone, with the dependencies as
// drawn and shuffled, against the literal chase.
TEST(Vesztesegmentes, VeletlenSokSor) {
  std::mt19937 gen(11);
  auto szam = [&gen](int tol, int ig) { return std::uniform_int_distribution<int>(tol, ig)(gen); };
  int igen = 0, nem = 0;
  for (int i = 0; i < 40; ++i) {
    // Every other one, a few attributes in many components and on the left
    // sides, the others in few, so that many cells stay undistinguished and
    // come to share symbols.
    const bool osztott = i % 2;
    const int n = osztott ? szam(14, 20) : szam(8, 12), gyakori = osztott ? szam(2, 4) : n;
    auto nev = [](int a) { return std::string(1, static_cast<char>('A' + a)); };
    leiras r;
    for (int a = 0; a < n; ++a) r.semak.push_back({nev(a), nev(szam(0, gyakori - 1))});
    for (int j = szam(65, 90) - n; j > 0; --j) {
      r.semak.push_back({nev(szam(0, gyakori - 1))});
      for (int k = szam(0, osztott ? 1 : 2); k > 0; --k)
        r.semak.back().push_back(nev(szam(0, n - 1)));
    }
    for (int j = osztott ? szam(6, 14) : szam(6, 16); j > 0; --j) {
      attributumHalmaz X, Y;
      for (int k = szam(1, osztott ? 2 : 3); k > 0; --k) {
        X.push_back(nev(szam(0, osztott && szam(0, 1) ? gyakori - 1 : n - 1)));
      }
      for (int k = szam(1, 2); k > 0; --k) Y.push_back(nev(szam(0, n - 1)));
      r.fuggosegek.emplace_back(X, Y);
    }
    const literalisTablo l = szoSzerintUldoz(r);
    ASSERT_FALSE(l.t.empty());
    (l.igen ? igen : nem)++;
    for (int sorrend = 0; sorrend < 2; ++sorrend) {
      if (sorrend == 1) std::shuffle(r.fuggosegek.begin(), r.fuggosegek.end(), gen);
      for (const int chase : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(kUldozesek[chase]);
        vesztesegmentesHangolas h = uldozesHangolasa(chase);
        // The tableau kept, so the chase runs alone and to its end when lossy.
        h.tablaHatar = 100;
        const auto v = vesztesegmentesVizsgal(r.semak, r.fuggosegek, h);
        ASSERT_TRUE(v.eldontve) << leirasSzovege(r);
        ASSERT_EQ(v.igen, l.igen) << leirasSzovege(r);
        if (v.igen) {
          ASSERT_TRUE(kituntetett_e(l, v.komponensHely)) << leirasSzovege(r);
        } else {
          tablaEgyezik(v, l, r);
          if (HasFatalFailure()) return;
        }
      }
    }
  }
  EXPECT_GT(igen, 5);
  EXPECT_GT(nem, 5);
}

// The closure by counting, grown by two sets and then started afresh,
// against the textbook's closure of the names.
TEST(SzamlaloLezaras, Veletlen) {
  std::mt19937 gen(3);
  for (int i = 0; i < 3000; ++i) {
    leiras r;
    veletlenSema(gen, r);
    const egeszForma e = egeszFormaba(r.semak, r.fuggosegek, egeszForma::szamozas::mind);
    const sorTabla balon = e.bal.megfordit(e.n);
    szamlaloLezaras L(e.bal, e.jobb, balon);
    attributumHalmaz S;
    for (int kor = 0; kor < 3; ++kor) {
      if (kor == 2) L.urit(), S.clear();
      std::vector<std::uint32_t> T;
      for (std::uint32_t a = 0; a < e.n; ++a) {
        if (gen() % 3 == 0) T.push_back(a), S.emplace_back(e.tar.nevek()[a]);
      }
      std::uint64_t munka = 0;
      ASSERT_TRUE(L.bovit(T, munka)) << leirasSzovege(r);
      const attributumHalmaz Z = lezaras(r.fuggosegek, S);
      const std::set<std::string> vart(Z.begin(), Z.end());
      ASSERT_EQ(L.db(), vart.size()) << leirasSzovege(r);
      for (std::uint32_t a = 0; a < e.n; ++a) {
        ASSERT_EQ(L.benne_e(a), vart.count(std::string(e.tar.nevek()[a])) > 0) << leirasSzovege(r);
      }
      szamlaloLezaras keretes(e.bal, e.jobb, balon);
      munka = 5;
      ASSERT_EQ(keretes.bovit(T, munka, 5), T.empty());
    }
  }
}

// The chain (Ai, Ai+1), Ai->Ai+1 for i < n without its middle component.
std::string hezagos(int n, bool forditva = false) {
  std::vector<std::string> semak, fuggosegek;
  for (int i = 1; i < n; ++i) {
    const std::string a = "A" + std::to_string(i), b = "A" + std::to_string(i + 1);
    if (i != n / 2) semak.push_back(a + "," + b + "\n");
    fuggosegek.push_back(a + "->" + b + "\n");
  }
  if (forditva) {
    std::reverse(semak.begin(), semak.end());
    std::reverse(fuggosegek.begin(), fuggosegek.end());
  }
  std::string s;
  for (const auto& R : semak) s += R;
  s += "\n";
  for (const auto& f : fuggosegek) s += f;
  return s;
}

// The shapes at a size past the tableau's: the chain through its quick path.
TEST(Vesztesegmentes, Nagyok) {
  std::string s;
  const int n = 2000;
  for (int i = 1; i < n; ++i) s += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
  s += "\n";
  for (int i = 1; i < n; ++i) s += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
  const olvasas o = szovegbolOlvas(s);
  ASSERT_EQ(o.hibasSor, 0u);
  const leiras& r = o.l;
  const auto v = vesztesegmentesVizsgal(r.semak, r.fuggosegek);
  EXPECT_TRUE(v.eldontve);
  EXPECT_TRUE(v.igen);
  EXPECT_EQ(v.komponensHely, 0u);
  EXPECT_FALSE(v.vanTablazat);

  // The hub: components A,Bi and dependencies A->Bi; the first row reaches
  // every B through the dependencies inside the components.
  std::string kullok, kulloFuggosegek;
  for (int i = 1; i <= 3000; ++i) {
    kullok += "A,B" + std::to_string(i) + "\n";
    kulloFuggosegek += "A->B" + std::to_string(i) + "\n";
  }
  const olvasas hub = szovegbolOlvas(kullok + "\n" + kulloFuggosegek);
  const auto h = vesztesegmentesVizsgal(hub.l.semak, hub.l.fuggosegek);
  EXPECT_TRUE(h.eldontve);
  EXPECT_TRUE(h.igen);
  EXPECT_EQ(h.komponensHely, 0u);

  // The same chain with its components from the end and a last one (A1, B)
  // that only the last row completes; then with rows (Xi, A1) that each
  // lack the others' X: no row can hold every attribute no right side names.
  std::string hatulrol, x;
  for (int i = n - 1; i >= 1; --i) {
    hatulrol += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
  }
  for (int i = 1; i <= 50; ++i) x += "X" + std::to_string(i) + ",A1\n";
  const std::string fuggosegek = s.substr(s.find("\n\n"));
  const struct {
    std::string leiras;
    bool igen;
    std::size_t komponens;
  } esetek[] = {
      {hatulrol + "A1,B" + fuggosegek + "A5->B\n", true, n - 1},
      {s.substr(0, s.find("\n\n") + 1) + x + fuggosegek.substr(1), false, 0},
      // The chain with a gap at 683: A683 -> A684 makes the rows before the
      // gap share one undistinguished symbol in each column past it, a
      // quarter of the 1,366 x 1,365 tableau, and none of them becomes
      // distinguished there.
      {hezagos(1366), false, 0},
      // The same rows and dependencies listed the other way round.
      {hezagos(1366, true), false, 0},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.leiras.substr(0, 40));
    const olvasas ot = szovegbolOlvas(e.leiras);
    ASSERT_EQ(ot.hibasSor, 0u);
    const leiras& t = ot.l;
    const auto w = vesztesegmentesVizsgal(t.semak, t.fuggosegek);
    EXPECT_TRUE(w.eldontve);
    EXPECT_EQ(w.igen, e.igen);
    if (e.igen) {
      EXPECT_EQ(w.komponensHely, e.komponens);
    }
  }
}

// The shapes that a chase by cells could not decide in its budgets, at a
// moderate size, through the chase alone, with their dependencies as built,
// reversed and shuffled. The answers are the shapes' own (see alakzatok.h);
// the work is within a few times the cells, whatever the order: each
// dependency outside a cycle is applied once, to every row at once.
TEST(Vesztesegmentes, Alakzatok) {
  const long n = 1500;
  const struct {
    const char* nev;
    alakzat::leiras l;
    bool igen;
    long komponens;  // -1: every row ends all distinguished
  } esetek[] = {
      {"hezagos", alakzat::hezagos(n), false, 0},
      {"torott", alakzat::hezagos(n, true), false, 0},
      {"parosLanc", alakzat::parosLanc(n), true, n - 1},
      {"parosLanc csokkeno", alakzat::parosLanc(n, true), true, n - 1},
      {"csillagLanc", alakzat::csillagLanc(1057), true, -1},
      {"kullok", alakzat::kullok(n), true, -1},
      {"kozpont", alakzat::kozpont(n, false), false, 0},
  };
  std::mt19937 gen(7);
  for (const auto& e : esetek) {
    for (int sorrend = 0; sorrend < 3; ++sorrend) {
      SCOPED_TRACE(std::string(e.nev) + " order " + std::to_string(sorrend));
      alakzat::leiras l = e.l;
      sorbaRak(l.second, sorrend, gen);
      vesztesegmentesHangolas h;
      h.gyorsTesztek = false;
      const auto v = vesztesegmentesVizsgal(l.first, l.second, h);
      ASSERT_TRUE(v.eldontve);
      EXPECT_EQ(v.igen, e.igen);
      if (e.igen && e.komponens >= 0) {
        EXPECT_EQ(v.komponensHely, static_cast<std::size_t>(e.komponens));
      }
      std::set<std::string> nevek;
      for (const auto& R : l.first) nevek.insert(R.begin(), R.end());
      const std::uint64_t cellak = l.first.size() * nevek.size();
      EXPECT_LE(v.munka, 2 * cellak);
    }
  }
}

// The chase by cells starts from the distinguished rows that the chase by
// partitions found in its first steps, and the chase by partitions afresh
// from those the chase by cells found: stopped after 1 to 2,000 steps, on
// random tableaux of two words a column and on the random tableaux of many
// small classes, in three orders, against the literal chase.
TEST(Vesztesegmentes, SejtekParticiokUtan) {
  std::mt19937 gen(23);
  auto szam = [&gen](int tol, int ig) { return std::uniform_int_distribution<int>(tol, ig)(gen); };
  auto nev = [](int a) { return std::string(1, static_cast<char>('A' + a)); };
  std::vector<leiras> esetek;
  for (int i = 0; i < 30; ++i) {
    const int n = szam(8, 16);
    leiras r;
    for (int a = 0; a < n; ++a) r.semak.push_back({nev(a), nev(szam(0, n - 1))});
    for (int j = szam(65, 90) - n; j > 0; --j) {
      r.semak.push_back({nev(szam(0, n - 1))});
      for (int k = szam(0, 2); k > 0; --k) r.semak.back().push_back(nev(szam(0, n - 1)));
    }
    for (int j = szam(8, 20); j > 0; --j) {
      attributumHalmaz X, Y;
      for (int k = szam(1, 2); k > 0; --k) X.push_back(nev(szam(0, n - 1)));
      for (int k = szam(1, 2); k > 0; --k) Y.push_back(nev(szam(0, n - 1)));
      r.fuggosegek.emplace_back(X, Y);
    }
    esetek.push_back(r);
  }
  for (unsigned mag = 1; mag <= 4; ++mag) {
    esetek.push_back(alakzat::leirasba(alakzat::veletlenTablo(30, true, mag, mag % 2 == 0)));
  }
  int igen = 0, nem = 0, kesobb = 0;
  for (leiras& r : esetek) {
    const literalisTablo l = szoSzerintUldoz(r);
    (l.igen ? igen : nem)++;
    for (int sorrend = 0; sorrend < 3; ++sorrend) {
      sorbaRak(r.fuggosegek, sorrend, gen);
      for (const std::uint64_t szelet : {1, 20, 300, 2000}) {
        vesztesegmentesHangolas h;
        h.gyorsTesztek = false;
        h.tablaHatar = 0;
        h.particioSzelet = szelet;
        const auto v = vesztesegmentesVizsgal(r.semak, r.fuggosegek, h);
        ASSERT_TRUE(v.eldontve) << szelet << "\n" << leirasSzovege(r);
        ASSERT_EQ(v.igen, l.igen) << szelet << "\n" << leirasSzovege(r);
        if (v.igen) {
          ASSERT_TRUE(kituntetett_e(l, v.komponensHely)) << leirasSzovege(r);
        }
      }
      // The chase by cells stopped by its steps, and the chase by
      // partitions afresh, with steps of its own, from the distinguished
      // rows it found: answered, the answer is the literal chase's.
      for (const std::uint64_t keret : {30, 100, 400, 1500}) {
        vesztesegmentesHangolas h;
        h.gyorsTesztek = false;
        h.tablaHatar = 0;
        h.particioSzelet = 1;
        h.munkaKeret = keret;
        const auto v = vesztesegmentesVizsgal(r.semak, r.fuggosegek, h);
        if (!v.eldontve) continue;
        ++kesobb;
        ASSERT_EQ(v.igen, l.igen) << keret << "\n" << leirasSzovege(r);
        if (v.igen) {
          ASSERT_TRUE(kituntetett_e(l, v.komponensHely)) << leirasSzovege(r);
        }
      }
    }
  }
  EXPECT_GT(igen, 3);
  EXPECT_GT(nem, 3);
  EXPECT_GT(kesobb, 40);
}

// A chain given from its end: the distinguished symbols spread before the
// chase by cells, and the upper bound's rows that may share a symbol, are
// carried along it in one pass, not a column a pass, so the test takes
// about the same work in either order, with the quick tests or without
// (given from its end, it took six and 300 times as much).
TEST(Vesztesegmentes, ForditottLanc) {
  const long n = 1500;
  const struct {
    const char* nev;
    alakzat::leiras l;
  } esetek[] = {
      {"hezagos", alakzat::hezagos(n)},
      {"torott", alakzat::hezagos(n, true)},
  };
  for (const auto& e : esetek) {
    std::set<std::string> nevek;
    for (const auto& R : e.l.first) nevek.insert(R.begin(), R.end());
    const std::uint64_t cellak = e.l.first.size() * nevek.size();
    // The work in the order as built, without and with the quick tests.
    std::uint64_t sorban[2] = {0, 0};
    for (const bool forditva : {false, true}) {
      SCOPED_TRACE(std::string(e.nev) + (forditva ? " reversed" : ""));
      alakzat::leiras l = e.l;
      if (forditva) std::reverse(l.second.begin(), l.second.end());
      for (const bool gyors : {false, true}) {
        vesztesegmentesHangolas h;
        h.gyorsTesztek = gyors;
        // The chase by partitions, which decides these at once, only a step
        // before the upper bound and the chase by cells.
        h.particioSzelet = 1;
        const auto v = vesztesegmentesVizsgal(l.first, l.second, h);
        ASSERT_TRUE(v.eldontve) << gyors;
        EXPECT_FALSE(v.igen) << gyors;
        EXPECT_LE(v.munka, 4 * cellak) << gyors;
        if (forditva) {
          EXPECT_LE(v.munka, 2 * sorban[gyors]) << gyors;
        } else {
          sorban[gyors] = v.munka;
        }
      }
    }
  }
}

// Many small classes in every column, through a cycle: n/2 pairs along n
// columns, as built and with the dependencies reversed.
TEST(Vesztesegmentes, ParokKore) {
  for (const bool forditva : {false, true}) {
    alakzat::leiras l = alakzat::parokKore(300);
    if (forditva) std::reverse(l.second.begin(), l.second.end());
    vesztesegmentesHangolas h;
    h.gyorsTesztek = false;
    const auto v = vesztesegmentesVizsgal(l.first, l.second, h);
    EXPECT_TRUE(v.eldontve) << forditva;
    EXPECT_FALSE(v.igen) << forditva;
  }
}

// The chase by partitions on the shapes past the older chases' budgets, at
// a moderate size and in three orders of the dependencies: random
// tableaux of many small classes (small enough for the literal chase to
// give the answer), and the pairs carried along a cycle. The work is
// counted against the cells: a part of one-column dependencies is made so
// at once, not carried round its cycle.
TEST(Vesztesegmentes, Particiok) {
  std::mt19937 gen(11);
  for (const bool ketOszlopos : {false, true}) {
    for (unsigned mag = 1; mag <= 6; ++mag) {
      const alakzat::leiras eredeti = alakzat::veletlenTablo(30, ketOszlopos, mag);
      leiras r = alakzat::leirasba(eredeti);
      const literalisTablo l = szoSzerintUldoz(r);
      for (int sorrend = 0; sorrend < 3; ++sorrend) {
        SCOPED_TRACE(std::to_string(mag) + (ketOszlopos ? " two" : " one") + " order " +
                     std::to_string(sorrend));
        sorbaRak(r.fuggosegek, sorrend, gen);
        vesztesegmentesHangolas h;
        h.gyorsTesztek = false;
        h.tablaHatar = 0;
        const auto v = vesztesegmentesVizsgal(r.semak, r.fuggosegek, h);
        ASSERT_TRUE(v.eldontve);
        ASSERT_EQ(v.igen, l.igen);
      }
    }
  }
  const struct {
    const char* nev;
    alakzat::leiras l;
    std::uint64_t cellak;
  } esetek[] = {
      {"veletlenTablo1 1500", alakzat::veletlenTablo(1500, false), 3001ull * 1501},
      {"parokKore 3000", alakzat::parokKore(3000), 3001ull * 7500},
  };
  for (const auto& e : esetek) {
    for (int sorrend = 0; sorrend < 3; ++sorrend) {
      SCOPED_TRACE(std::string(e.nev) + " order " + std::to_string(sorrend));
      alakzat::leiras l = e.l;
      sorbaRak(l.second, sorrend, gen);
      vesztesegmentesHangolas h;
      h.gyorsTesztek = false;
      const auto v = vesztesegmentesVizsgal(l.first, l.second, h);
      ASSERT_TRUE(v.eldontve);
      EXPECT_FALSE(v.igen);
      EXPECT_LE(v.munka, 2 * e.cellak);
    }
  }
}

// Where cycles run through left sides of two attributes, partitions grow a
// few rows at a time and the chase by partitions needs many times the steps
// of the chase by columns: run out of them, it hands the tableau over with
// a budget of its own, so the answer is still given. (With the cycles as
// given, and the chase by cells, which decides it sooner, not first.)
TEST(Vesztesegmentes, ParticiokUtanOszlopok) {
  const alakzat::leiras t = alakzat::veletlenTablo(60, true);
  const leiras r = alakzat::leirasba(t);
  const literalisTablo l = szoSzerintUldoz(r);
  vesztesegmentesHangolas h;
  h.gyorsTesztek = false;
  h.csillagok = false;
  h.sejtekElobb = false;
  h.munkaKeret = 100000;
  const auto v = vesztesegmentesVizsgal(r.semak, r.fuggosegek, h);
  ASSERT_TRUE(v.eldontve);
  EXPECT_EQ(v.igen, l.igen);
  EXPECT_GT(v.munka, h.munkaKeret);
}

// A column that no right side names and at most one component holds never
// has two equal symbols, so a dependency with it on the left is never
// applied, and dropping it may leave another such column. On the random
// tableaux whose row K is alone in its column, dropping K -> every
// attribute leaves columns on no right side that no row holds all of: the
// quick tests refute the join before the chase takes a step. With K in a
// second component the dependency is applied and the chase must decide.
// Either way, each chase run alone ends with the literal chase's tableau,
// and the quick tests give its verdict, whatever the order of the
// dependencies and with the rule off.
TEST(Vesztesegmentes, Hatastalanok) {
  static const char* const cases[] = {
      "A,B\nB,C\nK\n\nK->A,C\n",
      // Z's only right side is K's: dropping K->Z leaves Z constant too.
      "A,B\nB,C\nK\nZ,A\n\nK->Z\nZ->C\nB->C\n",
      "A,B\nB,C\nK\nZ,B\n\nK->Z\nZ,B->C\nA->K\n",
      // Held by two components, K's dependency is applied.
      "A,K\nK,B\nA,B,C\n\nK->A,B\nA->C\n",
      // Lossless. An upper bound must take a column's dependencies again
      // until none adds rows; by partitions, E -> A joins A's classes with
      // the rows distinguished on E where that join is a partition already
      // held, which must stay held.
      "E\nD,C\nA,B\nC,E\nC\nB\nC,B\n\nE->A\nA->D\nC->A\nB->E\nC,D->B\nB,D->C\n",
  };
  auto elleneriz = [](const leiras& r) {
    const literalisTablo l = szoSzerintUldoz(r);
    for (const bool elhagy : {true, false}) {
      for (const int chase : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(std::string(kUldozesek[chase]) + (elhagy ? "" : ", all kept"));
        vesztesegmentesHangolas h = uldozesHangolasa(chase);
        h.hatastalanElhagyas = elhagy;
        // With no tableau kept, the quick tests and the upper bound first.
        h.tablaHatar = 0;
        const auto gyors = vesztesegmentesVizsgal(r.semak, r.fuggosegek, h);
        ASSERT_TRUE(gyors.eldontve) << leirasSzovege(r);
        ASSERT_EQ(gyors.igen, l.igen) << leirasSzovege(r);
        h.tablaHatar = 100;
        const auto v = vesztesegmentesVizsgal(r.semak, r.fuggosegek, h);
        ASSERT_TRUE(v.eldontve) << leirasSzovege(r);
        ASSERT_EQ(v.igen, l.igen) << leirasSzovege(r);
        if (!v.igen) tablaEgyezik(v, l, r);
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
  };
  for (const char* c : cases) {
    const olvasas o = szovegbolOlvas(c);
    ASSERT_EQ(o.hibasSor, 0u) << c;
    elleneriz(o.l);
    if (HasFatalFailure()) return;
  }
  std::mt19937 gen(13);
  for (const bool ketK : {false, true}) {
    for (unsigned mag = 1; mag <= 4; ++mag) {
      SCOPED_TRACE(std::to_string(mag) + (ketK ? " K twice" : ""));
      const alakzat::leiras t = alakzat::veletlenTablo(30, true, mag, ketK);
      leiras r = alakzat::leirasba(t);
      std::shuffle(r.fuggosegek.begin(), r.fuggosegek.end(), gen);
      elleneriz(r);
      if (HasFatalFailure()) return;
    }
    const alakzat::leiras t = alakzat::veletlenTablo(200, true, 1, ketK);
    std::uint64_t bemenet = 0;
    for (const auto& R : t.first) bemenet += R.size();
    for (const auto& f : t.second) bemenet += f.first.size() + f.second.size();
    vesztesegmentesHangolas h;
    h.munkaKeret = 1000;
    const auto v = vesztesegmentesVizsgal(t.first, t.second, h);
    EXPECT_EQ(v.eldontve, !ketK) << ketK;
    EXPECT_FALSE(v.igen) << ketK;
    if (!ketK) {
      EXPECT_LE(v.munka, 8 * bemenet);
    }
    h.hatastalanElhagyas = false;
    EXPECT_FALSE(vesztesegmentesVizsgal(t.first, t.second, h).eldontve) << ketK;
  }
  // With K in two components, the upper bound of the distinguished cells
  // refutes it: a column that only K -> every attribute names on the right
  // can be distinguished only in its components' rows, as K's two rows are
  // the only ones that agree on K. Within 10^6 steps, where the chases
  // alone on the dependencies as given do not decide, it does; so does the
  // chase by cells once the cycles are stars.
  const alakzat::leiras t = alakzat::veletlenTablo(300, true, 1, true);
  vesztesegmentesHangolas h;
  h.munkaKeret = 1000000;
  const auto korlat = vesztesegmentesVizsgal(t.first, t.second, h);
  ASSERT_TRUE(korlat.eldontve);
  EXPECT_FALSE(korlat.igen);
  h.gyorsTesztek = false;
  h.csillagok = false;
  h.sejtekElobb = false;
  EXPECT_FALSE(vesztesegmentesVizsgal(t.first, t.second, h).eldontve);
  h.csillagok = true;
  h.sejtekElobb = true;
  h.particioSzelet = 1;
  const auto csillag = vesztesegmentesVizsgal(t.first, t.second, h);
  ASSERT_TRUE(csillag.eldontve);
  EXPECT_FALSE(csillag.igen);
  h.csillagok = false;
  h.sejtekElobb = false;
  h.particioSzelet = 0;
  h.munkaKeret = 0;
  const auto uldozes = vesztesegmentesVizsgal(t.first, t.second, h);
  ASSERT_TRUE(uldozes.eldontve);
  EXPECT_FALSE(uldozes.igen);
}

// Cycles of dependencies of one attribute on the left are made stars: the
// tableau the chase ends with is still the literal chase's, with right
// sides reaching in and out of the cycle, two cycles side by side, a left
// side of two attributes of one cycle, and the rows made equal in a cycle
// that meets a distinguished symbol only past it.
TEST(Vesztesegmentes, Csillagok) {
  static const char* const cases[] = {
      "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->A\nC->D\n",
      "A,E\nB,E\nC\nD,A\n\nA->B,E\nB->C,D\nC->A\nE->D\n",
      "A,B\nC,D\nB,C,E\nE\n\nA->B\nB->A\nC->D\nD->C\nA,C->E\n",
      "A,X\nB,X\nC\nD\n\nX->A\nA->B\nB->C\nC->A\nA,B->D\n",
      "P,A\nP,B\nQ,C\nD\n\nP->A\nA->B\nB->C\nC->A\nC->D\nD->C\n",
  };
  for (const char* c : cases) {
    const olvasas o = szovegbolOlvas(c);
    ASSERT_EQ(o.hibasSor, 0u) << c;
    osszevet(o.l);
    if (HasFatalFailure()) return;
    leiras forditva = o.l;
    std::reverse(forditva.fuggosegek.begin(), forditva.fuggosegek.end());
    osszevet(forditva);
    if (HasFatalFailure()) return;
  }
  // On the random tableaux whose classes went round cycles of hundreds of
  // columns before meeting a distinguished symbol, the chase by cells now
  // takes within twice the cells, and on the dependencies as given over
  // five times that, whatever their order.
  std::mt19937 gen(17);
  const struct {
    const char* nev;
    alakzat::leiras l;
  } esetek[] = {
      {"veletlenTabloKetK 300", alakzat::veletlenTablo(300, true, 1, true)},
      {"veletlenTabloFedett 300", alakzat::veletlenTablo(300, true, 1, true, true)},
  };
  for (const auto& e : esetek) {
    std::set<std::string> nevek;
    for (const auto& R : e.l.first) nevek.insert(R.begin(), R.end());
    const std::uint64_t cellak = e.l.first.size() * nevek.size();
    for (int sorrend = 0; sorrend < 3; ++sorrend) {
      SCOPED_TRACE(std::string(e.nev) + " order " + std::to_string(sorrend));
      alakzat::leiras l = e.l;
      sorbaRak(l.second, sorrend, gen);
      vesztesegmentesHangolas h = uldozesHangolasa(2);
      h.gyorsTesztek = false;
      const auto v = vesztesegmentesVizsgal(l.first, l.second, h);
      ASSERT_TRUE(v.eldontve);
      EXPECT_FALSE(v.igen);
      EXPECT_LE(v.munka, 2 * cellak);
      h.csillagok = false;
      const auto w = vesztesegmentesVizsgal(l.first, l.second, h);
      ASSERT_TRUE(w.eldontve);
      EXPECT_FALSE(w.igen);
      EXPECT_GT(w.munka, 5 * cellak);
    }
  }
}

// Past a budget the answer is not given, and the result says which budget
// and its figure.
TEST(Vesztesegmentes, NemDoltEl) {
  const olvasas o = szovegbolOlvas(hezagos(200));
  ASSERT_EQ(o.hibasSor, 0u);
  const auto teljes = vesztesegmentesVizsgal(o.l.semak, o.l.fuggosegek);
  EXPECT_TRUE(teljes.eldontve);
  EXPECT_FALSE(teljes.igen);
  const auto v = vesztesegmentesVizsgal(o.l.semak, o.l.fuggosegek, 1000);
  EXPECT_FALSE(v.eldontve);
  EXPECT_EQ(v.nemEldontve.miert, vesztesegmentesEredmeny::ok::munka);
  EXPECT_EQ(v.nemEldontve.hatar, 1000u);
  EXPECT_GT(v.nemEldontve.mennyi, 1000u);

  // The chain with a gap at 1,000: the chase by cells would make 250,000
  // cells equal to shared symbols, more than 1 MB holds; the chase by
  // columns needs a class of rows in each of 500 columns. (The quick tests,
  // whose upper bound refutes it, are left out.)
  const alakzat::leiras l = alakzat::hezagos(1000);
  vesztesegmentesHangolas h;
  h.gyorsTesztek = false;
  h.memoriaKeret = 1 << 20;
  h.oszlopos = false;
  h.particios = false;
  const auto cellankent = vesztesegmentesVizsgal(l.first, l.second, h);
  EXPECT_FALSE(cellankent.eldontve);
  EXPECT_EQ(cellankent.nemEldontve.miert, vesztesegmentesEredmeny::ok::memoria);
  EXPECT_GT(cellankent.nemEldontve.mennyi, cellankent.nemEldontve.hatar);
  h.oszlopos = true;
  const auto oszloponkent = vesztesegmentesVizsgal(l.first, l.second, h);
  EXPECT_TRUE(oszloponkent.eldontve);
  EXPECT_FALSE(oszloponkent.igen);
  // The chase by partitions holds one class of 500 rows for all those
  // columns; in less room than its bit sets and that class it gives way to
  // the others, and the last one's budget is said.
  h.particios = true;
  const auto particionkent = vesztesegmentesVizsgal(l.first, l.second, h);
  EXPECT_TRUE(particionkent.eldontve);
  EXPECT_FALSE(particionkent.igen);
  h.memoriaKeret = 130 << 10;
  const auto szuk = vesztesegmentesVizsgal(l.first, l.second, h);
  EXPECT_FALSE(szuk.eldontve);
  EXPECT_EQ(szuk.nemEldontve.miert, vesztesegmentesEredmeny::ok::memoria);
  h.memoriaKeret = 1 << 20;
  h.particios = false;
  // Below the bit sets of its columns the chase by columns gives way to
  // the chase by cells, and that one's budget is said.
  h.memoriaKeret = 100 << 10;
  const auto keves = vesztesegmentesVizsgal(l.first, l.second, h);
  EXPECT_FALSE(keves.eldontve);
  EXPECT_EQ(keves.nemEldontve.miert, vesztesegmentesEredmeny::ok::memoria);
}

}  // namespace
