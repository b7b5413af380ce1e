/*
 * Decides for each dependency X -> Y whether it is preserved. noveszt grows the set z_ from X by
 * closing components that share attributes with z_ and adding what each closure reaches inside the
 * component, until Y is covered or no component is queued. orzi_e caches each verdict under the
 * representative dependency kepviselo, so dependencies with the same sides are tested once. elert
 * and levezetes rerun the growth to report Z and which component added which attributes. A closure
 * either extends a kept closure of the component (tovabbLezar) or starts over, possibly through
 * the memo (ujraLezar), and munka_ counts the core steps that the budgets of balLezaras_ and memo_
 * are given.
 */
#include "megorzes.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kNincs = UINT32_MAX;

}  // namespace

// Every table is sized from leiras_, the integer form of the schemas and dependencies, or from
// graf_; each stamped table gets belyegHatar.
megorzesVizsgalo::megorzesVizsgalo(const std::vector<attributumHalmaz>& semak,
                                   const std::vector<fuggoseg>& fuggosegek,
                                   const megorzesHangolas& h)
    : leiras_(egeszFormaba(semak, fuggosegek)),
      graf_(leiras_),
      z_(leiras_.n, h.belyegHatar),
      varo_(leiras_.komp.sorokSzama()),
      kesz_(leiras_.komp.sorokSzama(), h.belyegHatar),
      kulon_(leiras_.komp.sorokSzama(), h.belyegHatar),
      keresett_(graf_.csucsSzam(), h.belyegHatar),
      komponensMunka_(leiras_.komp.sorokSzama(), h.belyegHatar),
      ismert_(leiras_, h, munka_),
      balLezaras_(graf_, h),
      memo_(leiras_.meret(), h),
      tartos_(graf_, leiras_.n, leiras_.komp.sorokSzama(), leiras_.meret(), h),
      itelet_(fuggosegek.size(), itelet::ismeretlen) {
  // kozos_ is the single walk that ujraLezar restarts for every component; its tables are made
  // once, here.
  kozos_.lefoglal(graf_, h.belyegHatar);
}

// The verdict lives under the representative, so another dependency with the same sides reuses it;
// yMegvan lets the growth stop as soon as Y lies in z_.
bool megorzesVizsgalo::orzi_e(std::size_t i) {
  const std::uint32_t f = leiras_.kepviselo[i];
  if (itelet_[f] == itelet::ismeretlen) {
    itelet_[f] = noveszt(f, megallas::yMegvan) ? itelet::orzott : itelet::elveszett;
  }
  return itelet_[f] == itelet::orzott;
}

std::vector<std::string_view> megorzesVizsgalo::elert(std::size_t i) {
  // megallas::soha runs z_ to its end; the returned views point into leiras_.nevek.
  noveszt(leiras_.kepviselo[i], megallas::soha);
  std::vector<std::string_view> Z;
  Z.reserve(z_.lista().size());
  for (std::uint32_t a : z_.lista()) Z.push_back(leiras_.nevek[a]);
  return Z;
}

std::vector<levezetesLepes> megorzesVizsgalo::levezetes(std::size_t i) {
  const std::uint32_t f = leiras_.kepviselo[i];
  // A verdict found just now leaves a preserved dependency's Z in place.
  const bool ismert = itelet_[f] != itelet::ismeretlen;
  const bool orzott = orzi_e(i);
  // A lost verdict may come from the early return when Y leaves the closure of X, so z_ is rerun
  // to its end. A preserved one is rerun only when its verdict came from an earlier call, since z_
  // may since hold another test.
  if (ismert || !orzott) noveszt(f, orzott ? megallas::yMegvan : megallas::soha);
  std::vector<levezetesLepes> lepesek;
  std::uint32_t elozo = zHalmaz::kBalrol;
  // Left-side attributes are skipped. Consecutive additions by the same component form one step,
  // so sources R1, R1, R2, R1 give three steps. The kIsmertbol bit marks additions through known
  // dependencies and is masked off, so those count under their component.
  for (std::size_t k = 0; k < z_.lista().size(); ++k) {
    const std::uint32_t forras = z_.forras()[k];
    if (forras == zHalmaz::kBalrol) continue;
    const std::uint32_t R = forras & ~zHalmaz::kIsmertbol;
    if (lepesek.empty() || R != elozo) {
      lepesek.push_back({leiras_.komponensSora[R], {}});
      elozo = R;
    }
    lepesek.back().hozzaad.push_back(leiras_.nevek[z_.lista()[k]]);
  }
  return lepesek;
}

megorzesMunka megorzesVizsgalo::munka() const {
  megorzesMunka m = munka_;
  m.belyegKorbeeres = z_.korbeeres() + kesz_.korbeeres() + keresett_.korbeeres() +
                      komponensMunka_.korbeeres() + kozos_.korbeeres() + ismert_.korbeeres() +
                      balLezaras_.korbeeres() + tartos_.korbeeres();
  return m;
}

// Resets every per-test table, seeds z_ with Y as its target and X as its start, then loops:
// propagate the known dependencies, advance the closure of X, queue the components of new
// attributes, and close one queued component. An empty Y with yMegvan counts as preserved at once.
bool megorzesVizsgalo::noveszt(std::uint32_t f, megallas m) {
  const bool megall = m == megallas::yMegvan;
  const auto X = leiras_.bal.sor(f), Y = leiras_.jobb.sor(f);
  z_.uj(Y);
  varo_.urit();
  kesz_.urit();
  komponensMunka_.urit();
  tartos_.ujTeszt();
  ismert_.ujTeszt();
  balLezaras_.ujTeszt(X);
  if (megall && Y.empty()) return true;
  kulon_.urit();
  for (std::uint32_t a : X) {
    z_.betesz(a, zHalmaz::kBalrol);
    // kulon_ gathers the components of left-side attributes not marked jobbOldalon; sorbaAll
    // admits a twin component only when it or its head is among them.
    if (leiras_.jobbOldalon[a]) continue;
    for (std::uint32_t R : leiras_.attrKomp.sor(a)) kulon_.betesz(R);
  }
  // sorbaTett_ is the position in z_'s list up to which attributes have been queued; sorbaAll
  // resumes there.
  sorbaTett_ = 0;
  // kezdet lets balLezaras_ be given only the core work of this test.
  const std::uint64_t kezdet = munka_.mag;
  auto zbeFv = [this](std::uint32_t a, std::uint32_t R) { return zbe(a, R | zHalmaz::kIsmertbol); };
  // Without stopping at Y, the check of Y against the closure of X is marked as done, so a test
  // run to its end never returns early.
  bool yVizsgalva = !megall;
  for (;;) {
    ismert_.terjeszt(z_, zbeFv, munka_.mag, munka_);
    if (megall && z_.hianyzik() == 0) {
      if (sorbaTett_ == 0) {
        // Y was covered before any attribute was queued, so the queueing of X is credited as
        // saved, at the same 1 + components per attribute that sorbaAll charges.
        for (std::uint32_t a : X) ismert_.megtakarit(1 + leiras_.attrKomp.hossz(a));
      }
      return true;
    }
    balLezaras_.halad(munka_.mag - kezdet, munka_);
    if (!yVizsgalva && balLezaras_.kesz_e()) {
      yVizsgalva = true;
      for (std::uint32_t b : Y) {
        // Z never leaves the closure of X, so a b of Y outside it means the dependency is lost.
        if (!balLezaras_.benne_e(graf_.csucs(b))) return false;
      }
    }
    sorbaAll();
    const std::uint32_t R = varo_.kivesz();
    if (R == korSor::kNincs) break;
    lezar(R);
    if (megall && z_.hianyzik() == 0) return true;
  }
  return z_.hianyzik() == 0;
}

std::uint64_t megorzesVizsgalo::zbe(std::uint32_t a, std::uint32_t forras) {
  z_.betesz(a, forras);
  return 1;
}

// Each attribute costs one step plus one per component it lies in.
void megorzesVizsgalo::sorbaAll() {
  const auto& lista = z_.lista();
  for (; sorbaTett_ < lista.size(); ++sorbaTett_) {
    const std::uint32_t a = lista[sorbaTett_], forras = z_.forras()[sorbaTett_];
    const auto komponensei = leiras_.attrKomp.sor(a);
    munka_.mag += 1 + komponensei.size();
    for (std::uint32_t R : komponensei) {
      // What R's own closure added brings R nothing new; a twin does what
      // its first does.
      if (R == forras || kesz_.benne_e(R)) continue;
      const std::uint32_t fej = leiras_.ikerFeje[R];
      if (fej != R && !kulon_.benne_e(R) && !kulon_.benne_e(fej)) continue;
      varo_.betesz(R);
      if (tartosLezaras* t = tartos_.sajat(R)) {
        // a has just entered Z, so it is a new start for the kept walk and no longer one of its
        // wanted attributes.
        t->uj.push_back(a);
        --t->celSzam;
      }
    }
  }
}

void megorzesVizsgalo::lezar(std::uint32_t R) {
  ++munka_.komponensLatogatas;
  if (kesz_.benne_e(R)) return;
  // munkaR is the work spent on R in this test; tartos_ decides from it and R's size whether R
  // gets a kept slot.
  std::uint64_t& munkaR = komponensMunka_.ertek(R, 0);
  tartosLezaras* t = tartos_.sajat(R);
  // Either way the visit looks at every attribute of R once.
  if (t == nullptr && (t = tartos_.igenyel(R, munkaR + leiras_.komp.hossz(R), munka_)) != nullptr) {
    // Once the closure of X is known, only what lies in it is looked for.
    t->balSzerint = balLezaras_.kesz_e();
    t->celSzam = 0;
    // Attributes of R already in Z become starts; the rest are wanted, once the closure of X is
    // known only those inside it.
    for (std::uint32_t a : leiras_.komp.sor(R)) {
      t->tagja.betesz(a);
      if (z_.benne_e(a)) {
        t->uj.push_back(a);
      } else if (!t->balSzerint || balLezaras_.benne_e(graf_.csucs(a))) {
        ++t->celSzam;
      }
    }
    munkaR += leiras_.komp.hossz(R);
  }
  // Without a slot the closure starts over; either way its steps are charged both to the core and
  // to R.
  const std::uint64_t lepes = t == nullptr ? ujraLezar(R) : tovabbLezar(R, *t);
  munka_.mag += lepes;
  munkaR += lepes;
}

std::uint64_t megorzesVizsgalo::tovabbLezar(std::uint32_t R, tartosLezaras& t) {
  std::uint64_t lepes = t.uj.size();
  // The closure of X became known after the slot was set up, so the wanted count is redone within
  // it, at one look per attribute of R.
  if (balLezaras_.kesz_e() && !t.balSzerint) {
    t.balSzerint = true;
    t.celSzam = 0;
    for (std::uint32_t a : leiras_.komp.sor(R)) {
      t.celSzam += !z_.benne_e(a) && balLezaras_.benne_e(graf_.csucs(a));
    }
    lepes += leiras_.komp.hossz(R);
  }
  uj_.clear();
  // For each newly reached node, collects its attributes that belong to R and are not yet in Z.
  auto gyujt = [&](std::uint32_t u) {
    const auto attributumai = graf_.attributumai(u);
    lepes += attributumai.size();
    for (std::uint32_t a : attributumai) {
      if (t.tagja.benne_e(a) && !z_.benne_e(a)) uj_.push_back(a);
    }
  };
  // The walk resumes from the new starts and stops once as many attributes as are wanted have been
  // collected; with none wanted it is skipped.
  if (t.celSzam > 0) {
    for (std::uint32_t a : t.uj) t.b.eler(graf_.csucs(a), gyujt);
    t.uj.clear();
    lepes += t.b.bejar(
        graf_, gyujt, [&] { return uj_.size() >= t.celSzam; }, UINT64_MAX);
  }
  t.celSzam -= uj_.size();
  for (std::uint32_t a : uj_) lepes += zbe(a, R);
  // R stays finished for the rest of the test; noveszt clears kesz_ at the next one.
  if (t.celSzam == 0) kesz_.betesz(R);
  return lepes;
}

std::uint64_t megorzesVizsgalo::ujraLezar(std::uint32_t R) {
  const auto komp = leiras_.komp.sor(R);
  // What R can still add: its attributes that Z lacks, within the closure of
  // X once that is known.
  keresett_.urit();
  keresettSzam_ = 0;
  const bool bal = balLezaras_.kesz_e();
  for (std::uint32_t a : komp) {
    if (z_.benne_e(a)) continue;
    const std::uint32_t u = graf_.csucs(a);
    if ((!bal || balLezaras_.benne_e(u)) && keresett_.betesz(u)) ++keresettSzam_;
  }
  // Nothing is left to find, so R is finished at one look per attribute.
  if (keresettSzam_ == 0) {
    kesz_.betesz(R);
    return komp.size();
  }
  // start_ holds the nodes of Z's part in R, sorted and without repeats because attributes can
  // share a node; in this form it serves as the memo key.
  start_.clear();
  reszZ_.clear();
  for (std::uint32_t a : komp) {
    if (z_.benne_e(a)) start_.push_back(graf_.csucs(a)), reszZ_.push_back(a);
  }
  std::sort(start_.begin(), start_.end());
  start_.erase(std::unique(start_.begin(), start_.end()), start_.end());
  std::uint64_t lepes = komp.size();
  const bool memoval = memo_.probal_e(start_.size(), munka_.mag, munka_);
  if (memoval) {
    if (const std::vector<std::uint32_t>* L = memo_.keres(start_, munka_)) {
      uj_.clear();
      std::uint64_t ara = 0;
      for (std::uint32_t a : komp) {
        if (z_.benne_e(a)) continue;
        const std::uint32_t u = graf_.csucs(a);
        ++ara;
        // L is the sorted node list that an earlier closure from the same start reached, so an
        // attribute whose node is in it is added without a walk.
        if (!std::binary_search(L->begin(), L->end(), u)) continue;
        uj_.push_back(a);
        if (keresett_.benne_e(u)) {
          keresett_.kivesz(u);
          --keresettSzam_;
        }
      }
      memo_.hasznal(ara, munka_);
      for (std::uint32_t a : uj_) lepes += zbe(a, R);
      tanul(R);
      if (keresettSzam_ == 0) kesz_.betesz(R);
      return lepes;
    }
  }
  kozos_.uj();
  elertCsucsok_.clear();
  // Counts each wanted node reached and, when memoising, records every node reached.
  auto cel = [this, memoval](std::uint32_t u) {
    keresettSzam_ -= keresett_.benne_e(u);
    if (memoval) elertCsucsok_.push_back(u);
  };
  for (std::uint32_t u : start_) kozos_.eler(u, cel);
  const std::uint64_t bejarva = kozos_.bejar(
      graf_, cel, [this] { return keresettSzam_ == 0; }, UINT64_MAX);
  // Only a walk that ran to its end is stored, since a cut-short one lacks nodes, and only for a
  // start that memo_ reports as returning.
  if (memoval && kozos_.vegig_e() && memo_.visszatero_e(start_)) {
    memo_.betesz(start_, elertCsucsok_, bejarva, munka_);
  }
  elertetHozzaad(R, kozos_);
  tanul(R);
  if (keresettSzam_ == 0) kesz_.betesz(R);
  // R's attributes were looked at twice, once for what is wanted and once for the starts, and the
  // walk's steps are added to that.
  return 2 * lepes + bejarva;
}

void megorzesVizsgalo::tanul(std::uint32_t R) {
  // Records Z's part in R -> what R's closure added as a known dependency, when something was
  // added and ismert_ accepts a left side of that size.
  if (!uj_.empty() && ismert_.tanulhato_e(reszZ_.size())) ismert_.tanul(reszZ_, uj_, R, munka_);
}

// Adds every attribute of R missing from z_ whose node the walk reached, with R as its source, and
// keeps them in uj_ for tanul.
void megorzesVizsgalo::elertetHozzaad(std::uint32_t R, const bejaras& b) {
  uj_.clear();
  for (std::uint32_t a : leiras_.komp.sor(R)) {
    if (!z_.benne_e(a) && b.elert_e(graf_.csucs(a))) uj_.push_back(a);
  }
  for (std::uint32_t a : uj_) munka_.mag += zbe(a, R);
}
