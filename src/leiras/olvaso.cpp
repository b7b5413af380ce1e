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
  nevekre(lista, [&](std::string_view a) { eredmeny.emplace_back(a); });
  return eredmeny;
}

fuggoseg fuggosegBont(std::string_view sor) {
  const std::size_t nyil = sor.find(kNyil);
  if (nyil == std::string_view::npos) return {listaBont(sor), {}};
  return nyilnalBont(sor, nyil);
}

tagoltSzoveg tagol(std::string szoveg) {
  tagoltSzoveg t;
  t.szoveg = std::move(szoveg);
  const std::string_view s = t.szoveg;
  // Windows editors begin a UTF-8 file with a byte-order mark; it is no part
  // of the first name.
  const std::size_t eleje =
      s.substr(0, kBajtsorrendJel.size()) == kBajtsorrendJel ? kBajtsorrendJel.size() : 0;
  t.komponensEleje = eleje;
  // The components run up to the first empty line; the dependencies follow
  // it. Without one, every line is a component.
  const std::size_t ures = s.substr(eleje, 1) == "\n" ? eleje : s.find("\n\n", eleje);
  if (ures == std::string_view::npos) {
    t.komponensVege = s.size() > eleje && s.back() == '\n' ? s.size() - 1 : s.size();
    t.fuggosegEleje = t.fuggosegVege = s.size();
  } else {
    t.komponensVege = ures;
    t.fuggosegEleje = t.fuggosegVege = ures == eleje ? ures + 1 : ures + 2;
  }
  const auto komponensek = t.komponensek();
  t.komponensSzam =
      komponensek.empty() ? 0 : std::count(komponensek.begin(), komponensek.end(), '\n') + 1;
  // The dependencies, up to the next empty line, the end, or a line
  // without "->".
  std::size_t poz = t.fuggosegEleje;
  while (poz < s.size() && s[poz] != '\n') {
    const std::size_t lf = std::min(s.find('\n', poz), s.size());
    if (nyilHelye(s.substr(poz, lf - poz)) == std::string_view::npos) {
      t.allapot = olvasasAllapot::hibasFuggoseg;
      t.hibasSor = t.komponensSzam + 1 + t.fuggosegSzam + 1;
      break;
    }
    t.fuggosegVege = lf;
    ++t.fuggosegSzam;
    poz = lf + 1;
  }
  return t;
}

olvasas szovegbolOlvas(std::string szoveg) {
  tagoltSzoveg t = tagol(std::move(szoveg));
  olvasas o;
  o.allapot = t.allapot;
  o.hibasSor = t.hibasSor;
  o.l.semak.reserve(t.komponensSzam);
  sorokra(t.komponensek(), [&](std::string_view sor) { o.l.semak.push_back(listaBont(sor)); });
  o.l.fuggosegek.reserve(t.fuggosegSzam);
  sorokra(t.fuggosegek(), [&](std::string_view sor) {
    o.l.fuggosegek.push_back(nyilnalBont(sor, nyilHelye(sor)));
  });
  o.l.szoveg = std::move(t.szoveg);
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

tagoltSzoveg fajlbolTagol(const char* utvonal) {
  std::string bajtok;
  if (!bajtokBeolvas(utvonal, bajtok)) {
    tagoltSzoveg t;
    t.allapot = olvasasAllapot::olvashatatlan;
    return t;
  }
  szovegModra(bajtok);
  return tagol(std::move(bajtok));
}
