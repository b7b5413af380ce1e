// The explanation of one description, for people and for scripts: the
// verdict, every dependency with its derivation, the lossless join, the
// repair and the warnings. szovegiro.h writes it as text, jsoniro.h as JSON.

#ifndef RELSEMA_MAGYARAZAT_H_
#define RELSEMA_MAGYARAZAT_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bcnfbontas.h"
#include "fedes.h"
#include "figyelmeztetes.h"
#include "javitas.h"
#include "kulcsok.h"
#include "leiras.h"
#include "megorzes.h"
#include "szintezis.h"
#include "uldozesnaplo.h"
#include "vesztesegmentes.h"

enum class nyelv { magyar, angol };

// The text shows at most this many names of one list, and this many steps of
// one derivation, so that it grows with the input and not with its square.
inline constexpr std::size_t kLatszoNevek = 40, kLatszoLepesek = 40;

// Returns the line that stands for the tobb steps past those shown, after
// behuzas spaces.
std::string tovabbiLepesek(std::size_t behuzas, std::size_t tobb, bool hu);

// A relation given as its rows, one value a column; the columns are the
// explanation's attributumok, or for the tableau its columns.
struct ellenpelda {
  bool van = false;
  std::vector<std::vector<std::string>> sorok;
};

// What the preservation test found for one dependency X -> Y. The names
// point into the description's lists.
struct fuggosegMagyarazat {
  bool orzott = true;
  // With levezetesek::mindIrasnal, for a counterexample past those the text
  // shows, or over more columns than it prints rows of (kLatszoNevek): it is
  // due but left empty, to be made from Z as it is written.
  // (Beside orzott, so that one dependency takes 128 bytes, not 136.)
  bool ellenpeldaIrasnal = false;
  // Z as far as the test took it: X first, then in the order the steps
  // reached them; up to Y for a preserved dependency, to its end for a lost
  // one.
  std::vector<std::string_view> elert;
  // The attributes of Y that Z lacks, in Y's order, each once; none for a
  // preserved dependency.
  std::vector<std::string_view> hianyzik;
  // How Z grew from X, step by step.
  std::vector<levezetesLepes> levezetes;
  // The sizes of elert and levezetes in full. Where only what the text shows
  // is kept (levezetesek::elveszettek), the lists hold the first kLatszoNevek
  // names and kLatszoLepesek steps, each step its first kLatszoNevek names.
  std::size_t elertSzam = 0, lepesSzam = 0;
  // For a lost one with its whole Z kept: two rows that agree exactly on Z.
  // Each component's projection of them satisfies every dependency that
  // follows, and X -> Y fails.
  ellenpelda ellenpeldaja;
};

// The explanations of a description's dependencies, by their order: in full
// where one holds more than its verdict, else the verdict alone, so that a
// dependency with nothing to show costs four bytes and not an explanation.
class fuggosegMagyarazatok {
 public:
  // Appends the next dependency's explanation.
  void hozzaad(fuggosegMagyarazat&& f);
  // Appends the next dependency with its verdict alone.
  void hozzaadItelet(bool orzott) { hely_.push_back(orzott ? kOrzott : kElveszett); }

  std::size_t size() const { return hely_.size(); }
  bool empty() const { return hely_.empty(); }
  // Returns dependency i's explanation. Requires: i < size().
  const fuggosegMagyarazat& operator[](std::size_t i) const {
    const std::uint32_t h = hely_[i];
    return h == kOrzott      ? orzott_
           : h == kElveszett ? elveszett_
           : h == kIrasnal   ? irasnal_
                             : teljes_[h];
  }
  // Returns dependency i's explanation to be changed; from then on it is
  // kept in full, and the references given before are void. Requires:
  // i < size().
  fuggosegMagyarazat& valtoztat(std::size_t i);
  // Sets ellenpeldaIrasnal of dependency i, a lost one, keeping a verdict
  // alone as it is. Requires: i < size().
  void ellenpeldaIrasnal(std::size_t i);

 private:
  static constexpr std::uint32_t kOrzott = UINT32_MAX, kElveszett = UINT32_MAX - 1,
                                 kIrasnal = UINT32_MAX - 2;
  static const fuggosegMagyarazat orzott_, elveszett_, irasnal_;
  // Per dependency: its place in teljes_, or kOrzott, kElveszett, or
  // kIrasnal (lost, its counterexample made as it is written).
  std::vector<std::uint32_t> hely_;
  std::vector<fuggosegMagyarazat> teljes_;
};

// Which derivations an explanation holds: every one in full, or only what
// the text shows of the lost ones (a preserved dependency then has its
// verdict alone), since all of them together can be the square of the input.
// With the two ...Irasnal ones, none: each is made again as it is written
// (fuggosegBejaro), as mind or elveszettek would have kept it, and only the
// verdicts and counterexamples are kept, so that what is held grows with the
// input and not with the output.
enum class levezetesek { mind, elveszettek, mindIrasnal, elveszettekIrasnal };

// Returns true for the two ...Irasnal ones.
inline bool irasnal_e(levezetesek l) {
  return l == levezetesek::mindIrasnal || l == levezetesek::elveszettekIrasnal;
}

// Returns mind or elveszettek: which derivations l gives, kept or made when
// written.
inline levezetesek tartalma(levezetesek l) {
  return l == levezetesek::mind || l == levezetesek::mindIrasnal ? levezetesek::mind
                                                                 : levezetesek::elveszettek;
}

// What an explanation holds of the two designs: nothing; what their first
// lines show, the components and the BCNF decomposition's lost dependencies
// (for the text without its steps); or everything, with every check.
enum class tervek { nincs, sorok, mind };

// Returns what the test finds for every dependency of l, in their order,
// not stopping at the first lost one. With an ...Irasnal one, each has its
// verdict alone. Requires: l outlives the result.
std::vector<fuggosegMagyarazat> fuggosegekMagyarazata(const leiras& l,
                                                      levezetesek melyek = levezetesek::mind);

// The explanations of l's dependencies one at a time, in their order, each
// the very one that fuggosegekMagyarazata(l, melyek) gives, but with its
// lists whole (the text shows as much of them either way): the test runs in
// the same order, so its steps come out the same.
class fuggosegFolyam {
 public:
  // The verdicts come first: iteletek, when given (the verdicts of l's
  // dependencies in their order, as magyaraz found them), else a run of all
  // the tests that shares Z (megorzesVizsgalo::mindetEldont). Then Z grows
  // once for each derivation, in their order, with elveszettek only for the
  // lost ones; so the derivations are the same either way.
  // Requires: melyek is mind or elveszettek; l and iteletek outlive this
  // object.
  fuggosegFolyam(const leiras& l, levezetesek melyek,
                 const fuggosegMagyarazatok* iteletek = nullptr);
  ~fuggosegFolyam();
  fuggosegFolyam(const fuggosegFolyam&) = delete;
  fuggosegFolyam& operator=(const fuggosegFolyam&) = delete;

  // Returns the explanation of the next dependency, from the first on; it
  // lives until the next call, and may be moved from. Requires: one is left.
  fuggosegMagyarazat& kovetkezo();

  // From now on, each derivation's lists hold only the names of its first
  // n steps, each its first n, and of Z those; the sizes stay whole.
  void nevKorlat(std::size_t n) { nevKorlat_ = n; }

 private:
  const leiras& l_;
  levezetesek melyek_;
  std::size_t i_ = 0;
  std::unique_ptr<megorzesVizsgalo> vizsgalo_, itelo_;
  const fuggosegMagyarazatok* iteletek_;
  std::size_t nevKorlat_ = SIZE_MAX;
  megorzesVizsgalo::levezetesOsszeg osszeg_;
  std::vector<levezetesLepes> lepesek_;  // the steps of an earlier derivation, to fill again
  fuggosegMagyarazat m_;
};

struct fajlMagyarazat {
  fajlMagyarazat() = default;
  // The names point into l: moving keeps them, a copy would not.
  fajlMagyarazat(fajlMagyarazat&&) = default;
  fajlMagyarazat& operator=(fajlMagyarazat&&) = default;
  fajlMagyarazat(const fajlMagyarazat&) = delete;
  fajlMagyarazat& operator=(const fajlMagyarazat&) = delete;

  std::string fajl;
  // How the derivations were kept; with an ...Irasnal one, magyarazat holds
  // the verdicts and counterexamples alone, and the writers make the rest.
  levezetesek melyek = levezetesek::mind;
  // The exit status and the message (UTF-8) that relsema would give; the
  // rest is set only when allapot is 0.
  int allapot = 0;
  std::string hiba;
  bool orzo = true;
  bool utf8 = true;  // names are shown as UTF-8 as they are, else read as Windows-1250
  leiras l;
  fuggosegMagyarazatok magyarazat;  // per dependency
  std::vector<figyelmeztetes> figyelmeztetesek;
  vesztesegmentesEredmeny vesztesegmentes;
  javitasEredmeny javitas;  // empty when nothing needs mending
  // The keys of all the attributes, the prime ones, and each component's
  // cover, keys and normal form; the attributes by number, first mention
  // first, named in nevek (pointing into l).
  std::vector<std::string_view> nevek;
  kulcsEredmeny kulcsok;
  attributumLista elsodlegesek;
  std::vector<komponensElemzes> komponensElemzesek;
  // The two designs of all the attributes under the file's dependencies,
  // over the same numbers: the 3NF synthesis and the BCNF decomposition,
  // each with its steps and checks (the rows of their lost dependencies are
  // those of the file's dependencies), as far as tervMelyseg asks.
  tervek tervMelyseg = tervek::mind;
  szintezisEredmeny szintezis;
  bcnfEredmeny bcnf;

  // Set with levezetesek::mind and mindIrasnal. The integer form (every attribute named
  // anywhere, in order of first mention), the minimal cover with its steps,
  // and per dependency of the cover its proof from the dependencies as
  // written. With mindIrasnal only the proofs the text shows are kept (a
  // proof repeats the lines it uses, so all of them can be the square of the
  // input); the JSON writer makes the others as it writes them.
  bool vanFedes = false;
  egeszFuggosegek egesz;
  minimalisFedes fedes;
  std::vector<bizonyitas> bizonyitasok;
  // For a lossy join whose tableau is kept: the chased tableau as a
  // relation, "a" and the column's number for the distinguished symbol,
  // "b" and its number for the others.
  ellenpelda vesztesegEllenpelda;
  // Set with levezetesek::mind and mindIrasnal: the lossless join's chase step by step
  // (uldozes.van is false when the tableau is too large to show).
  bool vanUldozes = false;
  uldozesNaplo uldozes;
  // What --bizonyit asked: X -> Y in names, and its proof over celNevek
  // (egesz's names, then those of X -> Y named nowhere else).
  bool vanCel = false;
  fuggoseg cel;
  bizonyitas celBizonyitasa;
  std::vector<std::string> celNevek;

  std::size_t elveszettSzam() const;
  // True when a warning says the file reads otherwise than meant.
  bool elteroOlvasat_e() const;
  // True when the verdict is not to be trusted: a slip that changes the
  // reading, or no dependency read at all.
  bool jelzett_e() const;
};

// The explanations of m's dependencies, in their order, as a writer goes
// through them: those m holds, or for an m made with an ...Irasnal one, each
// made as it is asked, with its lists whole, as tartalma(m.melyek) would have
// made it, and without its counterexample (m.magyarazat holds that).
class fuggosegBejaro {
 public:
  // Requires: m outlives this object. With nevKorlat, a derivation made as
  // it is asked keeps only what fuggosegFolyam::nevKorlat keeps, for a
  // writer who shows no more.
  explicit fuggosegBejaro(const fajlMagyarazat& m, std::size_t nevKorlat = SIZE_MAX);

  // Returns dependency i's explanation; it lives until the next call.
  // Requires: i is 0 on the first call and one more on each after.
  const fuggosegMagyarazat& operator[](std::size_t i);

 private:
  const fajlMagyarazat& m_;
  std::size_t nevKorlat_;
  std::unique_ptr<fuggosegFolyam> folyam_;
};

// Returns the explanation of the description l of the file named fajl.
fajlMagyarazat magyaraz(std::string fajl, leiras l, levezetesek melyek = levezetesek::mind,
                        const elemzesHangolas& hangolas = {}, tervek t = tervek::mind);

// Returns the explanation of a file that relsema refuses with the message
// hiba (UTF-8).
fajlMagyarazat elutasitottMagyarazat(std::string fajl, std::string hiba);

#endif  // RELSEMA_MAGYARAZAT_H_
