#include "olvaso.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "utvonal.h"

namespace {

constexpr std::string_view kNyil = "->";
constexpr std::string_view kBajtsorrendJel = "\xef\xbb\xbf";

// Returns the dependency of a line whose first "->" starts at nyil.
fuggoseg nyilnalBont(std::string_view sor, std::size_t nyil) {
  return {listaBont(sor.substr(0, nyil)), listaBont(sor.substr(nyil + kNyil.size()))};
}

}  // namespace

bool bajtokBeolvas(const char* utvonal, std::string& ide) {
  std::FILE* f = fajlMegnyit(utvonal, "rb");
  if (f == nullptr) return false;
  // A regular file's size saves the growing; a pipe or device just grows.
  std::uint64_t meret = 0;
  ide.resize(szabalyosFajl_e(utvonal, &meret) ? static_cast<std::size_t>(meret) + 1 : 0);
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

fuggoseg fuggosegBont(std::string_view sor) {
  const std::size_t nyil = sor.find(kNyil);
  if (nyil == std::string_view::npos) return {listaBont(sor), {}};
  return nyilnalBont(sor, nyil);
}

olvasas szovegbolOlvas(std::string szoveg) {
  olvasas o;
  o.l.szoveg = std::move(szoveg);
  const std::string_view maradek = o.l.szoveg;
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
    poz = lf + 1;
    ++sorSzam;
    return true;
  };
  // Every component line takes at least two bytes, up to the first empty line.
  const std::size_t ures = maradek.substr(poz, 1) == "\n" ? 0 : maradek.find("\n\n");
  o.l.semak.reserve(
      std::count(maradek.begin(), maradek.begin() + std::min(ures, maradek.size()), '\n') + 1);
  while (kovetkezo() && !sor.empty()) o.l.semak.push_back(listaBont(sor));
  if (sor.empty()) {
    while (kovetkezo() && !sor.empty()) {
      const std::size_t nyil = sor.find(kNyil);
      if (nyil == std::string_view::npos) {
        o.allapot = olvasasAllapot::hibasFuggoseg;
        o.hibasSor = sorSzam;
        break;
      }
      o.l.fuggosegek.push_back(nyilnalBont(sor, nyil));
    }
  }
  return o;
}

olvasas bajtokbolOlvas(std::string bajtok) {
  szovegModra(bajtok);
  return szovegbolOlvas(std::move(bajtok));
}

olvasas fajlbolOlvas(const char* utvonal) {
  std::string bajtok;
  if (!bajtokBeolvas(utvonal, bajtok)) {
    olvasas o;
    o.allapot = olvasasAllapot::olvashatatlan;
    return o;
  }
  return bajtokbolOlvas(std::move(bajtok));
}
