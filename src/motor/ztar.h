// The Z of finished tests, shared with later ones. A test of X -> Y that
// stopped with Z holds X -> Z in the projections, whether it ran to its end
// or stopped once Y lay in Z; and Z(X) is monotone and idempotent, so a test
// whose Z comes to hold a stored X may take that X's Z whole. Where the
// stored Z holds what Z lacks of Y, only that is added and the test is over;
// otherwise the stored Z is added.
//
// The stored left sides are found by watching one attribute of each, as a
// SAT solver watches a literal: when the watched one enters Z, another of
// that left side that Z lacks is watched instead, and when there is none, Z
// holds the left side. A watch stays where it was at the end of a test, which
// is right for the next one, since each starts from nothing; so a left side
// costs a look only when its watched attribute enters Z.
//
// Budgets: the stored left sides and Z's, the entries and their index hold
// at most megosztasMemoriaAlap + megosztasMemoriaSzorzo times the input, in
// integers of four bytes, counted by the capacity of what holds them as it
// will be once the next is added, and are all freed when the next would not
// fit; a left side stored again keeps the larger Z.
// Storing, watching and adding cost, over the run, at most megosztasAlap +
// megosztasHanyad times the core's work so far + what they saved: for each
// test a stored Z answered, what finding that Z cost (the work of its test,
// with what was credited for the tests that answered it in turn). That is
// what the answered test would have spent to reach the same Z from the
// stored left side, an estimate rather than a bound: Z started larger may
// reach it sooner. A stored Z that does not answer (Y is not in it) is added
// whole only while the budget holds it, and is credited nothing.

#ifndef RELSEMA_ZTAR_H_
#define RELSEMA_ZTAR_H_

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "hangolas.h"
#include "idokeret.h"
#include "megorzesmunka.h"
#include "sortabla.h"
#include "zhalmaz.h"

class zTar {
 public:
  // n attributes, an input of bemenet integers.
  zTar(std::uint32_t n, std::size_t bemenet, const megorzesHangolas& h);

  // Starts a test whose right side is Y.
  void ujTeszt(sorTabla::tartomany Y) {
    kurzor_ = 0;
    y_ = Y;
    hasznalt_ = false;
    kapott_ = 0;
  }

  // Goes over the attributes of z it has not yet seen, while its budget
  // lasts and z lacks some of Y; adds to z, from kMegosztott, what the
  // stored Z of each left side that z now holds gives.
  void halad(zHalmaz& z, std::uint64_t magMunka);

  // Returns true when this test took something from a stored Z.
  bool hasznalt_e() const { return hasznalt_; }

  // Keeps X -> z's attributes, within the budgets, with the work the test
  // did (ara). Requires: X sorted, without repetitions, and z the Z that X's
  // test reached.
  void eltesz(sorTabla::tartomany X, const zHalmaz& z, std::uint64_t magMunka, std::uint64_t ara);

  const megorzesMunka& munka() const { return munka_; }

 private:
  static constexpr std::uint32_t kNincs = UINT32_MAX;
  // Returns a hash of X under the store's random key.
  std::uint64_t hasit(sorTabla::tartomany X) const;
  // An entry: its left side and its Z as spans of elemek_.
  struct bejegyzes {
    std::uint32_t xEleje, xHossz, zEleje, zHossz;
    std::uint32_t kovetkezo;  // the next that watches the same attribute
    // What finding Z cost: the work of its test, and what was credited for
    // the tests whose Z answered it.
    std::uint64_t ara;
  };
  const std::uint32_t* X(const bejegyzes& e) const { return elemek_.data() + e.xEleje; }
  const std::uint32_t* Z(const bejegyzes& e) const { return elemek_.data() + e.zEleje; }
  // Adds to z what entry e gives, where that fits in the steps left;
  // returns its steps.
  std::uint64_t ad(zHalmaz& z, const bejegyzes& e, std::uint64_t maradek);
  // Returns the bytes held, by capacity, once elemek integers and (with
  // bejegyzessel) an entry are added.
  std::size_t bajtok(std::size_t elemek, bool bejegyzessel) const;
  static constexpr std::size_t kHashCsomopont = 32;  // a node of xSzerint_
  void torol();
  void kolt(std::uint64_t lepes) {
    keret_.kolt(lepes);
    munka_.megosztas += lepes;
  }

  std::vector<bejegyzes> tar_;
  std::vector<std::uint32_t> elemek_;  // the entries' left sides and Z's
  // The entries by the hash of their left side: one whose hash another
  // holds is kept, but not found again.
  std::unordered_map<std::uint64_t, std::uint32_t> xSzerint_;
  std::uint64_t mag_;
  std::vector<std::uint32_t> figyelo_;  // per attribute, the first entry watching it
  std::uint32_t n_;
  std::size_t memoriaKeret_;  // in integers: four bytes each
  sorTabla::tartomany y_;
  std::size_t kurzor_ = 0;  // the attributes of Z seen so far
  bool hasznalt_ = false;
  std::uint64_t megtakaritva_ = 0;
  std::uint64_t kapott_ = 0;  // credited in this test
  idoKeret keret_;
  megorzesMunka munka_;
};

#endif  // RELSEMA_ZTAR_H_
