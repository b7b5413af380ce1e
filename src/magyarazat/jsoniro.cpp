#include "jsoniro.h"

#include <algorithm>
#include <charconv>
#include <cstring>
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

// Writes a JSON piece into a string through a pointer: the string is grown
// in large steps and cut to what was written when done, so that the
// derivations' many short names and numbers cost a copy each, not a call
// of the string's own.
class jsonIro {
 public:
  explicit jsonIro(std::string& ki) : ki_(ki), n_(ki.size()) {}
  ~jsonIro() { ki_.resize(n_); }
  jsonIro(const jsonIro&) = delete;
  jsonIro& operator=(const jsonIro&) = delete;

  std::size_t meret() const { return n_; }
  void ir(std::string_view s) {
    char* p = hely(s.size());
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
    n_ += s.size();
  }
  void ir(char c) {
    *hely(1) = c;
    ++n_;
  }
  void szam(std::size_t k) {
    char* p = hely(24);
    n_ = static_cast<std::size_t>(std::to_chars(p, p + 24, k).ptr - ki_.data());
  }
  // s as a JSON string, as jsonSzoveg writes it.
  void szoveg(std::string_view s) {
    for (char c : s) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x20 || c == '"' || c == '\\') {
        kerulo_.clear();
        jsonSzoveg(kerulo_, s);
        ir(kerulo_);
        return;
      }
    }
    char* p = hely(s.size() + 2);
    *p = '"';
    if (!s.empty()) std::memcpy(p + 1, s.data(), s.size());
    p[s.size() + 1] = '"';
    n_ += s.size() + 2;
  }
  template <class Nevek>
  void lista(const Nevek& h, const nevAlak& nev) {
    ir('[');
    for (std::size_t i = 0; i < h.size(); ++i) {
      if (i) ir(',');
      szoveg(nev(h[i]));
    }
    ir(']');
  }
  // Gives what was written to kiad and starts again from an empty piece.
  void kiurit(const std::function<void(std::string_view)>& kiad) {
    kiad(std::string_view(ki_.data(), n_));
    n_ = 0;
  }

 private:
  // Returns where k more bytes go, the string grown when it lacks them.
  char* hely(std::size_t k) {
    if (ki_.size() - n_ < k) ki_.resize(std::max(n_ + k, 2 * ki_.size() + 4096));
    return &ki_[n_];
  }

  std::string& ki_;
  std::size_t n_;
  std::string kerulo_;  // a name with bytes to escape
};

// The counterexamples of the lost dependencies as the JSON gives them: the
// columns and the first row, all 0, are the same in each, so they are
// written out once.
class ellenpeldaIro {
 public:
  ellenpeldaIro(const egeszFuggosegek& egesz, const nevAlak& nev) : egesz_(egesz), nev_(nev) {}

  // Writes e as ellenpeldaJson does over egesz's names.
  void ir(jsonIro& w, const ellenpelda& e) {
    if (!e.van) return;
    w.ir(oszlopok());
    for (std::size_t r = 0; r < e.sorok.size(); ++r) {
      w.ir(r ? ",[" : "[");
      for (std::size_t c = 0; c < e.sorok[r].size(); ++c) {
        if (c) w.ir(',');
        w.szoveg(e.sorok[r][c]);
      }
      w.ir(']');
    }
    w.ir("]}");
  }
  // Writes zEllenpeldaja(egesz, Z) as ellenpeldaJson does.
  void zbol(jsonIro& w, const std::vector<std::string_view>& Z) {
    const std::size_t n = egesz_.nevek.size();
    zben_.assign(n, 0);
    for (std::string_view a : Z) zben_[egesz_.szama(std::string(a))] = 1;
    w.ir(oszlopok());
    w.ir(nullasSor());
    w.ir(",[");
    for (std::size_t c = 0; c < n; ++c) {
      if (c) w.ir(',');
      w.ir(zben_[c] ? "\"0\"" : "\"1\"");
    }
    w.ir("]]}");
  }

 private:
  // Returns the member up to the rows: ,"ellenpelda":{"oszlopok":[...],"sorok":[
  const std::string& oszlopok() {
    if (oszlopok_.empty()) {
      oszlopok_ = ",\"ellenpelda\":{\"oszlopok\":[";
      for (std::size_t i = 0; i < egesz_.nevek.size(); ++i) {
        if (i) oszlopok_ += ',';
        jsonSzoveg(oszlopok_, nev_(egesz_.nevek[i]));
      }
      oszlopok_ += "],\"sorok\":[";
    }
    return oszlopok_;
  }
  const std::string& nullasSor() {
    if (nullasSor_.empty()) {
      nullasSor_ = "[";
      for (std::size_t c = 0; c < egesz_.nevek.size(); ++c) nullasSor_ += c ? ",\"0\"" : "\"0\"";
      nullasSor_ += "]";
    }
    return nullasSor_;
  }

  const egeszFuggosegek& egesz_;
  const nevAlak& nev_;
  std::string oszlopok_, nullasSor_;
  std::vector<char> zben_;
};

void fuggosegJson(jsonIro& w, const fajlMagyarazat& m, std::size_t i, const fuggosegMagyarazat& f,
                  const nevAlak& nev, ellenpeldaIro& ellenpeldak) {
  w.ir(i ? ",{\"sor\":" : "{\"sor\":");
  w.szam(m.l.elsoFuggosegSor() + i);
  w.ir(",\"bal\":");
  w.lista(m.l.fuggosegek[i].first, nev);
  w.ir(",\"jobb\":");
  w.lista(m.l.fuggosegek[i].second, nev);
  w.ir(f.orzott ? ",\"orzott\":true,\"elert\":" : ",\"orzott\":false,\"elert\":");
  w.lista(f.elert, nev);
  w.ir(",\"hianyzik\":");
  w.lista(f.hianyzik, nev);
  w.ir(",\"levezetes\":[");
  for (std::size_t j = 0; j < f.levezetes.size(); ++j) {
    w.ir(j ? ",{\"komponens\":" : "{\"komponens\":");
    w.szam(f.levezetes[j].komponensHely + std::size_t{1});
    w.ir(",\"hozzaad\":");
    w.lista(f.levezetes[j].hozzaad, nev);
    w.ir('}');
  }
  w.ir(']');
  const fuggosegMagyarazat& tartott = m.magyarazat[i];
  if (tartott.ellenpeldaIrasnal) {
    ellenpeldak.zbol(w, f.elert);
  } else {
    ellenpeldak.ir(w, tartott.ellenpeldaja);
  }
  w.ir('}');
}

using kiado = std::function<void(std::string_view)>;

void kiurit(std::string& ki, const kiado& kiad) {
  kiad(ki);
  ki.clear();
}

void fuggosegekJson(std::string& ki, const fajlMagyarazat& m, const nevAlak& nev,
                    const kiado& kiad) {
  jsonIro w(ki);
  w.ir('[');
  fuggosegBejaro bejaro(m);
  ellenpeldaIro ellenpeldak(m.egesz, nev);
  for (std::size_t i = 0; i < m.magyarazat.size(); ++i) {
    fuggosegJson(w, m, i, bejaro[i], nev, ellenpeldak);
    if (w.meret() >= kDarab) w.kiurit(kiad);
  }
  w.ir(']');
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
