/*
 * Tests the strongly connected component routines on graphs built with sorTabla::parokbol from
 * edge pairs. Hand-written graphs check legkisebbTagok, which gives each vertex the least-numbered
 * vertex in its component. Random graphs of up to 12 vertices check erosKomponensek and
 * legkisebbTagok against a transitive closure computed directly. A million-vertex path checks the
 * component count with and without an edge that closes the path into a cycle.
 */
#include "erosreszek.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "veletlenszam.h"

namespace {

using lista = std::vector<std::uint32_t>;

// Whether w is reachable from v, by the literal transitive closure.
std::vector<std::vector<bool>> elerhetok(std::uint32_t n, const sorTabla::parok& elek) {
  // r starts reflexive and holds the direct edges; after the pass for k, r[i][j] is true when some
  // path from i to j uses only intermediate vertices up to k. The O(n^3) cost is fine for n up to
  // 12.
  std::vector<std::vector<bool>> r(n, std::vector<bool>(n, false));
  for (std::uint32_t v = 0; v < n; ++v) r[v][v] = true;
  for (const auto& e : elek) r[e.first][e.second] = true;
  for (std::uint32_t k = 0; k < n; ++k)
    for (std::uint32_t i = 0; i < n; ++i)
      for (std::uint32_t j = 0; j < n; ++j)
        if (r[i][k] && r[k][j]) r[i][j] = true;
  return r;
}

TEST(ErosReszek, KezzelIrtGrafok) {
  static const struct {
    std::uint32_t n;
    sorTabla::parok elek;
    // For example, with edges 2->1, 1->2 and 0->1, vertices 1 and 2 reach each other and 0 is
    // alone, giving {0, 1, 1}.
    lista legkisebb;  // each vertex's least fellow, by hand
  } cases[] = {
      {1, {}, {0}},
      {1, {{0, 0}}, {0}},
      {3, {{0, 1}, {1, 2}}, {0, 1, 2}},
      {3, {{2, 1}, {1, 2}, {0, 1}}, {0, 1, 1}},
      {4, {{0, 1}, {1, 2}, {2, 0}, {2, 3}}, {0, 0, 0, 3}},
      {5, {{4, 3}, {3, 4}, {1, 0}, {0, 1}, {3, 1}}, {0, 0, 2, 3, 3}},
      {6, {{5, 4}, {4, 3}, {3, 2}, {2, 1}, {1, 0}, {0, 5}}, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const sorTabla g = sorTabla::parokbol(c.n, c.elek);
    EXPECT_EQ(legkisebbTagok(g), c.legkisebb) << ::testing::PrintToString(c.elek);
  }
}

TEST(ErosReszek, VeletlenGrafokonAzElerhetoseggel) {
  veletlenSzam v(1972);
  for (int kor = 0; kor < 300; ++kor) {
    const auto n = static_cast<std::uint32_t>(1 + v.kisebb(12));
    sorTabla::parok elek;
    // Fewer than 3n random edges; self-loops and duplicate edges can occur.
    for (std::uint64_t e = v.kisebb(3 * n); e-- > 0;)
      elek.emplace_back(static_cast<std::uint32_t>(v.kisebb(n)),
                        static_cast<std::uint32_t>(v.kisebb(n)));
    const sorTabla g = sorTabla::parokbol(n, elek);
    std::uint32_t darab = 0;
    const lista resz = erosKomponensek(g, &darab);
    const auto r = elerhetok(n, elek);
    const lista legkisebb = legkisebbTagok(g);
    for (std::uint32_t a = 0; a < n; ++a) {
      ASSERT_LT(resz[a], darab);
      for (std::uint32_t b = 0; b < n; ++b) {
        // Two vertices share a component exactly when each reaches the other.
        ASSERT_EQ(resz[a] == resz[b], r[a][b] && r[b][a]) << kor << ": " << a << " " << b;
        if (r[a][b]) {
          // Components are numbered so that a reached component never gets a larger number than
          // the one reaching it.
          ASSERT_GE(resz[a], resz[b]) << "sinks first";
        }
      }
      std::uint32_t elso = a;
      // Walks b down from a-1, so the last match is the smallest mutually reachable b; elso stays
      // a when there is none.
      for (std::uint32_t b = a; b-- > 0;) {
        if (r[a][b] && r[b][a]) elso = b;
      }
      ASSERT_EQ(legkisebb[a], elso);
    }
  }
}

// A path of a million vertices and its cycle: no recursion, so no deep stack.
TEST(ErosReszek, HosszuUt) {
  const std::uint32_t n = 1000000;
  sorTabla::parok elek;
  for (std::uint32_t a = 0; a + 1 < n; ++a) elek.emplace_back(a, a + 1);
  std::uint32_t darab = 0;
  erosKomponensek(sorTabla::parokbol(n, elek), &darab);
  EXPECT_EQ(darab, n);
  // The edge from n-1 back to 0 joins all n vertices into one component.
  elek.emplace_back(n - 1, 0);
  erosKomponensek(sorTabla::parokbol(n, elek), &darab);
  EXPECT_EQ(darab, 1u);
}

}  // namespace
