#include "lezarasgraf.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kNincs = UINT32_MAX;

// Returns, for each vertex of the graph, the number of its strongly connected
// component (Tarjan's algorithm, without recursion); *darab gets their count.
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
  // Every table is built in place in two passes (count, then put): pair
  // lists would take twice the words, and more as they grow.
  std::uint32_t csucsok = 0;
  {
    sorTablaEpito egyesek(l.n);
    for (int menet = 0; menet < 2; ++menet) {
      if (menet == 1) egyesek.kitolt();
      for (std::uint32_t f = 0; f < m; ++f) {
        if (l.bal.hossz(f) != 1) continue;
        const std::uint32_t a = l.bal.sor(f)[0];
        for (std::uint32_t b : l.jobb.sor(f)) menet == 0 ? egyesek.szamol(a) : egyesek.betesz(a, b);
      }
    }
    csucs_ = erosKomponensek(egyesek.kesz(), &csucsok);
  }
  csucsSzam_ = csucsok;
  egyenkent_ = csucsok == l.n;
  if (!egyenkent_) {
    sorTablaEpito tagok(csucsok);
    for (std::uint32_t a = 0; a < l.n; ++a) tagok.szamol(csucs_[a]);
    tagok.kitolt();
    for (std::uint32_t a = 0; a < l.n; ++a) tagok.betesz(csucs_[a], a);
    attributumai_ = tagok.kesz();
  }

  // Over nodes: the left nodes without repetition, the right nodes not
  // among them. The first pass counts, and makes the right nodes of the
  // counted dependencies, which come in their order; the second puts.
  std::vector<std::uint32_t> jel(csucsok, kNincs), balCsucsok, jobbCsucsok;
  sorTablaEpito el(csucsok), szamlalt(csucsok);
  for (int menet = 0; menet < 2; ++menet) {
    if (menet == 1) {
      el.kitolt();
      szamlalt.kitolt();
      std::fill(jel.begin(), jel.end(), kNincs);
    }
    std::uint32_t t = 0;
    for (std::uint32_t f = 0; f < m; ++f) {
      if (l.kepviselo[f] != f) continue;
      balCsucsok.clear();
      jobbCsucsok.clear();
      for (std::uint32_t a : l.bal.sor(f)) {
        const std::uint32_t u = csucs_[a];
        if (jel[u] != f) jel[u] = f, balCsucsok.push_back(u);
      }
      for (std::uint32_t b : l.jobb.sor(f)) {
        const std::uint32_t v = csucs_[b];
        if (jel[v] != f) jel[v] = f, jobbCsucsok.push_back(v);
      }
      if (jobbCsucsok.empty()) continue;
      if (balCsucsok.size() == 1) {
        for (std::uint32_t v : jobbCsucsok) {
          menet == 0 ? el.szamol(balCsucsok[0]) : el.betesz(balCsucsok[0], v);
        }
        continue;
      }
      for (std::uint32_t u : balCsucsok) menet == 0 ? szamlalt.szamol(u) : szamlalt.betesz(u, t);
      if (menet == 0) {
        jobbCsucsok_.hozzaad(jobbCsucsok.begin(), jobbCsucsok.end());
        balSzam_.push_back(static_cast<std::uint32_t>(balCsucsok.size()));
      }
      ++t;
    }
  }
  jel = {};
  elek_ = el.kesz();
  if (!balSzam_.empty()) szamlaltak_ = szamlalt.kesz();
}
