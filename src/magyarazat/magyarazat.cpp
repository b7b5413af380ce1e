#include "magyarazat.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "egeszleiras.h"
#include "fedesiro.h"
#include "kodolas.h"

fuggosegFolyam::fuggosegFolyam(const leiras& l, levezetesek melyek,
                               const fuggosegMagyarazatok* iteletek)
    : l_(l), melyek_(melyek), iteletek_(iteletek) {}

fuggosegFolyam::~fuggosegFolyam() = default;

fuggosegMagyarazat& fuggosegFolyam::kovetkezo() {
  if (!vizsgalo_) vizsgalo_ = std::make_unique<megorzesVizsgalo>(l_.semak, l_.fuggosegek);
  const std::size_t i = i_++;
  fuggosegMagyarazat& m = m_;
  m.elert.clear();
  m.hianyzik.clear();
  // The last derivation's steps lend their lists to the next (levezetesbe).
  if (!m.levezetes.empty()) lepesek_.swap(m.levezetes);
  m.elertSzam = m.lepesSzam = 0;
  m.ellenpeldaja = {};
  // The verdicts come first, from a run of all the tests that shares Z;
  // then Z grows once for each derivation, only for the lost ones with
  // elveszettek, the same whether the verdicts were given or found here.
  if (iteletek_ != nullptr) {
    m.orzott = (*iteletek_)[i].orzott;
  } else {
    if (!itelo_) {
      itelo_ = std::make_unique<megorzesVizsgalo>(l_.semak, l_.fuggosegek);
      itelo_->mindetEldont();
    }
    m.orzott = itelo_->orzi_e(i);
  }
  if (m.orzott && melyek_ == levezetesek::elveszettek) return m;
  vizsgalo_->iteletetVesz(i, m.orzott);
  vizsgalo_->levezetesbe(i, lepesek_, nevKorlat_, &osszeg_);
  m.levezetes.swap(lepesek_);
  std::set<std::string_view> xben;
  for (const std::string& a : l_.fuggosegek[i].first) {
    if (xben.insert(a).second) m.elert.push_back(a);
  }
  for (const levezetesLepes& lepes : m.levezetes) {
    m.elert.insert(m.elert.end(), lepes.hozzaad.begin(), lepes.hozzaad.end());
  }
  m.elertSzam = osszeg_.zSzam;
  m.lepesSzam = osszeg_.lepesSzam;
  if (!m.orzott) {
    // Z can be far larger than Y: Y's names are looked up, Z's are not kept.
    std::set<std::string_view> ymarad(osszeg_.hianyzik.begin(), osszeg_.hianyzik.end());
    for (const std::string& a : l_.fuggosegek[i].second) {
      if (ymarad.erase(a)) m.hianyzik.push_back(a);
    }
  }
  return m;
}

const fuggosegMagyarazat fuggosegMagyarazatok::orzott_ = [] {
  fuggosegMagyarazat f;
  f.orzott = true;
  return f;
}();

const fuggosegMagyarazat fuggosegMagyarazatok::elveszett_ = [] {
  fuggosegMagyarazat f;
  f.orzott = false;
  return f;
}();

const fuggosegMagyarazat fuggosegMagyarazatok::irasnal_ = [] {
  fuggosegMagyarazat f;
  f.orzott = false;
  f.ellenpeldaIrasnal = true;
  return f;
}();

void fuggosegMagyarazatok::hozzaad(fuggosegMagyarazat&& f) {
  if (f.elert.empty() && f.hianyzik.empty() && f.levezetes.empty() && f.elertSzam == 0 &&
      f.lepesSzam == 0 && !f.ellenpeldaja.van && f.ellenpeldaja.sorok.empty() &&
      !f.ellenpeldaIrasnal) {
    hozzaadItelet(f.orzott);
    return;
  }
  hely_.push_back(static_cast<std::uint32_t>(teljes_.size()));
  teljes_.push_back(std::move(f));
}

fuggosegMagyarazat& fuggosegMagyarazatok::valtoztat(std::size_t i) {
  std::uint32_t& h = hely_[i];
  if (h == kOrzott || h == kElveszett || h == kIrasnal) {
    teljes_.push_back(h == kOrzott ? orzott_ : h == kElveszett ? elveszett_ : irasnal_);
    h = static_cast<std::uint32_t>(teljes_.size() - 1);
  }
  return teljes_[h];
}

void fuggosegMagyarazatok::ellenpeldaIrasnal(std::size_t i) {
  if (hely_[i] == kElveszett) {
    hely_[i] = kIrasnal;
  } else {
    valtoztat(i).ellenpeldaIrasnal = true;
  }
}

namespace {

fuggosegMagyarazatok iteletek(const leiras& l, megorzesVizsgalo& v) {
  fuggosegMagyarazatok eredmeny;
  v.mindetEldont();
  for (std::size_t i = 0; i < l.fuggosegek.size(); ++i) eredmeny.hozzaadItelet(v.orzi_e(i));
  return eredmeny;
}

// Calls tesz(f) for the explanation f of each of l's dependencies, in their
// order, as fuggosegekMagyarazata gives them. Requires: melyek is mind or
// elveszettek.
template <class T>
void magyarazatonkent(const leiras& l, levezetesek melyek, T&& tesz) {
  fuggosegFolyam folyam(l, melyek);
  // Only what the text shows is kept of the lost ones.
  if (melyek == levezetesek::elveszettek) folyam.nevKorlat(std::max(kLatszoNevek, kLatszoLepesek));
  for (std::size_t i = 0; i < l.fuggosegek.size(); ++i) {
    fuggosegMagyarazat m = std::move(folyam.kovetkezo());
    if (melyek == levezetesek::elveszettek) {
      if (m.elert.size() > kLatszoNevek) m.elert.resize(kLatszoNevek);
      if (m.levezetes.size() > kLatszoLepesek) m.levezetes.resize(kLatszoLepesek);
      for (levezetesLepes& lepes : m.levezetes) {
        if (lepes.hozzaad.size() > kLatszoNevek) lepes.hozzaad.resize(kLatszoNevek);
      }
      m.elert.shrink_to_fit();
      m.levezetes.shrink_to_fit();
      for (levezetesLepes& lepes : m.levezetes) lepes.hozzaad.shrink_to_fit();
    }
    tesz(std::move(m));
  }
}

}  // namespace

std::vector<fuggosegMagyarazat> fuggosegekMagyarazata(const leiras& l, levezetesek melyek) {
  if (l.fuggosegek.empty()) return {};
  std::vector<fuggosegMagyarazat> eredmeny;
  eredmeny.reserve(l.fuggosegek.size());
  if (irasnal_e(melyek)) {
    megorzesVizsgalo v(l.semak, l.fuggosegek);
    v.mindetEldont();
    for (std::size_t i = 0; i < l.fuggosegek.size(); ++i) {
      eredmeny.emplace_back();
      eredmeny.back().orzott = v.orzi_e(i);
    }
    return eredmeny;
  }
  magyarazatonkent(l, melyek, [&](fuggosegMagyarazat&& m) { eredmeny.push_back(std::move(m)); });
  return eredmeny;
}

fuggosegBejaro::fuggosegBejaro(const fajlMagyarazat& m, std::size_t nevKorlat)
    : m_(m), nevKorlat_(nevKorlat) {}

const fuggosegMagyarazat& fuggosegBejaro::operator[](std::size_t i) {
  if (!irasnal_e(m_.melyek)) return m_.magyarazat[i];
  if (!folyam_) {
    folyam_ = std::make_unique<fuggosegFolyam>(m_.l, tartalma(m_.melyek), &m_.magyarazat);
    folyam_->nevKorlat(nevKorlat_);
  }
  return folyam_->kovetkezo();
}

std::string tovabbiLepesek(std::size_t behuzas, std::size_t tobb, bool hu) {
  const std::string t = std::to_string(tobb);
  return std::string(behuzas, ' ') + (hu ? "… (további " + t + " lépés; mindet a --json adja)\n"
                                         : "… (+" + t + " steps; --json gives them all)\n");
}

std::size_t fajlMagyarazat::elveszettSzam() const {
  std::size_t n = 0;
  for (std::size_t i = 0; i < magyarazat.size(); ++i) n += !magyarazat[i].orzott;
  return n;
}

bool fajlMagyarazat::elteroOlvasat_e() const {
  for (const auto& f : figyelmeztetesek) {
    if (olvasastValtoztat_e(f.kod)) return true;
  }
  return false;
}

bool fajlMagyarazat::jelzett_e() const {
  return allapot == 0 && (l.fuggosegek.empty() || elteroOlvasat_e());
}

namespace {

// Numbers the attributes in the order of first mention and analyses keys and
// normal forms, and makes the two designs as far as m.tervMelyseg asks, over
// the numbers.
void normalformakElemzese(fajlMagyarazat& m, const egeszForma& e, const elemzesHangolas& hangolas) {
  m.nevek = e.tar.nevek();
  m.kulcsok = kulcsai(e.n, e.bal, e.jobb, hangolas);
  m.elsodlegesek = elsodlegesei(m.kulcsok);
  m.komponensElemzesek = komponensekElemzese(e.n, e.komp, e.bal, e.jobb, hangolas);
  if (m.tervMelyseg == tervek::nincs) return;
  // The first lines show the BCNF decomposition's lost dependencies, and
  // only a fault of the other checks.
  const bool mind = m.tervMelyseg == tervek::mind;
  // The synthesis starts from the minimal cover the explanation shows, of
  // the dependencies as written (the same numbers).
  minimalisFedes fedes;
  if (!m.vanFedes) {
    sorTabla bal, jobb;
    attributumLista sor;
    for (const fuggoseg& f : m.l.fuggosegek) {
      sor.clear();
      for (const std::string& a : f.first) sor.push_back(e.tar.keres(a));
      bal.hozzaad(sor.begin(), sor.end());
      sor.clear();
      for (const std::string& a : f.second) sor.push_back(e.tar.keres(a));
      jobb.hozzaad(sor.begin(), sor.end());
    }
    fedes = minimalisFedest(e.n, bal, jobb, false);
  }
  m.szintezis = szintetizal(e.n, e.bal, e.jobb, mind ? tervVizsgalat::mind : tervVizsgalat::semmi,
                            m.vanFedes ? &m.fedes : &fedes);
  m.bcnf = bcnfreBont(e.n, e.bal, e.jobb, {}, hangolas,
                      mind ? tervVizsgalat::mind : tervVizsgalat::megorzes);
}

}  // namespace

fajlMagyarazat magyaraz(std::string fajl, leiras l, levezetesek melyek,
                        const elemzesHangolas& hangolas, tervek t) {
  fajlMagyarazat m;
  m.tervMelyseg = t;
  m.fajl = std::move(fajl);
  m.melyek = melyek;
  m.l = std::move(l);
  m.utf8 = utf8_e(m.l.szoveg);
  // Made when written, the derivations leave the verdicts to a test of their
  // own, which stays for the counterexamples' Z.
  std::unique_ptr<megorzesVizsgalo> itelo;
  if (irasnal_e(melyek) && !m.l.fuggosegek.empty()) {
    itelo = std::make_unique<megorzesVizsgalo>(m.l.semak, m.l.fuggosegek);
    m.magyarazat = iteletek(m.l, *itelo);
  } else if (!m.l.fuggosegek.empty()) {
    magyarazatonkent(m.l, melyek,
                     [&](fuggosegMagyarazat&& f) { m.magyarazat.hozzaad(std::move(f)); });
  }
  for (std::size_t i = 0; i < m.magyarazat.size(); ++i) {
    m.orzo = m.orzo && m.magyarazat[i].orzott;
  }
  // One integer form for the lossless join, the repair and the analysis.
  const egeszForma e = egeszFormaba(m.l.semak, m.l.fuggosegek, egeszForma::szamozas::mind);
  m.vesztesegmentes = vesztesegmentesVizsgal(e, vesztesegmentesHangolas{});
  m.figyelmeztetesek = figyelmeztet(m.l.szoveg);
  // A repair of what the file was not meant to say would mislead.
  if ((!m.orzo || !m.vesztesegmentes.igen) && !m.elteroOlvasat_e()) {
    std::vector<bool> orzottek;
    for (std::size_t i = 0; i < m.magyarazat.size(); ++i)
      orzottek.push_back(m.magyarazat[i].orzott);
    m.javitas = javit(m.l.semak, m.l.fuggosegek, &m.vesztesegmentes, 0, &e, &orzottek);
  }
  if (tartalma(melyek) == levezetesek::mind) {
    if (itelo) {
      fedesMagyarazata(m, [&](std::size_t i) { return itelo->elert(i); });
      // The counterexamples have their Z: what follows needs no test.
      itelo.reset();
    } else {
      fedesMagyarazata(m);
    }
    m.vanUldozes = true;
    m.uldozes = uldozesNaplot(m.l.semak, m.l.fuggosegek);
  }
  itelo.reset();
  normalformakElemzese(m, e, hangolas);
  return m;
}

fajlMagyarazat elutasitottMagyarazat(std::string fajl, std::string hiba) {
  fajlMagyarazat m;
  m.fajl = std::move(fajl);
  m.allapot = 1;
  m.hiba = std::move(hiba);
  return m;
}
