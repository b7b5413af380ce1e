/*
 * Checks which warnings figyelmeztet gives for a description text, comparing each warning by line
 * number and code. It also checks the printed names of two codes.
 */
#include "figyelmeztetes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kod = figyelmeztetesKod;

// The warnings of a description: each kind, and descriptions that must give
// none.
TEST(Figyelmeztetes, Esetek) {
  static const struct {
    std::string szoveg;
    std::vector<std::pair<std::size_t, kod>> vart;
  } cases[] = {
      {"A,B\nB,C\n\nA->B\nB->C\n", {}},
      {"\xef\xbb\xbf"
       "A,B\n\nA->B\n",
       {}},
      {"A,B\n\nA->B\n\nmegjegyzes\n", {}},
      // " B" is a name of its own, so B is in no component.
      {"A, B\n\nA->B\n", {{1, kod::szelenUres}, {3, kod::komponensenKivul}}},
      {"A,B \n\nA->B\n", {{1, kod::szelenUres}, {3, kod::komponensenKivul}}},
      {"A,B\nA->B\n", {{2, kod::nyilKomponensben}, {0, kod::nincsFuggoseg}}},
      {"A,B\n\nA->B\n\nB->A\n", {{5, kod::nyilAVegeUtan}}},
      {"A,B,C\n\nA->B->C\n", {{3, kod::nyilJobbOldalon}, {3, kod::komponensenKivul}}},
      {"A,,B\n\nA->B\n", {{1, kod::uresNev}}},
      {"A,B\n\nA->C\n", {{3, kod::komponensenKivul}}},
      {"A,B,A\n\nA->B\n", {{1, kod::ismeteltNev}}},
      {"A,B\nB,A\n\nA->B\n", {{2, kod::ismeteltKomponens}}},
      {"Nev,Cim\ncim,Varos\n\nNev->Cim\n", {{2, kod::kisNagybetu}}},
      // Once per spelling, however often it recurs; a new spelling still tells.
      {"Nev,Cim\ncim,Varos\nNev,cim\n\nNev->cim\ncim->Varos\n", {{2, kod::kisNagybetu}}},
      {"Nev,NEV\nnev,NEV\n\nNev->nev\nNEV->Nev\n", {{1, kod::kisNagybetu}, {2, kod::kisNagybetu}}},
      {"A,B\n", {{0, kod::nincsFuggoseg}}},
      {"A,B\r\n\nA->B\r\n", {{1, kod::crAVegen}, {3, kod::crAVegen}}},
      {"A;B,C\nC,D\n\nC->A;B\nC->D\nD->C\n", {{1, kod::pontosvesszo}, {4, kod::pontosvesszo}}},
      {"A,B\nA\xe2\x86\x92"
       "B\n",
       {{2, kod::unicodeNyil}, {0, kod::nincsFuggoseg}}},
      {"N\xc3\xa9v,Nev,\xc5\x90r\n\nNev->Or\n",
       {{1, kod::csakEkezet}, {3, kod::csakEkezet}, {3, kod::komponensenKivul}}},
      {"N\xe9v,Nev\n\nNev->N\xe9v\n", {{1, kod::csakEkezet}}},
      {"Szul datum,Szuldatum\n\nSzuldatum->Szul datum\n", {{1, kod::csakSzokoz}}},
      {"\"A\";\"B\"\n\"A\";\"C\"\n\n\"A\"->\"B\"\n",
       {{0, kod::tablazatExport}, {4, kod::komponensenKivul}, {4, kod::komponensenKivul}}},
      {"A\tB\nA\tC\n\nA\tB->A\tC\n", {{0, kod::tablazatExport}}},
      {std::string("A\0,\0B\0\n\0", 8), {{0, kod::utf16}, {0, kod::nincsFuggoseg}}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<std::size_t, kod>> kapott;
    // Each warning is reduced to its line and code, and nothing else about it is compared.
    for (const auto& f : figyelmeztet(c.szoveg)) kapott.emplace_back(f.sor, f.kod);
    // Sorting both sides makes the comparison independent of the order warnings come in. A warning
    // given twice still counts twice.
    std::sort(kapott.begin(), kapott.end());
    auto vart = c.vart;
    std::sort(vart.begin(), vart.end());
    EXPECT_EQ(kapott, vart) << c.szoveg;
  }
}

TEST(Figyelmeztetes, KodNevek) {
  // Code names are lower-case words joined by hyphens, as szelenUres gives "szelen-ures".
  EXPECT_EQ(kodNeve(kod::szelenUres), "szelen-ures");
  EXPECT_EQ(kodNeve(kod::utf16), "utf16");
}

}  // namespace
