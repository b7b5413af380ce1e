#include "jsoniro.h"

#include <cstdio>
#include <string_view>

#include "elemzesiro.h"
#include "fedesiro.h"
#include "kodolas.h"
#include "nevalak.h"
#include "szovegiro.h"
#include "terviro.h"
#include "uldozesiro.h"

void jsonSzoveg(std::string& ki, std::string_view s) {
  ki += '"';
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      ki += '\\';
      ki += c;
    } else if (b < 0x20) {
      char kod[8];
      std::snprintf(kod, sizeof kod, "\\u%04x", b);
      ki += kod;
    } else {
      ki += c;
    }
  }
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

void fuggosegekJson(std::string& ki, const fajlMagyarazat& m, const nevAlak& nev) {
  ki += "[";
  for (std::size_t i = 0; i < m.magyarazat.size(); ++i) {
    const auto& f = m.magyarazat[i];
    ki += i ? ",{" : "{";
    ki += "\"sor\":" + std::to_string(m.l.elsoFuggosegSor() + i) + ",\"bal\":";
    jsonLista(ki, m.l.fuggosegek[i].first, nev);
    ki += ",\"jobb\":";
    jsonLista(ki, m.l.fuggosegek[i].second, nev);
    ki += std::string(",\"orzott\":") + (f.orzott ? "true" : "false") + ",\"elert\":";
    jsonLista(ki, f.elert, nev);
    ki += ",\"hianyzik\":";
    jsonLista(ki, f.hianyzik, nev);
    ki += ",\"levezetes\":[";
    for (std::size_t j = 0; j < f.levezetes.size(); ++j) {
      ki += j ? ",{" : "{";
      ki += "\"komponens\":" + std::to_string(f.levezetes[j].komponensHely + 1) + ",\"hozzaad\":";
      jsonLista(ki, f.levezetes[j].hozzaad, nev);
      ki += "}";
    }
    ki += "]";
    ellenpeldaJson(ki, f.ellenpeldaja, m.egesz.nevek, nev);
    ki += "}";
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
    ki += m == ok::tablaMerete ? "tablaMerete" : m == ok::osztott ? "osztottCellak" : "lepesek";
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

void fajlJson(std::string& ki, const fajlMagyarazat& m, nyelv ny) {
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
  fuggosegekJson(ki, m, nev);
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
  fedesJson(ki, m, nev);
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

std::string magyarazatJson(const std::vector<fajlMagyarazat>& mind, nyelv ny) {
  std::string ki = "[";
  for (std::size_t k = 0; k < mind.size(); ++k) {
    ki += k ? ",\n" : "\n";
    fajlJson(ki, mind[k], ny);
  }
  return ki + "\n]\n";
}
