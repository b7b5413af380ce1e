// Closures kept by their start set: a closure depends on its start alone, so
// components that meet the same part of Z, in one test or in several, share
// one walk.
//
// Budgets: only start sets of at most memoBalHossz nodes, only walks that
// ran to their end, and only when the start set comes for the second time,
// are kept; the entries hold at most memoMemoriaAlap +
// memoMemoriaSzorzo times the size of the input, and are all dropped when the
// next would not fit. Looking up and storing, over the whole run, cost at most
// memoAlap + memoSzorzo times the steps its hits saved + memoHanyad times
// the core's work so far.

#ifndef RELSEMA_LEZARASMEMO_H_
#define RELSEMA_LEZARASMEMO_H_

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "hangolas.h"
#include "idokeret.h"
#include "megorzesmunka.h"

class lezarasMemo {
 public:
  lezarasMemo(std::size_t bemenet, const megorzesHangolas& h);

  // Returns true when a start set of s nodes may be looked up now.
  bool probal_e(std::size_t s, std::uint64_t magMunka);

  // Returns the nodes, sorted, that the closure from S reaches, or null.
  // Requires: S sorted, without repetitions.
  const std::vector<std::uint32_t>* keres(const std::vector<std::uint32_t>& S);

  // Charges the work of using a hit and credits the walk it saved.
  void hasznal(std::uint64_t lepes);

  // Returns true when S has been looked up before and missed (or, seldom,
  // one with the same hash under the random key has: a walk kept early).
  bool visszatero_e(const std::vector<std::uint32_t>& S) const {
    return latott_.benne_e(tar_.hash_function()(S));
  }

  // Keeps the closure from S, which reached elert (any order) in ara steps.
  void betesz(const std::vector<std::uint32_t>& S, std::vector<std::uint32_t> elert,
              std::uint64_t ara);

  const megorzesMunka& munka() const { return munka_; }

 private:
  struct kulcsHasito {
    std::uint64_t mag;
    std::size_t operator()(const std::vector<std::uint32_t>& S) const;
  };
  struct bejegyzes {
    std::vector<std::uint32_t> elert;
    std::uint64_t ara;
  };
  void torol();
  void kolt(std::uint64_t lepes) {
    keret_.kolt(lepes);
    munka_.memo += lepes;
  }

  // The start sets missed once, each kept as 32 bits of its hash, in open
  // addressing: a word a set where a node of the standard set took five.
  class ujjlenyomatok {
   public:
    // Returns true when h was not there before, and puts it in.
    bool betesz(std::size_t h);
    bool benne_e(std::size_t h) const;
    void urit() {
      helyek_ = std::vector<std::uint32_t>();
      db_ = 0;
    }

   private:
    static std::uint32_t lenyomat(std::size_t h) {
      const auto x = static_cast<std::uint64_t>(h);
      const auto l = static_cast<std::uint32_t>(x ^ (x >> 32));
      return l == 0 ? 1 : l;  // 0 marks an empty slot
    }
    // The hash is keyed at random, so its bits need no more mixing.
    std::size_t elso(std::uint32_t l) const { return l & (helyek_.size() - 1); }
    std::vector<std::uint32_t> helyek_;  // a power of two of them, at most half full
    std::size_t db_ = 0;
  };

  // What an entry holds besides its integers, in integers: the node (its
  // link, the key's and the walk's vectors, the cost, the hash), the two
  // blocks' headers and its bucket, 96 bytes; and a start set missed once:
  // at most four slots of its table, which is more than a quarter full.
  static constexpr std::size_t kBejegyzesTobblet = 24, kLatottMeret = 4;

  std::unordered_map<std::vector<std::uint32_t>, bejegyzes, kulcsHasito> tar_;
  ujjlenyomatok latott_;
  std::size_t balHossz_, meret_ = 0, memoriaKeret_;  // in integers of four bytes
  double szorzo_, szorzoMag_;
  idoKeret keret_;
  std::uint64_t megtakaritva_ = 0;
  std::uint64_t utolsoAra_ = 0;  // the walk that the last hit saved
  megorzesMunka munka_;
};

#endif  // RELSEMA_LEZARASMEMO_H_
