// Marking an answer against a task, and the claims an answer states: every
// check against its literal form, on answers made right and made wrong.

#include "ertekeles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "allitasok.h"
#include "jsonellenor.h"
#include "normalizalas.h"
#include "olvaso.h"
#include "szoszerint.h"
#include "uldozes.h"
#include "veletlen.h"

namespace {

// The parse status is only recorded as a failure; the description is returned even when the read
// failed.
leiras olvas(const std::string& szoveg) {
  olvasas o = szovegbolOlvas(szoveg);
  EXPECT_EQ(o.allapot, olvasasAllapot::rendben) << szoveg;
  return std::move(o.l);
}

// The task must have no faulty line. The answer is marked with the claims read from its own text;
// the target form defaults to 3NF.
ertekeles ertekelve(const std::string& feladat, const std::string& valasz,
                    normalForma cel = normalForma::haromNF) {
  const leiras f = olvas(feladat), v = olvas(valasz);
  EXPECT_EQ(feladatHibasSora(f), 0u) << feladat;
  return ertekel(f, v, cel, allitasokOlvasasa(v.szoveg));
}

// Maps the marking's attribute indices back to names through e.nevek.
std::vector<std::string> nevei(const ertekeles& e, const attributumLista& l) {
  std::vector<std::string> s;
  for (std::uint32_t a : l) s.push_back(e.nevek[a]);
  return s;
}

// Compares every check of the marking of valasz with its literal form: the
// sets by eleme_e, equivalence and implication by closures over every
// attribute, the literal chase and preservation test on the components cut
// to U, the normal forms from their definitions over every subset, the
// containment pair by pair, and the score from those.
void szoSzerintEgyezik(const leiras& feladat, const leiras& valasz, normalForma cel) {
  // U is the union of the task's schema lines, so the task "A,B\nC,D" gives U = A,B,C,D.
  attributumHalmaz U;
  for (const auto& R : feladat.semak) U = unio(U, R);
  // Marked with no claims, because only the checks are compared here.
  const ertekeles e = ertekel(feladat, valasz, cel, {});
  const std::string eset = leirasSzovege(feladat) + "--\n" + leirasSzovege(valasz);

  attributumHalmaz hianyzo, folosleges, mind;
  // An attribute is missing when it is in U but in no component of the answer.
  for (const auto& a : U) {
    bool van = false;
    for (const auto& R : valasz.semak) van = van || eleme_e(R, a);
    if (!van) hianyzo.push_back(a);
  }
  // mind gathers every name the answer uses, in its components and on both sides of its
  // dependencies; the names outside U are the extra ones.
  for (const auto& R : valasz.semak) mind = unio(mind, R);
  for (const auto& g : valasz.fuggosegek) mind = unio(unio(mind, g.first), g.second);
  for (const auto& a : mind) {
    if (!eleme_e(U, a)) folosleges.push_back(a);
  }
  ASSERT_TRUE(egyenlo_e(nevei(e, e.hianyzo), hianyzo)) << eset;
  ASSERT_TRUE(egyenlo_e(nevei(e, e.folosleges), folosleges)) << eset;

  // Every name, so that the masks hold the answer's dependencies too.
  const attributumHalmaz V = unio(U, mind);
  // Both dependency lists become masks over the same universe V. V includes the answer's own
  // names, so answer dependencies that mention them still map.
  const auto F = szoSzerint::maszkokba(V, feladat.fuggosegek);
  const auto G = szoSzerint::maszkokba(V, valasz.fuggosegek);
  // The equivalence and implication checks apply only when the answer lists dependencies.
  ASSERT_EQ(e.vanFuggoseg, !valasz.fuggosegek.empty()) << eset;
  if (e.vanFuggoseg) {
    ASSERT_EQ(e.egyenerteku, szoSzerint::ekvivalens_e(F, G)) << eset;
    std::size_t elsoF = 0, elsoG = 0;
    // elsoF ends at the first task dependency the answer's dependencies do not imply, or at
    // F.size() when all are implied; elsoG is found the same way in the other direction.
    while (elsoF < F.size() && szoSzerint::kovetkezik_e(G, F[elsoF].first, F[elsoF].second)) {
      ++elsoF;
    }
    while (elsoG < G.size() && szoSzerint::kovetkezik_e(F, G[elsoG].first, G[elsoG].second)) {
      ++elsoG;
    }
    ASSERT_EQ(e.vanFNemKovetkezik, elsoF < F.size()) << eset;
    ASSERT_EQ(e.vanGNemKovetkezik, elsoG < G.size()) << eset;
    if (e.vanFNemKovetkezik) {
      ASSERT_EQ(e.fNemKovetkezik.sor, feladat.elsoFuggosegSor() + elsoF) << eset;
    }
    if (e.vanGNemKovetkezik) {
      ASSERT_EQ(e.gNemKovetkezik.sor, valasz.elsoFuggosegSor() + elsoG) << eset;
    }
  }

  // The answer's components cut to U, paired with the task's dependencies. The chase and the
  // preservation test run on this, so names outside U do not affect either.
  leiras vagott;
  for (const auto& R : valasz.semak) vagott.semak.push_back(metszet(R, U));
  vagott.fuggosegek = feladat.fuggosegek;
  ASSERT_TRUE(e.vesztesegmentesEldontve) << eset;
  ASSERT_EQ(e.vesztesegmentes, szoSzerintUldoz(vagott).igen) << eset;
  std::vector<std::size_t> elveszett, kapott;
  // A task dependency counts as lost when szoSzerintOrzi_e rejects it over the cut components; it
  // is recorded by its description line.
  for (std::size_t i = 0; i < vagott.fuggosegek.size(); ++i) {
    if (!szoSzerintOrzi_e(vagott, i)) elveszett.push_back(feladat.elsoFuggosegSor() + i);
  }
  for (const auto& f : e.elveszett) kapott.push_back(f.sor);
  ASSERT_EQ(kapott, elveszett) << eset;

  // Each cut component's form comes from the task's masks F applied to the component's mask. celt
  // requires every component to reach cel in the enum's order.
  ASSERT_EQ(e.formak.size(), vagott.semak.size()) << eset;
  bool celt = true;
  for (std::size_t i = 0; i < vagott.semak.size(); ++i) {
    const auto forma = szoSzerint::normalformaja(F, szoSzerint::maszkja(V, vagott.semak[i]));
    ASSERT_TRUE(e.formak[i].eldontve) << eset;
    ASSERT_EQ(static_cast<int>(e.formak[i].forma), static_cast<int>(forma)) << eset << i;
    celt = celt && static_cast<int>(forma) >= static_cast<int>(cel);
  }
  ASSERT_EQ(e.celtEleri, celt) << eset;

  // For each component i, only the first other component j that contains it is recorded. Between
  // equal components, only the later one counts as contained: "B,C" as both component 2 and
  // component 4 gives (4,2) but not (2,4).
  std::vector<std::pair<std::size_t, std::size_t>> tartalmazott;
  for (std::size_t i = 0; i < valasz.semak.size(); ++i) {
    for (std::size_t j = 0; j < valasz.semak.size(); ++j) {
      const auto& A = valasz.semak[i];
      const auto& B = valasz.semak[j];
      if (i == j || !reszhalmaz_e(A, B) || (egyenlo_e(A, B) && j > i)) continue;
      tartalmazott.emplace_back(i + 1, j + 1);
      break;
    }
  }
  ASSERT_EQ(e.tartalmazott.size(), tartalmazott.size()) << eset;
  // The contained index must match, but the container only has to be some superset, so the marking
  // may name a different one than the first found here.
  for (std::size_t i = 0; i < tartalmazott.size(); ++i) {
    ASSERT_EQ(e.tartalmazott[i].first, tartalmazott[i].first) << eset;
    ASSERT_TRUE(reszhalmaz_e(valasz.semak[e.tartalmazott[i].first - 1],
                             valasz.semak[e.tartalmazott[i].second - 1]))
        << eset;
  }

  // There are seven tests. The last one, no lost dependency, scores only when the target is 3NF,
  // so a BCNF target is scored out of 6; for example, a lost dependency under BCNF still gives 6
  // of 6.
  const bool harom = cel == normalForma::haromNF;
  const bool tesztek[] = {hianyzo.empty(),
                          folosleges.empty(),
                          !e.vanFuggoseg || szoSzerint::ekvivalens_e(F, G),
                          szoSzerintUldoz(vagott).igen,
                          celt,
                          tartalmazott.empty(),
                          elveszett.empty()};
  unsigned pont = 0;
  for (int t = 0; t < 7; ++t) pont += tesztek[t] && (t < 6 || harom);
  ASSERT_EQ(e.pont, pont) << eset;
  ASSERT_EQ(e.pontbol, harom ? 7u : 6u) << eset;
  ASSERT_EQ(e.rendben, pont == e.pontbol) << eset;
}

const char* const kFeladat = "A,B,C,D\n\nA->B\nB->C\nA->D\n";

// Each case is written by hand: what fails, and the score.
TEST(Ertekeles, Esetek) {
  // In "missing attribute", the answer has components A,B and B,C. It loses three tests (no
  // missing attribute, lossless join, no lost dependency), so it scores 4 of 7.
  static const struct {
    const char* mi;
    const char* feladat;
    const char* valasz;
    normalForma cel;
    bool rendben;
    unsigned pont, pontbol;
  } cases[] = {
      {"right, dependencies omitted", kFeladat, "A,B\nB,C\nA,D\n", normalForma::haromNF, true, 7,
       7},
      {"right, dependencies equivalent", kFeladat, "A,B\nB,C\nA,D\n\nA->B,D\nB->C\nA->C\n",
       normalForma::haromNF, true, 7, 7},
      // D missing: the join is lossy and A->D is lost too.
      {"missing attribute", kFeladat, "A,B\nB,C\n", normalForma::haromNF, false, 4, 7},
      {"extra attribute", kFeladat, "A,B\nB,C\nA,D,E\n", normalForma::haromNF, false, 6, 7},
      {"answer's dependencies weaker", kFeladat, "A,B\nB,C\nA,D\n\nA->B\nB->C\n",
       normalForma::haromNF, false, 6, 7},
      {"answer's dependencies stronger", kFeladat, "A,B\nB,C\nA,D\n\nA->B\nB->C\nA->D\nC->A\n",
       normalForma::haromNF, false, 6, 7},
      {"lossy", kFeladat, "A,B\nC\nA,D\n", normalForma::haromNF, false, 5, 7},
      {"a dependency lost", kFeladat, "A,B\nA,C\nA,D\n", normalForma::haromNF, false, 6, 7},
      {"a dependency lost is allowed for BCNF", kFeladat, "A,B\nA,C\nA,D\n", normalForma::BCNF,
       true, 6, 6},
      {"a component inside another", kFeladat, "A,B\nB,C\nA,D\nB\n", normalForma::haromNF, false, 6,
       7},
      {"equal components: the later is contained", kFeladat, "A,B\nB,C\nA,D\nB,C\n",
       normalForma::haromNF, false, 6, 7},
      {"a 2NF component for 3NF", kFeladat, "A,B,C\nA,D\n", normalForma::haromNF, false, 6, 7},
      {"3NF and not BCNF, for 3NF", "A,B,C\n\nA,B->C\nC->B\n", "A,B,C\n", normalForma::haromNF,
       true, 7, 7},
      {"3NF and not BCNF, for BCNF", "A,B,C\n\nA,B->C\nC->B\n", "A,B,C\n", normalForma::BCNF, false,
       5, 6},
      {"the task in two lines: U is their union", "A,B\nC,D\n\nA->B\nB->C\nA->D\n",
       "A,B\nB,C\nA,D\n", normalForma::haromNF, true, 7, 7},
  };
  // Each case is checked against its hand-written score and then against the literal forms.
  for (const auto& c : cases) {
    const ertekeles e = ertekelve(c.feladat, c.valasz, c.cel);
    EXPECT_EQ(e.rendben, c.rendben) << c.mi;
    EXPECT_EQ(e.pont, c.pont) << c.mi;
    EXPECT_EQ(e.pontbol, c.pontbol) << c.mi;
    szoSzerintEgyezik(olvas(c.feladat), olvas(c.valasz), c.cel);
  }
}

TEST(Ertekeles, MegnevezettHibak) {
  ertekeles e = ertekelve(kFeladat, "A,B\nB,C\nA,D,E\nE,F\n\nA->B\nB->C\nA->D\nE->F\n");
  EXPECT_EQ(nevei(e, e.hianyzo), std::vector<std::string>{});
  EXPECT_EQ(nevei(e, e.folosleges), (std::vector<std::string>{"E", "F"}));
  EXPECT_FALSE(e.vanFNemKovetkezik);
  ASSERT_TRUE(e.vanGNemKovetkezik);
  EXPECT_EQ(e.gNemKovetkezik.sor, 9u);
  // The chase runs over U: the components cut to it are lossless.
  EXPECT_TRUE(e.vesztesegmentes);

  e = ertekelve(kFeladat, "A,B\nB,C\nA,D\n\nA->B\nA->D\nB->C,D\n");
  ASSERT_TRUE(e.vanGNemKovetkezik);
  EXPECT_EQ(e.gNemKovetkezik.sor, 7u);
  EXPECT_EQ(nevei(e, e.gNemKovetkezik.jobb), (std::vector<std::string>{"C", "D"}));

  e = ertekelve(kFeladat, "A,B\nA,C\nA,D\n");
  ASSERT_EQ(e.elveszett.size(), 1u);
  EXPECT_EQ(e.elveszett[0].sor, 4u);

  // Component 4 (B) and component 5 (A,B) are both contained in component 1; component 5 equals
  // component 1 and comes later.
  e = ertekelve(kFeladat, "A,B\nB,C\nA,D\nB\nA,B\n");
  EXPECT_EQ(e.tartalmazott, (std::vector<std::pair<std::size_t, std::size_t>>{{4, 1}, {5, 1}}));

  // In A,B,C, B->C has a left side B that is not a key, so the component is only 2NF and B is
  // named as the violating left side.
  e = ertekelve(kFeladat, "A,B,C\nA,D\n");
  EXPECT_EQ(e.leggyengebb, normalForma::ketNF);
  ASSERT_TRUE(e.formak[0].vanSerto);
  EXPECT_EQ(nevei(e, e.formak[0].sertoBal), std::vector<std::string>{"B"});
}

TEST(Ertekeles, FeladatHibaja) {
  EXPECT_EQ(feladatHibasSora(olvas("\nA->B\n")), 1u);
  EXPECT_EQ(feladatHibasSora(olvas("A,B\n\nA->B\nB->C\n")), 4u);
  EXPECT_EQ(feladatHibasSora(olvas("A,B\nC\n\nA->B\nB->C\n")), 0u);
}

// The literal forms over random tasks and answers: the answer's components
// from the task's attributes, at times with one outside them, and its
// dependencies omitted, the task's, or random ones.
TEST(Ertekeles, SzoSzerint) {
  // The fixed seed makes failures reproducible.
  std::mt19937 gen(20260);
  auto szam = [&gen](int tol, int ig) { return std::uniform_int_distribution<int>(tol, ig)(gen); };
  for (int kor = 0; kor < 1500; ++kor) {
    leiras minta;
    veletlenSema(gen, minta);
    leiras feladat, valasz;
    attributumHalmaz U;
    for (const auto& f : minta.fuggosegek) U = unio(unio(U, f.first), f.second);
    for (const auto& R : minta.semak) U = unio(U, R);
    // Random schemas with no attributes are skipped, because the task needs a non-empty U.
    if (U.empty()) continue;
    feladat.semak.push_back(U);
    feladat.fuggosegek = minta.fuggosegek;
    // One to four components, each made of one to four random picks from U (repeats possible), and
    // one time in ten the name X, which lies outside U.
    for (int i = szam(1, 4); i > 0; --i) {
      attributumHalmaz R;
      for (int j = szam(1, 4); j > 0; --j) R.push_back(U[szam(0, static_cast<int>(U.size()) - 1)]);
      if (szam(0, 9) == 0) R.push_back("X");
      valasz.semak.push_back(R);
    }
    // 0 leaves out the answer's dependencies, 1 copies the task's, and 2 takes another random
    // schema's.
    const int fajta = szam(0, 2);
    if (fajta == 1) valasz.fuggosegek = feladat.fuggosegek;
    if (fajta == 2) {
      leiras masik;
      veletlenSema(gen, masik);
      valasz.fuggosegek = masik.fuggosegek;
    }
    const normalForma cel = szam(0, 1) ? normalForma::haromNF : normalForma::BCNF;
    szoSzerintEgyezik(feladat, valasz, cel);
    // A fatal failure in the helper returns only from the helper, so the loop stops here instead
    // of running the remaining rounds.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(Allitasok, Olvasas) {
  static const struct {
    const char* szoveg;
    std::vector<allitasFajta> fajtak;
    std::vector<std::size_t> sorok, hibasSorok;
    std::vector<std::size_t> elemek;  // keys, or the cover's dependencies
  } cases[] = {
      // Lines before the notes are never claims.
      {"kulcs: A\n\nkey: A->B\n", {}, {}, {}, {}},
      {"A\n\nA->B\n\nkulcs: A\n", {allitasFajta::kulcs}, {5}, {0}, {1}},
      {"A\n\nA->B\n\n  KEY : A, B\nfree text: here\nkulcs A\n",
       {allitasFajta::kulcs},
       {5},
       {0},
       {1}},
      {"A\n\nA->B\n\nkulcsok: A; B,C\nkeys: D\n", {allitasFajta::mindenKulcs}, {5}, {0}, {3}},
      {"A\n\nA->B\n\nfedes: A->B; B->C\nnote\ncover: ->C\nfed\xc3\xa9s: C->D\n",
       {allitasFajta::fedes},
       {5},
       {0},
       {4}},
      {"A\n\nA->B\n\nfedes: A->B\nfedes: A B\n", {allitasFajta::fedes}, {5}, {6}, {1}},
      {"A\n\nA->B\n\nkulcs:\nkulcs: A,,B\nkulcsok: A;\n",
       {allitasFajta::kulcs, allitasFajta::kulcs, allitasFajta::mindenKulcs},
       {5, 6, 7},
       {5, 6, 7},
       {1, 1, 2}},
      // Without a dependency section's end there are no notes.
      {"A\n\nA->B\nkulcs: A\n", {}, {}, {}, {}},
      {"A\n\nA->B\n\nkulcs: A\r\n", {allitasFajta::kulcs}, {5}, {0}, {1}},
      // fedés as Windows-1250.
      {"A\n\nA->B\n\nFED\xe9s: A->B\n", {allitasFajta::fedes}, {5}, {0}, {1}},
  };
  // Claims are read only after the blank line that ends the dependency section. A claim's line is
  // where it starts, and hibasSor is 0 unless a line is unreadable. Several kulcsok lines merge
  // into one list, so "kulcsok: A; B,C" and "keys: D" give three keys.
  for (const auto& c : cases) {
    const std::vector<allitas> a = allitasokOlvasasa(c.szoveg);
    ASSERT_EQ(a.size(), c.fajtak.size()) << c.szoveg;
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].fajta, c.fajtak[i]) << c.szoveg;
      EXPECT_EQ(a[i].sor, c.sorok[i]) << c.szoveg;
      EXPECT_EQ(a[i].hibasSor, c.hibasSorok[i]) << c.szoveg;
      EXPECT_EQ(a[i].fajta == allitasFajta::fedes ? a[i].fuggosegek.size() : a[i].kulcsok.size(),
                c.elemek[i])
          << c.szoveg;
    }
  }
  // The key name keeps its inner space and non-ASCII bytes, while the spaces and tab around each
  // name are dropped.
  const std::vector<allitas> a =
      allitasokOlvasasa("A\n\nA->B\n\nkulcs:  Sz\xc3\xbclet\xc3\xa9si \xc3\xa9v , B\t\n");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].kulcsok[0], (attributumHalmaz{"Sz\xc3\xbclet\xc3\xa9si \xc3\xa9v", "B"}));
}

// The task: A -> B, B -> C, C -> A, A -> D over A..E: the keys are A,E; B,E;
// C,E.
TEST(Allitasok, Ellenorzes) {
  const std::string feladat = "A,B,C,D,E\n\nA->B\nB->C\nC->A\nA->D\n";
  static const struct {
    const char* jegyzet;
    bool igaz;
    allitasHiba hiba;
    const char* mit;  // the attribute or set named, by hand
  } cases[] = {
      {"kulcs: A,E", true, allitasHiba::nincs, ""},
      {"kulcs: C, E", true, allitasHiba::nincs, ""},
      {"kulcs: A", false, allitasHiba::nemSzuperkulcs, "E"},
      {"kulcs: A,B,E", false, allitasHiba::nemMinimalis, "A"},
      {"kulcs: A,X", false, allitasHiba::ismeretlenNev, "X"},
      {"kulcs:", false, allitasHiba::olvashatatlan, ""},
      {"kulcsok: A,E; B,E; C,E", true, allitasHiba::nincs, ""},
      {"kulcsok: C,E; A,E\nkulcsok: B,E; A,E", true, allitasHiba::nincs, ""},
      {"kulcsok: A,E; B,E", false, allitasHiba::hianyzoKulcs, "C,E"},
      {"kulcsok: A,E", false, allitasHiba::hianyzoKulcs, "C,E"},
      {"kulcsok: A,E; B,D,E", false, allitasHiba::nemMinimalis, "D"},
      {"fedes: A->B; B->C; C->A; A->D", true, allitasHiba::nincs, ""},
      {"fedes: B->C\nfedes: C->A; A->B\nfedes: C->D", true, allitasHiba::nincs, ""},
      {"fedes: A->B,D; B->C; C->A", false, allitasHiba::tobbJobb, "A->B,D"},
      {"fedes: A->B; B->C; C->A", false, allitasHiba::fNemKovetkezik, "A->D"},
      {"fedes: A->B; B->C; C->A; A->D; D->A", false, allitasHiba::gNemKovetkezik, "D->A"},
      {"fedes: A->B; B->C; C->A; A,B->D", false, allitasHiba::foloslegesAttributum, "A"},
      {"fedes: A->B; B->C; C->A; A->D; B->A", false, allitasHiba::redundans, "B->A"},
      {"fedes: A->B; B->C; C->A; A->D; A->A", false, allitasHiba::redundans, "A->A"},
      {"fedes: A->B; B->C; C->A; A->D; A->B", false, allitasHiba::redundans, "A->B"},
      {"fedes: A->Y", false, allitasHiba::ismeretlenNev, "Y"},
  };
  for (const auto& c : cases) {
    const ertekeles e = ertekelve(feladat, "A,B,C\nA,D\nA,E\n\n\n" + std::string(c.jegyzet) + "\n");
    ASSERT_EQ(e.allitasok.size(), 1u) << c.jegyzet;
    const allitasEredmeny& a = e.allitasok[0];
    EXPECT_EQ(a.igaz, c.igaz) << c.jegyzet;
    EXPECT_EQ(a.hiba, c.hiba) << c.jegyzet;
    std::string mit;
    auto lista = [&e](const attributumLista& l) {
      std::string s;
      for (std::size_t i = 0; i < l.size(); ++i) s += (i ? "," : "") + e.nevek[l[i]];
      return s;
    };
    // The fault names a single attribute, a missing key, or a dependency, depending on its kind;
    // the other kinds leave mit empty.
    switch (a.hiba) {
      case allitasHiba::nemSzuperkulcs:
      case allitasHiba::nemMinimalis:
      case allitasHiba::ismeretlenNev:
      case allitasHiba::foloslegesAttributum:
        mit = e.nevek[a.attributum];
        break;
      case allitasHiba::hianyzoKulcs:
        mit = lista(a.kulcs);
        break;
      case allitasHiba::tobbJobb:
      case allitasHiba::fNemKovetkezik:
      case allitasHiba::gNemKovetkezik:
      case allitasHiba::redundans:
        mit = lista(a.fuggoseg.bal) + "->" + lista(a.fuggoseg.jobb);
        break;
      default:
        break;
    }
    EXPECT_EQ(mit, c.mit) << c.jegyzet;
  }
}

// The keys from their definition over every subset: each one's claim holds,
// a superset's fails, the full list holds and any list with one left out
// fails, naming a key the list lacks.
TEST(Allitasok, KulcsokSzoSzerint) {
  // The task's keys K come from their definition over the full mask of U; each key is a mask with
  // bit i standing for U[i].
  std::mt19937 gen(515);
  for (int kor = 0; kor < 600; ++kor) {
    leiras minta;
    veletlenSema(gen, minta);
    attributumHalmaz U;
    for (const auto& R : minta.semak) U = unio(U, R);
    for (const auto& f : minta.fuggosegek) U = unio(unio(U, f.first), f.second);
    if (U.empty()) continue;
    leiras feladat;
    feladat.semak.push_back(U);
    feladat.fuggosegek = minta.fuggosegek;
    const auto F = szoSzerint::maszkokba(U, feladat.fuggosegek);
    const std::vector<szoSzerint::maszk> K = szoSzerint::kulcsai(F, (1u << U.size()) - 1);
    auto halmaz = [&U](szoSzerint::maszk m) {
      attributumHalmaz h;
      for (std::size_t i = 0; i < U.size(); ++i) {
        if (m >> i & 1) h.push_back(U[i]);
      }
      return h;
    };
    std::vector<allitas> allitasok;
    for (szoSzerint::maszk k : K) {
      allitasok.push_back({allitasFajta::kulcs, 1, {halmaz(k)}, {}, {}, 0});
      if (halmaz(k).size() < U.size()) {
        szoSzerint::maszk b = 1;
        while (k & b) b <<= 1;
        allitasok.push_back({allitasFajta::kulcs, 2, {halmaz(k | b)}, {}, {}, 0});
      }
    }
    allitas minden{allitasFajta::mindenKulcs, 3, {}, {}, {}, 0};
    for (szoSzerint::maszk k : K) minden.kulcsok.push_back(halmaz(k));
    allitasok.push_back(minden);
    // Each list with one key left out is numbered 4; these are made only when there are at least
    // two keys.
    for (std::size_t kihagy = 0; K.size() > 1 && kihagy < K.size(); ++kihagy) {
      allitas a = minden;
      a.sor = 4;
      a.kulcsok.erase(a.kulcsok.begin() + static_cast<std::ptrdiff_t>(kihagy));
      allitasok.push_back(a);
    }
    leiras valasz;
    valasz.semak.push_back(U);
    const ertekeles e = ertekel(feladat, valasz, normalForma::haromNF, allitasok);
    for (const allitasEredmeny& a : e.allitasok) {
      ASSERT_EQ(a.igaz, a.sor == 1 || a.sor == 3) << leirasSzovege(feladat) << a.sor;
      if (a.sor != 4) continue;
      ASSERT_EQ(a.hiba, allitasHiba::hianyzoKulcs) << leirasSzovege(feladat);
      attributumHalmaz talalt;
      for (std::uint32_t x : a.kulcs) talalt.push_back(e.nevek[x]);
      ASSERT_NE(std::find(K.begin(), K.end(), szoSzerint::maszkja(U, talalt)), K.end())
          << leirasSzovege(feladat);
    }
  }
}

}  // namespace
