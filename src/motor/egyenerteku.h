// Attributes whose closures in the projections are equal: a known dependency
// a -> b with a single attribute on its left (one that lies inside a
// component) puts b in Z(a), and since Z is monotone and idempotent, b in
// Z(a) gives Z(b) within Z(a). So the attributes of one strongly connected
// component of those dependencies have one Z, and a test X -> Y whose every
// attribute of Y shares a class with one of X is preserved at once: the
// tests of a cycle share what each of them would walk round it.
//
// Cost: building the classes takes time in proportion to the attributes and
// the dependencies given, and memory in proportion to the attributes
// (Pearce's variant of Tarjan's method, without recursion); a question, in
// proportion to |X| + |Y|.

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

  // The classes of n attributes under m dependencies a -> b, given by
  // their edges from each a: kovetkezo(a, kurzor, b) sets b to the next
  // edge from a after kurzor and returns true, or returns false when a has
  // no more; a kurzor starts as kurzor(a). Adds its steps to lepes: what
  // sorting the m edges would cost, and then one for each edge and each
  // attribute they reach, as a walk over them takes (the arrays of n are
  // only allocated and filled). An attribute no dependency names is a class
  // alone.
  //
  // Pearce's method (A space-efficient algorithm for finding strongly
  // connected components, Inf. Process. Lett. 116(1), 2016), without
  // recursion: one word per attribute, the classes themselves, serves as
  // Tarjan's two numbers while the search runs, where his method takes two
  // words more; and the edges are read where they are, not copied.
  template <class Kezd, class Kovetkezo>
  egyenertekuek(std::uint32_t n, std::uint64_t m, Kezd&& kurzor, Kovetkezo&& kovetkezo,
                std::uint64_t& lepes)
      : osztaly_(n, 0), jelolt_(n) {
    using Kurzor = decltype(kurzor(std::uint32_t{0}));
    for (std::uint64_t x = m; x > 1; x >>= 1) lepes += m;
    lepes += m;
    // While the search runs, osztaly_[u] is 0 for a vertex not yet reached;
    // for one on the way, its number (from 1) or the least number it leads
    // back to; for one whose class is done, that class, numbered from n
    // down, above every number on the way. A vertex is on verem while it is
    // on the way and is no class's root.
    struct hivasKeret {
      std::uint32_t u, sajat;  // the vertex and its own number
      Kurzor k;                // its next edge
    };
    std::vector<hivasKeret> hivas;
    std::vector<std::uint32_t> verem;
    std::uint32_t szamlalo = 1, osztalySzam = n;
    auto belep = [&](std::uint32_t u) {
      osztaly_[u] = szamlalo;
      hivas.push_back({u, szamlalo++, kurzor(u)});
    };
    for (std::uint32_t s = 0; s < n; ++s) {
      if (osztaly_[s] != 0) continue;
      Kurzor k0 = kurzor(s);
      std::uint32_t v;
      if (!kovetkezo(s, k0, v)) continue;  // no edge: left alone
      belep(s);
      while (!hivas.empty()) {
        const std::uint32_t u = hivas.back().u;
        if (kovetkezo(u, hivas.back().k, v)) {
          ++lepes;
          if (osztaly_[v] == 0) {
            belep(v);
          } else {
            osztaly_[u] = std::min(osztaly_[u], osztaly_[v]);
          }
          continue;
        }
        ++lepes;
        const std::uint32_t sajat = hivas.back().sajat;
        hivas.pop_back();
        if (osztaly_[u] != sajat) {
          // Not a root: it leads back to one still on the way.
          verem.push_back(u);
        } else {
          // The vertices above u's own number on verem are its class.
          --szamlalo;
          while (!verem.empty() && osztaly_[verem.back()] >= sajat) {
            osztaly_[verem.back()] = osztalySzam;
            verem.pop_back();
            --szamlalo;
            ++lepes;
          }
          osztaly_[u] = osztalySzam--;
          ++lepes;
        }
        if (!hivas.empty()) {
          const std::uint32_t p = hivas.back().u;
          osztaly_[p] = std::min(osztaly_[p], osztaly_[u]);
        }
      }
    }
    // The classes are numbered n..1 as they were found; those left alone get
    // the numbers below, and all move down by one, to index jelolt_.
    for (std::uint32_t& o : osztaly_) o = (o == 0 ? osztalySzam-- : o) - 1;
  }

  // Returns true when every attribute of Y shares a class with one of X;
  // adds its steps to lepes.
  bool egyutt_e(sorTabla::tartomany X, sorTabla::tartomany Y, std::uint64_t& lepes) {
    if (osztaly_.empty() || Y.empty()) return false;
    jelolt_.urit();
    for (std::uint32_t a : X) jelolt_.betesz(osztaly_[a]);
    lepes += X.size() + Y.size();
    for (std::uint32_t b : Y) {
      if (!jelolt_.benne_e(osztaly_[b])) return false;
    }
    return true;
  }

 private:
  std::vector<std::uint32_t> osztaly_;  // per attribute, the number of its class
  kisBelyegHalmaz jelolt_;
};

#endif  // RELSEMA_EGYENERTEKU_H_
