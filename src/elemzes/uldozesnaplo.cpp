/*
 * Runs the lossless-join chase on a tableau of small integers and keeps every step. Attributes
 * become columns in order of first mention, each dependency side becomes a sorted set of column
 * indices, and each component becomes a row of its own symbols. Pairs of rows are then compared
 * per dependency in fixed order until a pass changes nothing or some row is all zeros. Two budgets
 * are enforced: tableau size is checked before any work, and the running count of comparisons is
 * checked on every pair.
 */
#include "uldozesnaplo.h"

#include <algorithm>
#include <unordered_map>

namespace {

// An all-zero row holds the distinguished symbol in every column, which decides the join lossless.
bool csupaA_e(const std::vector<std::size_t>& sor) {
  return std::all_of(sor.begin(), sor.end(), [](std::size_t x) { return x == 0; });
}

}  // namespace

uldozesNaplo uldozesNaplot(const std::vector<attributumHalmaz>& semak,
                           const std::vector<fuggoseg>& fuggosegek, const uldozesHangolas& h) {
  uldozesNaplo n;
  std::unordered_map<std::string, std::size_t> szama;
  // emplace fails on a repeated name, so each attribute gets exactly one column.
  auto felvesz = [&](const std::string& a) {
    if (szama.emplace(a, n.oszlopok.size()).second) n.oszlopok.push_back(a);
  };
  for (const auto& R : semak) {
    for (const auto& a : R) felvesz(a);
  }
  for (const auto& f : fuggosegek) {
    for (const auto& a : f.first) felvesz(a);
    for (const auto& a : f.second) felvesz(a);
  }
  const std::size_t k = semak.size(), m = n.oszlopok.size();
  // An oversized tableau returns before any chase, with its columns cleared, so only miert, mennyi
  // and hatar carry results.
  if (k > h.legtobbSor || m > h.legtobbOszlop) {
    n.miert = uldozesNaplo::ok::tablaMerete;
    n.mennyi = std::max(k, m);
    n.hatar = k > h.legtobbSor ? h.legtobbSor : h.legtobbOszlop;
    n.oszlopok.clear();
    return n;
  }
  // The sides as columns, each once.
  std::vector<std::vector<std::size_t>> bal(fuggosegek.size()), jobb(fuggosegek.size());
  // Dropping duplicates means a side that names an attribute twice compares that column once.
  auto oszlopai = [&](const attributumHalmaz& X) {
    std::vector<std::size_t> o;
    for (const auto& a : X) o.push_back(szama.at(a));
    std::sort(o.begin(), o.end());
    o.erase(std::unique(o.begin(), o.end()), o.end());
    return o;
  };
  for (std::size_t d = 0; d < fuggosegek.size(); ++d) {
    bal[d] = oszlopai(fuggosegek[d].first);
    jobb[d] = oszlopai(fuggosegek[d].second);
  }
  uldozesTablo t(k, std::vector<std::size_t>(m));
  for (std::size_t r = 0; r < k; ++r) {
    // Example: row r=2 lacking column c gets symbol 3, which no other row starts with.
    for (std::size_t c = 0; c < m; ++c) t[r][c] = eleme_e(semak[r], n.oszlopok[c]) ? 0 : r + 1;
  }
  n.kezdo = t;
  bool vege = false;
  for (std::size_t r = 0; r < k && !vege; ++r) {
    if (csupaA_e(t[r])) {
      n.igen = vege = true;
      n.komponensHely = r;
    }
  }
  std::uint64_t munka = 0;
  for (bool valtozott = true; valtozott && !vege;) {
    valtozott = false;
    for (std::size_t d = 0; d < fuggosegek.size() && !vege; ++d) {
      for (std::size_t i = 0; i < k && !vege; ++i) {
        for (std::size_t j = i + 1; j < k && !vege; ++j) {
          // On overrun the partial log is discarded by resetting n, so van stays false.
          munka += bal[d].size() + jobb[d].size() + 1;
          if (munka > h.munkaKeret) {
            n = uldozesNaplo{};
            n.miert = uldozesNaplo::ok::munka;
            n.mennyi = munka;
            n.hatar = h.munkaKeret;
            return n;
          }
          bool egyezik = true;
          for (std::size_t c : bal[d]) egyezik = egyezik && t[i][c] == t[j][c];
          if (!egyezik) continue;
          for (std::size_t c : jobb[d]) {
            if (t[i][c] == t[j][c]) continue;
            uldozesLepes l;
            l.fuggoseg = d;
            l.sor1 = i;
            l.sor2 = j;
            l.oszlop = c;
            // With symbols 0 and 3, every row holding 3 in column c, not just i and j, becomes 0.
            l.uj = std::min(t[i][c], t[j][c]);
            l.regi = std::max(t[i][c], t[j][c]);
            munka += k;
            for (std::size_t s = 0; s < k; ++s) {
              if (t[s][c] != l.regi) continue;
              t[s][c] = l.uj;
              l.valtozott.push_back(s);
            }
            valtozott = true;
            // Only rows just changed can newly become all zeros.
            for (std::size_t s : l.valtozott) {
              if (csupaA_e(t[s])) {
                n.igen = vege = true;
                n.komponensHely = s;
              }
            }
            n.lepesek.push_back(std::move(l));
            if (vege) break;
          }
        }
      }
    }
  }
  // Also reached when a starting row was all zeros; vegso then equals kezdo, with no steps.
  n.vegso = std::move(t);
  n.van = true;
  return n;
}
