// Attributes whose closures in the projections are equal: a known dependency
// a -> b with a single attribute on its left (one that lies inside a
// component) puts b in Z(a), and since Z is monotone and idempotent, b in
// Z(a) gives Z(b) within Z(a). So the attributes of one strongly connected
// component of those dependencies have one Z, and a test X -> Y whose every
// attribute of Y shares a class with one of X is preserved at once: the
// tests of a cycle share what each of them would walk round it.
//
// Cost: building the classes takes time and memory in proportion to the
// dependencies given (Tarjan's method, without recursion); a question,
// in proportion to |X| + |Y|.

#ifndef RELSEMA_EGYENERTEKU_H_
#define RELSEMA_EGYENERTEKU_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "belyeg.h"
#include "sortabla.h"

class egyenertekuek {
 public:
  egyenertekuek() = default;

  // The classes of n attributes under the dependencies el, each (a, b) for
  // a -> b; adds its steps to lepes, which go over el alone (the arrays of n
  // are only allocated). An attribute no dependency names is a class alone.
  egyenertekuek(std::uint32_t n, std::vector<std::pair<std::uint32_t, std::uint32_t>> el,
                std::uint64_t& lepes)
      : osztaly_(n, kNincs), jelolt_(n) {
    std::sort(el.begin(), el.end());
    for (std::size_t x = el.size(); x > 1; x >>= 1) lepes += el.size();
    // Two words per attribute besides the classes: the call stack keeps each
    // vertex's next edge, and a vertex is on the stack while it is numbered
    // and has no class.
    std::vector<std::uint32_t> sorszam(n, kNincs), legkisebb(n), verem;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> hivas;  // vertex, its next edge
    std::uint32_t szamlalo = 0;
    auto elei = [&](std::uint32_t u) {
      return static_cast<std::size_t>(
          std::lower_bound(el.begin(), el.end(), std::make_pair(u, std::uint32_t{0})) - el.begin());
    };
    for (const auto& e0 : el) {
      const std::uint32_t s = e0.first;
      ++lepes;
      if (sorszam[s] != kNincs) continue;
      auto belep = [&](std::uint32_t u) {
        sorszam[u] = legkisebb[u] = szamlalo++;
        hivas.emplace_back(u, static_cast<std::uint32_t>(elei(u)));
        verem.push_back(u);
      };
      belep(s);
      while (!hivas.empty()) {
        const std::uint32_t u = hivas.back().first;
        std::uint32_t& kovetkezo = hivas.back().second;
        if (kovetkezo < el.size() && el[kovetkezo].first == u) {
          const std::uint32_t v = el[kovetkezo++].second;
          ++lepes;
          if (sorszam[v] == kNincs) {
            belep(v);
          } else if (osztaly_[v] == kNincs) {
            legkisebb[u] = std::min(legkisebb[u], sorszam[v]);
          }
          continue;
        }
        ++lepes;
        hivas.pop_back();
        if (!hivas.empty()) {
          const std::uint32_t p = hivas.back().first;
          legkisebb[p] = std::min(legkisebb[p], legkisebb[u]);
        }
        if (legkisebb[u] != sorszam[u]) continue;
        std::uint32_t w;
        do {
          w = verem.back();
          verem.pop_back();
          osztaly_[w] = u;
          ++lepes;
        } while (w != u);
      }
    }
  }

  // Returns true when every attribute of Y shares a class with one of X;
  // adds its steps to lepes.
  bool egyutt_e(sorTabla::tartomany X, sorTabla::tartomany Y, std::uint64_t& lepes) {
    if (osztaly_.empty() || Y.empty()) return false;
    jelolt_.urit();
    for (std::uint32_t a : X) jelolt_.betesz(osztalya(a));
    lepes += X.size() + Y.size();
    for (std::uint32_t b : Y) {
      if (!jelolt_.benne_e(osztalya(b))) return false;
    }
    return true;
  }

 private:
  static constexpr std::uint32_t kNincs = UINT32_MAX;
  std::uint32_t osztalya(std::uint32_t a) const { return osztaly_[a] == kNincs ? a : osztaly_[a]; }

  std::vector<std::uint32_t> osztaly_;  // per attribute, its class's first, or kNincs
  kisBelyegHalmaz jelolt_;
};

#endif  // RELSEMA_EGYENERTEKU_H_
