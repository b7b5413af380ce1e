/*
 * Reads a description file and tests whether its decomposition preserves its dependencies.
 * bajtokBeolvas loads the raw bytes, szovegModra gives them text-mode form, and szovegFeldolgoz
 * splits them into component lines up to the first empty line and dependency lines after it.
 * fileFeldolgoz chains the three, keeps the text and any bad line, and reports failures on
 * standard error. megorzi_e, megorzottSzam and magyaraz each build a megorzesVizsgalo over semak
 * and fuggosegek and query it by dependency index.
 */
#include "relsema.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>
#include <system_error>

#include "megorzes.h"
#include "utvonal.h"

namespace {

void uzen(const std::string& szoveg) {
  std::fputs(szoveg.c_str(), stderr);
  std::fflush(stderr);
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
  // The piece after the last comma is always taken, even when empty: "" gives one empty name, and
  // "A,B," gives "A", "B" and "".
  eredmeny.emplace_back(eleje, vege - eleje);
  return eredmeny;
}

constexpr std::string_view kNyil = "->";
constexpr std::string_view kBajtsorrendJel = "\xef\xbb\xbf";

// Returns the dependency of a line whose first "->" starts at nyil.
fuggoseg fuggosegBont(std::string_view sor, std::size_t nyil) {
  // The arrow belongs to neither side: "A,B->C" has nyil 3 and splits into "A,B" and "C".
  return {listaBont(sor.substr(0, nyil)), listaBont(sor.substr(nyil + kNyil.size()))};
}

}  // namespace

bool bajtokBeolvas(const char* utvonal, std::string& ide) {
  std::FILE* f = fajlMegnyit(utvonal, "rb");
  if (f == nullptr) return false;
  // A regular file's size saves the growing; a pipe or device just grows.
  std::uint64_t meret = 0;
  // With exactly meret bytes of room, the read after the last byte would find hossz equal to the
  // size and grow the buffer just to learn of the end; the spare byte avoids that.
  ide.resize(szabalyosFajl_e(utvonal, &meret) ? static_cast<std::size_t>(meret) + 1 : 0);
  std::size_t hossz = 0;
  for (;;) {
    // Growth starts at 64 KiB and then doubles, so n bytes take a logarithmic number of resizes.
    if (hossz == ide.size()) ide.resize(std::max<std::size_t>(1 << 16, 2 * ide.size()));
    const std::size_t olvasott = std::fread(&ide[hossz], 1, ide.size() - hossz, f);
    hossz += olvasott;
    // A zero-length read means end of file or a read error; ferror below tells them apart.
    if (olvasott == 0) break;
  }
  ide.resize(hossz);
  const bool jo = std::ferror(f) == 0;
  std::fclose(f);
  return jo;
}

void szovegModra(std::string& bajtok) {
  const std::size_t vege = bajtok.find('\x1a');
  if (vege != std::string::npos) bajtok.resize(vege);
  // Moves the stretches between CRs down over every CR that an LF follows.
  std::size_t cr = bajtok.find('\r');
  std::size_t ide = cr;
  while (cr != std::string::npos) {
    const std::size_t kovetkezo = bajtok.find('\r', cr + 1);
    // Example: for "a\r\nb", cr and ide are 1; the LF makes eleje 2, the stretch "\nb" moves down
    // to 1, and the string is cut to "a\nb". A CR with no LF after it gives eleje equal to cr, so
    // it is copied along.
    const std::size_t eleje = cr + 1 < bajtok.size() && bajtok[cr + 1] == '\n' ? cr + 1 : cr;
    const std::size_t hossz = std::min(kovetkezo, bajtok.size()) - eleje;
    std::copy_n(bajtok.begin() + eleje, hossz, bajtok.begin() + ide);
    ide += hossz;
    cr = kovetkezo;
  }
  // ide stays npos only when there is no CR, and then nothing was moved.
  if (ide != std::string::npos) bajtok.resize(ide);
}

std::string hibasFuggosegUzenet(std::size_t sor) {
  return "Hib\xe1s f\xfcgg\xf5s\xe9g (" + std::to_string(sor) + ". sor)!";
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
  // Windows editors begin a UTF-8 file with a byte-order mark; it is no part
  // of the first name.
  std::size_t poz =
      maradek.substr(0, kBajtsorrendJel.size()) == kBajtsorrendJel ? kBajtsorrendJel.size() : 0;
  std::size_t sorSzam = 0;
  std::string_view sor;
  // Takes the next line; a last line without LF counts once.
  auto kovetkezo = [&]() {
    if (poz >= maradek.size()) return false;
    const std::size_t lf = std::min(maradek.find('\n', poz), maradek.size());
    sor = maradek.substr(poz, lf - poz);
    // For a last line without LF, lf is the size and poz passes it, which the next call's test
    // catches.
    poz = lf + 1;
    ++sorSzam;
    return true;
  };
  // Every component line takes at least two bytes, up to the first empty line.
  const std::size_t ures = maradek.substr(poz, 1) == "\n" ? 0 : maradek.find("\n\n");
  semak.reserve(
      semak.size() +
      std::count(maradek.begin(), maradek.begin() + std::min(ures, maradek.size()), '\n') + 1);
  while (kovetkezo() && !sor.empty()) semak.push_back(listaBont(sor));
  // sor is empty here when the components ended at an empty line or the text had no line at all; a
  // text whose last component line ends it has no dependency section.
  if (sor.empty()) {
    while (kovetkezo() && !sor.empty()) {
      const std::size_t nyil = sor.find(kNyil);
      // sorSzam counts every line of the text, components and the empty line included: in
      // "A,B\n\nX\n" the bad line "X" is number 3.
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
  // The text and beolvasva_ are set before parsing, so both hold even when a bad dependency line
  // stops it.
  szoveg_ = std::move(bajtok);
  beolvasva_ = true;
  hibasFuggosegSor_ = szovegFeldolgoz(szoveg_);
  if (hibasFuggosegSor_ != 0) {
    uzen(hibasFuggosegUzenet(hibasFuggosegSor_));
    return false;
  }
  return true;
}

attributumHalmaz relsema::lezaras(const attributumHalmaz& X) const {
  // Each dependency whose left side lies in S adds its right side once and leaves W, so every pass
  // but the last applies one at least. Example, F = A->B, B->C and X = A: the first pass applies
  // only A->B, the second B->C, and the third adds nothing and returns A, B, C.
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
    // egyenlo_e compares as sets, so a pass that only repeats names already in S ends the loop.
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
  // With no dependencies the answer is true and no vizsgalo is built.
  if (fuggosegek.empty()) return true;
  megorzesVizsgalo vizsgalo(semak, fuggosegek);
  for (std::size_t i = 0; i < fuggosegek.size(); ++i) {
    if (!vizsgalo.orzi_e(i)) return false;
  }
  return true;
}

std::size_t relsema::megorzottSzam() const {
  if (fuggosegek.empty()) return 0;
  megorzesVizsgalo vizsgalo(semak, fuggosegek);
  std::size_t db = 0;
  for (std::size_t i = 0; i < fuggosegek.size(); ++i) db += vizsgalo.orzi_e(i) ? 1 : 0;
  return db;
}

std::vector<fuggosegMagyarazat> relsema::magyaraz() const {
  std::vector<fuggosegMagyarazat> eredmeny(fuggosegek.size());
  if (fuggosegek.empty()) return eredmeny;
  megorzesVizsgalo vizsgalo(semak, fuggosegek);
  for (std::size_t i = 0; i < fuggosegek.size(); ++i) {
    fuggosegMagyarazat& m = eredmeny[i];
    const std::vector<levezetesLepes> lepesek = vizsgalo.levezetes(i);
    m.orzott = vizsgalo.orzi_e(i);
    for (const levezetesLepes& l : lepesek) {
      // Components are on the first lines, one a line.
      m.levezetes.push_back(
          {l.komponens + 1, attributumHalmaz(l.hozzaad.begin(), l.hozzaad.end())});
    }
    // A preserved dependency keeps elert and hianyzik empty.
    if (m.orzott) continue;
    // The views point into fuggosegek[i] and m.levezetes, which do not change while zben is used;
    // zben lets each name in once across X, the steps and Y.
    std::set<std::string_view> zben;
    for (const std::string& a : fuggosegek[i].first) {
      if (zben.insert(a).second) m.elert.push_back(a);
    }
    for (const auto& l : m.levezetes) {
      for (const std::string& a : l.hozzaad) {
        if (zben.insert(a).second) m.elert.push_back(a);
      }
    }
    // Example: X = A, steps adding B and then B, C, and Y = C, D give elert A, B, C and hianyzik
    // D.
    for (const std::string& a : fuggosegek[i].second) {
      if (zben.insert(a).second) m.hianyzik.push_back(a);
    }
  }
  return eredmeny;
}
