#include "vetites.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace {

using lista = std::vector<std::uint32_t>;

struct egyFuggoseg {
  lista bal;  // sorted
  std::uint32_t jobb = 0;
  bool el = true;
};

class rezolvalo {
 public:
  rezolvalo(std::uint32_t n, vetitesKeret k) : k_(k), balban_(n), jobbon_(n), db_(n, {0, 0}) {}

  // Adds X -> b unless a smaller left side already gives b; drops those it
  // makes needless. Returns false when a budget ran out.
  bool felvesz(lista X, std::uint32_t b) {
    if (std::binary_search(X.begin(), X.end(), b)) return true;
    for (std::uint32_t f : jobbon_[b]) {
      egyFuggoseg& g = f_[f];
      if (!g.el) continue;
      k_.munka += g.bal.size() + X.size();
      if (std::includes(X.begin(), X.end(), g.bal.begin(), g.bal.end())) return !elfogyott_e();
      if (std::includes(g.bal.begin(), g.bal.end(), X.begin(), X.end())) torol(f);
    }
    const auto id = static_cast<std::uint32_t>(f_.size());
    for (std::uint32_t a : X) balban_[a].push_back(id), ++db_[a].first;
    jobbon_[b].push_back(id), ++db_[b].second;
    f_.push_back({std::move(X), b, true});
    ++eloDb_;
    return !elfogyott_e();
  }

  // Replaces the dependencies that hold A by their resolvents on A.
  bool kiejt(std::uint32_t A) {
    lista P, Q;
    for (std::uint32_t f : jobbon_[A]) {
      if (f_[f].el) P.push_back(f);
    }
    for (std::uint32_t f : balban_[A]) {
      if (f_[f].el) Q.push_back(f);
    }
    for (std::uint32_t f : P) torol(f);
    for (std::uint32_t f : Q) torol(f);
    jobbon_[A] = {}, balban_[A] = {};
    lista Z;
    for (std::uint32_t p : P) {
      for (std::uint32_t q : Q) {
        const egyFuggoseg &x = f_[p], &y = f_[q];
        Z.clear();
        std::set_union(x.bal.begin(), x.bal.end(), y.bal.begin(), y.bal.end(),
                       std::back_inserter(Z));
        Z.erase(std::lower_bound(Z.begin(), Z.end(), A));
        k_.munka += Z.size() + 1;
        const std::uint32_t b = y.jobb;
        if (!felvesz(Z, b)) return false;
      }
    }
    return true;
  }

  // The resolvents eliminating A would make, at most.
  std::uint64_t ara(std::uint32_t A) const { return std::uint64_t{db_[A].first} * db_[A].second; }
  bool elfogyott_e() const { return k_.munka >= k_.munkaKeret || eloDb_ > k_.tartasKeret; }
  const std::vector<egyFuggoseg>& fuggosegek() const { return f_; }

 private:
  void torol(std::uint32_t f) {
    egyFuggoseg& g = f_[f];
    if (!g.el) return;
    g.el = false, --eloDb_;
    for (std::uint32_t a : g.bal) --db_[a].first;
    --db_[g.jobb].second;
  }

  vetitesKeret k_;
  std::vector<egyFuggoseg> f_;
  std::vector<lista> balban_, jobbon_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> db_;  // in left sides, in right sides
  std::uint64_t eloDb_ = 0;
};

}  // namespace

vetitesEredmeny vetit(std::uint32_t n, const std::vector<std::uint32_t>& R, const sorTabla& bal,
                      const sorTabla& jobb, const std::vector<std::uint32_t>& sorok,
                      vetitesKeret keret) {
  vetitesEredmeny e;
  std::vector<char> R_(n, 0), kiejtendo(n, 0);
  for (std::uint32_t a : R) R_[a] = 1;
  rezolvalo r(n, keret);
  lista kint;
  for (std::uint32_t d : sorok) {
    lista X(bal.sor(d).begin(), bal.sor(d).end());
    std::sort(X.begin(), X.end());
    X.erase(std::unique(X.begin(), X.end()), X.end());
    for (std::uint32_t a : X) {
      if (!R_[a] && !kiejtendo[a]) kiejtendo[a] = 1, kint.push_back(a);
    }
    for (std::uint32_t b : jobb.sor(d)) {
      if (!R_[b] && !kiejtendo[b]) kiejtendo[b] = 1, kint.push_back(b);
      if (!r.felvesz(X, b)) return e;
    }
  }
  // The cheapest attribute first, its price looked at again when it comes up.
  using tetel = std::pair<std::uint64_t, std::uint32_t>;
  std::priority_queue<tetel, std::vector<tetel>, std::greater<tetel>> sor;
  for (std::uint32_t a : kint) sor.emplace(r.ara(a), a);
  while (!sor.empty()) {
    const auto [ar, A] = sor.top();
    sor.pop();
    if (!kiejtendo[A]) continue;
    if (ar != r.ara(A)) {
      sor.emplace(r.ara(A), A);
      continue;
    }
    kiejtendo[A] = 0;
    if (!r.kiejt(A)) return e;
  }
  std::vector<std::pair<const lista*, std::uint32_t>> maradt;
  for (const egyFuggoseg& g : r.fuggosegek()) {
    if (g.el) maradt.emplace_back(&g.bal, g.jobb);
  }
  std::sort(maradt.begin(), maradt.end(), [](const auto& x, const auto& y) {
    return *x.first != *y.first ? *x.first < *y.first : x.second < y.second;
  });
  lista j;
  for (std::size_t i = 0; i < maradt.size();) {
    const lista& X = *maradt[i].first;
    j.clear();
    for (; i < maradt.size() && *maradt[i].first == X; ++i) j.push_back(maradt[i].second);
    e.bal.hozzaad(X.begin(), X.end());
    e.jobb.hozzaad(j.begin(), j.end());
  }
  e.teljes = true;
  return e;
}
