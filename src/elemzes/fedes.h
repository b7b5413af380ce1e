// The minimal cover of a set of functional dependencies, with the steps a
// textbook shows (Maier, The theory of relational databases, 1983, ch. 5):
// right sides split, trivial dependencies dropped, extraneous left-side
// attributes removed, redundant dependencies removed; and proofs of an
// implied dependency by Armstrong's axioms, read off the closure's firing
// order. Attributes are the integers 0..n-1, a dependency a row of bal and
// the same row of jobb.

#ifndef RELSEMA_FEDES_H_
#define RELSEMA_FEDES_H_

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "adatszerk.h"
#include "sortabla.h"

using attributumLista = std::vector<std::uint32_t>;

enum class fedesLepesFajta { felbontas, trivialis, foloslegesAttributum, redundans };

struct fedesLepes {
  fedesLepesFajta fajta;
  std::uint32_t fuggoseg = 0;  // the row of the input it comes from
  // The dependency as it stood before the step (for felbontas the input row).
  attributumLista bal, jobb;
  // trivialis: the right side's attribute that is in bal; foloslegesAttributum:
  // the attribute removed.
  std::uint32_t attributum = 0;
};

struct minimalisFedes {
  // One attribute a right side; honnan is the input row of each.
  std::vector<attributumLista> bal;
  std::vector<std::uint32_t> jobb, honnan;
  std::vector<fedesLepes> lepesek;
};

// Returns a minimal cover of the dependencies (bal, jobb) over n attributes:
// equivalent to them, one attribute a right side, no extraneous left-side
// attribute and no redundant dependency. The rows may hold repetitions.
// Without lepesekkel, lepesek is left empty: where the steps are not shown,
// they would be as many as the dependencies.
minimalisFedes minimalisFedest(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb,
                               bool lepesekkel = true);

enum class szabaly { adott, reflexivitas, bovites, tranzitivitas, unio, felbontas };
const char* szabalyNeve(szabaly s);

struct bizonyitasSor {
  attributumLista bal, jobb;
  szabaly sz = szabaly::adott;
  std::vector<std::uint32_t> hivatkozas;  // the lines it uses, from 1
  std::uint32_t fuggoseg = 0;             // adott: the input row
};

struct bizonyitas {
  bool kovetkezik = false;
  std::vector<bizonyitasSor> sorok;
  // When it does not follow: the closure of the left side, in the order reached.
  attributumLista lezaras;
};

// Proves dependencies from (bal, jobb) over n attributes. The tables must
// outlive it.
class bizonyito {
 public:
  bizonyito(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb);
  ~bizonyito();
  bizonyito(const bizonyito&) = delete;
  bizonyito& operator=(const bizonyito&) = delete;

  // A proof of X -> Y with O(rows) lines, each dependency of the input used
  // at most once and only when needed. When row elobb of the input has its
  // left side within X and gives what Y has beyond X, it alone is used,
  // with no closure.
  bizonyitas bizonyit(const attributumLista& X, const attributumLista& Y,
                      std::uint32_t elobb = UINT32_MAX);

 private:
  struct belso;
  std::unique_ptr<belso> b_;
};

// The integer form of a description for these: every attribute named
// anywhere in order of first mention (components, then left and right
// sides), and the dependencies as rows. The components only number their
// names: nothing here reads them.
struct egeszFuggosegek {
  std::vector<std::string> nevek;
  sorTabla bal, jobb;
  // The number of a name, or n when it is named nowhere.
  std::uint32_t szama(const std::string& a) const;
  std::unordered_map<std::string, std::uint32_t> szamok;
};
egeszFuggosegek egeszFuggosegekbe(const std::vector<attributumHalmaz>& semak,
                                  const std::vector<fuggoseg>& fuggosegek);

#endif  // RELSEMA_FEDES_H_
