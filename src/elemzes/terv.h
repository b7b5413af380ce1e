// What the designs (szintezis.h, bcnfbontas.h) share: a closure over the
// integer form that also fires dependencies with an empty left side, and the
// checks of a design by the project's own tests, the preservation test
// (megorzes.h) and the chase (vesztesegmentes.h), run on the numbers as
// names.

#ifndef RELSEMA_TERV_H_
#define RELSEMA_TERV_H_

#include <cstdint>
#include <vector>

#include "belyeg.h"
#include "sortabla.h"

using attributumLista = std::vector<std::uint32_t>;

// The closure of sets of attributes 0..n-1 under (bal, jobb), by counting
// (as szamlalolezaras.h) over the representatives of kepviselok.h, so that a
// cycle of single attributes costs one step. The rows may hold repetitions;
// the tables need not outlive it.
class tervLezaras {
 public:
  tervLezaras(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb);

  // Closes S afresh.
  template <class L>
  void lezar(const L& S) {
    kezd();
    hozzaad(S);
  }
  // Adds S to the closure so far, and closes.
  template <class L>
  void hozzaad(const L& S) {
    for (std::uint32_t a : S) betesz(rep_[a]);
    zar(kNincs);
  }
  // Adds S to the closure so far, and closes until it holds a; past a only
  // lezar may follow.
  template <class L>
  void hozzaadAmig(const L& S, std::uint32_t a) {
    for (std::uint32_t x : S) betesz(rep_[x]);
    zar(rep_[a]);
  }
  // Returns true when the closure of S holds a; it stops there, so only
  // lezar may follow.
  template <class L>
  bool eleri_e(const L& S, std::uint32_t a) {
    kezd();
    for (std::uint32_t x : S) betesz(rep_[x]);
    return zar(rep_[a]);
  }
  // Returns a part of S whose closure holds a, read off the dependencies
  // that brought a into the closure of S. Requires: that closure holds a.
  attributumLista resze(const attributumLista& S, std::uint32_t a);
  // Returns what resze(S, a) does when the closure just made is eleri_e(S,
  // a)'s, which found a.
  attributumLista nyom(const attributumLista& S, std::uint32_t a);
  // Keeps the cone of a in the closure just made: the representatives from
  // which rows that fired in it lead, row by row, to a, and those rows. A
  // set whose closure lies within that closure (a part of what was closed)
  // reaches a exactly when it does by the cone's rows alone, as every
  // derivation of a from it fires only such rows; so kupbanEleri_e tells
  // that by walking the cone, not the whole closure. Requires: the closure
  // just made is whole and holds a; the closure itself may change after.
  void kupot(std::uint32_t a);
  // Returns true when S reaches the cone's a. Requires: the closure of S lies
  // within the one kupot was given.
  template <class L>
  bool kupbanEleri_e(const L& S) {
    kupKezd();
    for (std::uint32_t x : S) {
      if (kupHozzaad(x)) return true;
    }
    return kupElert_.benne_e(0);
  }
  // The same one attribute at a time: kupKezd starts from none (the rows
  // with an empty left side fired), kupHozzaad adds x and returns true once
  // a is reached.
  void kupKezd();
  bool kupHozzaad(std::uint32_t x);
  bool benne_e(std::uint32_t a) const { return elert_.benne_e(rep_[a]); }
  // The number of attributes in the closure.
  std::size_t db() const { return db_; }
  // The representatives in the closure, in the order reached; each
  // attribute's representative, and the attributes a representative stands
  // for.
  const attributumLista& elertek() const { return elertek_; }
  std::uint32_t kepviselo(std::uint32_t a) const { return rep_[a]; }
  sorTabla::tartomany tagjai(std::uint32_t r) const { return tagok_.sor(r); }
  std::uint64_t munka() const { return munka_; }
  // All the closures' steps, the right sides of the rows that fired
  // included, which munka counts as one step a row.
  std::uint64_t lepesek() const { return munka_ + jobbLepes_; }
  // While kihagy is set (not null), the closure leaves out each
  // representative r with (*kihagy)[r] set, and all that only it leads to:
  // benne_e, db and elertek then hold only the rest. Those left out must be
  // closed downwards: every row with one of them on its left has only such
  // on its right (as the attributes that can lead to none of a set are).
  // Then the rest is reached in the same order as without the marks, for
  // a marked one never fires a row with an unmarked right attribute.
  void kihagyva(const std::vector<char>* kihagy) { kihagy_ = kihagy; }

 private:
  static constexpr std::uint32_t kNincs = UINT32_MAX;
  void kezd();
  // Closes; returns true, stopping, once cel is reached.
  bool zar(std::uint32_t cel);
  void betesz(std::uint32_t r, std::uint32_t d = kNincs) {
    if (kihagy_ && (*kihagy_)[r]) return;
    if (elert_.betesz(r)) {
      verem_.push_back(r), elertek_.push_back(r), db_ += meret_[r];
      honnan_[r] = d;
    }
  }

  bool kupBetesz(std::uint32_t i);
  // Closes the cone's closure; returns true, stopping, once a is reached.
  bool kupZar();

  attributumLista rep_, meret_, urese_, verem_, elertek_;
  sorTabla jobbon_;
  // The cone: its representatives by local number (a's is 0), each one's
  // local number, its rows (their left sides' lengths, and per local
  // representative the rows it is on the left of, per row its right side
  // within the cone), those with an empty left side.
  attributumLista kupElem_, kupSzam_, kupHossz_, kupUres_, kupVerem_;
  sorTabla kupBalon_, kupJobb_;
  belyegHalmaz kupban_, kupElert_, kupSorban_;
  belyegSzamlalo<> kupSzamlalo_;
  attributumLista honnan_;  // per representative reached: the dependency, or kNincs
  sorTabla bal_, jobb_, balon_, tagok_;
  belyegHalmaz elert_, kell_;
  // Per row of bal_: how many of its left side are still missing, each
  // starting again from its length at the next kezd, so that a step is one
  // decrement and kezd costs nothing.
  belyegSzamlalo<> szamlalo_;
  attributumLista balHossz_;
  std::size_t db_ = 0;
  std::uint64_t munka_ = 0, jobbLepes_ = 0;
  const std::vector<char>* kihagy_ = nullptr;
};

// Which checks of a design are run: all of them; the preservation test
// alone; none.
enum class tervVizsgalat { mind, megorzes, semmi };

// The design check's sieve (tervetEllenoriz). It starts once the
// preservation tests have done kuszobAlap plus kuszobSzorzo times the input
// (the dependencies' and the components' attributes) in steps, so that
// where they are cheap (a chain) it costs nothing. Its own steps, the
// closures' and the looks at a component's attributes, are at most
// szitaAlap plus szitaSzorzo times the input; past that it stops, what it
// found holds, and the rest is left to the preservation test.
struct tervHangolas {
  std::uint64_t szitaAlap = 1u << 20;
  std::uint64_t szitaSzorzo = 4;
  std::uint64_t kuszobAlap = 1u << 16;
  std::uint64_t kuszobSzorzo = 4;
};

struct tervEllenorzes {
  tervVizsgalat vizsgalat = tervVizsgalat::mind;
  // The rows of (bal, jobb) that the components do not preserve, by
  // increasing row; none unless the preservation test ran.
  std::vector<std::uint32_t> elveszett;
  // The chase, with vizsgalat mind: lossless, and whether it came to an end
  // within its budget.
  bool vesztesegmentes = false;
  bool vesztesegmentesEldontve = true;
  // The join was shown lossless by the splits joined back (reszek of
  // tervetEllenoriz), with no chase.
  bool bontasbol = false;
  // Whether the sieve ran, how many verdicts it gave (each a preserved
  // dependency), and whether it stopped at its budget.
  bool szitaFutott = false;
  std::size_t szitabol = 0;
  bool szitaElfogyott = false;
};

// Returns per attribute 0..n-1 a representative of its class: two share one
// when each follows from the other within the components' projections, by a
// path of single attributes, each step a -> b with a, b in one component and
// b in the closure of a under (bal, jobb). A dependency whose right side lies
// in the classes of its left side's attributes is then preserved. Steps are
// counted into munka; past keret it stops, the classes then those of the
// steps found. elfogyott, when given, tells whether it stopped.
attributumLista vetuletOsztalyok(std::uint32_t n, const std::vector<attributumLista>& komponensek,
                                 const sorTabla& bal, const sorTabla& jobb, std::uint64_t keret,
                                 std::uint64_t& munka, bool* elfogyott = nullptr);

// Returns true when the parts, joined one by one in their order (each to the
// union J of those before it), give all n attributes and each join is
// lossless by itself: the common part C of J and the next part P has a
// closure (under lz's dependencies) that holds P or J. Then, join by join
// (Heath), the join of all the parts is lossless; false decides nothing.
bool sorrendbenVesztesegmentes_e(tervLezaras& lz, std::uint32_t n,
                                 const std::vector<attributumLista>& reszek);

// Returns the checks that vizsgalat asks of the components (each a list of
// attributes 0..n-1) under the dependencies (bal, jobb). reszek, when given,
// are the parts of a decomposition made by lossless splits, in an order of
// joins for sorrendbenVesztesegmentes_e: when it accepts them and each part
// lies in a component, the join of the components is lossless with no chase
// (a tuple of their join agrees on each part with a tuple of the relation,
// so it lies in the parts' join); else the chase tells. The preservation
// test takes the dependencies one by one; once its work passes h's
// threshold, a sieve (vetuletOsztalyok, within h's budget) passes each
// dependency left whose right side lies in its left side's classes (on the
// poisoned cycle's decomposition, whose every test would grow Z over every
// component, the sieve passes all the rest).
tervEllenorzes tervetEllenoriz(std::uint32_t n, const std::vector<attributumLista>& komponensek,
                               const sorTabla& bal, const sorTabla& jobb,
                               tervVizsgalat vizsgalat = tervVizsgalat::mind,
                               const std::vector<attributumLista>* reszek = nullptr,
                               const tervHangolas& h = {});

// Returns, per component, i itself when it is to be kept, or the index of a
// kept component that holds it when it lies in another (of two equal ones
// the first is kept).
std::vector<std::uint32_t> tartalmazottak(std::uint32_t n,
                                          const std::vector<attributumLista>& komponensek);

#endif  // RELSEMA_TERV_H_
