#include "lezarasgraf.h"

#include <algorithm>

#include "erosreszek.h"

namespace {

constexpr std::uint32_t kNincs = UINT32_MAX;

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
      if (l.kepviselo(f) != f) continue;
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
  jel = std::vector<std::uint32_t>();
  elek_ = el.kesz();
  if (!balSzam_.empty()) szamlaltak_ = szamlalt.kesz();
}
