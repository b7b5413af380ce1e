// The normalization answers written out from their definitions, over every
// subset of the attributes: the oracles for small schemas (up to about 16
// attributes). Attribute sets here are bit masks over the list U.

#ifndef RELSEMA_NORMALIZALAS_H_
#define RELSEMA_NORMALIZALAS_H_

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "adatszerk.h"

namespace szoSzerint {

using maszk = std::uint32_t;
using fuggosegMaszk = std::pair<maszk, maszk>;

// Returns the mask of the attributes of h among U.
inline maszk maszkja(const attributumHalmaz& U, const attributumHalmaz& h) {
  maszk m = 0;
  for (std::size_t i = 0; i < U.size(); ++i) {
    if (eleme_e(h, U[i])) m |= maszk{1} << i;
  }
  return m;
}

inline std::vector<fuggosegMaszk> maszkokba(const attributumHalmaz& U,
                                            const std::vector<fuggoseg>& F) {
  std::vector<fuggosegMaszk> G;
  for (const fuggoseg& f : F) G.emplace_back(maszkja(U, f.first), maszkja(U, f.second));
  return G;
}

// The closure of X: apply every dependency whose left side it holds until
// nothing changes.
inline maszk lezarasa(const std::vector<fuggosegMaszk>& F, maszk X) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const auto& f : F) {
      if ((f.first & ~X) == 0 && (f.second & ~X) != 0) X |= f.second, valtozott = true;
    }
  }
  return X;
}

// True when F implies X -> Y.
inline bool kovetkezik_e(const std::vector<fuggosegMaszk>& F, maszk X, maszk Y) {
  return (Y & ~lezarasa(F, X)) == 0;
}

// True when each of F and G implies every dependency of the other.
inline bool ekvivalens_e(const std::vector<fuggosegMaszk>& F, const std::vector<fuggosegMaszk>& G) {
  for (const auto& f : F) {
    if (!kovetkezik_e(G, f.first, f.second)) return false;
  }
  for (const auto& g : G) {
    if (!kovetkezik_e(F, g.first, g.second)) return false;
  }
  return true;
}

// The keys of R under F: the subsets of R whose closure holds R and none of
// whose proper subsets' does, by increasing mask.
inline std::vector<maszk> kulcsai(const std::vector<fuggosegMaszk>& F, maszk R) {
  std::vector<maszk> szuperkulcsok, kulcsok;
  // Every subset of R, from the empty one up.
  for (maszk X = 0;; X = (X - R) & R) {
    if ((R & ~lezarasa(F, X)) == 0) szuperkulcsok.push_back(X);
    if (X == R) break;
  }
  for (maszk K : szuperkulcsok) {
    bool minimalis = true;
    for (maszk L : szuperkulcsok) minimalis = minimalis && !(L != K && (L & ~K) == 0);
    if (minimalis) kulcsok.push_back(K);
  }
  return kulcsok;
}

// The attributes that lie in some key of R.
inline maszk elsodlegesek(const std::vector<fuggosegMaszk>& F, maszk R) {
  maszk p = 0;
  for (maszk K : kulcsai(F, R)) p |= K;
  return p;
}

// The projection of F+ on R: X -> A for every subset X of R and every A of R
// outside X in its closure, one attribute a right side.
inline std::vector<fuggosegMaszk> vetulete(const std::vector<fuggosegMaszk>& F, maszk R) {
  std::vector<fuggosegMaszk> P;
  for (maszk X = 0;; X = (X - R) & R) {
    const maszk A = lezarasa(F, X) & R & ~X;
    for (maszk a = A; a != 0; a &= a - 1) P.emplace_back(X, a & (~a + 1));
    if (X == R) break;
  }
  return P;
}

enum class normalforma { egyNF, ketNF, haromNF, BCNF };

// The normal form of R under F, by the definitions over the projection: BCNF
// when every left side is a superkey of R; 3NF when every right side that
// breaks it is prime; 2NF when no nonprime attribute follows from a proper
// part of a key (a left side within a key, but not a key, and an empty left
// side counts so); else 1NF.
inline normalforma normalformaja(const std::vector<fuggosegMaszk>& F, maszk R) {
  const std::vector<fuggosegMaszk> P = vetulete(F, R);
  const std::vector<maszk> K = kulcsai(F, R);
  const maszk prim = elsodlegesek(F, R);
  auto szuperkulcs_e = [&](maszk X) { return (R & ~lezarasa(F, X)) == 0; };
  bool bcnf = true, harom = true, ketto = true;
  for (const auto& f : P) {
    if (szuperkulcs_e(f.first)) continue;
    bcnf = false;
    if ((f.second & prim) != 0) continue;
    harom = false;
    for (maszk k : K) {
      if ((f.first & ~k) == 0 && f.first != k) ketto = false;
    }
  }
  if (bcnf) return normalforma::BCNF;
  if (harom) return normalforma::haromNF;
  if (ketto) return normalforma::ketNF;
  return normalforma::egyNF;
}

}  // namespace szoSzerint

#endif  // RELSEMA_NORMALIZALAS_H_
