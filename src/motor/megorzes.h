// The dependency-preservation test.
//
// For X -> Y the working set Z grows from X by cl(Z ∩ R) ∩ R over the
// components R until nothing is added; X -> Y is preserved when Y lies in Z
// (Beeri and Honeyman, Preserving functional dependencies, SIAM J. Comput.
// 10(3), 1981). The closures are those of lezarasgraf.h.
//
// The core. Components wait in a round-robin queue (korsor.h) and are taken
// in the order of the file, as the textbook method's passes take them; a
// component waits only when Z has gained one of its attributes since its last
// closure. A component's closure is kept while Z grows and is extended by the
// new attributes of Z ∩ R, never started again, and every closure stops once
// it has reached the attributes of R that Z lacks. So one test costs
// O(k · (‖F‖ + n)) at most: k components, each closure reaching each node and
// each dependency once, and stops once Y lies in Z. A kept closure costs
// memory in proportion to the work it has done (tartostar.h); where its
// budget is spent, a closure starts over, which is the textbook cost.
//
// The accelerators, each with a budget in time as well as memory: the closure
// of X (ballezaras.h), the dependencies inside one component (ismert.h), the
// closures kept by their start set (lezarasmemo.h), and in mindOrzi_e the Z
// of finished tests (ztar.h). Each may spend at most a base, plus what it
// has saved, plus a fixed share of the core's work so far (the shares adding
// up to a quarter), as its header states; when that is spent it gives way,
// and the core alone still gives the answer. So the whole test costs at most
// 1.25 times the core's work plus the bases and what was saved. Every limit
// is a field of megorzesHangolas (hangolas.h). docs/motor.md has the argument.

#ifndef RELSEMA_MEGORZES_H_
#define RELSEMA_MEGORZES_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "adatszerk.h"
#include "ballezaras.h"
#include "belyeg.h"
#include "egeszleiras.h"
#include "hangolas.h"
#include "ismert.h"
#include "korsor.h"
#include "lezarasgraf.h"
#include "lezarasmemo.h"
#include "megorzesmunka.h"
#include "tartostar.h"
#include "zhalmaz.h"
#include "ztar.h"

// One step of how Z grew: a component (its place in the list given to
// megorzesVizsgalo, from 0) and the attributes it added, which lie in
// cl(Z ∩ R) ∩ R for the Z before the step. The names point into the list.
struct levezetesLepes {
  std::uint32_t komponensHely;
  std::vector<std::string_view> hozzaad;
  // How many attributes the step added: hozzaad holds them all, or where
  // only a few are kept to be shown, the first of them.
  std::size_t db = 0;
};

class megorzesVizsgalo {
 public:
  // Keeps what it needs as integers; the lists must stay while elert() is
  // used, since the names point into them.
  megorzesVizsgalo(const std::vector<attributumHalmaz>& semak,
                   const std::vector<fuggoseg>& fuggosegek, const megorzesHangolas& h = {});
  // The same on the integer form of a description, numbered by
  // egeszForma::szamozas::fuggosegekben; the names point where its own do.
  explicit megorzesVizsgalo(egeszForma f, const megorzesHangolas& h = {});

  // Returns true when dependency i of the list given to the constructor is
  // preserved.
  bool orzi_e(std::size_t i);

  // Returns true when every dependency is preserved; stops at the first lost
  // one it finds. The tests share their Z (ztar.h): they are taken from the
  // end of the list, where a chain's later tests lie, whose Z an earlier
  // test's Z comes to hold, and from its start in turn: the end while it has
  // spent at most a quarter of the work of the start, a test from the end
  // stopping undecided (and taken again later) where it would pass that, so
  // that the whole costs at most 1.25 times the order of the list's work up
  // to the lost dependency it finds, plus a base. Afterwards orzi_e gives each verdict found.
  bool mindOrzi_e();

  // Returns how many of the dependencies are preserved, deciding every one
  // as mindOrzi_e does, sharing Z, but not stopping at a lost one; the whole
  // costs at most 1.25 times the work of the list's order, plus a base.
  // Afterwards orzi_e gives each verdict.
  std::size_t mindetEldont();

  // Takes the verdict of dependency i that another test of the same list
  // found (mindetEldont), so that levezetes and elert grow Z once, not
  // again for the verdict. Requires: orzott is that verdict.
  void iteletetVesz(std::size_t i, bool orzott);

  // Returns the working set Z of dependency i in full: every attribute that
  // the projections derive from its left side, the left side first, then in
  // the order the test reached them.
  std::vector<std::string_view> elert(std::size_t i);

  // Returns the steps by which Z grew from the left side of dependency i: for
  // a preserved one, up to the first after which Y lies in Z, and only those
  // that Y needs (no step can be dropped with the replay of the others still
  // reaching Y, within a budget of work in proportion to the input); to the
  // end for a lost one. With nevKorlat, only the first nevKorlat steps, each
  // with at most its first nevKorlat names (db says how many it added), for
  // a reader who shows no more; osszeg, when given, gets the sizes in full
  // and what Z lacks of Y.
  struct levezetesOsszeg {
    std::size_t lepesSzam = 0, zSzam = 0;    // the steps, and Z with X
    std::vector<std::string_view> hianyzik;  // Y's attributes that Z lacks
  };
  std::vector<levezetesLepes> levezetes(std::size_t i, std::size_t nevKorlat = SIZE_MAX,
                                        levezetesOsszeg* osszeg = nullptr);
  // The same into ki, for a caller who makes one derivation after another:
  // the steps' lists keep their room from one call to the next (those of
  // steps past the new count too, kept here), so that a run of derivations
  // does not allocate one list per step.
  void levezetesbe(std::size_t i, std::vector<levezetesLepes>& ki, std::size_t nevKorlat = SIZE_MAX,
                   levezetesOsszeg* osszeg = nullptr);

  // The work done so far, by the core and by each accelerator.
  megorzesMunka munka() const;

 private:
  enum class megallas { yMegvan, soha };
  enum class itelet : std::uint8_t { ismeretlen, orzott, elveszett };

  // One step of a derivation: a component and the span of Z's list it added.
  struct levezetesDarab {
    std::uint32_t R;
    std::size_t eleje, vege;
  };
  // Keeps of a preserved dependency's steps only those that Y needs: first
  // those that add what Y or a later step's component held, then, while a
  // budget of walks in proportion to the input lasts (over all the
  // derivations, levezetesAlap + levezetesSzorzo times the input), drops
  // each step without which the replay of the others still reaches Y.
  void szukit(std::uint32_t f, std::vector<levezetesDarab>& lepesek);

  // Grows Z for dependency f, up to Y or to its end; returns true when Y lies
  // in Z. With megoszt, what other tests showed may answer it without
  // growing Z (zHelyen_ then says so): for the verdict alone; with tarral,
  // the Z of finished tests too, and this one's is kept for later ones.
  bool noveszt(std::uint32_t f, megallas m, bool megoszt = false, bool tarral = false);
  bool novesztBelul(std::uint32_t f, megallas m, bool megoszt);
  // Returns the work that grew Z so far: the core's, and that of the known
  // dependencies, which do the core's work where they can.
  std::uint64_t zMunka() const { return munka_.mag + ismert_.munka().ismert; }
  // Returns the core's steps spared when a test ends now: the queueing of
  // the attributes of Z not yet queued, but for those a stored Z gave.
  std::uint64_t sorbaNemTettAra() const;
  // The verdict of dependency i, sharing Z with the other tests.
  bool tarralItel(std::size_t i);
  // The run of mindOrzi_e, which stops at the first lost dependency when
  // elsoElveszettnel is set; returns true when none was found lost.
  bool ketVegrol(bool elsoElveszettnel);
  // Adds a to Z; returns the steps.
  std::uint64_t zbe(std::uint32_t a, std::uint32_t forras);
  // Queues the components of the attributes Z has gained since the last
  // call, and hands them to the kept closures. The queueing waits until a
  // component is to be closed, so that the accelerators may answer first.
  void sorbaAll();
  void lezar(std::uint32_t R);
  // Closes R by a walk started over; returns its steps.
  std::uint64_t ujraLezar(std::uint32_t R);
  // Returns the core's steps spared when the closure of X finished R, which
  // holds xben attributes of X: a second look at each attribute and a walk.
  // Requires: the closure of X is known.
  std::uint64_t kizartMegtakaritas(std::uint32_t R, std::size_t xben) const;
  // Closes R by extending its kept closure t; returns its steps.
  std::uint64_t tovabbLezar(std::uint32_t R, tartosLezaras& t);
  // Keeps what the closure of R just showed: reszZ -> uj.
  void tanul(std::uint32_t R);
  // Adds to Z the attributes of R whose nodes the walk b reached.
  void elertetHozzaad(std::uint32_t R, const bejaras& b);

  // Returns true when X sets R apart from its twins: R holds an attribute of
  // X that no right side holds. Looked up when asked, not marked for every
  // component of X's attributes, which the hub A with a component A,Bi per
  // spoke would pay in every test.
  bool kulon_e(std::uint32_t R);

  // Makes the core's tables by component and by node, at its first
  // queueing: on many inputs the known dependencies or a finished test's Z
  // answer every test before the core closes anything (the hub of 30,000
  // spokes, the poisoned chain and cycle).
  void magotElokeszit();

  // The components' state in one test: those waiting to be closed, those
  // with nothing left to add, those whose known dependencies have added to Z
  // (and credited the known dependencies), those that hold an attribute of Z
  // already queued, the attributes of X that no right side holds, and each
  // component's steps.
  struct komponensAllapot {
    korSor varo;
    kisBelyegHalmaz kesz, ismertAdott;
    // The components that one of the attributes of Z queued so far holds.
    kisBelyegHalmaz zbenVan;
    std::vector<std::uint32_t> xSajat;
    belyegSzamlalo<std::uint32_t, std::uint16_t> munka;
  };
  // The closure under way: the nodes it looks for and how many are left;
  // its start nodes, and the attributes of R in Z; the nodes it reached; the
  // attributes it adds.
  struct folyoLezaras {
    kisBelyegHalmaz keresett;
    std::size_t keresettSzam = 0;
    std::vector<std::uint32_t> start, reszZ, elertCsucsok, uj;
  };

  megorzesMunka munka_;  // the core's
  egeszLeiras leiras_;
  lezarasGraf graf_;

  zHalmaz z_;
  komponensAllapot komp_;
  folyoLezaras folyo_;
  bejaras kozos_;                 // the walk of components without one of their own
  std::size_t sorbaTett_ = 0;     // the attributes of Z whose components are queued
  std::uint32_t folyoTeszt_ = 0;  // the dependency under test

  ismertFuggosegek ismert_;
  balLezaras balLezaras_;
  lezarasMemo memo_;
  tartosTar tartos_;
  zTar zTar_;
  bool tarral_ = false;  // the test under way shares Z with the others
  // A test taken from the end of the list stops, undecided, once the core's
  // work passes magHatar_.
  std::uint64_t magHatar_ = UINT64_MAX;
  bool megszakadt_ = false;
  double hatraAlap_;

  std::vector<itelet> itelet_;           // per dependency tested
  bool zHelyen_ = true;                  // Z is the one the last test grew
  std::uint64_t szukitesKeret_;          // the steps left for dropping derivations' steps
  std::vector<levezetesDarab> darabok_;  // kept from one derivation to the next
  std::vector<std::vector<std::string_view>> tartalekListak_;  // levezetesbe's lists not in use
  std::uint32_t belyegHatar_;
  bool magKesz_ = false;  // the core's tables are made
  // Per attribute: true when no dependency's left side lies within it and
  // its right side not (no left side is empty, none is just this
  // attribute). Its closure is itself, so a component where Z holds no
  // other attribute gains nothing from it: the chain's K, held by a
  // component per link, would else have every link closed in every test.
  std::vector<bool> meddo_;
};

// Returns true when the components preserve every dependency; stops at the
// first lost one.
bool megorzi_e(const std::vector<attributumHalmaz>& semak, const std::vector<fuggoseg>& fuggosegek);
// The same on an integer form numbered by egeszForma::szamozas::fuggosegekben;
// its names are dropped before the test, which needs none.
bool megorzi_e(egeszForma f);

// Returns how many of the dependencies the components preserve, testing
// every one.
std::size_t megorzottSzam(const std::vector<attributumHalmaz>& semak,
                          const std::vector<fuggoseg>& fuggosegek);

#endif  // RELSEMA_MEGORZES_H_
