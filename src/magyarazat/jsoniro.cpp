#include "jsoniro.h"

#include <charconv>
#include <string_view>

#include "elemzesiro.h"
#include "fedesiro.h"
#include "kodolas.h"
#include "nevalak.h"
#include "szovegiro.h"
#include "terviro.h"
#include "uldozesiro.h"

void jsonSzoveg(std::string& ki, std::string_view s) {
  static const char kJegyek[] = "0123456789abcdef";
  ki += '"';
  // The bytes that need no escape go in runs.
  std::size_t eleje = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b >= 0x20 && b != '"' && b != '\\') continue;
    ki.append(s.data() + eleje, i - eleje);
    if (b < 0x20) {
      const char kod[] = {'\\', 'u', '0', '0', kJegyek[b >> 4], kJegyek[b & 15]};
      ki.append(kod, sizeof kod);
    } else {
      ki += '\\';
      ki += s[i];
    }
    eleje = i + 1;
  }
  ki.append(s.data() + eleje, s.size() - eleje);
  ki += '"';
}

namespace {

template <class Nevek>
void jsonLista(std::string& ki, const Nevek& h, const nevAlak& nev) {
  ki += '[';
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i) ki += ',';
    jsonSzoveg(ki, nev(h[i]));
  }
  ki += ']';
}

// A piece goes out once it passes this many bytes.
constexpr std::size_t kDarab = 1 << 16;

void szamot(std::string& ki, std::size_t n) {
  char jegyek[24];
  const auto e = std::to_chars(jegyek, jegyek + sizeof jegyek, n);
  ki.append(jegyek, e.ptr);
}

void fuggosegJson(std::string& ki, const fajlMagyarazat& m, std::size_t i,
                  const fuggosegMagyarazat& f, const nevAlak& nev) {
  ki += i ? ",{\"sor\":" : "{\"sor\":";
  szamot(ki, m.l.elsoFuggosegSor() + i);
  ki += ",\"bal\":";
  jsonLista(ki, m.l.fuggosegek[i].first, nev);
  ki += ",\"jobb\":";
  jsonLista(ki, m.l.fuggosegek[i].second, nev);
  ki += f.orzott ? ",\"orzott\":true,\"elert\":" : ",\"orzott\":false,\"elert\":";
  jsonLista(ki, f.elert, nev);
  ki += ",\"hianyzik\":";
  jsonLista(ki, f.hianyzik, nev);
  ki += ",\"levezetes\":[";
  for (std::size_t j = 0; j < f.levezetes.size(); ++j) {
    ki += j ? ",{\"komponens\":" : "{\"komponens\":";
    szamot(ki, f.levezetes[j].komponensHely + std::size_t{1});
    ki += ",\"hozzaad\":";
    jsonLista(ki, f.levezetes[j].hozzaad, nev);
    ki += '}';
  }
  ki += ']';
  const fuggosegMagyarazat& tartott = m.magyarazat[i];
  if (tartott.ellenpeldaIrasnal) {
    ellenpeldaJson(ki, zEllenpeldaja(m.egesz, f.elert), m.egesz.nevek, nev);
  } else {
    ellenpeldaJson(ki, tartott.ellenpeldaja, m.egesz.nevek, nev);
  }
  ki += '}';
}

using kiado = std::function<void(std::string_view)>;

void kiurit(std::string& ki, const kiado& kiad) {
  kiad(ki);
  ki.clear();
}

void fuggosegekJson(std::string& ki, const fajlMagyarazat& m, const nevAlak& nev,
                    const kiado& kiad) {
  ki += "[";
  fuggosegBejaro bejaro(m);
  for (std::size_t i = 0; i < m.magyarazat.size(); ++i) {
    fuggosegJson(ki, m, i, bejaro[i], nev);
    if (ki.size() >= kDarab) kiurit(ki, kiad);
  }
  ki += "]";
}

void vesztesegmentesJson(std::string& ki, const fajlMagyarazat& fm, const nevAlak& nev) {
  const vesztesegmentesEredmeny& v = fm.vesztesegmentes;
  const ellenpelda& e = fm.vesztesegEllenpelda;
  ki += "{\"igen\":";
  ki += !v.eldontve ? "null" : v.igen ? "true" : "false";
  ki += ",\"komponens\":" + (v.igen ? std::to_string(v.komponensHely + 1) : std::string("null"));
  ki += ",\"kimarad\":";
  jsonLista(ki, v.kimarad, nev);
  if (!v.eldontve) {
    // Which budget stopped it, how far it got, and the budget's figure.
    using ok = vesztesegmentesEredmeny::ok;
    const ok::fajta m = v.nemEldontve.miert;
    ki += ",\"okNemEldontve\":{\"ok\":\"";
    ki += m == ok::tablaMerete ? "tablaMerete" : m == ok::memoria ? "memoria" : "lepesek";
    ki += "\",\"mennyi\":" + std::to_string(v.nemEldontve.mennyi) +
          ",\"hatar\":" + std::to_string(v.nemEldontve.hatar) + "}";
  }
  if (v.vanTablazat) {
    // The chased tableau: per row, per column, 0 for the distinguished
    // symbol, else a number that rows share when the chase made them equal.
    ki += ",\"tabla\":{\"oszlopok\":";
    jsonLista(ki, v.oszlopok, nev);
    ki += ",\"sorok\":[";
    for (std::size_t r = 0; r < v.szimbolumok.size(); ++r) {
      ki += r ? ",[" : "[";
      for (std::size_t c = 0; c < v.szimbolumok[r].size(); ++c) {
        ki += (c ? "," : "") + std::to_string(v.szimbolumok[r][c]);
      }
      ki += "]";
    }
    ki += "]}";
  }
  ellenpeldaJson(ki, e, v.oszlopok, nev);
  uldozesJson(ki, fm, nev);
  ki += "}";
}

void fajlJson(std::string& ki, const fajlMagyarazat& m, nyelv ny, const kiado& kiad) {
  ki += "{\"fajl\":";
  jsonSzoveg(ki, utf8Kent(m.fajl, utf8_e(m.fajl)));
  ki += ",\"allapot\":" + std::to_string(m.allapot) + ",\"hiba\":";
  if (m.allapot != 0) {
    jsonSzoveg(ki, m.hiba);
    ki += "}";
    return;
  }
  const nevAlak nev(m.utf8);
  ki += std::string("null,\"orzo\":") + (m.orzo ? "true" : "false") + ",\"komponensek\":[";
  for (std::size_t i = 0; i < m.l.semak.size(); ++i) {
    if (i) ki += ",";
    jsonLista(ki, m.l.semak[i], nev);
  }
  ki += "],\"fuggosegek\":";
  fuggosegekJson(ki, m, nev, kiad);
  ki += ",\"vesztesegmentes\":";
  vesztesegmentesJson(ki, m, nev);
  ki += ",\"javaslat\":[";
  for (std::size_t i = 0; i < m.javitas.javaslatok.size(); ++i) {
    const javaslat& j = m.javitas.javaslatok[i];
    ki += i ? ",{\"komponens\":" : "{\"komponens\":";
    jsonLista(ki, j.attributumok, nev);
    ki += ",\"fuggoseg\":" + (j.fuggosegHely == javaslat::kKulcs
                                  ? std::string("null")
                                  : std::to_string(m.l.elsoFuggosegSor() + j.fuggosegHely));
    ki += "}";
  }
  ki += std::string("],\"javaslatTeljes\":") + (m.javitas.teljes ? "true" : "false");
  tervekJson(ki, m, nev);
  fedesJson(ki, m, nev, [&kiad](std::string& d) {
    if (d.size() >= kDarab) kiurit(d, kiad);
  });
  ki += ",\"figyelmeztetesek\":[";
  for (std::size_t i = 0; i < m.figyelmeztetesek.size(); ++i) {
    const auto& f = m.figyelmeztetesek[i];
    ki += i ? ",{" : "{";
    ki += "\"sor\":" + std::to_string(f.sor) + ",\"kod\":";
    jsonSzoveg(ki, kodNeve(f.kod));
    ki += ",\"szoveg\":";
    jsonSzoveg(ki, figyelmeztetesSzovege(f, nev, ny));
    ki += "}";
  }
  ki += "]";
  elemzesJson(ki, m, nev, jsonSzoveg);
  ki += "}";
}

}  // namespace

void magyarazatJsonIr(const std::vector<fajlMagyarazat>& mind, nyelv ny, const kiado& kiad) {
  std::string ki = "[";
  for (std::size_t k = 0; k < mind.size(); ++k) {
    ki += k ? ",\n" : "\n";
    fajlJson(ki, mind[k], ny, kiad);
    if (ki.size() >= kDarab) kiurit(ki, kiad);
  }
  ki += "\n]\n";
  kiad(ki);
}

std::string magyarazatJson(const std::vector<fajlMagyarazat>& mind, nyelv ny) {
  std::string s;
  magyarazatJsonIr(mind, ny, [&s](std::string_view d) { s += d; });
  return s;
}
