/*
 * Computes a cover of the projection of dependencies onto R by renumbering the attributes the
 * given rows name, loading each row's dependencies into a rezolvalo, and then eliminating each
 * attribute outside R, cheapest first, by resolution. rezolvalo holds the live dependencies, an
 * index per attribute of the dependencies it appears in, and counts that price each elimination.
 * vetit and rezolvalo share the work counter through the reference in vetitesKeret. If a budget
 * runs out, the result comes back with teljes false; otherwise the surviving dependencies are
 * mapped back to the original names and grouped by left side.
 */
#include "vetites.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace {

using lista = std::vector<std::uint32_t>;

// One dependency with a single attribute on the right; el turns false when it is dropped, and its
// slot stays so the ids held in the indexes remain valid.
struct egyFuggoseg {
  lista bal;  // sorted
  std::uint32_t jobb = 0;
  bool el = true;
};

class rezolvalo {
 public:
  // The indexes and counts are sized by the n renumbered attributes, and db_ counts only live
  // dependencies.
  rezolvalo(std::uint32_t n, vetitesKeret k) : k_(k), balban_(n), jobbon_(n), db_(n, {0, 0}) {}

  // Adds X -> b unless a smaller left side already gives b; drops those it
  // makes needless. Returns false when a budget ran out.
  bool felvesz(lista X, std::uint32_t b) {
    k_.munka += X.size() + 1;
    // X -> b with b in X is trivial, so it is not stored.
    if (std::binary_search(X.begin(), X.end(), b)) return !elfogyott_e();
    for (std::uint32_t f : jobbon_[b]) {
      egyFuggoseg& g = f_[f];
      if (!g.el) continue;
      k_.munka += g.bal.size() + X.size();
      // A live g with g.bal within X and the same right side already implies X -> b: with {1} -> 5
      // held, {1,3} -> 5 is not kept.
      if (std::includes(X.begin(), X.end(), g.bal.begin(), g.bal.end())) return !elfogyott_e();
      // When X lies within g.bal, g becomes needless; its id stays in the index lists and is
      // skipped later through el.
      if (std::includes(g.bal.begin(), g.bal.end(), X.begin(), X.end())) torol(f);
    }
    // Ids are positions in f_ and are never reused.
    const auto id = static_cast<std::uint32_t>(f_.size());
    for (std::uint32_t a : X) balban_[a].push_back(id), ++db_[a].first;
    jobbon_[b].push_back(id), ++db_[b].second;
    f_.push_back({std::move(X), b, true});
    ++eloDb_;
    return !elfogyott_e();
  }

  // Replaces the dependencies that hold A by their resolvents on A.
  bool kiejt(std::uint32_t A) {
    // P holds the live dependencies with A on the right, and Q those with A on the left.
    lista P, Q;
    for (std::uint32_t f : jobbon_[A]) {
      if (f_[f].el) P.push_back(f);
    }
    for (std::uint32_t f : balban_[A]) {
      if (f_[f].el) Q.push_back(f);
    }
    // All of them are removed before any resolvent is added, so felvesz compares the resolvents
    // only with what survives.
    for (std::uint32_t f : P) torol(f);
    for (std::uint32_t f : Q) torol(f);
    // No resolvent mentions A, so its index lists can be emptied.
    jobbon_[A] = {}, balban_[A] = {};
    lista Z;
    for (std::uint32_t p : P) {
      for (std::uint32_t q : Q) {
        const egyFuggoseg &x = f_[p], &y = f_[q];
        Z.clear();
        // For example, x = {1,2} -> A and y = {A,3} -> 7 give Z = {1,2,3} -> 7.
        std::set_union(x.bal.begin(), x.bal.end(), y.bal.begin(), y.bal.end(),
                       std::back_inserter(Z));
        // A lies in y's left side, so lower_bound lands on it exactly.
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
  // tartasKeret bounds the dependencies live at once, not the total ever added.
  bool elfogyott_e() const { return k_.munka >= k_.munkaKeret || eloDb_ > k_.tartasKeret; }
  const std::vector<egyFuggoseg>& fuggosegek() const { return f_; }

 private:
  // Calling it again on a dropped dependency does nothing, so no count is lowered twice.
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

vetitesEredmeny vetit(const std::vector<std::uint32_t>& R, const sorTabla& bal,
                      const sorTabla& jobb, const std::vector<std::uint32_t>& sorok,
                      vetitesKeret keret, belyegHalmaz* jel) {
  vetitesEredmeny e;
  // If the budget is already spent, e is returned with teljes false.
  if (keret.munka >= keret.munkaKeret) return e;
  // Only the attributes the rows name take part: they are numbered anew, so
  // that the work does not grow with n.
  lista nevek = R;
  // With marks, each name enters nevek once as it is met; R is marked first because nevek already
  // holds it.
  if (jel != nullptr) {
    jel->urit();
    for (std::uint32_t a : R) jel->betesz(a);
    auto gyujt = [&](sorTabla::tartomany t) {
      for (std::uint32_t a : t) {
        if (jel->betesz(a)) nevek.push_back(a);
      }
    };
    for (std::uint32_t d : sorok) gyujt(bal.sor(d)), gyujt(jobb.sor(d));
  } else {
    for (std::uint32_t d : sorok) {
      nevek.insert(nevek.end(), bal.sor(d).begin(), bal.sor(d).end());
      nevek.insert(nevek.end(), jobb.sor(d).begin(), jobb.sor(d).end());
    }
  }
  // Both paths need this: the marks path leaves the new names unsorted after R.
  std::sort(nevek.begin(), nevek.end());
  nevek.erase(std::unique(nevek.begin(), nevek.end()), nevek.end());
  keret.munka += nevek.size();
  if (keret.munka >= keret.munkaKeret) return e;
  // This is only meaningful for names in nevek; it maps them to 0..m-1 in the same order.
  auto helye = [&nevek](std::uint32_t a) {
    return static_cast<std::uint32_t>(std::lower_bound(nevek.begin(), nevek.end(), a) -
                                      nevek.begin());
  };
  const auto m = static_cast<std::uint32_t>(nevek.size());
  std::vector<char> R_(m, 0), kiejtendo(m, 0);
  for (std::uint32_t a : R) R_[helye(a)] = 1;
  rezolvalo r(m, keret);
  lista kint, X;
  for (std::uint32_t d : sorok) {
    X.clear();
    for (std::uint32_t a : bal.sor(d)) X.push_back(helye(a));
    std::sort(X.begin(), X.end());
    X.erase(std::unique(X.begin(), X.end()), X.end());
    for (std::uint32_t a : X) {
      // Each attribute outside R is queued for elimination once.
      if (!R_[a] && !kiejtendo[a]) kiejtendo[a] = 1, kint.push_back(a);
    }
    for (std::uint32_t bn : jobb.sor(d)) {
      const std::uint32_t b = helye(bn);
      if (!R_[b] && !kiejtendo[b]) kiejtendo[b] = 1, kint.push_back(b);
      // The right side is split, so each attribute becomes its own single-attribute dependency.
      if (!r.felvesz(X, b)) return e;
    }
  }
  // The cheapest attribute first, its price looked at again when it comes up.
  using tetel = std::pair<std::uint64_t, std::uint32_t>;
  // This is a min-heap on (price, attribute). Prices only change after eliminations, so a popped
  // entry is checked against the current price below.
  std::priority_queue<tetel, std::vector<tetel>, std::greater<tetel>> sor;
  for (std::uint32_t a : kint) sor.emplace(r.ara(a), a);
  while (!sor.empty()) {
    const auto [ar, A] = sor.top();
    sor.pop();
    if (!kiejtendo[A]) continue;
    // Stale entries go back with the current price: an entry pushed at 6 whose price is now 2 is
    // pushed again at 2.
    if (ar != r.ara(A)) {
      sor.emplace(r.ara(A), A);
      continue;
    }
    kiejtendo[A] = 0;
    if (!r.kiejt(A)) return e;
  }
  // Only attributes of R remain. Because helye keeps the order, the left sides stay sorted when
  // mapped back.
  std::vector<std::pair<lista, std::uint32_t>> maradt;
  for (const egyFuggoseg& g : r.fuggosegek()) {
    if (!g.el) continue;
    lista b;
    for (std::uint32_t a : g.bal) b.push_back(nevek[a]);
    maradt.emplace_back(std::move(b), nevek[g.jobb]);
  }
  std::sort(maradt.begin(), maradt.end());
  lista j;
  for (std::size_t i = 0; i < maradt.size();) {
    const lista& B = maradt[i].first;
    j.clear();
    // The sort puts equal left sides next to each other, with their right sides in ascending
    // order.
    for (; i < maradt.size() && maradt[i].first == B; ++i) j.push_back(maradt[i].second);
    e.bal.hozzaad(B.begin(), B.end());
    e.jobb.hozzaad(j.begin(), j.end());
  }
  e.teljes = true;
  return e;
}
