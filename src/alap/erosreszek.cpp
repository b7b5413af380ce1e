/*
 * Finds strongly connected components by Tarjan's method, with an explicit stack of frames in
 * place of recursion, then maps each component to its least vertex for callers that want one
 * representative per component.
 */
#include "erosreszek.h"

#include <algorithm>
#include <utility>

namespace {
constexpr std::uint32_t kNincs = UINT32_MAX;
}  // namespace

std::vector<std::uint32_t> erosKomponensek(const sorTabla& g, std::uint32_t* darab) {
  const std::uint32_t n = g.sorokSzama();
  std::vector<std::uint32_t> sorszam(n, kNincs), legkisebb(n), komponens(n, kNincs), verem;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> hivasok;  // vertex, edges of it taken so far
  std::uint32_t kovetkezo = 0;
  *darab = 0;
  auto belep = [&](std::uint32_t v) {
    sorszam[v] = legkisebb[v] = kovetkezo++;
    verem.push_back(v);
    hivasok.emplace_back(v, 0);
  };
  for (std::uint32_t s = 0; s < n; ++s) {
    if (sorszam[s] != kNincs) continue;
    belep(s);
    while (!hivasok.empty()) {
      const std::uint32_t v = hivasok.back().first;
      const std::uint32_t k = hivasok.back().second;
      if (k < g.hossz(v)) {
        ++hivasok.back().second;
        const std::uint32_t w = g.sor(v)[k];
        if (sorszam[w] == kNincs) {
          belep(w);
        } else if (komponens[w] == kNincs) {
          legkisebb[v] = std::min(legkisebb[v], sorszam[w]);
        }
        continue;
      }
      hivasok.pop_back();
      if (!hivasok.empty()) {
        const std::uint32_t u = hivasok.back().first;
        legkisebb[u] = std::min(legkisebb[u], legkisebb[v]);
      }
      // v is a root: everything above it on verem forms one component, numbered in order of
      // completion.
      if (legkisebb[v] == sorszam[v]) {
        std::uint32_t w;
        do {
          w = verem.back();
          verem.pop_back();
          komponens[w] = *darab;
        } while (w != v);
        ++*darab;
      }
    }
  }
  return komponens;
}

std::vector<std::uint32_t> legkisebbTagok(const sorTabla& g) {
  std::uint32_t darab = 0;
  std::vector<std::uint32_t> tagja = erosKomponensek(g, &darab);
  std::vector<std::uint32_t> legkisebb(darab, kNincs);
  // Vertices are scanned in increasing order, so the first one met for a component is its least;
  // tagja is rewritten in place, each entry read once.
  for (std::uint32_t v = 0; v < tagja.size(); ++v) {
    if (legkisebb[tagja[v]] == kNincs) legkisebb[tagja[v]] = v;
    tagja[v] = legkisebb[tagja[v]];
  }
  return tagja;
}
