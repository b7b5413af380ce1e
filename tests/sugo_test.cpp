/*
 * Checks that magyarKornyezet_e and hasznalat choose Hungarian from LC_ALL, LC_MESSAGES and LANG,
 * and that the Hungarian usage text begins with its expected first line.
 */
#include "sugo.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace {

// The first of the three that is set and not empty decides.
TEST(Sugo, Kornyezet) {
  static const struct {
    const char *lcAll, *lcMessages, *lang;
    bool magyar;
  } cases[] = {
      {nullptr, nullptr, nullptr, false},       {nullptr, nullptr, "hu_HU.UTF-8", true},
      {"", "hu", "en_US.UTF-8", true},          {"C", "hu_HU", "hu_HU", false},
      {"hu_HU.ISO-8859-2", nullptr, "C", true}, {nullptr, nullptr, "de_DE", false},
  };
  for (const auto& c : cases) {
    const char* nevek[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    const char* ertekek[] = {c.lcAll, c.lcMessages, c.lang};
    // Every case sets or unsets all three variables, so nothing carries over from the case before;
    // the case {"", "hu", ...} shows an empty LC_ALL passed over.
    for (int i = 0; i < 3; ++i) {
      if (ertekek[i] == nullptr) {
        unsetenv(nevek[i]);
      } else {
        setenv(nevek[i], ertekek[i], 1);
      }
    }
    EXPECT_EQ(magyarKornyezet_e(), c.magyar) << (c.lang ? c.lang : "-");
    EXPECT_EQ(std::string(hasznalat("Usage")) == kHasznalatMagyarul, c.magyar);
  }
  EXPECT_EQ(std::string(kHasznalatMagyarul).rfind("Használat: relsema LEÍRÁS JELENTÉS\n", 0), 0u);
}

}  // namespace
