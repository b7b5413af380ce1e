/*
 * Checks the set operations of adatszerk.h on attribute lists that may repeat names, where order
 * and repetition matter to some operations and not to others.
 */
#include "adatszerk.h"

#include <gtest/gtest.h>

namespace {

using H = attributumHalmaz;

TEST(Adatszerk, Muveletek) {
  // The cases fix the rules: metszet and minusz keep a's order and repeats, unio appends b's names
  // missing from a with their repeats, reszhalmaz_e and egyenlo_e ignore order and repetition, and
  // names match byte for byte, the empty name included.
  static const struct {
    H a, b, metszet, unio, minusz;
    bool reszhalmaz, egyenlo;
  } cases[] = {
      {{"A"}, {"B", "B"}, {}, {"A", "B", "B"}, {"A"}, false, false},
      {{}, {"B", "B"}, {}, {"B", "B"}, {}, true, false},
      {{"A", "A", "B"}, {"A"}, {"A", "A"}, {"A", "A", "B"}, {"B"}, false, false},
      {{}, {}, {}, {}, {}, true, true},
      {{"A", "B"}, {}, {}, {"A", "B"}, {"A", "B"}, false, false},
      {{"B", "A", "A"}, {"A", "B"}, {"B", "A", "A"}, {"B", "A", "A"}, {}, true, true},
      {{"a"}, {"A"}, {}, {"a", "A"}, {"a"}, false, false},
      {{"A "}, {"A"}, {}, {"A ", "A"}, {"A "}, false, false},
      {{"", "A"}, {""}, {""}, {"", "A"}, {"A"}, false, false},
      {{"C", "A"}, {"A", "B", "C"}, {"C", "A"}, {"C", "A", "B"}, {}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.a) + " " + ::testing::PrintToString(c.b));
    EXPECT_EQ(metszet(c.a, c.b), c.metszet);
    EXPECT_EQ(unio(c.a, c.b), c.unio);
    EXPECT_EQ(minusz(c.a, c.b), c.minusz);
    EXPECT_EQ(reszhalmaz_e(c.a, c.b), c.reszhalmaz);
    EXPECT_EQ(egyenlo_e(c.a, c.b), c.egyenlo);
    // Equality is checked both ways, since it must not depend on which side repeats.
    EXPECT_EQ(egyenlo_e(c.b, c.a), c.egyenlo);
  }
}

TEST(Adatszerk, UnioEredmenyeHalmazkentEgyenlo) {
  EXPECT_TRUE(egyenlo_e(unio({"A"}, {"B", "B"}), {"A", "B"}));
}

TEST(Adatszerk, Eleme) {
  EXPECT_FALSE(eleme_e({}, ""));
  EXPECT_TRUE(eleme_e({"A", ""}, ""));
  EXPECT_FALSE(eleme_e({"A"}, "a"));
  EXPECT_FALSE(eleme_e({"A"}, "A "));
  EXPECT_TRUE(eleme_e({"B", "A"}, "A"));
  // Names holding a null byte compare at full length, so "A\0B" never matches "A".
  EXPECT_TRUE(eleme_e({std::string("A\0B", 3)}, std::string("A\0B", 3)));
  EXPECT_FALSE(eleme_e({std::string("A\0B", 3)}, "A"));
}

}  // namespace
