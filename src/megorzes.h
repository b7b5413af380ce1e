// The fast dependency-preservation test.
//
// For X -> Y the working set Z grows from X by cl(Z ∩ R) ∩ R over the
// components R until nothing is added; X -> Y is preserved when Y lies in
// Z (Beeri and Honeyman, Preserving functional dependencies, SIAM J.
// Comput. 10(3), 1981). Each closure cl is the linear-time closure of Beeri
// and Bernstein (ACM TODS 4(1), 1979), which counts the unmet left-side
// attributes of every dependency, taken over the strongly connected
// components (Tarjan, 1972) of the single-attribute dependencies.
//
// Besides, Z is kept closed under dependencies known to hold in the
// projections: those that lie inside one component, and every R-closure
// S -> cl(S) ∩ R found by an earlier test. Z never leaves the closure of X
// under all the dependencies, so a component is closed only while it holds
// attributes of that closure that Z lacks, and a closure stops once it has
// reached them.

#ifndef RELSEMA_MEGORZES_H_
#define RELSEMA_MEGORZES_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "adatszerk.h"

class megorzesVizsgalo {
 public:
  // Keeps what it needs as integers: the lists may change or go afterwards.
  // A component of at least nagyKomponens attributes that is closed again
  // within one test keeps its closure (tests lower it to reach that path).
  megorzesVizsgalo(const std::vector<attributumHalmaz>& semak,
                   const std::vector<fuggoseg>& fuggosegek, std::uint32_t nagyKomponens = 64);

  // Returns true when dependency i of the list given to the constructor is
  // preserved.
  bool orzi_e(std::size_t i);

  // Returns the working set Z of dependency i in full: every attribute that
  // the projections derive from its left side, the left side first, then in
  // the order the test reached them. Requires: the lists given to the
  // constructor are unchanged (the names point into them).
  std::vector<std::string_view> elert(std::size_t i);

 private:
  using lista = std::vector<std::uint32_t>;

  // The steps of setting up, in order.
  void nevekSzamozasa(const std::vector<attributumHalmaz>& semak,
                      const std::vector<fuggoseg>& fuggosegek);
  void komponensekIndexe(std::vector<std::pair<std::uint32_t, std::uint32_t>>& kompParok);
  void fuggosegekOsszevonasa();
  void ciklusCsucsok();
  void szamlaltFuggosegek();
  void helyiFuggosegek();

  bool egyKomponensben_e(std::uint32_t f) const;
  void ismertetFelvesz(const lista& bal, const lista& jobb);
  // With teljes, Z grows to its end even when Y lies outside the closure of X.
  bool vizsgal(std::uint32_t f, bool teljes = false);
  void zbeTesz(std::uint32_t a);
  void sorbaTesz(std::uint32_t a);
  void ismertekTerjesztese();
  void teljesLezaras(std::uint32_t f);
  void lezar(std::uint32_t R);
  std::uint32_t tartosHelyet(std::uint32_t R);
  void tartosLezar(std::uint32_t hely, std::uint32_t R);

  std::uint32_t n_ = 0;                  // attributes named by a dependency
  std::vector<std::string_view> nevek_;  // their names
  // Per dependency: its left side and the right side without the left
  // side's attributes, sorted, without repetitions; the dependency with the
  // same sides that is tested for it, and its verdict once known
  // (0 unknown, 1 preserved, 2 lost).
  lista balKezdet_, bal_, jobbKezdet_, jobb_, kepviselo_;
  std::vector<std::uint8_t> eredmeny_;
  // Per component: its attributes that a dependency names, sorted; per
  // attribute: its components.
  lista kompKezdet_, komp_, attrKompKezdet_, attrKomp_;
  // Per attribute: its node; per node: its attributes.
  lista csucs_, csucsAttrKezdet_, csucsAttr_;
  // Per node: the nodes a single-attribute dependency leads to, and the
  // dependencies of several nodes on the left that it takes part in.
  lista elKezdet_, el_, tobbKezdet_, tobb_;
  // Per dependency of several left nodes: their number and its right nodes.
  lista tobbBalSzam_, tobbJobbKezdet_, tobbJobb_;

  // The dependencies known to hold in the projections, over attributes;
  // ismertFej_[a] starts the chain of those with a on the left.
  lista ismertBalKezdet_{0}, ismertBal_, ismertJobbKezdet_{0}, ismertJobb_;
  lista ismertFej_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> ismertLanc_;  // next, dependency
  std::size_t ismertKeret_ = 0;  // the most attributes they may hold

  // Stamps of the dependency under test: Z, Y, the closure of X, the queued
  // and the finished components, the counters of the known dependencies.
  std::uint32_t belyeg_ = 0;
  lista zben_, yban_, cben_, sorban_, kesz_, ismertBelyeg_, ismertSzamlalo_;
  bool motor_ = false;        // components are queued as Z grows
  std::size_t hianyzik_ = 0;  // attributes of Y not yet in Z
  lista zLista_, terjesztendo_, resz_, uj_;
  // Components to close, by the bit length of their size: small ones first.
  std::vector<lista> sorok_;
  std::vector<std::size_t> sorEleje_;

  // One closure's walk over the nodes: the reached and the wanted nodes and
  // the counters, each marked with belyeg, and the nodes still to expand.
  struct bejaras {
    std::uint32_t belyeg = 0;
    lista elert, keresett, szamlaloBelyeg, szamlalo, verem;
    std::size_t keresettSzam = 0;  // wanted nodes not yet reached
  };
  void lefoglal(bejaras& b) const;
  // Starts a new walk: a new stamp, and nothing to expand yet.
  static void ujBejaras(bejaras& b);
  // Marks v reached, and calls ujCsucs(v) when it was not.
  template <class F>
  void eler(bejaras& b, std::uint32_t v, F& ujCsucs);
  // Expands the nodes on b.verem until every wanted node is reached or no
  // more can be.
  template <class F>
  void bejar(bejaras& b, F& ujCsucs);

  // The closures that start over each time, and the nodes the last one
  // reached.
  bejaras lezaras_;
  lista elertLista_;

  // Closures depend on their start alone: for a short start set S, the nodes
  // a closure from S reached, sorted, and whether it ran to its end. Kept up
  // to a size like that of the input, then dropped.
  std::map<lista, std::pair<lista, bool>> lezartak_;
  std::size_t lezartakMerete_ = 0, lezartakKerete_ = 0;

  // A large component that is closed again and again within one test keeps
  // its closure in one of a few slots and extends it by what Z has gained
  // since, instead of starting over.
  struct tartosLezaras {
    // benne marks the attributes of R with tag, which changes only when the
    // slot changes hands; the walk starts anew in each test.
    std::uint32_t R = UINT32_MAX, teszt = 0, tag = 0;
    std::uint64_t hasznalat = 0;
    bejaras b;
    lista benne, varo;
  };
  std::vector<tartosLezaras> tartos_;
  std::uint32_t nagyKomponens_;
  std::size_t tartosKeret_ = 0;  // the most slots
  std::uint64_t tartosIdo_ = 0;
  lista tartosHely_;                       // per component: its slot, or none
  lista lezarasSzam_, lezarasSzamBelyeg_;  // closures of a component in this test
};

#endif  // RELSEMA_MEGORZES_H_
