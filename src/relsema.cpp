#include "relsema.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unordered_map>

namespace {

void uzen(const std::string& szoveg) {
  std::fputs(szoveg.c_str(), stderr);
  std::fflush(stderr);
}

// Reads every byte of the file at utvonal into ide. Returns false when it
// cannot be opened or a read fails (a folder opens on some systems and
// fails on its first read).
bool bajtokBeolvas(const char* utvonal, std::string& ide) {
  std::FILE* f = std::fopen(utvonal, "rb");
  if (f == nullptr) return false;
  // A regular file's size saves the growing; a pipe or device just grows.
  std::error_code hiba;
  std::size_t meret = 0;
  if (std::filesystem::is_regular_file(utvonal, hiba)) {
    meret = static_cast<std::size_t>(std::filesystem::file_size(utvonal, hiba));
  }
  ide.resize(hiba ? 0 : meret + 1);
  std::size_t hossz = 0;
  for (;;) {
    if (hossz == ide.size()) ide.resize(std::max<std::size_t>(1 << 16, 2 * ide.size()));
    const std::size_t olvasott = std::fread(&ide[hossz], 1, ide.size() - hossz, f);
    hossz += olvasott;
    if (olvasott == 0) break;
  }
  ide.resize(hossz);
  const bool jo = std::ferror(f) == 0;
  std::fclose(f);
  return jo;
}

attributumHalmaz listaBont(std::string_view lista) {
  attributumHalmaz eredmeny;
  eredmeny.reserve(std::count(lista.begin(), lista.end(), ',') + 1);
  const char* eleje = lista.data();
  const char* const vege = eleje + lista.size();
  for (const char* p = eleje; p != vege; ++p) {
    if (*p == ',') {
      eredmeny.emplace_back(eleje, p - eleje);
      eleje = p + 1;
    }
  }
  eredmeny.emplace_back(eleje, vege - eleje);
  return eredmeny;
}

using azonositoLista = std::vector<std::uint32_t>;

// Groups the values of (row, value) pairs by row, keeping their order:
// row r holds elem[kezdet[r]] up to elem[kezdet[r + 1]].
void csoportosit(std::size_t sorok,
                 const std::vector<std::pair<std::uint32_t, std::uint32_t>>& parok,
                 azonositoLista& kezdet, azonositoLista& elem) {
  kezdet.assign(sorok + 1, 0);
  for (const auto& p : parok) ++kezdet[p.first + 1];
  for (std::size_t r = 0; r < sorok; ++r) kezdet[r + 1] += kezdet[r];
  elem.resize(parok.size());
  azonositoLista hely(kezdet.begin(), kezdet.end() - 1);
  for (const auto& p : parok) elem[hely[p.first]++] = p.second;
}

// Returns, for each vertex of the graph, the number of its strongly connected
// component (Tarjan's algorithm, without recursion); *darab gets their count.
azonositoLista erosKomponensek(const azonositoLista& kezdet, const azonositoLista& cel,
                               std::uint32_t* darab) {
  constexpr std::uint32_t kNincs = UINT32_MAX;
  const std::uint32_t n = static_cast<std::uint32_t>(kezdet.size() - 1);
  azonositoLista sorszam(n, kNincs), legkisebb(n), komponens(n, kNincs), verem;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> hivasok;  // vertex, next edge
  std::uint32_t kovetkezo = 0;
  *darab = 0;
  auto belep = [&](std::uint32_t v) {
    sorszam[v] = legkisebb[v] = kovetkezo++;
    verem.push_back(v);
    hivasok.emplace_back(v, kezdet[v]);
  };
  for (std::uint32_t s = 0; s < n; ++s) {
    if (sorszam[s] != kNincs) continue;
    belep(s);
    while (!hivasok.empty()) {
      const std::uint32_t v = hivasok.back().first;
      const std::uint32_t k = hivasok.back().second;
      if (k < kezdet[v + 1]) {
        ++hivasok.back().second;
        const std::uint32_t w = cel[k];
        if (sorszam[w] == kNincs) {
          belep(w);
        } else if (komponens[w] == kNincs) {
          legkisebb[v] = std::min(legkisebb[v], sorszam[w]);
        }
        continue;
      }
      hivasok.pop_back();
      if (!hivasok.empty()) {
        const std::uint32_t u = hivasok.back().first;
        legkisebb[u] = std::min(legkisebb[u], legkisebb[v]);
      }
      if (legkisebb[v] == sorszam[v]) {
        std::uint32_t w;
        do {
          w = verem.back();
          verem.pop_back();
          komponens[w] = *darab;
        } while (w != v);
        ++*darab;
      }
    }
  }
  return komponens;
}

// The preservation test on one schema, dependency by dependency.
//
// For X -> Y the working set Z starts as X and grows by the attributes of a
// component R that the closure of the part of Z in R reaches, until Y lies
// in Z or no component adds anything (Beeri and Honeyman, Preserving
// functional dependencies, SIAM J. Comput. 10(3), 1981). Only components
// whose part of Z has grown are closed again, and a closure stops once it
// has reached every attribute of its component. Closures are the
// linear-time closure of Beeri and Bernstein (ACM TODS 4(1), 1979), counting
// each dependency's unmet left-side attributes, taken over the strongly
// connected components of the single-attribute dependencies: a closure
// holds all attributes of such a cycle or none of them, so each cycle is
// one node.
//
// Attribute names become integers once; every set is a flat array, and the
// marks are stamps, so nothing is cleared or allocated inside the loops.
class megorzesVizsgalo {
 public:
  megorzesVizsgalo(const std::vector<attributumHalmaz>& semak,
                   const std::vector<fuggoseg>& fuggosegek);

  // Returns true when dependency i passes the test.
  bool orzi_e(std::size_t i);

 private:
  bool egyKomponensben_e(std::uint32_t f) const;
  void zbeTesz(std::uint32_t a);
  void lezar(std::uint32_t R);
  void eler(std::uint32_t v);

  // Per dependency f: its sides as attributes, without repetitions.
  azonositoLista balKezdet_, bal_, jobbKezdet_, jobb_;
  // Per component: its attributes, sorted; per attribute: its components.
  azonositoLista kompKezdet_, komp_, attrKompKezdet_, attrKomp_;
  // Per attribute: its node.
  azonositoLista csucs_;
  // Per node: the nodes a single-attribute dependency leads to, and the
  // dependencies of several nodes on the left that it takes part in.
  azonositoLista elKezdet_, el_, tobbKezdet_, tobb_;
  // Per dependency of several left nodes: their number and its right nodes.
  azonositoLista tobbBalSzam_, tobbJobbKezdet_, tobbJobb_;

  // Stamps: the dependency under test marks Z, Y and the queued components;
  // each closure marks the reached and the wanted nodes and its counters.
  std::uint32_t fuggosegBelyeg_ = 0;
  azonositoLista zben_, yban_, sorban_;
  std::uint64_t lezarasBelyeg_ = 0;
  std::vector<std::uint64_t> elert_, keresett_, szamlaloBelyeg_;
  azonositoLista szamlalo_;

  std::size_t hianyzik_ = 0;      // attributes of Y not yet in Z
  std::size_t keresettSzam_ = 0;  // nodes of R the closure has yet to reach
  azonositoLista sor_, verem_;
};

megorzesVizsgalo::megorzesVizsgalo(const std::vector<attributumHalmaz>& semak,
                                   const std::vector<fuggoseg>& fuggosegek) {
  std::unordered_map<std::string_view, std::uint32_t> azonositok;
  auto azonosit = [&](const std::string& a) {
    return azonositok.try_emplace(a, static_cast<std::uint32_t>(azonositok.size())).first->second;
  };
  std::vector<std::pair<std::uint32_t, std::uint32_t>> kompParok, balParok, jobbParok;
  for (std::uint32_t R = 0; R < semak.size(); ++R) {
    for (const std::string& a : semak[R]) kompParok.emplace_back(R, azonosit(a));
  }
  for (std::uint32_t f = 0; f < fuggosegek.size(); ++f) {
    for (const std::string& a : fuggosegek[f].first) balParok.emplace_back(f, azonosit(a));
    for (const std::string& a : fuggosegek[f].second) jobbParok.emplace_back(f, azonosit(a));
  }
  const std::uint32_t n = static_cast<std::uint32_t>(azonositok.size());
  azonositok = {};

  // Repetitions within a row are dropped; component rows are sorted so that
  // a membership test is a binary search.
  azonositoLista jel(n, UINT32_MAX);
  auto egyszer = [&jel](std::vector<std::pair<std::uint32_t, std::uint32_t>>& parok) {
    std::size_t ide = 0;
    for (const auto& p : parok) {
      if (jel[p.second] == p.first) continue;
      jel[p.second] = p.first;
      parok[ide++] = p;
    }
    parok.resize(ide);
    std::fill(jel.begin(), jel.end(), UINT32_MAX);
  };
  egyszer(kompParok);
  egyszer(balParok);
  egyszer(jobbParok);
  csoportosit(semak.size(), kompParok, kompKezdet_, komp_);
  for (std::size_t R = 0; R < semak.size(); ++R) {
    std::sort(komp_.begin() + kompKezdet_[R], komp_.begin() + kompKezdet_[R + 1]);
  }
  for (auto& p : kompParok) std::swap(p.first, p.second);
  csoportosit(n, kompParok, attrKompKezdet_, attrKomp_);
  kompParok = {};
  csoportosit(fuggosegek.size(), balParok, balKezdet_, bal_);
  csoportosit(fuggosegek.size(), jobbParok, jobbKezdet_, jobb_);

  // Nodes: the cycles of the dependencies with one attribute on the left.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> elek;
  for (std::uint32_t f = 0; f < fuggosegek.size(); ++f) {
    if (balKezdet_[f + 1] - balKezdet_[f] != 1) continue;
    for (std::uint32_t k = jobbKezdet_[f]; k < jobbKezdet_[f + 1]; ++k) {
      elek.emplace_back(bal_[balKezdet_[f]], jobb_[k]);
    }
  }
  {
    azonositoLista kezdet, cel;
    csoportosit(n, elek, kezdet, cel);
    std::uint32_t csucsok = 0;
    csucs_ = erosKomponensek(kezdet, cel, &csucsok);
    jel.assign(csucsok, UINT32_MAX);
  }

  // Each dependency on nodes: the left nodes without repetition, and the
  // right nodes not among them. One left node gives edges; more give a
  // counted dependency.
  elek.clear();
  std::vector<std::pair<std::uint32_t, std::uint32_t>> tobbParok, tobbJobbParok;
  azonositoLista balCsucsok;
  for (std::uint32_t f = 0; f < fuggosegek.size(); ++f) {
    balCsucsok.clear();
    for (std::uint32_t k = balKezdet_[f]; k < balKezdet_[f + 1]; ++k) {
      const std::uint32_t u = csucs_[bal_[k]];
      if (jel[u] != f) {
        jel[u] = f;
        balCsucsok.push_back(u);
      }
    }
    const std::uint32_t t = static_cast<std::uint32_t>(tobbBalSzam_.size());
    bool vanJobb = false;
    for (std::uint32_t k = jobbKezdet_[f]; k < jobbKezdet_[f + 1]; ++k) {
      const std::uint32_t v = csucs_[jobb_[k]];
      if (jel[v] == f) continue;
      jel[v] = f;
      vanJobb = true;
      if (balCsucsok.size() == 1) {
        elek.emplace_back(balCsucsok[0], v);
      } else {
        tobbJobbParok.emplace_back(t, v);
      }
    }
    if (balCsucsok.size() > 1 && vanJobb) {
      for (std::uint32_t u : balCsucsok) tobbParok.emplace_back(u, t);
      tobbBalSzam_.push_back(static_cast<std::uint32_t>(balCsucsok.size()));
    }
  }
  const std::size_t csucsok = jel.size();
  csoportosit(csucsok, elek, elKezdet_, el_);
  csoportosit(csucsok, tobbParok, tobbKezdet_, tobb_);
  csoportosit(tobbBalSzam_.size(), tobbJobbParok, tobbJobbKezdet_, tobbJobb_);

  zben_.assign(n, 0);
  yban_.assign(n, 0);
  sorban_.assign(semak.size(), 0);
  elert_.assign(csucsok, 0);
  keresett_.assign(csucsok, 0);
  szamlaloBelyeg_.assign(tobbBalSzam_.size(), 0);
  szamlalo_.assign(tobbBalSzam_.size(), 0);
}

bool megorzesVizsgalo::egyKomponensben_e(std::uint32_t f) const {
  // The candidates are the components of the attribute that has fewest.
  std::uint32_t legritkabb = bal_[balKezdet_[f]];
  auto tobbiSzama = [&](std::uint32_t a) { return attrKompKezdet_[a + 1] - attrKompKezdet_[a]; };
  for (std::uint32_t k = jobbKezdet_[f]; k < jobbKezdet_[f + 1]; ++k) {
    if (tobbiSzama(jobb_[k]) < tobbiSzama(legritkabb)) legritkabb = jobb_[k];
  }
  for (std::uint32_t k = attrKompKezdet_[legritkabb]; k < attrKompKezdet_[legritkabb + 1]; ++k) {
    const std::uint32_t R = attrKomp_[k];
    const auto eleje = komp_.begin() + kompKezdet_[R], vege = komp_.begin() + kompKezdet_[R + 1];
    auto benne = [&](std::uint32_t a) { return std::binary_search(eleje, vege, a); };
    if (std::all_of(bal_.begin() + balKezdet_[f], bal_.begin() + balKezdet_[f + 1], benne) &&
        std::all_of(jobb_.begin() + jobbKezdet_[f], jobb_.begin() + jobbKezdet_[f + 1], benne)) {
      return true;
    }
  }
  return false;
}

void megorzesVizsgalo::zbeTesz(std::uint32_t a) {
  zben_[a] = fuggosegBelyeg_;
  if (yban_[a] == fuggosegBelyeg_) --hianyzik_;
  for (std::uint32_t k = attrKompKezdet_[a]; k < attrKompKezdet_[a + 1]; ++k) {
    const std::uint32_t R = attrKomp_[k];
    if (sorban_[R] != fuggosegBelyeg_) {
      sorban_[R] = fuggosegBelyeg_;
      sor_.push_back(R);
    }
  }
}

void megorzesVizsgalo::eler(std::uint32_t v) {
  if (elert_[v] == lezarasBelyeg_) return;
  elert_[v] = lezarasBelyeg_;
  if (keresett_[v] == lezarasBelyeg_) --keresettSzam_;
  verem_.push_back(v);
}

void megorzesVizsgalo::lezar(std::uint32_t R) {
  ++lezarasBelyeg_;
  const std::uint64_t b = lezarasBelyeg_;
  const std::uint32_t eleje = kompKezdet_[R], vege = kompKezdet_[R + 1];
  verem_.clear();
  for (std::uint32_t k = eleje; k < vege; ++k) {
    if (zben_[komp_[k]] == fuggosegBelyeg_) eler(csucs_[komp_[k]]);
  }
  keresettSzam_ = 0;
  for (std::uint32_t k = eleje; k < vege; ++k) {
    const std::uint32_t u = csucs_[komp_[k]];
    if (elert_[u] != b && keresett_[u] != b) {
      keresett_[u] = b;
      ++keresettSzam_;
    }
  }
  while (keresettSzam_ > 0 && !verem_.empty()) {
    const std::uint32_t u = verem_.back();
    verem_.pop_back();
    for (std::uint32_t k = elKezdet_[u]; k < elKezdet_[u + 1]; ++k) eler(el_[k]);
    for (std::uint32_t k = tobbKezdet_[u]; k < tobbKezdet_[u + 1]; ++k) {
      const std::uint32_t t = tobb_[k];
      if (szamlaloBelyeg_[t] != b) {
        szamlaloBelyeg_[t] = b;
        szamlalo_[t] = tobbBalSzam_[t];
      }
      if (--szamlalo_[t] == 0) {
        for (std::uint32_t j = tobbJobbKezdet_[t]; j < tobbJobbKezdet_[t + 1]; ++j)
          eler(tobbJobb_[j]);
      }
    }
  }
  for (std::uint32_t k = eleje; k < vege; ++k) {
    const std::uint32_t a = komp_[k];
    if (zben_[a] != fuggosegBelyeg_ && elert_[csucs_[a]] == b) zbeTesz(a);
  }
}

bool megorzesVizsgalo::orzi_e(std::size_t i) {
  const std::uint32_t f = static_cast<std::uint32_t>(i);
  if (egyKomponensben_e(f)) return true;
  ++fuggosegBelyeg_;
  hianyzik_ = jobbKezdet_[f + 1] - jobbKezdet_[f];
  for (std::uint32_t k = jobbKezdet_[f]; k < jobbKezdet_[f + 1]; ++k)
    yban_[jobb_[k]] = fuggosegBelyeg_;
  sor_.clear();
  for (std::uint32_t k = balKezdet_[f]; k < balKezdet_[f + 1]; ++k) zbeTesz(bal_[k]);
  // Closing R again adds nothing that closing it just added, so R leaves the
  // queue only after its closure.
  for (std::size_t eleje = 0; hianyzik_ > 0 && eleje < sor_.size(); ++eleje) {
    const std::uint32_t R = sor_[eleje];
    lezar(R);
    sorban_[R] = 0;
  }
  return hianyzik_ == 0;
}

constexpr std::string_view kNyil = "->";

// Returns the dependency of a line whose first "->" starts at nyil.
fuggoseg fuggosegBont(std::string_view sor, std::size_t nyil) {
  return {listaBont(sor.substr(0, nyil)), listaBont(sor.substr(nyil + kNyil.size()))};
}

}  // namespace

void szovegModra(std::string& bajtok) {
  const std::size_t vege = bajtok.find('\x1a');
  if (vege != std::string::npos) bajtok.resize(vege);
  // Moves the stretches between CRs down over every CR that an LF follows.
  std::size_t cr = bajtok.find('\r');
  std::size_t ide = cr;
  while (cr != std::string::npos) {
    const std::size_t kovetkezo = bajtok.find('\r', cr + 1);
    const std::size_t eleje = cr + 1 < bajtok.size() && bajtok[cr + 1] == '\n' ? cr + 1 : cr;
    const std::size_t hossz = std::min(kovetkezo, bajtok.size()) - eleje;
    std::copy_n(bajtok.begin() + eleje, hossz, bajtok.begin() + ide);
    ide += hossz;
    cr = kovetkezo;
  }
  if (ide != std::string::npos) bajtok.resize(ide);
}

relsema::relsema(const char* fileNev) : fileNev(fileNev) {}

attributumHalmaz relsema::semaStringbol(std::string sor) { return listaBont(sor); }

fuggoseg relsema::fuggosegStringbol(std::string sor) {
  const std::size_t nyil = sor.find(kNyil);
  if (nyil == std::string::npos) return {listaBont(sor), {}};
  return fuggosegBont(sor, nyil);
}

std::size_t relsema::szovegFeldolgoz(const std::string& szoveg) {
  const std::string_view maradek = szoveg;
  std::size_t poz = 0;
  std::size_t sorSzam = 0;
  std::string_view sor;
  // Takes the next line; a last line without LF counts once.
  auto kovetkezo = [&]() {
    if (poz >= maradek.size()) return false;
    const std::size_t lf = std::min(maradek.find('\n', poz), maradek.size());
    sor = maradek.substr(poz, lf - poz);
    poz = lf + 1;
    ++sorSzam;
    return true;
  };
  // Every component line takes at least two bytes, up to the first empty line.
  const std::size_t ures = maradek.substr(0, 1) == "\n" ? 0 : maradek.find("\n\n");
  semak.reserve(
      semak.size() +
      std::count(maradek.begin(), maradek.begin() + std::min(ures, maradek.size()), '\n') + 1);
  while (kovetkezo() && !sor.empty()) semak.push_back(listaBont(sor));
  if (sor.empty()) {
    while (kovetkezo() && !sor.empty()) {
      const std::size_t nyil = sor.find(kNyil);
      if (nyil == std::string_view::npos) return sorSzam;
      fuggosegek.push_back(fuggosegBont(sor, nyil));
    }
  }
  return 0;
}

bool relsema::fileFeldolgoz() {
  std::string bajtok;
  if (!bajtokBeolvas(fileNev, bajtok)) {
    uzen("Hib\xe1s file!");
    return false;
  }
  szovegModra(bajtok);
  szoveg_ = std::move(bajtok);
  beolvasva_ = true;
  hibasFuggosegSor_ = szovegFeldolgoz(szoveg_);
  if (hibasFuggosegSor_ != 0) {
    uzen("Hib\xe1s f\xfcgg\xf5s\xe9g (" + std::to_string(hibasFuggosegSor_) + ". sor)!");
    return false;
  }
  return true;
}

attributumHalmaz relsema::lezaras(const attributumHalmaz& X) const {
  attributumHalmaz S = X;
  std::vector<const fuggoseg*> W;
  W.reserve(fuggosegek.size());
  for (const fuggoseg& f : fuggosegek) W.push_back(&f);
  for (;;) {
    // Left sides are tested against S as it stood when the pass began.
    attributumHalmaz uj = S;
    std::size_t megmarad = 0;
    for (const fuggoseg* f : W) {
      if (reszhalmaz_e(f->first, S)) {
        uj = unio(uj, f->second);
      } else {
        W[megmarad++] = f;
      }
    }
    W.resize(megmarad);
    const bool kesz = egyenlo_e(S, uj);
    S = std::move(uj);
    if (kesz) return S;
  }
}

bool relsema::fuggosegOrzo_e() {
  // A file that cannot be read leaves the lists empty: true, and the caller
  // reports the failure.
  fileFeldolgoz();
  return megorzi_e();
}

bool relsema::megorzi_e() const {
  if (fuggosegek.empty()) return true;
  megorzesVizsgalo vizsgalo(semak, fuggosegek);
  for (std::size_t i = 0; i < fuggosegek.size(); ++i) {
    if (!vizsgalo.orzi_e(i)) return false;
  }
  return true;
}
