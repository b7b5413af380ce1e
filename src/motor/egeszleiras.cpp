#include "egeszleiras.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

using parok = sorTabla::parok;
constexpr std::uint32_t kNincs = UINT32_MAX;

// Drops the repeated pairs of each row; jel is all kNincs, and is again.
void egyszer(parok& p, std::vector<std::uint32_t>& jel) {
  std::size_t ide = 0;
  for (const auto& x : p) {
    if (jel[x.second] == x.first) continue;
    jel[x.second] = x.first;
    p[ide++] = x;
  }
  p.resize(ide);
  for (const auto& x : p) jel[x.second] = kNincs;
}

bool sorKisebb_e(const sorTabla& t, std::uint32_t a, std::uint32_t b) {
  const auto x = t.sor(a), y = t.sor(b);
  return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

bool sorEgyenlo_e(const sorTabla& t, std::uint32_t a, std::uint32_t b) {
  const auto x = t.sor(a), y = t.sor(b);
  return std::equal(x.begin(), x.end(), y.begin(), y.end());
}

// Returns 0..m-1 sorted by kisebb, equal ones by increasing number.
template <class F>
std::vector<std::uint32_t> rendezve(std::size_t m, F kisebb) {
  std::vector<std::uint32_t> sorrend(m);
  std::iota(sorrend.begin(), sorrend.end(), 0u);
  std::stable_sort(sorrend.begin(), sorrend.end(), kisebb);
  return sorrend;
}

}  // namespace

egeszForma egeszFormaba(const std::vector<attributumHalmaz>& semak,
                        const std::vector<fuggoseg>& fuggosegek, egeszForma::szamozas sz) {
  egeszForma e;
  parok balParok, jobbParok, kompParok;
  const std::size_t m = fuggosegek.size(), k = semak.size();
  const bool mind = sz == egeszForma::szamozas::mind;
  if (mind) {
    for (std::uint32_t R = 0; R < k; ++R) {
      for (const std::string& a : semak[R]) kompParok.emplace_back(R, e.tar.azonosit(a));
    }
  }
  for (std::uint32_t f = 0; f < m; ++f) {
    for (const std::string& a : fuggosegek[f].first) balParok.emplace_back(f, e.tar.azonosit(a));
    for (const std::string& a : fuggosegek[f].second) jobbParok.emplace_back(f, e.tar.azonosit(a));
  }
  if (!mind) {
    for (std::uint32_t R = 0; R < k; ++R) {
      for (const std::string& a : semak[R]) {
        const std::uint32_t id = e.tar.keres(a);
        if (id != nevTar::kNincs) kompParok.emplace_back(R, id);
      }
    }
  }
  e.n = e.tar.meret();
  std::vector<std::uint32_t> jel(e.n, kNincs);
  egyszer(balParok, jel);
  egyszer(kompParok, jel);
  e.bal = sorTabla::parokbol(m, balParok);
  e.bal.sorokatRendez();
  balParok = {};
  // The right side loses the attributes of the left side.
  std::size_t ide = 0;
  std::uint32_t jelolt = kNincs;
  for (const auto& x : jobbParok) {
    if (x.first != jelolt) {
      for (std::uint32_t a : e.bal.sor(x.first)) jel[a] = x.first;
      jelolt = x.first;
    }
    if (jel[x.second] == x.first) continue;
    jel[x.second] = x.first;
    jobbParok[ide++] = x;
  }
  jobbParok.resize(ide);
  jel = {};
  e.jobb = sorTabla::parokbol(m, jobbParok);
  e.jobb.sorokatRendez();
  jobbParok = {};
  e.komp = sorTabla::parokbol(k, kompParok);
  kompParok = {};
  e.komp.sorokatRendez();
  return e;
}

egeszLeiras motorNezete(egeszForma f) {
  egeszLeiras l;
  l.n = f.n;
  l.nevek = f.tar.nevek();
  l.bal = std::move(f.bal);
  l.jobb = std::move(f.jobb);
  const std::uint32_t m = l.bal.sorokSzama();
  l.kepviselo.resize(m);
  const auto fSorrend = rendezve(m, [&](std::uint32_t a, std::uint32_t b) {
    if (sorKisebb_e(l.bal, a, b)) return true;
    if (sorKisebb_e(l.bal, b, a)) return false;
    return sorKisebb_e(l.jobb, a, b);
  });
  for (std::size_t i = 0; i < m; ++i) {
    const std::uint32_t g = fSorrend[i], elozo = i > 0 ? fSorrend[i - 1] : g;
    const bool ugyanaz = i > 0 && sorEgyenlo_e(l.bal, elozo, g) && sorEgyenlo_e(l.jobb, elozo, g);
    l.kepviselo[g] = ugyanaz ? l.kepviselo[elozo] : g;
  }

  const sorTabla& mind = f.komp;
  const std::uint32_t k = mind.sorokSzama();
  std::vector<bool> marad(k, false);
  const auto kSorrend =
      rendezve(k, [&](std::uint32_t a, std::uint32_t b) { return sorKisebb_e(mind, a, b); });
  for (std::size_t i = 0; i < k; ++i) {
    const std::uint32_t R = kSorrend[i];
    marad[R] = mind.hossz(R) >= 2 && !(i > 0 && sorEgyenlo_e(mind, kSorrend[i - 1], R));
  }
  for (std::uint32_t R = 0; R < k; ++R) {
    if (!marad[R]) continue;
    auto sor = mind.sor(R);
    l.komp.hozzaad(sor.begin(), sor.end());
    l.komponensSora.push_back(R);
  }
  l.attrKomp = l.komp.megfordit(l.n);

  l.jobbOldalon.assign(l.n, false);
  for (std::uint32_t g = 0; g < m; ++g) {
    for (std::uint32_t b : l.jobb.sor(g)) l.jobbOldalon[b] = true;
  }
  sorTabla magok;
  const std::uint32_t kept = l.komp.sorokSzama();
  std::vector<std::uint32_t> mag;
  for (std::uint32_t R = 0; R < kept; ++R) {
    mag.clear();
    for (std::uint32_t a : l.komp.sor(R)) {
      if (l.jobbOldalon[a]) mag.push_back(a);
    }
    magok.hozzaad(mag.begin(), mag.end());
  }
  l.ikerFeje.resize(kept);
  const auto mSorrend =
      rendezve(kept, [&](std::uint32_t a, std::uint32_t b) { return sorKisebb_e(magok, a, b); });
  for (std::size_t i = 0; i < kept; ++i) {
    const std::uint32_t R = mSorrend[i];
    const bool iker = i > 0 && sorEgyenlo_e(magok, mSorrend[i - 1], R);
    l.ikerFeje[R] = iker ? l.ikerFeje[mSorrend[i - 1]] : R;
  }
  return l;
}
