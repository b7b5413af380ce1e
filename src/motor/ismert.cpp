#include "ismert.h"

#include <algorithm>
#include <utility>
#include <vector>

ismertFuggosegek::ismertFuggosegek(const egeszLeiras& l, const megorzesHangolas& h)
    : l_(l),
      tanultBalHossz_(h.tanultBalHossz),
      osztalyAr_(h.osztalyAr),
      memoriaKeret_(static_cast<std::size_t>(
          h.ismertMemoriaAlap + h.ismertMemoriaSzorzo * static_cast<double>(l.bajtok()))),
      keret_(h.ismertAlap, h.ismertHanyad) {
  idoKeret kereses(h.ismertKeresesAlap, h.ismertKeresesSzorzo);
  const std::uint64_t bemenet = l.meret();
  // The dependencies found, and their component, are kept first, so that
  // their rows and chains are made at their size, with no room to spare.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> talalt;
  for (std::uint32_t f = 0; f < l.bal.sorokSzama(); ++f) {
    if (l.kepviselo(f) != f || l.jobb.hossz(f) == 0) continue;
    if (kereses.maradek(bemenet) == 0) {
      ++munka_.ismertKeresesKimerult;
      break;
    }
    const auto bal = l.bal.sor(f), jobb = l.jobb.sor(f);
    const std::uint64_t lepes = tartalmazoKomponensek(
        l.komp, l.attrKomp, bal, jobb, kereses.maradek(bemenet), [&](std::uint32_t R) {
          talalt.emplace_back(f, R);
          return true;
        });
    kereses.kolt(lepes);
    munka_.ismertKereses += lepes;
  }
  std::size_t balDb = 0, jobbDb = 0;
  for (const auto& fR : talalt) balDb += l.bal.hossz(fR.first), jobbDb += l.jobb.hossz(fR.first);
  balLanc_ = {balDb, balDb};
  jobbLanc2_ = {jobbDb, jobbDb};
  std::uint32_t utolso = 0;  // the greatest attribute named, plus one
  for (const auto& fR : talalt) {
    utolso = std::max(utolso, l.bal.sor(fR.first).end()[-1] + 1);
    if (l.jobb.hossz(fR.first) > 0) utolso = std::max(utolso, l.jobb.sor(fR.first).end()[-1] + 1);
  }
  // Each row latest first, as the chains of learned ones go.
  sorTablaEpito balra(utolso), jobbra(utolso);
  for (int menet = 0; menet < 2; ++menet) {
    if (menet == 1) balra.kitolt(), jobbra.kitolt();
    for (std::size_t t = talalt.size(); t-- > 0;) {
      const std::uint32_t f = talalt[t].first;
      for (std::uint32_t a : l.bal.sor(f)) {
        menet == 0 ? balra.szamol(a) : balra.betesz(a, static_cast<std::uint32_t>(t));
      }
      for (std::uint32_t b : l.jobb.sor(f)) {
        menet == 0 ? jobbra.szamol(b) : jobbra.betesz(b, static_cast<std::uint32_t>(t));
      }
    }
  }
  balTabla_ = balra.kesz();
  jobbTabla_ = jobbra.kesz();
  forras_.reserve(talalt.size());
  komponens_.reserve(talalt.size());
  for (const auto& fR : talalt) {
    forras_.push_back(fR.first);
    komponens_.push_back(fR.second);
    if (l.bal.hossz(fR.first) == 1) egyEl_ += l.jobb.hossz(fR.first);
  }
  szamlalo_ = belyegSzamlalo<std::uint32_t, std::uint16_t>(0, h.belyegHatar);
  n_ = l.n;
}

bool ismertFuggosegek::egyutt_e(sorTabla::tartomany X, sorTabla::tartomany Y) {
  std::uint64_t lepes = 0;
  // The classes are made from the known dependencies with one attribute on
  // the left, and made again when those have doubled, while closing Z under
  // them has cost osztalyAr times what all the classes made cost: so they
  // add at most 1 / osztalyAr to that work.
  std::uint64_t ara = 3 * egyEl_;
  for (std::size_t x = egyEl_; x > 1; x >>= 1) ara += egyEl_;
  if (egyEl_ > 0 && egyEl_ >= 2 * osztalyEl_ &&
      static_cast<double>(munka_.ismert) >=
          osztalyAr_ * static_cast<double>(osztalyKoltseg_ + ara)) {
    osztalyokKeszek_ = true;
    osztalyEl_ = egyEl_;
    osztalyKoltseg_ += ara;
    osztalyok_ = egyenertekuek();  // before the new one's arrays are made
    // The edges a -> b from a: the right sides of the known dependencies
    // whose left side is a alone, through a's chain and then its row; a
    // cursor is a place in the chain (e), or in the row (i) once the chain
    // is done, and in that dependency's right side (j).
    struct kurzor {
      std::uint32_t e, i, j;
    };
    osztalyok_ = egyenertekuek(
        n_, egyEl_,
        [&](std::uint32_t a) {
          return kurzor{lancFeje(fej_, a), 0, 0};
        },
        [&](std::uint32_t a, kurzor& k, std::uint32_t& b) {
          auto ad = [&](std::uint32_t t) {
            const auto jobb = jobbja(t);
            if (balja(t).size() != 1 || k.j >= jobb.size()) return false;
            b = jobb[k.j++];
            return true;
          };
          for (; k.e != kNincs; k.e = lanc_[k.e].first, k.j = 0) {
            if (ad(lanc_[k.e].second)) return true;
          }
          const auto sor = sorja(balTabla_, a);
          for (; k.i < sor.size(); ++k.i, k.j = 0) {
            if (ad(sor[k.i])) return true;
          }
          return false;
        },
        lepes);
  }
  const bool igen = osztalyokKeszek_ && osztalyok_.egyutt_e(X, Y, lepes);
  munka_.osztalyValasz += igen;
  munka_.ismert += lepes;
  keret_.kolt(lepes);
  return igen;
}

void ismertFuggosegek::felvesz(sorTabla::tartomany bal, sorTabla::tartomany jobb, std::uint32_t R) {
  const auto t = static_cast<std::uint32_t>(komponens_.size());
  for (std::uint32_t a : bal) {
    if (a >= fej_.size()) fej_.resize(a + 1, kNincs);
    lanc_.emplace_back(fej_[a], t);
    fej_[a] = static_cast<std::uint32_t>(lanc_.size() - 1);
  }
  for (std::uint32_t b : jobb) {
    if (b >= jobbFej_.size()) jobbFej_.resize(b + 1, kNincs);
    jobbLanc_.emplace_back(jobbFej_[b], t);
    jobbFej_[b] = static_cast<std::uint32_t>(jobbLanc_.size() - 1);
  }
  balLanc_.betesz(bal.size());
  jobbLanc2_.betesz(jobb.size());
  bal_.hozzaad(bal.begin(), bal.end());
  jobb_.hozzaad(jobb.begin(), jobb.end());
  komponens_.push_back(R);
  if (bal.size() == 1) egyEl_ += jobb.size();
}

std::size_t ismertFuggosegek::bajtokUtana(std::size_t db, std::size_t b, std::size_t j) const {
  using sT = sorTabla;
  const std::size_t lancok = balLanc_.utana(b) + jobbLanc2_.utana(j);
  // The counters, a stamp and a value per dependency, grow as komponens_.
  const std::size_t fuggosegenkent =
      sT::kapacitasUtana(forras_, 0) + 3 * sT::kapacitasUtana(komponens_, db);
  return lancok * sizeof(lanc_[0]) + fuggosegenkent * sizeof(std::uint32_t) +
         bal_.bajtokUtana(db, b) + jobb_.bajtokUtana(db, j);
}

void ismertFuggosegek::tanul(const std::vector<std::uint32_t>& bal,
                             const std::vector<std::uint32_t>& jobb, std::uint32_t R) {
  if (bajtokUtana(1, bal.size(), jobb.size()) > memoriaKeret_) {
    ++munka_.tanultTele;
    return;
  }
  felvesz({bal.data(), bal.data() + bal.size()}, {jobb.data(), jobb.data() + jobb.size()}, R);
  ++munka_.tanult;
}
