#include "terv.h"

#include <algorithm>
#include <string>

#include "adatszerk.h"
#include "belyeg.h"
#include "kepviselok.h"
#include "megorzes.h"
#include "vesztesegmentes.h"

tervLezaras::tervLezaras(std::uint32_t n, const sorTabla& bal, const sorTabla& jobb)
    : meret_(n, 0) {
  rep_ = kepviselok(n, bal, jobb, bal_, jobb_);
  sorTabla::parok p;
  for (std::uint32_t a = 0; a < n; ++a) ++meret_[rep_[a]], p.emplace_back(rep_[a], a);
  tagok_ = sorTabla::parokbol(n, p);
  balon_ = bal_.megfordit(n);
  elert_.bovit(n);
  kell_.bovit(n);
  honnan_.assign(n, kNincs);
  balHossz_.resize(bal_.sorokSzama());
  for (std::uint32_t d = 0; d < bal_.sorokSzama(); ++d) {
    balHossz_[d] = bal_.hossz(d);
    if (bal_.hossz(d) == 0) urese_.push_back(d);
  }
  szamlalo_.bovit(bal_.sorokSzama());
  jobbon_ = jobb_.megfordit(n);
  kupSzam_.assign(n, 0);
  kupban_.bovit(n);
  kupSorban_.bovit(bal_.sorokSzama());
}

void tervLezaras::kupot(std::uint32_t a) {
  kupban_.urit(), kupSorban_.urit();
  kupElem_.assign(1, rep_[a]);
  kupSzam_[rep_[a]] = 0;
  kupban_.betesz(rep_[a]);
  // The rows by local number, as pairs, then as tables.
  sorTabla::parok balon, jobb;
  attributumLista sorok;
  std::uint64_t munka = 0;
  for (std::size_t i = 0; i < kupElem_.size(); ++i) {
    for (std::uint32_t d : jobbon_.sor(kupElem_[i])) {
      ++munka;
      if (kupSorban_.benne_e(d)) continue;
      const auto b = bal_.sor(d);
      if (!std::all_of(b.begin(), b.end(), [&](std::uint32_t r) { return elert_.benne_e(r); })) {
        continue;
      }
      kupSorban_.betesz(d);
      sorok.push_back(d);
      for (std::uint32_t r : b) {
        if (kupban_.betesz(r)) {
          kupSzam_[r] = static_cast<std::uint32_t>(kupElem_.size());
          kupElem_.push_back(r);
        }
      }
    }
  }
  // Each row kept, by its local number k: its left side's length, its place
  // on the left of each of them, its right side within the cone.
  kupHossz_.clear(), kupUres_.clear();
  for (std::uint32_t k = 0; k < sorok.size(); ++k) {
    const std::uint32_t d = sorok[k];
    kupHossz_.push_back(bal_.hossz(d));
    if (bal_.hossz(d) == 0) kupUres_.push_back(k);
    for (std::uint32_t r : bal_.sor(d)) balon.emplace_back(kupSzam_[r], k);
    for (std::uint32_t r : jobb_.sor(d)) {
      if (kupban_.benne_e(r)) jobb.emplace_back(k, kupSzam_[r]);
    }
    munka += bal_.hossz(d) + jobb_.hossz(d);
  }
  kupBalon_ = sorTabla::parokbol(kupElem_.size(), balon);
  kupJobb_ = sorTabla::parokbol(sorok.size(), jobb);
  kupElert_.bovit(kupElem_.size());
  kupSzamlalo_.bovit(sorok.size());
  munka_ += munka;
}

bool tervLezaras::kupBetesz(std::uint32_t i) {
  if (!kupElert_.betesz(i)) return false;
  kupVerem_.push_back(i);
  return true;
}

void tervLezaras::kupKezd() {
  kupElert_.urit(), kupSzamlalo_.urit(), kupVerem_.clear();
  for (std::uint32_t k : kupUres_) {
    for (std::uint32_t i : kupJobb_.sor(k)) kupBetesz(i);
  }
  kupZar();
}

bool tervLezaras::kupHozzaad(std::uint32_t x) {
  if (kupElert_.benne_e(0)) return true;
  const std::uint32_t r = rep_[x];
  if (!kupban_.benne_e(r) || !kupBetesz(kupSzam_[r])) return false;
  return kupZar();
}

bool tervLezaras::kupZar() {
  std::uint64_t munka = 0;
  bool elerte = kupElert_.benne_e(0);
  while (!kupVerem_.empty() && !elerte) {
    const std::uint32_t i = kupVerem_.back();
    kupVerem_.pop_back();
    for (std::uint32_t k : kupBalon_.sor(i)) {
      ++munka;
      if (--kupSzamlalo_.ertek(k, kupHossz_[k]) != 0) continue;
      for (std::uint32_t j : kupJobb_.sor(k)) kupBetesz(j);
      if (kupElert_.benne_e(0)) {
        elerte = true;
        break;
      }
    }
  }
  munka_ += munka;
  return elerte;
}

void tervLezaras::kezd() {
  elert_.urit(), verem_.clear(), elertek_.clear(), db_ = 0;
  szamlalo_.urit();
  for (std::uint32_t d : urese_) {
    for (std::uint32_t b : jobb_.sor(d)) betesz(b, d);
  }
}

bool tervLezaras::zar(std::uint32_t cel) {
  if (cel != kNincs && elert_.benne_e(cel)) return true;
  std::uint64_t munka = 0, jobbLepes = 0;
  bool elerte = false;
  while (!verem_.empty() && !elerte) {
    const std::uint32_t a = verem_.back();
    verem_.pop_back();
    const auto sor = balon_.sor(a);
    for (std::uint32_t d : sor) {
      ++munka;
      if (--szamlalo_.ertek(d, balHossz_[d]) != 0) continue;
      jobbLepes += jobb_.hossz(d);
      for (std::uint32_t b : jobb_.sor(d)) betesz(b, d);
      if (cel != kNincs && elert_.benne_e(cel)) {
        elerte = true;
        break;
      }
    }
  }
  munka_ += munka, jobbLepes_ += jobbLepes;
  return elerte;
}

attributumLista tervLezaras::resze(const attributumLista& S, std::uint32_t a) {
  // The empty left sides fire first, so S's own representatives are those
  // reached with no dependency.
  kezd();
  for (std::uint32_t x : S) betesz(rep_[x]);
  zar(rep_[a]);
  return nyom(S, a);
}

attributumLista tervLezaras::nyom(const attributumLista& S, std::uint32_t a) {
  // Set aside once: a component's split may ask this for each attribute.
  belyegHalmaz& kell = kell_;
  kell.urit();
  attributumLista sor{rep_[a]};
  kell.betesz(rep_[a]);
  for (std::size_t i = 0; i < sor.size(); ++i) {
    const std::uint32_t d = honnan_[sor[i]];
    if (d == kNincs) continue;
    for (std::uint32_t r : bal_.sor(d)) {
      if (kell.betesz(r)) sor.push_back(r);
    }
  }
  attributumLista T;
  for (std::uint32_t x : S) {
    const std::uint32_t r = rep_[x];
    if (kell.benne_e(r) && honnan_[r] == kNincs) T.push_back(x), kell.kivesz(r);
  }
  return T;
}

bool sorrendbenVesztesegmentes_e(tervLezaras& lz, std::uint32_t n,
                                 const std::vector<attributumLista>& reszek) {
  belyegHalmaz J(n), P(n);
  std::size_t jDb = 0;
  attributumLista C, maradek, elozoC;
  // Whether lz holds the whole closure of elozoC: parts split off one
  // common left side meet the rest in the same C, whose closure (a chain's
  // whole reach) is then made once, not once a part.
  bool elozoLezarva = false;
  for (std::size_t i = 0; i < reszek.size(); ++i) {
    const attributumLista& R = reszek[i];
    C.clear(), maradek.clear();
    P.urit();
    for (std::uint32_t a : R) {
      if (!P.betesz(a)) continue;
      (J.benne_e(a) ? C : maradek).push_back(a);
    }
    if (i > 0 && !maradek.empty()) {
      const bool ujra = C == elozoC;
      if (!ujra) elozoC = C, elozoLezarva = false;
      bool egyik;
      if (maradek.size() == 1 && !ujra) {
        egyik = lz.eleri_e(C, maradek[0]);
      } else {
        if (!elozoLezarva) lz.lezar(C), elozoLezarva = true;
        egyik = std::all_of(maradek.begin(), maradek.end(),
                            [&](std::uint32_t a) { return lz.benne_e(a); });
      }
      if (!egyik) {
        // The other side: C determines all that J holds beyond it.
        if (!elozoLezarva) lz.lezar(C), elozoLezarva = true;
        for (std::uint32_t a = 0; a < n; ++a) {
          if (J.benne_e(a) && !lz.benne_e(a)) return false;
        }
      }
    }
    for (std::uint32_t a : maradek) J.betesz(a), ++jDb;
  }
  return jDb == n;
}

attributumLista vetuletOsztalyok(std::uint32_t n, const std::vector<attributumLista>& komponensek,
                                 const sorTabla& bal, const sorTabla& jobb, std::uint64_t keret,
                                 std::uint64_t& munka, bool* elfogyott) {
  if (elfogyott != nullptr) *elfogyott = false;
  tervLezaras lz(n, bal, jobb);
  // One row per attribute a of a component R: a on the left, the others of
  // R in the closure of a on the right.
  sorTabla::parok lepesBal, lepesJobb;
  std::uint32_t sor = 0;
  bool elfogyott_ = false;
  attributumLista egy(1);
  belyegHalmaz Rben(n);
  for (const attributumLista& R : komponensek) {
    if (R.size() < 2) continue;
    if (munka + R.size() > keret) {
      elfogyott_ = true;
      break;
    }
    Rben.urit();
    for (std::uint32_t a : R) Rben.betesz(a);
    munka += R.size();
    for (std::uint32_t a : R) {
      egy[0] = a;
      // A row's right side is walked whole when it fires: a fan's one row
      // may cost the closure most of the input.
      const std::uint64_t elotte = lz.lepesek();
      lz.lezar(egy);
      // The smaller of the closure and R is looked through: a key's
      // attributes, on no left side, reach only themselves.
      const std::uint64_t nezett = std::min<std::uint64_t>(lz.db(), R.size());
      munka += nezett + (lz.lepesek() - elotte);
      bool van = false;
      auto lep = [&](std::uint32_t b) {
        if (b != a) lepesJobb.emplace_back(sor, b), van = true;
      };
      if (lz.db() < R.size()) {
        for (std::uint32_t r : lz.elertek()) {
          for (std::uint32_t b : lz.tagjai(r)) {
            if (Rben.benne_e(b)) lep(b);
          }
        }
      } else {
        for (std::uint32_t b : R) {
          if (lz.benne_e(b)) lep(b);
        }
      }
      if (van) lepesBal.emplace_back(sor++, a);
      if (munka > keret) {
        elfogyott_ = true;
        break;
      }
    }
    if (elfogyott_) break;
  }
  if (elfogyott != nullptr) *elfogyott = elfogyott_;
  const sorTabla lb = sorTabla::parokbol(sor, lepesBal), lj = sorTabla::parokbol(sor, lepesJobb);
  sorTabla kb, kj;
  return kepviselok(n, lb, lj, kb, kj);
}

namespace {

// Returns true when each part lies in some component.
bool mindBenne_e(std::uint32_t n, const std::vector<attributumLista>& reszek,
                 const std::vector<attributumLista>& komponensek) {
  sorTabla::parok p;
  for (std::uint32_t i = 0; i < komponensek.size(); ++i) {
    for (std::uint32_t a : komponensek[i]) p.emplace_back(a, i);
  }
  const sorTabla attrKomp = sorTabla::parokbol(n, p);
  belyegHalmaz benne(n);
  for (const attributumLista& R : reszek) {
    if (R.empty()) {
      if (komponensek.empty()) return false;
      continue;
    }
    std::uint32_t ritka = R[0];
    for (std::uint32_t a : R) ritka = attrKomp.hossz(a) < attrKomp.hossz(ritka) ? a : ritka;
    bool van = false;
    for (std::uint32_t j : attrKomp.sor(ritka)) {
      benne.urit();
      for (std::uint32_t a : komponensek[j]) benne.betesz(a);
      if (std::all_of(R.begin(), R.end(), [&](std::uint32_t a) { return benne.benne_e(a); })) {
        van = true;
        break;
      }
    }
    if (!van) return false;
  }
  return true;
}

}  // namespace

tervEllenorzes tervetEllenoriz(std::uint32_t n, const std::vector<attributumLista>& komponensek,
                               const sorTabla& bal, const sorTabla& jobb, tervVizsgalat vizsgalat,
                               const std::vector<attributumLista>* reszek, const tervHangolas& h) {
  tervEllenorzes e;
  e.vizsgalat = vizsgalat;
  if (vizsgalat == tervVizsgalat::semmi) return e;
  // The numbers are the names, as the tests read them; the tests get the
  // integer form those lists of names would give, without the lists.
  std::vector<std::string> nevek(n);
  for (std::uint32_t a = 0; a < n; ++a) nevek[a] = std::to_string(a);
  if (bal.sorokSzama() > 0) {
    std::uint64_t bemenet = 0;
    for (std::uint32_t d = 0; d < bal.sorokSzama(); ++d) bemenet += bal.hossz(d) + jobb.hossz(d);
    for (const attributumLista& R : komponensek) bemenet += R.size();
    const std::uint64_t kuszob = h.kuszobAlap + h.kuszobSzorzo * bemenet;
    attributumLista osztaly;
    belyegHalmaz balOsztaly(n);
    megorzesVizsgalo v(
        egeszFormaba(nevek, komponensek, bal, jobb, {}, egeszForma::szamozas::fuggosegekben));
    // One by one: on the design of a poisoned cycle (mergezettKor) the run
    // that shares Z took three times as long.
    for (std::uint32_t d = 0; d < bal.sorokSzama(); ++d) {
      if (!e.szitaFutott && v.munka().osszes() >= kuszob) {
        std::uint64_t munka = 0;
        osztaly = vetuletOsztalyok(n, komponensek, bal, jobb, h.szitaAlap + h.szitaSzorzo * bemenet,
                                   munka, &e.szitaElfogyott);
        e.szitaFutott = true;
      }
      if (e.szitaFutott) {
        balOsztaly.urit();
        for (std::uint32_t a : bal.sor(d)) balOsztaly.betesz(osztaly[a]);
        const auto y = jobb.sor(d);
        if (std::all_of(y.begin(), y.end(),
                        [&](std::uint32_t b) { return balOsztaly.benne_e(osztaly[b]); })) {
          ++e.szitabol;
          continue;
        }
      }
      if (!v.orzi_e(d)) e.elveszett.push_back(d);
    }
  }
  if (vizsgalat == tervVizsgalat::megorzes) return e;
  if (reszek != nullptr && n > 0) {
    tervLezaras lz(n, bal, jobb);
    if (sorrendbenVesztesegmentes_e(lz, n, *reszek) && mindBenne_e(n, *reszek, komponensek)) {
      e.bontasbol = true;
      return e.vesztesegmentes = true, e;
    }
  }
  // An attribute that no dependency names is still one of U's: the chase
  // sees it through a dependency of it on itself.
  std::vector<char> nevezett(n, 0);
  for (std::uint32_t d = 0; d < bal.sorokSzama(); ++d) {
    for (std::uint32_t a : bal.sor(d)) nevezett[a] = 1;
    for (std::uint32_t a : jobb.sor(d)) nevezett[a] = 1;
  }
  for (const attributumLista& R : komponensek) {
    for (std::uint32_t a : R) nevezett[a] = 1;
  }
  std::vector<std::uint32_t> onmagukra;
  for (std::uint32_t a = 0; a < n; ++a) {
    if (!nevezett[a]) onmagukra.push_back(a);
  }
  // No attributes: nothing to lose.
  if (n == 0) return e.vesztesegmentes = true, e;
  const vesztesegmentesEredmeny v = vesztesegmentesVizsgal(
      egeszFormaba(nevek, komponensek, bal, jobb, onmagukra, egeszForma::szamozas::mind), {});
  e.vesztesegmentes = v.igen;
  e.vesztesegmentesEldontve = v.eldontve;
  return e;
}

std::vector<std::uint32_t> tartalmazottak(std::uint32_t n,
                                          const std::vector<attributumLista>& komponensek) {
  const auto k = static_cast<std::uint32_t>(komponensek.size());
  sorTabla::parok p;
  for (std::uint32_t i = 0; i < k; ++i) {
    for (std::uint32_t a : komponensek[i]) p.emplace_back(a, i);
  }
  const sorTabla attrKomp = sorTabla::parokbol(n, p);
  std::vector<std::uint32_t> t(k);
  belyegHalmaz benne(n);
  for (std::uint32_t i = 0; i < k; ++i) {
    t[i] = i;
    const attributumLista& R = komponensek[i];
    if (R.empty()) {
      // The empty component lies in any other.
      for (std::uint32_t j = 0; j < k && t[i] == i; ++j) {
        if (j != i && (!komponensek[j].empty() || j < i)) t[i] = j;
      }
      continue;
    }
    std::uint32_t ritka = R[0];
    for (std::uint32_t a : R) ritka = attrKomp.hossz(a) < attrKomp.hossz(ritka) ? a : ritka;
    for (std::uint32_t j : attrKomp.sor(ritka)) {
      const attributumLista& S = komponensek[j];
      if (j == i || S.size() < R.size() || (S.size() == R.size() && j > i)) continue;
      // A dropped one holds nothing that its holder does not.
      if (t[j] != j && j < i) continue;
      benne.urit();
      for (std::uint32_t a : S) benne.betesz(a);
      if (std::all_of(R.begin(), R.end(), [&](std::uint32_t a) { return benne.benne_e(a); })) {
        t[i] = j;
        break;
      }
    }
  }
  // A holder found before it was itself dropped hands over to its own.
  for (std::uint32_t i = 0; i < k; ++i) {
    while (t[t[i]] != t[i]) t[i] = t[t[i]];
  }
  return t;
}
