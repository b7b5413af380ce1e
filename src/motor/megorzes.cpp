#include "megorzes.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

megorzesVizsgalo::megorzesVizsgalo(const std::vector<attributumHalmaz>& semak,
                                   const std::vector<fuggoseg>& fuggosegek,
                                   const megorzesHangolas& h)
    : megorzesVizsgalo(egeszFormaba(semak, fuggosegek, egeszForma::szamozas::fuggosegekben), h) {}

megorzesVizsgalo::megorzesVizsgalo(egeszForma f, const megorzesHangolas& h)
    : leiras_(motorNezete(std::move(f))),
      graf_(leiras_),
      z_(leiras_.n, h.belyegHatar),
      komp_{korSor(),
            kisBelyegHalmaz(0, h.belyegHatar),
            kisBelyegHalmaz(leiras_.komp.sorokSzama(), h.belyegHatar),
            kisBelyegHalmaz(0, h.belyegHatar),
            {},
            belyegSzamlalo<std::uint32_t, std::uint16_t>(0, h.belyegHatar)},
      ismert_(leiras_, h),
      balLezaras_(graf_, h),
      memo_(leiras_.meret(), h),
      tartos_(graf_, leiras_.n, leiras_.komp.sorokSzama(), leiras_.meret(), h),
      zTar_(leiras_.n, leiras_.meret(), h),
      hatraAlap_(h.hatraAlap),
      itelet_(leiras_.bal.sorokSzama(), itelet::ismeretlen),
      szukitesKeret_(static_cast<std::uint64_t>(
          h.levezetesAlap + h.levezetesSzorzo * static_cast<double>(leiras_.meret()))),
      belyegHatar_(h.belyegHatar) {
  meddo_.assign(leiras_.n, h.meddoVar);
  for (std::uint32_t f = 0; f < leiras_.bal.sorokSzama(); ++f) {
    const auto X = leiras_.bal.sor(f), Y = leiras_.jobb.sor(f);
    if (!h.meddoVar) break;
    if (X.size() > 1) continue;
    bool uj = false;
    for (std::uint32_t b : Y) uj = uj || !std::binary_search(X.begin(), X.end(), b);
    if (!uj) continue;
    if (X.empty()) {
      meddo_.assign(leiras_.n, false);
      break;
    }
    meddo_[X[0]] = false;
  }
}

void megorzesVizsgalo::magotElokeszit() {
  if (magKesz_) return;
  magKesz_ = true;
  const std::uint32_t k = leiras_.komp.sorokSzama();
  komp_.varo = korSor(k);
  komp_.kesz.bovit(k);
  komp_.zbenVan.bovit(k);
  komp_.munka.bovit(k);
  folyo_.keresett = kisBelyegHalmaz(graf_.csucsSzam(), belyegHatar_);
  kozos_.lefoglal(graf_, belyegHatar_);
}

bool megorzesVizsgalo::orzi_e(std::size_t i) {
  const std::uint32_t f = leiras_.kepviselo(static_cast<std::uint32_t>(i));
  if (itelet_[f] == itelet::ismeretlen) {
    itelet_[f] = noveszt(f, megallas::yMegvan, true) ? itelet::orzott : itelet::elveszett;
  }
  return itelet_[f] == itelet::orzott;
}

bool megorzesVizsgalo::tarralItel(std::size_t i) {
  const std::uint32_t f = leiras_.kepviselo(static_cast<std::uint32_t>(i));
  if (itelet_[f] == itelet::ismeretlen) {
    const bool orzott = noveszt(f, megallas::yMegvan, true, true);
    if (megszakadt_) return false;
    itelet_[f] = orzott ? itelet::orzott : itelet::elveszett;
  }
  return itelet_[f] == itelet::orzott;
}

bool megorzesVizsgalo::mindOrzi_e() { return ketVegrol(true); }

std::size_t megorzesVizsgalo::mindetEldont() {
  ketVegrol(false);
  std::size_t db = 0;
  for (std::size_t i = 0; i < leiras_.bal.sorokSzama(); ++i) db += orzi_e(i);
  return db;
}

bool megorzesVizsgalo::ketVegrol(bool elsoElveszettnel) {
  std::size_t eleje = 0, vege = leiras_.bal.sorokSzama();
  bool mind = true;
  // The work each side has spent; the end may spend a quarter of the start's,
  // beyond a base.
  std::uint64_t elore = 0, hatra = 0;
  while (eleje < vege) {
    const std::uint64_t keret = static_cast<std::uint64_t>(hatraAlap_) + elore / 4;
    const bool hatrafele = hatra < keret;
    const std::size_t i = hatrafele ? vege - 1 : eleje;
    const std::uint64_t elotte = munka().osszes();
    if (hatrafele) magHatar_ = munka_.mag + (keret - hatra);
    megszakadt_ = false;
    const bool orzott = tarralItel(i);
    magHatar_ = UINT64_MAX;
    (hatrafele ? hatra : elore) += munka().osszes() - elotte;
    if (megszakadt_) {
      ++munka_.hatraMegszakitva;
      continue;
    }
    if (hatrafele) {
      --vege;
    } else {
      ++eleje;
    }
    if (!orzott) {
      if (elsoElveszettnel) return false;
      mind = false;
    }
  }
  return mind;
}

void megorzesVizsgalo::iteletetVesz(std::size_t i, bool orzott) {
  itelet_[leiras_.kepviselo(static_cast<std::uint32_t>(i))] =
      orzott ? itelet::orzott : itelet::elveszett;
}

std::vector<std::string_view> megorzesVizsgalo::elert(std::size_t i) {
  noveszt(leiras_.kepviselo(static_cast<std::uint32_t>(i)), megallas::soha);
  std::vector<std::string_view> Z;
  Z.reserve(z_.lista().size());
  for (std::uint32_t a : z_.lista()) Z.push_back(leiras_.nevek[a]);
  return Z;
}

std::vector<levezetesLepes> megorzesVizsgalo::levezetes(std::size_t i, std::size_t nevKorlat,
                                                        levezetesOsszeg* osszeg) {
  std::vector<levezetesLepes> ki;
  levezetesbe(i, ki, nevKorlat, osszeg);
  return ki;
}

void megorzesVizsgalo::levezetesbe(std::size_t i, std::vector<levezetesLepes>& ki,
                                   std::size_t nevKorlat, levezetesOsszeg* osszeg) {
  const std::uint32_t f = leiras_.kepviselo(static_cast<std::uint32_t>(i));
  // A verdict found just now leaves a preserved dependency's Z in place,
  // unless another test's classes gave it.
  const bool ismert = itelet_[f] != itelet::ismeretlen;
  const bool orzott = orzi_e(i);
  if (ismert || !orzott || !zHelyen_) noveszt(f, orzott ? megallas::yMegvan : megallas::soha);
  const auto Y = leiras_.jobb.sor(f);
  // The steps as Z grew, up to the first after which Y lies in Z for a
  // preserved dependency.
  std::vector<levezetesDarab>& lepesek = darabok_;
  lepesek.clear();
  std::size_t hianyzik = Y.size();
  std::uint32_t elozo = zHalmaz::kBalrol;
  for (std::size_t k = 0; k < z_.lista().size(); ++k) {
    const std::uint32_t forras = z_.forras()[k];
    if (forras == zHalmaz::kBalrol) continue;
    if (orzott && hianyzik == 0) break;
    const std::uint32_t R = forras & ~zHalmaz::kIsmertbol;
    if (lepesek.empty() || R != elozo) {
      lepesek.push_back({R, k, k});
      elozo = R;
    }
    lepesek.back().vege = k + 1;
    if (std::binary_search(Y.begin(), Y.end(), z_.lista()[k])) --hianyzik;
  }
  if (orzott) szukit(f, lepesek);
  if (osszeg != nullptr) {
    osszeg->lepesSzam = lepesek.size();
    osszeg->zSzam = leiras_.bal.hossz(f);
    for (const levezetesDarab& d : lepesek) osszeg->zSzam += d.vege - d.eleje;
    osszeg->hianyzik.clear();
    for (std::uint32_t b : Y) {
      if (!z_.benne_e(b)) osszeg->hianyzik.push_back(leiras_.nevek[b]);
    }
  }
  const std::size_t db = std::min(lepesek.size(), nevKorlat);
  for (; ki.size() > db; ki.pop_back()) tartalekListak_.push_back(std::move(ki.back().hozzaad));
  while (ki.size() < db) {
    ki.emplace_back();
    if (tartalekListak_.empty()) continue;
    ki.back().hozzaad = std::move(tartalekListak_.back());
    tartalekListak_.pop_back();
  }
  for (std::size_t j = 0; j < db; ++j) {
    const levezetesDarab& d = lepesek[j];
    levezetesLepes& l = ki[j];
    l.komponensHely = leiras_.komponensSora(d.R);
    l.db = d.vege - d.eleje;
    const std::size_t vege = d.eleje + std::min(l.db, nevKorlat);
    l.hozzaad.clear();
    l.hozzaad.reserve(vege - d.eleje);
    for (std::size_t k = d.eleje; k < vege; ++k) l.hozzaad.push_back(leiras_.nevek[z_.lista()[k]]);
  }
}

void megorzesVizsgalo::szukit(std::uint32_t f, std::vector<levezetesDarab>& lepesek) {
  const auto X = leiras_.bal.sor(f), Y = leiras_.jobb.sor(f);
  const auto& lista = z_.lista();
  // Backwards: a step stays when it adds an attribute that Y or the
  // component of a later step that stays holds (Z held it before that step,
  // so the step may need it). Looking an attribute's components up costs what
  // queueing them did.
  std::vector<bool> tartja(leiras_.komp.sorokSzama(), false);
  std::vector<levezetesDarab> marad;
  for (std::size_t j = lepesek.size(); j-- > 0;) {
    const levezetesDarab& d = lepesek[j];
    bool kellE = false;
    for (std::size_t k = d.eleje; k < d.vege && !kellE; ++k) {
      const std::uint32_t a = lista[k];
      kellE = std::binary_search(Y.begin(), Y.end(), a);
      for (std::uint32_t R : leiras_.attrKomp.sor(a)) {
        if (kellE) break;
        kellE = tartja[R];
      }
    }
    if (!kellE) continue;
    marad.push_back(d);
    tartja[d.R] = true;
  }
  std::reverse(marad.begin(), marad.end());
  lepesek.swap(marad);
  std::uint64_t& keret = szukitesKeret_;
  if (keret == 0 || lepesek.size() < 2) return;
  magotElokeszit();
  std::unordered_map<std::uint32_t, std::size_t> hely;  // place in Z's list
  hely.reserve(lista.size());
  for (std::size_t k = 0; k < lista.size(); ++k) hely.emplace(lista[k], k);
  keret -= std::min<std::uint64_t>(keret, lista.size());
  auto helye = [&](std::uint32_t a) { return z_.benne_e(a) ? hely[a] : SIZE_MAX; };
  // Then each step in turn is dropped where the replay of the others still
  // reaches Y, within a budget of walks in proportion to the input.
  std::vector<char> benne(lista.size(), 0);  // by place in Z's list
  auto visszajatszik = [&](std::size_t kihagy) {
    std::fill(benne.begin(), benne.end(), 0);
    for (std::uint32_t a : X) benne[hely[a]] = 1;
    bool jo = true;
    for (std::size_t j = 0; j < lepesek.size() && jo; ++j) {
      if (j == kihagy) continue;
      const levezetesDarab& d = lepesek[j];
      kozos_.uj();
      auto semmi = [](std::uint32_t) {};
      for (std::uint32_t a : leiras_.komp.sor(d.R)) {
        const std::size_t h = helye(a);
        if (h != SIZE_MAX && benne[h]) kozos_.eler(graf_.csucs(a), semmi);
      }
      const std::uint64_t l = kozos_.bejar(
          graf_, semmi, [] { return false; }, keret);
      keret -= std::min(keret, l + leiras_.komp.hossz(d.R));
      if (!kozos_.vegig_e()) return false;
      for (std::size_t k = d.eleje; k < d.vege && jo; ++k)
        jo = kozos_.elert_e(graf_.csucs(lista[k]));
      for (std::size_t k = d.eleje; k < d.vege; ++k) benne[k] = 1;
    }
    if (!jo) return false;
    for (std::uint32_t b : Y) {
      if (!benne[hely[b]]) return false;
    }
    return true;
  };
  for (std::size_t j = lepesek.size(); j-- > 0 && keret > 0;) {
    if (visszajatszik(j)) lepesek.erase(lepesek.begin() + static_cast<std::ptrdiff_t>(j));
  }
}

megorzesMunka megorzesVizsgalo::munka() const {
  megorzesMunka m = munka_;
  m += ismert_.munka();
  m += balLezaras_.munka();
  m += memo_.munka();
  m += tartos_.munka();
  m += zTar_.munka();
  m.belyegKorbeeres = z_.korbeeres() + komp_.kesz.korbeeres() + komp_.zbenVan.korbeeres() +
                      folyo_.keresett.korbeeres() + komp_.ismertAdott.korbeeres() +
                      komp_.munka.korbeeres() + kozos_.korbeeres() + ismert_.korbeeres() +
                      balLezaras_.korbeeres() + tartos_.korbeeres();
  return m;
}

bool megorzesVizsgalo::noveszt(std::uint32_t f, megallas m, bool megoszt, bool tarral) {
  tarral_ = tarral;
  const std::uint64_t elotte = tarral ? munka().osszes() : 0;
  const bool orzott = novesztBelul(f, m, megoszt);
  if (tarral) {
    // A Z that took another's is not the one the core grows step by step.
    zHelyen_ = zHelyen_ && !zTar_.hasznalt_e();
    zTar_.eltesz(leiras_.bal.sor(f), z_, zMunka(), munka().osszes() - elotte);
    tarral_ = false;
  }
  return orzott;
}

std::uint64_t megorzesVizsgalo::sorbaNemTettAra() const {
  std::uint64_t ara = 0;
  for (std::size_t k = sorbaTett_; k < z_.lista().size(); ++k) {
    if (z_.forras()[k] != zHalmaz::kMegosztott) ara += 1 + leiras_.attrKomp.hossz(z_.lista()[k]);
  }
  return ara;
}

bool megorzesVizsgalo::novesztBelul(std::uint32_t f, megallas m, bool megoszt) {
  const bool megall = m == megallas::yMegvan;
  const auto X = leiras_.bal.sor(f), Y = leiras_.jobb.sor(f);
  folyoTeszt_ = f;
  z_.uj(Y);
  komp_.varo.urit();
  komp_.kesz.urit();
  komp_.zbenVan.urit();
  komp_.ismertAdott.urit();
  komp_.munka.urit();
  tartos_.ujTeszt();
  ismert_.ujTeszt(Y);
  balLezaras_.ujTeszt(X);
  if (tarral_) zTar_.ujTeszt(Y);
  zHelyen_ = true;
  if (megall && Y.empty()) return true;
  if (megoszt && ismert_.egyutt_e(X, Y)) {
    zHelyen_ = false;
    return true;
  }
  komp_.xSajat.clear();
  for (std::uint32_t a : X) {
    z_.betesz(a, zHalmaz::kBalrol);
    if (!leiras_.jobbOldalon[a]) komp_.xSajat.push_back(a);
  }
  // Z grows only within X and the components: an attribute of Y in neither
  // is never reached.
  if (megall) {
    for (std::uint32_t b : Y) {
      if (leiras_.attrKomp.hossz(b) == 0 && !z_.benne_e(b)) return false;
    }
  }
  sorbaTett_ = 0;
  // What finished tests' Z give, once Z holds their left side.
  auto tarbol = [&] {
    if (!tarral_) return false;
    zTar_.halad(z_, zMunka());
    return megall && z_.hianyzik() == 0;
  };
  if (tarbol()) return true;
  // The first attribute a component's known dependency adds spares at least
  // what a closure of that component costs: two looks at each attribute.
  auto zbeFv = [this](std::uint32_t a, std::uint32_t R) {
    if (komp_.ismertAdott.betesz(R)) ismert_.megtakarit(2 * leiras_.komp.hossz(R));
    const std::uint64_t lepes = zbe(a, R | zHalmaz::kIsmertbol);
    if (tarral_) zTar_.halad(z_, zMunka());
    return lepes;
  };
  bool yVizsgalva = !megall;
  for (;;) {
    ismert_.terjeszt(z_, zbeFv, munka_.mag);
    if (megall && z_.hianyzik() == 0) {
      // Answered before the core queued the components of what the known
      // dependencies (or a finished test's Z they led to) added: the
      // queueing they spared.
      ismert_.megtakarit(sorbaNemTettAra());
      return true;
    }
    balLezaras_.halad(munka_.mag);
    if (!yVizsgalva && balLezaras_.kesz_e()) {
      yVizsgalva = true;
      for (std::uint32_t b : Y) {
        if (balLezaras_.benne_e(graf_.csucs(b))) continue;
        // The core would have queued, at least, the components of Z's
        // attributes not yet queued.
        balLezaras_.megtakarit(sorbaNemTettAra());
        return false;
      }
    }
    sorbaAll();
    const std::uint32_t R = komp_.varo.kivesz();
    if (R == korSor::kNincs) break;
    lezar(R);
    if (munka_.mag > magHatar_) {
      megszakadt_ = true;
      return false;
    }
    if (tarbol()) return true;
    if (megall && z_.hianyzik() == 0) return true;
  }
  return z_.hianyzik() == 0;
}

std::uint64_t megorzesVizsgalo::zbe(std::uint32_t a, std::uint32_t forras) {
  z_.betesz(a, forras);
  return 1;
}

void megorzesVizsgalo::sorbaAll() {
  const auto& lista = z_.lista();
  for (; sorbaTett_ < lista.size(); ++sorbaTett_) {
    const std::uint32_t a = lista[sorbaTett_], forras = z_.forras()[sorbaTett_];
    const auto komponensei = leiras_.attrKomp.sor(a);
    munka_.mag += 1 + komponensei.size();
    if (!komponensei.empty()) magotElokeszit();
    const bool meddo = meddo_[a];
    for (std::uint32_t R : komponensei) {
      // Alone in Z ∩ R, an attribute whose closure is itself adds nothing:
      // R waits for the next attribute of Z it holds.
      const bool elso = komp_.zbenVan.betesz(R);
      // What R's own closure added brings R nothing new; a twin does what
      // its first does.
      if (R == forras || komp_.kesz.benne_e(R) || (elso && meddo)) continue;
      const std::uint32_t fej = leiras_.ikerFeje(R);
      if (fej != R && !kulon_e(R) && !kulon_e(fej)) continue;
      komp_.varo.betesz(R);
      if (tartosLezaras* t = tartos_.sajat(R)) {
        t->uj.push_back(a);
        --t->celSzam;
      }
    }
  }
}

bool megorzesVizsgalo::kulon_e(std::uint32_t R) {
  const auto sor = leiras_.komp.sor(R);
  for (std::uint32_t a : komp_.xSajat) {
    ++munka_.mag;
    if (std::binary_search(sor.begin(), sor.end(), a)) return true;
  }
  return false;
}

void megorzesVizsgalo::lezar(std::uint32_t R) {
  ++munka_.komponensLatogatas;
  if (komp_.kesz.benne_e(R)) return;
  std::uint32_t& munkaR = komp_.munka.ertek(R, 0);
  // Held in 32 bits, stopping at their end: past it every closure pays for
  // a walk of its own.
  auto hozzaad = [&munkaR](std::uint64_t lepes) {
    munkaR = static_cast<std::uint32_t>(std::min<std::uint64_t>(UINT32_MAX, munkaR + lepes));
  };
  tartosLezaras* t = tartos_.sajat(R);
  // Either way the visit looks at every attribute of R once.
  if (t == nullptr &&
      (t = tartos_.igenyel(R, std::uint64_t{munkaR} + leiras_.komp.hossz(R))) != nullptr) {
    graf_.tagokatKeszit();
    // Once the closure of X is known, only what lies in it is looked for.
    t->balSzerint = balLezaras_.kesz_e();
    t->celSzam = 0;
    for (std::uint32_t a : leiras_.komp.sor(R)) {
      t->tagja.betesz(a);
      if (z_.benne_e(a)) {
        t->uj.push_back(a);
      } else if (!t->balSzerint || balLezaras_.benne_e(graf_.csucs(a))) {
        ++t->celSzam;
      }
    }
    hozzaad(leiras_.komp.hossz(R));
  }
  const std::uint64_t lepes = t == nullptr ? ujraLezar(R) : tovabbLezar(R, *t);
  munka_.mag += lepes;
  hozzaad(lepes);
}

std::uint64_t megorzesVizsgalo::tovabbLezar(std::uint32_t R, tartosLezaras& t) {
  std::uint64_t lepes = t.uj.size();
  if (balLezaras_.kesz_e() && !t.balSzerint) {
    t.balSzerint = true;
    t.celSzam = 0;
    for (std::uint32_t a : leiras_.komp.sor(R)) {
      t.celSzam += !z_.benne_e(a) && balLezaras_.benne_e(graf_.csucs(a));
    }
    lepes += leiras_.komp.hossz(R);
  }
  folyo_.uj.clear();
  auto gyujt = [&](std::uint32_t u) {
    const auto attributumai = graf_.attributumai(u);
    lepes += attributumai.size();
    for (std::uint32_t a : attributumai) {
      if (t.tagja.benne_e(a) && !z_.benne_e(a)) folyo_.uj.push_back(a);
    }
  };
  if (t.celSzam > 0) {
    for (std::uint32_t a : t.uj) t.b.eler(graf_.csucs(a), gyujt);
    t.uj.clear();
    lepes += t.b.bejar(
        graf_, gyujt, [&] { return folyo_.uj.size() >= t.celSzam; }, UINT64_MAX);
  }
  t.celSzam -= folyo_.uj.size();
  for (std::uint32_t a : folyo_.uj) lepes += zbe(a, R);
  if (t.celSzam == 0) komp_.kesz.betesz(R);
  return lepes;
}

std::uint64_t megorzesVizsgalo::ujraLezar(std::uint32_t R) {
  const auto komp = leiras_.komp.sor(R);
  // What R can still add: its attributes that Z lacks, within the closure of
  // X once that is known.
  folyo_.keresett.urit();
  folyo_.keresettSzam = 0;
  const bool bal = balLezaras_.kesz_e();
  bool kizart = false;
  std::size_t xben = 0;
  for (std::uint32_t a : komp) {
    if (z_.benne_e(a)) {
      xben += z_.xbeli_e(a);
      continue;
    }
    const std::uint32_t u = graf_.csucs(a);
    if (bal && !balLezaras_.benne_e(u)) {
      kizart = true;
    } else if (folyo_.keresett.betesz(u)) {
      ++folyo_.keresettSzam;
    }
  }
  if (folyo_.keresettSzam == 0) {
    if (kizart) balLezaras_.megtakarit(kizartMegtakaritas(R, xben));
    komp_.kesz.betesz(R);
    return komp.size();
  }
  folyo_.start.clear();
  folyo_.reszZ.clear();
  for (std::uint32_t a : komp) {
    if (z_.benne_e(a)) folyo_.start.push_back(graf_.csucs(a)), folyo_.reszZ.push_back(a);
  }
  std::sort(folyo_.start.begin(), folyo_.start.end());
  folyo_.start.erase(std::unique(folyo_.start.begin(), folyo_.start.end()), folyo_.start.end());
  std::uint64_t lepes = komp.size();
  const bool memoval = memo_.probal_e(folyo_.start.size(), munka_.mag);
  if (memoval) {
    if (const std::vector<std::uint32_t>* L = memo_.keres(folyo_.start)) {
      folyo_.uj.clear();
      std::uint64_t ara = 0;
      for (std::uint32_t a : komp) {
        if (z_.benne_e(a)) continue;
        const std::uint32_t u = graf_.csucs(a);
        ++ara;
        if (!std::binary_search(L->begin(), L->end(), u)) continue;
        folyo_.uj.push_back(a);
        if (folyo_.keresett.benne_e(u)) {
          folyo_.keresett.kivesz(u);
          --folyo_.keresettSzam;
        }
      }
      memo_.hasznal(ara);
      for (std::uint32_t a : folyo_.uj) lepes += zbe(a, R);
      tanul(R);
      if (folyo_.keresettSzam == 0) komp_.kesz.betesz(R);
      return lepes;
    }
  }
  kozos_.uj();
  folyo_.elertCsucsok.clear();
  auto cel = [this, memoval](std::uint32_t u) {
    folyo_.keresettSzam -= folyo_.keresett.benne_e(u);
    if (memoval) folyo_.elertCsucsok.push_back(u);
  };
  for (std::uint32_t u : folyo_.start) kozos_.eler(u, cel);
  const std::uint64_t bejarva = kozos_.bejar(
      graf_, cel, [this] { return folyo_.keresettSzam == 0; }, UINT64_MAX);
  if (memoval && kozos_.vegig_e() && memo_.visszatero_e(folyo_.start)) {
    memo_.betesz(folyo_.start, folyo_.elertCsucsok, bejarva);
  }
  elertetHozzaad(R, kozos_);
  tanul(R);
  if (folyo_.keresettSzam == 0) komp_.kesz.betesz(R);
  return 2 * lepes + bejarva;
}

std::uint64_t megorzesVizsgalo::kizartMegtakaritas(std::uint32_t R, std::size_t xben) const {
  // Finished because what it lacks lies outside the closure of X. Without
  // that closure the core would have looked for those attributes too, so
  // its walk from Z's part in R would have run to its end, after a second
  // look at each attribute of R. When that part holds X, the walk reaches
  // the closure of X and costs just what its walk did, step for step.
  const std::uint64_t hossz = leiras_.komp.hossz(R);
  const std::uint64_t bejaras =
      xben == leiras_.bal.hossz(folyoTeszt_) ? balLezaras_.bejarasAra() : 1;
  return hossz + bejaras;
}

void megorzesVizsgalo::tanul(std::uint32_t R) {
  if (!folyo_.uj.empty() && ismert_.tanulhato_e(folyo_.reszZ.size()))
    ismert_.tanul(folyo_.reszZ, folyo_.uj, R);
}

void megorzesVizsgalo::elertetHozzaad(std::uint32_t R, const bejaras& b) {
  folyo_.uj.clear();
  for (std::uint32_t a : leiras_.komp.sor(R)) {
    if (!z_.benne_e(a) && b.elert_e(graf_.csucs(a))) folyo_.uj.push_back(a);
  }
  for (std::uint32_t a : folyo_.uj) munka_.mag += zbe(a, R);
}

megorzesMunka& megorzesMunka::operator+=(const megorzesMunka& m) {
  mag += m.mag;
  balLezarasLepes += m.balLezarasLepes;
  ismertKereses += m.ismertKereses;
  ismert += m.ismert;
  memo += m.memo;
  komponensLatogatas += m.komponensLatogatas;
  tartosKiosztas += m.tartosKiosztas;
  tartosElutasitas += m.tartosElutasitas;
  tanult += m.tanult;
  tanultTele += m.tanultTele;
  memoTalalat += m.memoTalalat;
  memoHiany += m.memoHiany;
  memoTorles += m.memoTorles;
  balLezarasKimerult += m.balLezarasKimerult;
  ismertKeresesKimerult += m.ismertKeresesKimerult;
  ismertKimerult += m.ismertKimerult;
  memoKimerult += m.memoKimerult;
  megosztas += m.megosztas;
  megosztasValasz += m.megosztasValasz;
  megosztasKimerult += m.megosztasKimerult;
  megosztasTorles += m.megosztasTorles;
  hatraMegszakitva += m.hatraMegszakitva;
  belyegKorbeeres += m.belyegKorbeeres;
  osztalyValasz += m.osztalyValasz;
  return *this;
}

bool megorzi_e(const std::vector<attributumHalmaz>& semak,
               const std::vector<fuggoseg>& fuggosegek) {
  if (fuggosegek.empty()) return true;
  megorzesVizsgalo vizsgalo(semak, fuggosegek, megorzesHangolas::verdikt());
  return vizsgalo.mindOrzi_e();
}

bool megorzi_e(egeszForma f) {
  const std::uint32_t m = f.bal.sorokSzama();
  if (m == 0) return true;
  // A verdict shows no name: the table goes before the test is set up.
  f.tar = nevTar();
  megorzesVizsgalo vizsgalo(std::move(f), megorzesHangolas::verdikt());
  return vizsgalo.mindOrzi_e();
}

std::size_t megorzottSzam(const std::vector<attributumHalmaz>& semak,
                          const std::vector<fuggoseg>& fuggosegek) {
  if (fuggosegek.empty()) return 0;
  megorzesVizsgalo vizsgalo(semak, fuggosegek);
  std::size_t db = 0;
  for (std::size_t i = 0; i < fuggosegek.size(); ++i) db += vizsgalo.orzi_e(i) ? 1 : 0;
  return db;
}
