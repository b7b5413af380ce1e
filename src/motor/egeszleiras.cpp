#include "egeszleiras.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "nevtar.h"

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

egeszLeiras egeszFormaba(const std::vector<attributumHalmaz>& semak,
                         const std::vector<fuggoseg>& fuggosegek) {
  egeszLeiras l;
  nevTar tar;
  parok balParok, jobbParok, kompParok;
  const std::size_t m = fuggosegek.size();
  for (std::uint32_t f = 0; f < m; ++f) {
    for (const std::string& a : fuggosegek[f].first) balParok.emplace_back(f, tar.azonosit(a));
    for (const std::string& a : fuggosegek[f].second) jobbParok.emplace_back(f, tar.azonosit(a));
  }
  for (std::uint32_t R = 0; R < semak.size(); ++R) {
    for (const std::string& a : semak[R]) {
      const std::uint32_t id = tar.keres(a);
      if (id != nevTar::kNincs) kompParok.emplace_back(R, id);
    }
  }
  l.n = tar.meret();
  l.nevek = tar.nevek();
  std::vector<std::uint32_t> jel(l.n, kNincs);
  egyszer(balParok, jel);
  egyszer(kompParok, jel);
  l.bal = sorTabla::parokbol(m, balParok);
  l.bal.sorokatRendez();
  balParok = {};
  // The right side loses the attributes of the left side.
  std::size_t ide = 0;
  std::uint32_t jelolt = kNincs;
  for (const auto& x : jobbParok) {
    if (x.first != jelolt) {
      for (std::uint32_t a : l.bal.sor(x.first)) jel[a] = x.first;
      jelolt = x.first;
    }
    if (jel[x.second] == x.first) continue;
    jel[x.second] = x.first;
    jobbParok[ide++] = x;
  }
  jobbParok.resize(ide);
  std::fill(jel.begin(), jel.end(), kNincs);
  l.jobb = sorTabla::parokbol(m, jobbParok);
  l.jobb.sorokatRendez();
  jobbParok = {};

  l.kepviselo.resize(m);
  const auto fSorrend = rendezve(m, [&](std::uint32_t a, std::uint32_t b) {
    if (sorKisebb_e(l.bal, a, b)) return true;
    if (sorKisebb_e(l.bal, b, a)) return false;
    return sorKisebb_e(l.jobb, a, b);
  });
  for (std::size_t i = 0; i < m; ++i) {
    const std::uint32_t f = fSorrend[i], elozo = i > 0 ? fSorrend[i - 1] : f;
    const bool ugyanaz = i > 0 && sorEgyenlo_e(l.bal, elozo, f) && sorEgyenlo_e(l.jobb, elozo, f);
    l.kepviselo[f] = ugyanaz ? l.kepviselo[elozo] : f;
  }

  const std::size_t k = semak.size();
  sorTabla mind = sorTabla::parokbol(k, kompParok);
  kompParok = {};
  mind.sorokatRendez();
  std::vector<bool> marad(k, false);
  const auto kSorrend =
      rendezve(k, [&](std::uint32_t a, std::uint32_t b) { return sorKisebb_e(mind, a, b); });
  for (std::size_t i = 0; i < k; ++i) {
    const std::uint32_t R = kSorrend[i];
    marad[R] = mind.hossz(R) >= 2 && !(i > 0 && sorEgyenlo_e(mind, kSorrend[i - 1], R));
  }
  parok tagok;
  for (std::uint32_t R = 0; R < k; ++R) {
    if (!marad[R]) continue;
    const auto szam = static_cast<std::uint32_t>(l.komponensSora.size());
    auto sor = mind.sor(R);
    l.komp.hozzaad(sor.begin(), sor.end());
    for (std::uint32_t a : sor) tagok.emplace_back(a, szam);
    l.komponensSora.push_back(R);
  }
  l.attrKomp = sorTabla::parokbol(l.n, tagok);

  l.jobbOldalon.assign(l.n, false);
  for (std::uint32_t f = 0; f < m; ++f) {
    for (std::uint32_t b : l.jobb.sor(f)) l.jobbOldalon[b] = true;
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
