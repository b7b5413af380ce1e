#include "figyelmeztetes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "kodolas.h"

namespace {

constexpr std::string_view kNyil = "->";

// Splits at every comma with no trimming. "A,,B" gives an empty middle name, and an empty list
// gives one empty name. The views point into the input.
std::vector<std::string_view> bont(std::string_view lista) {
  std::vector<std::string_view> nevek;
  for (;;) {
    const std::size_t vesszo = lista.find(',');
    nevek.push_back(lista.substr(0, vesszo));
    if (vesszo == std::string_view::npos) return nevek;
    lista.remove_prefix(vesszo + 1);
  }
}

// LF is not included because lines were already split on it. CR counts as a blank here, but nevet
// checks for a trailing CR before it checks the edges.
bool ures_e(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string kisbetus(std::string_view s) {
  std::string k(s);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return k;
}

// Returns s without the accents of Hungarian letters, in UTF-8 or in
// Windows-1250; the letter case stays.
std::string ekezetNelkul(std::string_view s, bool utf8) {
  std::string k;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (!utf8) {
      // Each byte found in kEkezetes is replaced by the letter at the same index of kAlap, so the
      // two tables must keep the same length and order.
      static const std::string_view kEkezetes =
          "\xe1\xc1\xe9\xc9\xed\xcd\xf3\xd3\xf6\xd6\xf5\xd5\xfa\xda\xfc\xdc\xfb\xdb";
      static const std::string_view kAlap = "aAeEiIoOoOoOuUuUuU";
      const std::size_t hol = kEkezetes.find(s[i]);
      k += hol == std::string_view::npos ? s[i] : kAlap[hol];
      continue;
    }
    // A lead byte is looked up together with the byte after it. On a match both become one ASCII
    // letter and i skips the second byte; otherwise the lead byte is copied and the next byte is
    // handled on its own.
    if ((b == 0xc3 || b == 0xc5) && i + 1 < s.size()) {
      static const std::string_view kC3 =
          "\xa1\x81\xa9\x89\xad\x8d\xb3\x93\xb6\x96\xba\x9a\xbc\x9c";
      static const std::string_view kC3Alap = "aAeEiIoOoOuUuU";
      static const std::string_view kC5 = "\x91\x90\xb1\xb0";
      static const std::string_view kC5Alap = "oOuU";
      const std::string_view& tabla = b == 0xc3 ? kC3 : kC5;
      const std::size_t hol = tabla.find(s[i + 1]);
      if (hol != std::string_view::npos) {
        k += (b == 0xc3 ? kC3Alap : kC5Alap)[hol];
        ++i;
        continue;
      }
    }
    k += s[i];
  }
  return k;
}

// Drops spaces and tabs anywhere, but not CR, unlike ures_e.
std::string szokozNelkul(std::string_view s) {
  std::string k;
  for (char c : s) {
    if (c != ' ' && c != '\t') k += c;
  }
  return k;
}

std::string_view vagott(std::string_view s) {
  while (!s.empty() && ures_e(s.front())) s.remove_prefix(1);
  while (!s.empty() && ures_e(s.back())) s.remove_suffix(1);
  return s;
}

constexpr std::string_view kUnicodeNyil = "\xe2\x86\x92";

}  // namespace

std::string_view kodNeve(figyelmeztetesKod k) {
  switch (k) {
    case figyelmeztetesKod::szelenUres:
      return "szelen-ures";
    case figyelmeztetesKod::nyilKomponensben:
      return "nyil-komponensben";
    case figyelmeztetesKod::nyilAVegeUtan:
      return "nyil-a-vege-utan";
    case figyelmeztetesKod::nyilJobbOldalon:
      return "nyil-jobb-oldalon";
    case figyelmeztetesKod::uresNev:
      return "ures-nev";
    case figyelmeztetesKod::komponensenKivul:
      return "komponensen-kivul";
    case figyelmeztetesKod::ismeteltNev:
      return "ismetelt-nev";
    case figyelmeztetesKod::ismeteltKomponens:
      return "ismetelt-komponens";
    case figyelmeztetesKod::kisNagybetu:
      return "kis-nagybetu";
    case figyelmeztetesKod::nincsFuggoseg:
      return "nincs-fuggoseg";
    case figyelmeztetesKod::utf16:
      return "utf16";
    case figyelmeztetesKod::crAVegen:
      return "cr-a-vegen";
    case figyelmeztetesKod::pontosvesszo:
      return "pontosvesszo";
    case figyelmeztetesKod::unicodeNyil:
      return "unicode-nyil";
    case figyelmeztetesKod::csakEkezet:
      return "csak-ekezet";
    case figyelmeztetesKod::csakSzokoz:
      return "csak-szokoz";
    case figyelmeztetesKod::tablazatExport:
      return "tablazat-export";
  }
  return "";
}

// Every code not listed here, such as kisNagybetu or ismeteltNev, returns false.
bool olvasastValtoztat_e(figyelmeztetesKod k) {
  return k == figyelmeztetesKod::nyilKomponensben || k == figyelmeztetesKod::nyilAVegeUtan ||
         k == figyelmeztetesKod::utf16 || k == figyelmeztetesKod::pontosvesszo ||
         k == figyelmeztetesKod::unicodeNyil || k == figyelmeztetesKod::tablazatExport ||
         k == figyelmeztetesKod::szelenUres;
}

std::vector<figyelmeztetes> figyelmeztet(std::string_view szoveg) {
  std::vector<figyelmeztetes> ki;
  // UTF-16 text has a NUL beside almost every ASCII letter.
  const std::size_t nulla =
      static_cast<std::size_t>(std::count(szoveg.begin(), szoveg.end(), '\0'));
  const bool bom16 = szoveg.substr(0, 2) == "\xff\xfe" || szoveg.substr(0, 2) == "\xfe\xff";
  // A text of 10 bytes with 3 NULs gives 12 >= 10 and is warned about. A text shorter than 4 bytes
  // is judged only by its first two bytes.
  if (bom16 || (szoveg.size() >= 4 && 4 * nulla >= szoveg.size())) {
    ki.push_back({0, figyelmeztetesKod::utf16, "", ""});
  }
  // The three-byte prefix is removed so that it is not read into the first name. utf8_e then picks
  // ekezetNelkul's table once for the whole file.
  if (szoveg.substr(0, 3) == "\xef\xbb\xbf") szoveg.remove_prefix(3);
  const bool utf8 = utf8_e(szoveg);

  std::vector<std::string_view> sorok;
  // Text with no LF becomes one line, and empty text becomes one empty line.
  for (;;) {
    const std::size_t lf = szoveg.find('\n');
    sorok.push_back(szoveg.substr(0, lf));
    if (lf == std::string_view::npos) break;
    szoveg.remove_prefix(lf + 1);
  }
  // A last line end leaves an empty piece that is no line.
  if (sorok.size() > 1 && sorok.back().empty()) sorok.pop_back();

  // A spreadsheet saves its cells parted by ";" or tabs, often quoted.
  std::size_t nemUres = 0, cellas = 0;
  for (std::string_view sor : sorok) {
    if (sor.empty()) continue;
    ++nemUres;
    cellas += sor.find_first_of(";\t\"") != std::string_view::npos;
  }
  // With 3 non-empty lines, 2 of them holding ";", a tab or a quote, 4 > 3 holds. The per-line
  // pontosvesszo warning is then suppressed, so the file gets a single warning.
  const bool tablazatbol = nemUres >= 2 && 2 * cellas > nemUres;
  if (tablazatbol) ki.push_back({0, figyelmeztetesKod::tablazatExport, "", ""});
  for (std::size_t s = 0; s < sorok.size(); ++s) {
    if (!tablazatbol && sorok[s].find(';') != std::string_view::npos) {
      ki.push_back({s + 1, figyelmeztetesKod::pontosvesszo, std::string(sorok[s]), ""});
    }
    if (sorok[s].find(kUnicodeNyil) != std::string_view::npos) {
      ki.push_back({s + 1, figyelmeztetesKod::unicodeNyil, std::string(sorok[s]), ""});
    }
  }

  std::unordered_set<std::string_view> komponensben;
  std::map<std::string, std::string_view> kisbetusen;  // lower-case form -> first spelling
  std::set<std::string, std::less<>> jelzettEset;
  std::map<std::string, std::string_view> ekezetlenul, szokoztelenul;  // form -> first spelling
  std::set<std::string, std::less<>> jelzettEkezet, jelzettSzokoz;
  // Only the first of the empty, trailing CR and edge blank checks fires. Each normalized map
  // keeps the first spelling of its form. A later, different spelling is warned about once per
  // spelling, with masik naming the first. For example, "Nev", "nev", "nev" gives one kisNagybetu,
  // on the second.
  auto nevet = [&](std::size_t sor, std::string_view nev,
                   std::unordered_set<std::string_view>& soron) {
    if (nev.empty()) {
      ki.push_back({sor, figyelmeztetesKod::uresNev, "", ""});
    } else if (nev.back() == '\r') {
      ki.push_back({sor, figyelmeztetesKod::crAVegen, std::string(nev), ""});
    } else if (ures_e(nev.front()) || ures_e(nev.back())) {
      ki.push_back({sor, figyelmeztetesKod::szelenUres, std::string(nev), ""});
    }
    if (!soron.insert(nev).second) {
      ki.push_back({sor, figyelmeztetesKod::ismeteltNev, std::string(nev), ""});
    }
    auto [it, uj] = kisbetusen.emplace(kisbetus(nev), nev);
    if (!uj && it->second != nev && jelzettEset.insert(std::string(nev)).second) {
      ki.push_back(
          {sor, figyelmeztetesKod::kisNagybetu, std::string(nev), std::string(it->second)});
    }
    auto [e, ujE] = ekezetlenul.emplace(ekezetNelkul(nev, utf8), nev);
    if (!ujE && e->second != nev && jelzettEkezet.insert(std::string(nev)).second) {
      ki.push_back({sor, figyelmeztetesKod::csakEkezet, std::string(nev), std::string(e->second)});
    }
    // Blanks at an edge have their own warning.
    auto [z, ujZ] = szokoztelenul.emplace(szokozNelkul(nev), nev);
    // Names that differ only at their edges are left to szelenUres and are not reported again
    // here.
    if (!ujZ && z->second != nev && vagott(z->second) != vagott(nev) &&
        jelzettSzokoz.insert(std::string(nev)).second) {
      ki.push_back({sor, figyelmeztetesKod::csakSzokoz, std::string(nev), std::string(z->second)});
    }
  };

  std::size_t i = 0;
  std::map<std::vector<std::string_view>, std::size_t> komponensek;
  // The component section ends at the first empty line or at the end of the text.
  for (; i < sorok.size() && !sorok[i].empty(); ++i) {
    const std::size_t sor = i + 1;
    if (sorok[i].find(kNyil) != std::string_view::npos) {
      ki.push_back({sor, figyelmeztetesKod::nyilKomponensben, std::string(sorok[i]), ""});
    }
    std::unordered_set<std::string_view> soron;
    std::vector<std::string_view> nevek = bont(sorok[i]);
    for (std::string_view nev : nevek) {
      nevet(sor, nev, soron);
      komponensben.insert(nev);
    }
    // Sorting and deduplicating make "A,B" and "B,A,A" the same component. The map keeps the first
    // line number, which goes into masik.
    std::sort(nevek.begin(), nevek.end());
    nevek.erase(std::unique(nevek.begin(), nevek.end()), nevek.end());
    auto [it, uj] = komponensek.emplace(std::move(nevek), sor);
    if (!uj) {
      ki.push_back({sor, figyelmeztetesKod::ismeteltKomponens, std::string(sorok[i]),
                    std::to_string(it->second)});
    }
  }
  // If the components ran to the end, i passes the size and the later loops do not run.
  ++i;  // the empty line
  std::size_t fuggosegSzam = 0;
  std::unordered_set<std::string_view> kivulJelzett;
  for (; i < sorok.size() && !sorok[i].empty(); ++i) {
    const std::size_t sor = i + 1;
    const std::size_t nyil = sorok[i].find(kNyil);
    // A line without an arrow is skipped; figyelmeztet's requirement says such a file is refused
    // before this.
    if (nyil == std::string_view::npos) continue;
    ++fuggosegSzam;
    // The line is split at the first "->", so any further arrow lands in the right side.
    const std::string_view bal = sorok[i].substr(0, nyil), jobb = sorok[i].substr(nyil + 2);
    if (jobb.find(kNyil) != std::string_view::npos) {
      ki.push_back({sor, figyelmeztetesKod::nyilJobbOldalon, std::string(sorok[i]), ""});
    }
    // Each side has its own soron, so a name on both sides is not a repeat. komponensenKivul is
    // reported once per name for the whole file.
    for (std::string_view oldal : {bal, jobb}) {
      std::unordered_set<std::string_view> soron;
      for (std::string_view nev : bont(oldal)) {
        nevet(sor, nev, soron);
        if (!komponensben.count(nev) && kivulJelzett.insert(nev).second) {
          ki.push_back({sor, figyelmeztetesKod::komponensenKivul, std::string(nev), ""});
        }
      }
    }
  }
  if (fuggosegSzam == 0) ki.push_back({0, figyelmeztetesKod::nincsFuggoseg, "", ""});
  // ++i skips the empty line that ended the dependencies. Nothing after it is read, so an arrow
  // there is warned about.
  for (++i; i < sorok.size(); ++i) {
    if (sorok[i].find(kNyil) != std::string_view::npos) {
      ki.push_back({i + 1, figyelmeztetesKod::nyilAVegeUtan, std::string(sorok[i]), ""});
    }
  }
  // The stable sort keeps warnings on the same line in the order they were found.
  std::stable_sort(ki.begin(), ki.end(),
                   [](const figyelmeztetes& a, const figyelmeztetes& b) { return a.sor < b.sor; });
  return ki;
}
