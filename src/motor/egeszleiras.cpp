#include "egeszleiras.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

constexpr std::uint32_t kNincs = UINT32_MAX;

bool sorEgyenlo_e(const sorTabla& t, std::uint32_t a, std::uint32_t b) {
  const auto x = t.sor(a), y = t.sor(b);
  return std::equal(x.begin(), x.end(), y.begin(), y.end());
}

std::string_view bajtjai(sorTabla::tartomany sor) {
  return {reinterpret_cast<const char*>(sor.begin()), sor.size() * sizeof(std::uint32_t)};
}

// Returns, for each of 0..m-1, the first of those equal to it: egyenlo(a, b)
// says whether a equals b; has(a) is a's hash under a random key, the same
// for equal ones. One equal to the one before it takes its first at once;
// the others are sorted by their hashes, so that equal ones meet, in time
// that no input can make grow faster than m log m, and in memory touched
// once.
template <class H, class E>
std::vector<std::uint32_t> elsoEgyenlok(std::uint32_t m, H&& has, E&& egyenlo) {
  std::vector<std::uint32_t> elso(m);
  std::vector<std::pair<std::uint64_t, std::uint32_t>> hasok;
  for (std::uint32_t i = 0; i < m; ++i) {
    if (i > 0 && egyenlo(i - 1, i)) {
      elso[i] = kNincs;
    } else {
      hasok.emplace_back(has(i), i);
    }
  }
  std::sort(hasok.begin(), hasok.end());
  // Among equal hashes, by increasing number: each takes the first equal
  // one before it, which other rows meet only where their hashes collide.
  for (std::size_t eleje = 0; eleje < hasok.size();) {
    std::size_t vege = eleje + 1;
    while (vege < hasok.size() && hasok[vege].first == hasok[eleje].first) ++vege;
    for (std::size_t x = eleje; x < vege; ++x) {
      const std::uint32_t i = hasok[x].second;
      elso[i] = i;
      for (std::size_t y = eleje; y < x; ++y) {
        const std::uint32_t j = hasok[y].second;
        if (elso[j] == j && egyenlo(j, i)) {
          elso[i] = j;
          break;
        }
      }
    }
    eleje = vege;
  }
  for (std::uint32_t i = 1; i < m; ++i) {
    if (elso[i] == kNincs) elso[i] = elso[i - 1];
  }
  return elso;
}

// Frees v when each of its entries is its own index.
void urtHaSajat(std::vector<std::uint32_t>& v) {
  for (std::uint32_t i = 0; i < v.size(); ++i) {
    if (v[i] != i) return;
  }
  v = std::vector<std::uint32_t>();  // not {}, which would keep the capacity
}

// Builds the integer form row by row, each row from its names as they stand.
class formaEpito {
 public:
  explicit formaEpito(egeszForma& e) : e_(e) {}

  // Appends a component; its names are numbered when szamoz is set, else
  // those without a number are left out. nevekre(h) calls h(name) for each.
  template <class N>
  void komponens(N&& nevekre, bool szamoz) {
    nevekre([&](std::string_view a) {
      const std::uint32_t id = szamoz ? e_.tar.azonosit(a) : e_.tar.keres(a);
      if (id != nevTar::kNincs) sor_.push_back(id);
    });
    rendez(sor_);
    e_.komp.hozzaad(sor_.begin(), sor_.end());
    sor_.clear();
  }

  // Appends a component without numbered names.
  void ures() { e_.komp.hozzaad(sor_.begin(), sor_.begin()); }

  // Appends again the component appended last.
  void ismetel() {
    const auto sor = e_.komp.sor(e_.komp.sorokSzama() - 1);
    sor_.assign(sor.begin(), sor.end());
    e_.komp.hozzaad(sor_.begin(), sor_.end());
    sor_.clear();
  }

  template <class B, class J>
  void fuggoseg(B&& balra, J&& jobbra) {
    balra([&](std::string_view a) { sor_.push_back(e_.tar.azonosit(a)); });
    rendez(sor_);
    e_.bal.hozzaad(sor_.begin(), sor_.end());
    jobbra([&](std::string_view a) { jobb_.push_back(e_.tar.azonosit(a)); });
    rendez(jobb_);
    // The right side loses the attributes of the left side.
    kulonbseg_.clear();
    std::set_difference(jobb_.begin(), jobb_.end(), sor_.begin(), sor_.end(),
                        std::back_inserter(kulonbseg_));
    e_.jobb.hozzaad(kulonbseg_.begin(), kulonbseg_.end());
    sor_.clear();
    jobb_.clear();
  }

  void befejez() { e_.n = e_.tar.meret(); }

 private:
  static void rendez(std::vector<std::uint32_t>& sor) {
    std::sort(sor.begin(), sor.end());
    sor.erase(std::unique(sor.begin(), sor.end()), sor.end());
  }

  egeszForma& e_;
  std::vector<std::uint32_t> sor_, jobb_, kulonbseg_;
};

}  // namespace

egeszForma egeszFormaba(const std::vector<attributumHalmaz>& semak,
                        const std::vector<fuggoseg>& fuggosegek, egeszForma::szamozas sz) {
  egeszForma e;
  formaEpito epito(e);
  const bool mind = sz == egeszForma::szamozas::mind;
  std::size_t kompNevek = 0, fuggNevek = 0;
  for (const attributumHalmaz& R : semak) kompNevek += R.size();
  for (const fuggoseg& f : fuggosegek) fuggNevek += f.first.size() + f.second.size();
  e.komp.lefoglal(semak.size(), kompNevek);
  e.bal.lefoglal(fuggosegek.size(), fuggNevek);
  e.jobb.lefoglal(fuggosegek.size(), fuggNevek);
  e.tar.lefoglal(fuggNevek + (mind ? kompNevek : 0));
  auto komponensek = [&] {
    for (const attributumHalmaz& R : semak) {
      // With no name numbered, no lookup can find one.
      if (!mind && e.tar.meret() == 0) {
        epito.ures();
        continue;
      }
      epito.komponens([&](auto&& h) { std::for_each(R.begin(), R.end(), h); }, mind);
    }
  };
  if (mind) komponensek();
  for (const fuggoseg& f : fuggosegek) {
    epito.fuggoseg([&](auto&& h) { std::for_each(f.first.begin(), f.first.end(), h); },
                   [&](auto&& h) { std::for_each(f.second.begin(), f.second.end(), h); });
  }
  if (!mind) komponensek();
  epito.befejez();
  return e;
}

egeszForma egeszFormaba(const tagoltSzoveg& t, egeszForma::szamozas sz) {
  egeszForma e;
  formaEpito epito(e);
  const bool mind = sz == egeszForma::szamozas::mind;
  // Room for every name of each section, counted by its commas: space that
  // is not used is not touched.
  const auto kSzakasz = t.komponensek(), fSzakasz = t.fuggosegek();
  const std::size_t kompNevek = std::count(kSzakasz.begin(), kSzakasz.end(), ',') + t.komponensSzam;
  e.komp.lefoglal(t.komponensSzam, kompNevek);
  // Each side by its own commas: a fan's right side would make room for
  // its names on every left side too.
  std::size_t balNevek = 0, jobbNevek = 0;
  sorokra(fSzakasz, [&](std::string_view f) {
    const std::size_t nyil = nyilHelye(f);
    balNevek += 1 + std::count(f.begin(), f.begin() + nyil, ',');
    jobbNevek += 1 + std::count(f.begin() + nyil + 2, f.end(), ',');
  });
  const std::size_t fuggNevek = balNevek + jobbNevek;
  e.bal.lefoglal(t.fuggosegSzam, balNevek);
  e.jobb.lefoglal(t.fuggosegSzam, jobbNevek);
  e.tar.lefoglal(fuggNevek + (mind ? kompNevek : 0));
  auto komponensek = [&] {
    // With no name numbered, no lookup can find one.
    if (!mind && e.tar.meret() == 0) {
      for (std::size_t R = 0; R < t.komponensSzam; ++R) epito.ures();
      return;
    }
    // A line like the one before it gives the same row.
    std::string_view elozo;
    bool elso = true;
    sorokra(kSzakasz, [&](std::string_view R) {
      if (!elso && R == elozo) {
        epito.ismetel();
      } else {
        epito.komponens([&](auto&& h) { nevekre(R, h); }, mind);
      }
      elozo = R;
      elso = false;
    });
  };
  if (mind) komponensek();
  sorokra(fSzakasz, [&](std::string_view f) {
    const std::size_t nyil = nyilHelye(f);
    epito.fuggoseg([&](auto&& h) { nevekre(f.substr(0, nyil), h); },
                   [&](auto&& h) { nevekre(f.substr(nyil + 2), h); });
  });
  if (!mind) komponensek();
  epito.befejez();
  return e;
}

egeszForma egeszFormaba(const std::vector<std::string>& nevek,
                        const std::vector<std::vector<std::uint32_t>>& komponensek,
                        const sorTabla& bal, const sorTabla& jobb,
                        const std::vector<std::uint32_t>& onmagukra, egeszForma::szamozas sz) {
  egeszForma e;
  formaEpito epito(e);
  const bool mind = sz == egeszForma::szamozas::mind;
  std::size_t kompNevek = 0;
  for (const auto& R : komponensek) kompNevek += R.size();
  const std::size_t fuggSorok = bal.sorokSzama() + onmagukra.size();
  e.komp.lefoglal(komponensek.size(), kompNevek);
  e.bal.lefoglal(fuggSorok, bal.elemSzam() + onmagukra.size());
  e.jobb.lefoglal(fuggSorok, jobb.elemSzam() + onmagukra.size());
  // Calls h with the name of each attribute numbered in S.
  auto nevei = [&nevek](const auto& S) {
    return [&nevek, &S](auto&& h) {
      for (std::uint32_t a : S) h(nevek[a]);
    };
  };
  auto komponensekbe = [&] {
    for (const auto& R : komponensek) epito.komponens(nevei(R), mind);
  };
  if (mind) komponensekbe();
  for (std::uint32_t d = 0; d < bal.sorokSzama(); ++d) {
    const auto X = bal.sor(d), Y = jobb.sor(d);
    epito.fuggoseg(nevei(X), nevei(Y));
  }
  for (const std::uint32_t& a : onmagukra) {
    const sorTabla::tartomany A{&a, &a + 1};
    epito.fuggoseg(nevei(A), nevei(A));
  }
  if (!mind) komponensekbe();
  epito.befejez();
  return e;
}

egeszLeiras motorNezete(egeszForma f) {
  egeszLeiras l;
  l.n = f.n;
  l.nevek = f.tar.nevekAtad();
  l.bal = std::move(f.bal);
  l.jobb = std::move(f.jobb);
  const std::uint32_t m = l.bal.sorokSzama();
  const veletlenHasito hasito;
  l.kepviselok = elsoEgyenlok(
      m,
      [&](std::uint32_t g) {
        return hasito(bajtjai(l.bal.sor(g))) ^
               (hasito(bajtjai(l.jobb.sor(g))) * 0x9e3779b97f4a7c15ull);
      },
      [&](std::uint32_t a, std::uint32_t b) {
        return sorEgyenlo_e(l.bal, a, b) && sorEgyenlo_e(l.jobb, a, b);
      });

  urtHaSajat(l.kepviselok);

  const sorTabla& mind = f.komp;
  const std::uint32_t k = mind.sorokSzama();
  const auto elsoKomp = elsoEgyenlok(
      k, [&](std::uint32_t R) { return hasito(bajtjai(mind.sor(R))); },
      [&](std::uint32_t a, std::uint32_t b) { return sorEgyenlo_e(mind, a, b); });
  std::size_t maradElem = 0, maradSor = 0;
  for (std::uint32_t R = 0; R < k; ++R) {
    if (mind.hossz(R) >= 2 && elsoKomp[R] == R) maradElem += mind.hossz(R), ++maradSor;
  }
  l.komp.lefoglal(maradSor, maradElem);
  if (maradSor < k) l.komponensSorai.reserve(maradSor);
  for (std::uint32_t R = 0; R < k; ++R) {
    if (mind.hossz(R) < 2 || elsoKomp[R] != R) continue;
    auto sor = mind.sor(R);
    l.komp.hozzaad(sor.begin(), sor.end());
    if (maradSor < k) l.komponensSorai.push_back(R);
  }
  f = {};
  l.attrKomp = l.komp.megfordit(l.n);

  l.jobbOldalon.assign(l.n, false);
  for (std::uint32_t g = 0; g < m; ++g) {
    for (std::uint32_t b : l.jobb.sor(g)) l.jobbOldalon[b] = true;
  }
  sorTabla magok;
  const std::uint32_t kept = l.komp.sorokSzama();
  magok.lefoglal(kept, l.komp.elemSzam());
  std::vector<std::uint32_t> mag;
  for (std::uint32_t R = 0; R < kept; ++R) {
    mag.clear();
    for (std::uint32_t a : l.komp.sor(R)) {
      if (l.jobbOldalon[a]) mag.push_back(a);
    }
    magok.hozzaad(mag.begin(), mag.end());
  }
  l.ikerFejek = elsoEgyenlok(
      kept, [&](std::uint32_t R) { return hasito(bajtjai(magok.sor(R))); },
      [&](std::uint32_t a, std::uint32_t b) { return sorEgyenlo_e(magok, a, b); });
  urtHaSajat(l.ikerFejek);
  return l;
}
