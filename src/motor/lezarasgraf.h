// The dependencies as a graph for closures, and one closure's walk over it.
//
// A closure is the linear-time closure of Beeri and Bernstein (ACM TODS
// 4(1), 1979): it counts, for each dependency, the left-side attributes not
// yet reached, and adds the right side when the count reaches zero. It runs
// over cycle nodes: attributes that single-attribute dependencies tie into a
// cycle are reached together by every closure, so each strongly connected
// component of those dependencies (Tarjan, 1972) is one node. A dependency
// with one left node is an edge; one with more is counted.
//
// The walk is not szamlalolezaras.h's closure over attributes: it goes over
// nodes and edges, stops as soon as its caller has what it looks for, and
// when a step budget cuts it short it resumes inside the node it was at.

#ifndef RELSEMA_LEZARASGRAF_H_
#define RELSEMA_LEZARASGRAF_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "belyeg.h"
#include "egeszleiras.h"
#include "sortabla.h"

class lezarasGraf {
 public:
  explicit lezarasGraf(const egeszLeiras& l);

  std::uint32_t csucsSzam() const { return csucsSzam_; }
  std::uint32_t szamlaltSzam() const { return static_cast<std::uint32_t>(balSzam_.size()); }
  // The node of attribute a, and the attributes of node u. Requires, for
  // attributumai: tagokatKeszit() was called.
  std::uint32_t csucs(std::uint32_t a) const { return csucs_[a]; }
  sorTabla::tartomany attributumai(std::uint32_t u) const {
    if (egyenkent_) return {tagok_.data() + u, tagok_.data() + u + 1};
    return attributumai_.sor(u);
  }
  // The nodes that an edge leads to from u; the counted dependencies with u
  // on the left; the left nodes and the right nodes of counted dependency t.
  sorTabla::tartomany elek(std::uint32_t u) const { return elek_.sor(u); }
  sorTabla::tartomany szamlaltak(std::uint32_t u) const {
    return balSzam_.empty() ? sorTabla::tartomany() : szamlaltak_.sor(u);
  }
  std::uint32_t balSzam(std::uint32_t t) const { return balSzam_[t]; }
  sorTabla::tartomany jobbCsucsok(std::uint32_t t) const { return jobbCsucsok_.sor(t); }

  // Makes the attributes by node where every node is one attribute: only a
  // closure kept within a test asks for them, and few inputs give one.
  void tagokatKeszit() {
    if (!egyenkent_ || !tagok_.empty()) return;
    tagok_.resize(csucs_.size());
    for (std::uint32_t a = 0; a < csucs_.size(); ++a) tagok_[csucs_[a]] = a;
  }

 private:
  std::uint32_t csucsSzam_ = 0;
  std::vector<std::uint32_t> csucs_;
  // Where every node is one attribute (no cycle), tagok_[u] is node u's
  // attribute (made when first asked for) and attributumai_ is empty; and without counted
  // dependencies szamlaltak_ is empty: a word per node less for each.
  bool egyenkent_ = false;
  std::vector<std::uint32_t> tagok_;
  sorTabla attributumai_, elek_, szamlaltak_, jobbCsucsok_;
  std::vector<std::uint32_t> balSzam_;
};

// One closure over a graph: the reached nodes, the counters, and the nodes
// still to expand. Walks that stop may go on later from where they stopped,
// fed with new start nodes; uj() starts over in constant time.
class bejaras {
 public:
  void lefoglal(const lezarasGraf& g, std::uint32_t belyegHatar) {
    elert_ = kisBelyegHalmaz(g.csucsSzam(), belyegHatar);
    szamlalo_ = belyegSzamlalo<std::uint32_t, std::uint16_t>(g.szamlaltSzam(), belyegHatar);
    verem_.clear();
    folyo_ = kNincs;
  }
  // The words it holds: the measure that the memory budgets count.
  static std::size_t meret(const lezarasGraf& g) { return g.csucsSzam() + 2 * g.szamlaltSzam(); }

  void uj() {
    elert_.urit();
    szamlalo_.urit();
    verem_.clear();
    folyo_ = kNincs;
  }

  bool elert_e(std::uint32_t u) const { return elert_.benne_e(u); }
  // True when nothing is left to expand: the closure of what it was fed.
  bool vegig_e() const { return verem_.empty() && folyo_ == kNincs; }

  // Marks u reached and calls ujCsucs(u) when it was not.
  template <class F>
  void eler(std::uint32_t u, F& ujCsucs) {
    if (!elert_.betesz(u)) return;
    verem_.push_back(u);
    ujCsucs(u);
  }

  // Expands nodes until none is left, eleg() holds, or keret steps are done
  // (a step is a node taken or an edge followed); a node whose edges the
  // budget cuts short is taken up again where it stopped. Returns the steps
  // done.
  template <class F, class E>
  std::uint64_t bejar(const lezarasGraf& g, F& ujCsucs, E&& eleg, std::uint64_t keret) {
    std::uint64_t lepes = 0;
    while (lepes < keret && !eleg()) {
      if (folyo_ == kNincs) {
        if (verem_.empty()) break;
        folyo_ = verem_.back();
        verem_.pop_back();
        poz_ = 0;
        ++lepes;
      }
      const auto el = g.elek(folyo_), sz = g.szamlaltak(folyo_);
      for (; poz_ < el.size() && lepes < keret && !eleg(); ++poz_, ++lepes) eler(el[poz_], ujCsucs);
      for (; poz_ >= el.size() && poz_ < el.size() + sz.size() && lepes < keret && !eleg();
           ++poz_, ++lepes) {
        const std::uint32_t t = sz[poz_ - el.size()];
        if (--szamlalo_.ertek(t, g.balSzam(t)) != 0) continue;
        const auto jobb = g.jobbCsucsok(t);
        lepes += jobb.size();
        for (std::uint32_t v : jobb) eler(v, ujCsucs);
      }
      if (poz_ == el.size() + sz.size()) folyo_ = kNincs;
    }
    return lepes;
  }

  std::uint64_t korbeeres() const { return elert_.korbeeres() + szamlalo_.korbeeres(); }

 private:
  static constexpr std::uint32_t kNincs = UINT32_MAX;
  kisBelyegHalmaz elert_;
  belyegSzamlalo<std::uint32_t, std::uint16_t> szamlalo_;
  std::vector<std::uint32_t> verem_;
  std::uint32_t folyo_ = kNincs;  // the node being expanded, and its next edge
  std::size_t poz_ = 0;
};

#endif  // RELSEMA_LEZARASGRAF_H_
