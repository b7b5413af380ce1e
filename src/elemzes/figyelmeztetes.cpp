#include "figyelmeztetes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr std::string_view kNyil = "->";

std::vector<std::string_view> bont(std::string_view lista) {
  std::vector<std::string_view> nevek;
  for (;;) {
    const std::size_t vesszo = lista.find(',');
    nevek.push_back(lista.substr(0, vesszo));
    if (vesszo == std::string_view::npos) return nevek;
    lista.remove_prefix(vesszo + 1);
  }
}

bool ures_e(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string kisbetus(std::string_view s) {
  std::string k(s);
  for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return k;
}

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
  }
  return "";
}

bool olvasastValtoztat_e(figyelmeztetesKod k) {
  return k == figyelmeztetesKod::nyilKomponensben || k == figyelmeztetesKod::nyilAVegeUtan ||
         k == figyelmeztetesKod::utf16;
}

std::vector<figyelmeztetes> figyelmeztet(std::string_view szoveg) {
  std::vector<figyelmeztetes> ki;
  // UTF-16 text has a NUL beside almost every ASCII letter.
  const std::size_t nulla =
      static_cast<std::size_t>(std::count(szoveg.begin(), szoveg.end(), '\0'));
  const bool bom16 = szoveg.substr(0, 2) == "\xff\xfe" || szoveg.substr(0, 2) == "\xfe\xff";
  if (bom16 || (szoveg.size() >= 4 && 4 * nulla >= szoveg.size())) {
    ki.push_back({0, figyelmeztetesKod::utf16, "", ""});
  }
  if (szoveg.substr(0, 3) == "\xef\xbb\xbf") szoveg.remove_prefix(3);

  std::vector<std::string_view> sorok;
  for (;;) {
    const std::size_t lf = szoveg.find('\n');
    sorok.push_back(szoveg.substr(0, lf));
    if (lf == std::string_view::npos) break;
    szoveg.remove_prefix(lf + 1);
  }
  // A last line end leaves an empty piece that is no line.
  if (sorok.size() > 1 && sorok.back().empty()) sorok.pop_back();

  std::unordered_set<std::string_view> komponensben;
  std::map<std::string, std::string_view> kisbetusen;  // lower-case form -> first spelling
  std::set<std::string, std::less<>> jelzettEset;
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
  };

  std::size_t i = 0;
  std::map<std::vector<std::string_view>, std::size_t> komponensek;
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
    std::sort(nevek.begin(), nevek.end());
    nevek.erase(std::unique(nevek.begin(), nevek.end()), nevek.end());
    auto [it, uj] = komponensek.emplace(std::move(nevek), sor);
    if (!uj) {
      ki.push_back({sor, figyelmeztetesKod::ismeteltKomponens, std::string(sorok[i]),
                    std::to_string(it->second)});
    }
  }
  ++i;  // the empty line
  std::size_t fuggosegSzam = 0;
  std::unordered_set<std::string_view> kivulJelzett;
  for (; i < sorok.size() && !sorok[i].empty(); ++i) {
    const std::size_t sor = i + 1;
    const std::size_t nyil = sorok[i].find(kNyil);
    if (nyil == std::string_view::npos) continue;
    ++fuggosegSzam;
    const std::string_view bal = sorok[i].substr(0, nyil), jobb = sorok[i].substr(nyil + 2);
    if (jobb.find(kNyil) != std::string_view::npos) {
      ki.push_back({sor, figyelmeztetesKod::nyilJobbOldalon, std::string(sorok[i]), ""});
    }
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
  for (++i; i < sorok.size(); ++i) {
    if (sorok[i].find(kNyil) != std::string_view::npos) {
      ki.push_back({i + 1, figyelmeztetesKod::nyilAVegeUtan, std::string(sorok[i]), ""});
    }
  }
  std::stable_sort(ki.begin(), ki.end(),
                   [](const figyelmeztetes& a, const figyelmeztetes& b) { return a.sor < b.sor; });
  return ki;
}
