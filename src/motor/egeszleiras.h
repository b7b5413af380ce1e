// The integer form of a description, which every analysis works on: names
// turned into numbers, each component and each side of a dependency a row of
// them. The preservation test works on a view of its own (egeszLeiras), with
// repetitions merged and what cannot add to Z dropped.

#ifndef RELSEMA_EGESZLEIRAS_H_
#define RELSEMA_EGESZLEIRAS_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "adatszerk.h"
#include "nevtar.h"
#include "olvaso.h"
#include "sortabla.h"

struct egeszForma {
  enum class szamozas {
    // Every attribute named anywhere, in the order of first mention: the
    // components first, then the dependencies.
    mind,
    // Only the attributes that some dependency names, in the order the
    // dependencies mention them: no other can enter Z, and numbering the
    // rest would cost the engine a name-table insertion for each.
    fuggosegekben,
  };

  std::uint32_t n = 0;
  // The numbers of the names, and the names by number; they point into the
  // lists.
  nevTar tar;
  // Per component, in the order of the list: its numbered attributes.
  sorTabla komp;
  // Per dependency: its left side, and its right side without the left
  // side's attributes.
  sorTabla bal, jobb;
  // Every row is sorted, without repetitions.
};

// Returns the integer form of the lists. Requires: they outlive the result
// (the names point into them).
egeszForma egeszFormaba(const std::vector<attributumHalmaz>& semak,
                        const std::vector<fuggoseg>& fuggosegek, egeszForma::szamozas sz);

// Returns the integer form of the sections of t, the same as that of the
// lists szovegbolOlvas makes of its text, reading each name where it
// stands. Requires: t.szoveg outlives the result; t.allapot is not
// olvashatatlan.
egeszForma egeszFormaba(const tagoltSzoveg& t, egeszForma::szamozas sz);

// Returns the integer form of a description already in numbers: attribute a
// (below nevek.size()) named nevek[a], the components komponensek, and
// dependency d bal.sor(d) -> jobb.sor(d), followed by a -> a for each a of
// onmagukra. The same as egeszFormaba of the lists of those names, numbered
// the same, without making them. Requires: nevek outlives the result.
egeszForma egeszFormaba(const std::vector<std::string>& nevek,
                        const std::vector<std::vector<std::uint32_t>>& komponensek,
                        const sorTabla& bal, const sorTabla& jobb,
                        const std::vector<std::uint32_t>& onmagukra, egeszForma::szamozas sz);

// Calls talalt(R) for each component R that holds all of A and all of B, by
// increasing number, until talalt returns true. The candidates are the
// components of the attribute of A and B that fewest components hold; in
// each, the attributes are looked up one by one, A's first, up to the first
// it lacks. Stops too when, after a candidate that lacks one, more than
// keret lookups are done. Returns the lookups, which are the work: finding
// the rarest attribute is a pass over the input, as building the integer
// form is. Requires: A not empty; komp's rows sorted; attrKomp is
// komp.megfordit().
template <class F>
std::uint64_t tartalmazoKomponensek(const sorTabla& komp, const sorTabla& attrKomp,
                                    sorTabla::tartomany A, sorTabla::tartomany B,
                                    std::uint64_t keret, F&& talalt) {
  std::uint32_t ritka = A[0];
  for (std::uint32_t a : A) ritka = attrKomp.hossz(a) < attrKomp.hossz(ritka) ? a : ritka;
  for (std::uint32_t b : B) ritka = attrKomp.hossz(b) < attrKomp.hossz(ritka) ? b : ritka;
  std::uint64_t lepes = 0;
  for (std::uint32_t R : attrKomp.sor(ritka)) {
    const auto sor = komp.sor(R);
    auto bennevan = [&](std::uint32_t a) {
      ++lepes;
      return std::binary_search(sor.begin(), sor.end(), a);
    };
    if (std::all_of(A.begin(), A.end(), bennevan) && std::all_of(B.begin(), B.end(), bennevan)) {
      if (talalt(R)) break;
    } else if (lepes > keret) {
      break;
    }
  }
  return lepes;
}

// The preservation test's view of the integer form.
struct egeszLeiras {
  // The attributes that some dependency names, numbered as the form numbers
  // them.
  std::uint32_t n = 0;
  std::vector<std::string_view> nevek;  // by number; they point into the lists
  // Per dependency: the form's two sides.
  sorTabla bal, jobb;
  // Per dependency: the first dependency with the same two sides, which is
  // tested for it.
  std::uint32_t kepviselo(std::uint32_t f) const { return kepviselok.empty() ? f : kepviselok[f]; }
  // The components that can add to Z, in the order of the file: those with
  // fewer than two attributes are dropped, and of equal ones the first is
  // kept. komponensSora gives each one's place in the list it came from.
  sorTabla komp;
  std::uint32_t komponensSora(std::uint32_t R) const {
    return komponensSorai.empty() ? R : komponensSorai[R];
  }
  // Per attribute: the components that hold it, by increasing number.
  sorTabla attrKomp;
  // Per attribute: true when some right side holds it. One that none holds
  // is in Z only when it is in X.
  std::vector<bool> jobbOldalon;
  // Per component: the first component with the same attributes that some
  // right side holds. The two add the same to Z in every test whose X holds
  // none of their other attributes.
  std::uint32_t ikerFeje(std::uint32_t R) const { return ikerFejek.empty() ? R : ikerFejek[R]; }

  // The three above by number, each left empty where every one is its own,
  // as in most inputs: a word per dependency or component saved.
  std::vector<std::uint32_t> kepviselok, komponensSorai, ikerFejek;

  // The size in integers, the measure of the input that budgets are set by.
  std::size_t meret() const {
    return bal.elemSzam() + jobb.elemSzam() + 2 * komp.elemSzam() + bal.sorokSzama() + n;
  }
  // The same in bytes, four per integer: what the memory budgets are set by.
  std::size_t bajtok() const { return 4 * meret(); }
};

// Returns the preservation test's view of f. Requires: f numbered by
// szamozas::fuggosegekben.
egeszLeiras motorNezete(egeszForma f);

#endif  // RELSEMA_EGESZLEIRAS_H_
