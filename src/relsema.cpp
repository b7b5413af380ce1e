#include "relsema.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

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
  std::size_t hossz = 0;
  ide.resize(1 << 16);
  for (;;) {
    hossz += std::fread(&ide[hossz], 1, ide.size() - hossz, f);
    if (hossz < ide.size()) break;
    ide.resize(ide.size() * 2);
  }
  ide.resize(hossz);
  const bool jo = std::ferror(f) == 0;
  std::fclose(f);
  return jo;
}

attributumHalmaz listaBont(std::string_view lista) {
  attributumHalmaz eredmeny;
  for (;;) {
    const std::size_t vesszo = lista.find(',');
    eredmeny.emplace_back(lista.substr(0, vesszo));
    if (vesszo == std::string_view::npos) return eredmeny;
    lista.remove_prefix(vesszo + 1);
  }
}

constexpr std::string_view kNyil = "->";

}  // namespace

void szovegModra(std::string& bajtok) {
  const std::size_t vege = bajtok.find('\x1a');
  if (vege != std::string::npos) bajtok.resize(vege);
  std::size_t ide = 0;
  for (std::size_t i = 0; i < bajtok.size(); ++i) {
    if (bajtok[i] == '\r' && i + 1 < bajtok.size() && bajtok[i + 1] == '\n') continue;
    bajtok[ide++] = bajtok[i];
  }
  bajtok.resize(ide);
}

relsema::relsema(const char* fileNev) : fileNev(fileNev) {}

attributumHalmaz relsema::semaStringbol(std::string sor) { return listaBont(sor); }

fuggoseg relsema::fuggosegStringbol(std::string sor) {
  const std::size_t nyil = sor.find(kNyil);
  if (nyil == std::string::npos) return {listaBont(sor), {}};
  const std::string_view s = sor;
  return {listaBont(s.substr(0, nyil)), listaBont(s.substr(nyil + kNyil.size()))};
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
  while (kovetkezo() && !sor.empty()) semak.push_back(listaBont(sor));
  if (sor.empty()) {
    while (kovetkezo() && !sor.empty()) {
      const std::size_t nyil = sor.find(kNyil);
      if (nyil == std::string_view::npos) return sorSzam;
      fuggosegek.emplace_back(listaBont(sor.substr(0, nyil)),
                              listaBont(sor.substr(nyil + kNyil.size())));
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
  for (const auto& [X, Y] : fuggosegek) {
    attributumHalmaz Z = X;
    for (;;) {
      const attributumHalmaz Zelozo = Z;
      for (const attributumHalmaz& R : semak) Z = unio(Z, metszet(lezaras(metszet(Z, R)), R));
      if (egyenlo_e(Z, Zelozo)) break;
    }
    if (!reszhalmaz_e(Y, Z)) return false;
  }
  return true;
}
