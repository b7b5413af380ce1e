#include "lezarasgraf.h"

#include <algorithm>

namespace {

using parok = sorTabla::parok;
constexpr std::uint32_t kNincs = UINT32_MAX;

// Returns, for each vertex of the graph, the number of its strongly connected
// component (Tarjan's algorithm, without recursion); *darab gets their count.
std::vector<std::uint32_t> erosKomponensek(const sorTabla& g, std::uint32_t* darab) {
  const std::uint32_t n = g.sorokSzama();
  std::vector<std::uint32_t> sorszam(n, kNincs), legkisebb(n), komponens(n, kNincs), verem;
  parok hivasok;  // vertex, edges of it taken so far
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

}  // namespace

lezarasGraf::lezarasGraf(const egeszLeiras& l) {
  const std::uint32_t m = l.bal.sorokSzama();
  parok egyesek;
  for (std::uint32_t f = 0; f < m; ++f) {
    if (l.bal.hossz(f) != 1) continue;
    for (std::uint32_t b : l.jobb.sor(f)) egyesek.emplace_back(l.bal.sor(f)[0], b);
  }
  std::uint32_t csucsok = 0;
  {
    const sorTabla egyesGraf = sorTabla::parokbol(l.n, egyesek);
    egyesek = {};
    csucs_ = erosKomponensek(egyesGraf, &csucsok);
  }
  csucsSzam_ = csucsok;
  egyenkent_ = csucsok == l.n;
  if (egyenkent_) {
    tagok_.resize(l.n);
    for (std::uint32_t a = 0; a < l.n; ++a) tagok_[csucs_[a]] = a;
  } else {
    parok tagok;
    tagok.reserve(l.n);
    for (std::uint32_t a = 0; a < l.n; ++a) tagok.emplace_back(csucs_[a], a);
    attributumai_ = sorTabla::parokbol(csucsok, tagok);
  }

  // Over nodes: the left nodes without repetition, the right nodes not
  // among them.
  std::vector<std::uint32_t> jel(csucsok, kNincs), balCsucsok;
  parok el, szamlalt, jobbParok;
  for (std::uint32_t f = 0; f < m; ++f) {
    if (l.kepviselo[f] != f) continue;
    balCsucsok.clear();
    for (std::uint32_t a : l.bal.sor(f)) {
      const std::uint32_t u = csucs_[a];
      if (jel[u] != f) jel[u] = f, balCsucsok.push_back(u);
    }
    const auto t = static_cast<std::uint32_t>(balSzam_.size());
    bool vanJobb = false;
    for (std::uint32_t b : l.jobb.sor(f)) {
      const std::uint32_t v = csucs_[b];
      if (jel[v] == f) continue;
      jel[v] = f;
      vanJobb = true;
      if (balCsucsok.size() == 1) {
        el.emplace_back(balCsucsok[0], v);
      } else {
        jobbParok.emplace_back(t, v);
      }
    }
    if (balCsucsok.size() > 1 && vanJobb) {
      for (std::uint32_t u : balCsucsok) szamlalt.emplace_back(u, t);
      balSzam_.push_back(static_cast<std::uint32_t>(balCsucsok.size()));
    }
  }
  jel = {};
  elek_ = sorTabla::parokbol(csucsok, el);
  el = {};
  if (!balSzam_.empty()) szamlaltak_ = sorTabla::parokbol(csucsok, szamlalt);
  jobbCsucsok_ = sorTabla::parokbol(balSzam_.size(), jobbParok);
}
