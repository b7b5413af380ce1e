/*
 * Turns one description file into an explanation record, then renders a list of such records as
 * readable text in Hungarian or English, as a tab-separated summary, or as JSON. magyaraz does all
 * the deciding: it brings the bytes to text-mode form, reads them through relsema, and stores the
 * verdict, one explanation per dependency, the lossless-join result, repair proposals and
 * warnings. The three renderers only read the record. A dependency's line is elsoFuggosegSor plus
 * its index, and every name passes through utf8Kent with the file's utf8 flag.
 */
#include "magyarazat.h"

#include <cstdio>

#include "jelentes.h"
#include "kodolas.h"

namespace {

// Joins names with ", " and, after legfeljebb of them, ends with the count left out: 45 names with
// a limit of 40 give the first 40 and ", … (+5)". The default limit shows all of them.
std::string lista(const attributumHalmaz& h, bool utf8, std::size_t legfeljebb = SIZE_MAX) {
  std::string s;
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i == legfeljebb) {
      s += ", … (+" + std::to_string(h.size() - i) + ")";
      break;
    }
    s += (i ? ", " : "") + utf8Kent(h[i], utf8);
  }
  return s;
}

// Writes a dependency with commas and no blanks: left A,B and right C give "A,B->C", and an empty
// left side gives "->C".
std::string fuggosegSzovege(const fuggoseg& f, bool utf8) {
  std::string s;
  for (std::size_t i = 0; i < f.first.size(); ++i) s += (i ? "," : "") + utf8Kent(f.first[i], utf8);
  s += "->";
  for (std::size_t i = 0; i < f.second.size(); ++i) {
    s += (i ? "," : "") + utf8Kent(f.second[i], utf8);
  }
  return s;
}

// Z in full: X, then what the steps added.
attributumHalmaz teljesZ(const fuggoseg& f, const fuggosegMagyarazat& m) {
  // A lost dependency already carries its Z in elert. For a preserved one, Z is rebuilt: each
  // left-side name is added unless eleme_e finds it in Z, then each step's additions are appended
  // in order.
  if (!m.orzott) return m.elert;
  attributumHalmaz Z;
  for (const std::string& a : f.first) {
    if (!eleme_e(Z, a)) Z.push_back(a);
  }
  for (const auto& l : m.levezetes) Z.insert(Z.end(), l.hozzaad.begin(), l.hozzaad.end());
  return Z;
}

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

void jsonLista(std::string& ki, const attributumHalmaz& h, bool utf8) {
  ki += '[';
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i) ki += ',';
    jsonSzoveg(ki, utf8Kent(h[i], utf8));
  }
  ki += ']';
}

// Shows at most this many names of one Z or one step, so that the text grows
// with the input and not with its square.
constexpr std::size_t kLatszoNevek = 40;

}  // namespace

std::size_t fajlMagyarazat::elveszettSzam() const {
  std::size_t n = 0;
  for (const auto& m : magyarazat) n += !m.orzott;
  return n;
}

fajlMagyarazat magyaraz(std::string fajl, std::string bajtok, bool olvashato) {
  fajlMagyarazat m;
  m.fajl = std::move(fajl);
  // An unreadable file gets allapot 1 and, as its message, the reader's message followed by the
  // driver's, the same two literals as in uzenetek.h.
  if (!olvashato) {
    m.allapot = 1;
    m.hiba = utf8Kent("Hib\xe1s file!Hib\xe1s f\xe1jl!", false);
    return m;
  }
  // The reading below expects the text-mode form, with CR LF turned into LF and everything from
  // byte 1A on dropped.
  szovegModra(bajtok);
  relsema r("");
  const std::size_t hibasSor = r.szovegFeldolgoz(bajtok);
  // A nonzero result is the 1-based line of a dependency without "->"; the record then holds only
  // the message.
  if (hibasSor != 0) {
    m.allapot = 1;
    m.hiba = utf8Kent(hibasFuggosegUzenet(hibasSor), false);
    return m;
  }
  m.utf8 = utf8_e(bajtok);
  m.elsoFuggosegSor = r.semak.size() + 2;
  m.magyarazat = r.magyaraz();
  // orzo falls to false as soon as any dependency is lost.
  for (const auto& f : m.magyarazat) m.orzo = m.orzo && f.orzott;
  m.vesztesegmentes = vesztesegmentes(r.semak, r.fuggosegek);
  // javitas runs only when either test fails, and it also sees the lossless result.
  if (!m.orzo || !m.vesztesegmentes.igen) {
    m.javitas = javitas(r.semak, r.fuggosegek, &m.vesztesegmentes);
  }
  // The sets move out of r only here, after vesztesegmentes and javitas have read them.
  m.komponensek = std::move(r.semak);
  m.fuggosegek = std::move(r.fuggosegek);
  m.figyelmeztetesek = figyelmeztetesek(bajtok);
  return m;
}

std::string figyelmeztetesSzovege(const figyelmeztetes& f, bool utf8, nyelv ny) {
  const bool hu = ny == nyelv::magyar;
  // The name shows in quotes; for ismeteltKomponens, masik holds the earlier line as text, and for
  // kisNagybetu it holds the other name.
  const std::string nev = "\"" + utf8Kent(f.nev, utf8) + "\"";
  switch (f.kod) {
    case figyelmeztetesKod::szelenUres:
      return hu ? "a(z) " + nev + " név szóközzel kezdődik vagy végződik, és az a név része"
                : "the name " + nev + " begins or ends with a blank, which is part of it";
    case figyelmeztetesKod::nyilKomponensben:
      return hu ? "komponenssorban \"->\" áll: hiányzik az üres sor a függőségek előtt?"
                : "a component line holds \"->\": is the empty line before the dependencies "
                  "missing?";
    case figyelmeztetesKod::nyilAVegeUtan:
      return hu ? "a függőségek utáni üres sor után \"->\" áll: ezt a sort nem olvassa a program"
                : "a line after the dependencies' empty line holds \"->\": it is not read";
    case figyelmeztetesKod::nyilJobbOldalon:
      return hu ? "a jobb oldalon \"->\" áll: az is egy attribútum nevének része"
                : "a right side holds \"->\": it is part of an attribute's name";
    case figyelmeztetesKod::uresNev:
      return hu ? "üres attribútumnév (két vessző egymás mellett, vagy vessző a szélén)"
                : "an empty attribute name (two commas together, or one at an end)";
    case figyelmeztetesKod::komponensenKivul:
      return hu ? "a(z) " + nev + " attribútum egyik komponensben sincs"
                : "the attribute " + nev + " is in no component";
    case figyelmeztetesKod::ismeteltNev:
      return hu ? "a(z) " + nev + " név kétszer áll egy sorban"
                : "the name " + nev + " stands twice in one line";
    case figyelmeztetesKod::ismeteltKomponens:
      return hu ? "ez a komponens már szerepelt (" + f.masik + ". sor)"
                : "this component was given before (line " + f.masik + ")";
    case figyelmeztetesKod::kisNagybetu:
      return hu ? "a(z) " + nev + " és \"" + utf8Kent(f.masik, utf8) +
                      "\" csak kis- és nagybetűben tér el: két külön attribútum"
                : "the names " + nev + " and \"" + utf8Kent(f.masik, utf8) +
                      "\" differ only in letter case: they are two attributes";
    case figyelmeztetesKod::nincsFuggoseg:
      return hu ? "nincs egyetlen függőség sem" : "there are no dependencies at all";
    case figyelmeztetesKod::utf16:
      return hu ? "a fájl UTF-16 kódolásúnak látszik; UTF-8-ként vagy Windows-1250-ként mentse"
                : "the file looks like UTF-16; save it as UTF-8 or Windows-1250";
  }
  // Reached only for a code that no case names.
  return "";
}

std::string magyarazatSzovege(const fajlMagyarazat& m, nyelv ny, bool minden) {
  const bool hu = ny == nyelv::magyar;
  std::string s;
  // A failed file gives only the error line, with no verdict or sections.
  if (m.allapot != 0) return s + (hu ? "Hiba: " : "Error: ") + m.hiba + "\n";
  s += hu ? (m.orzo ? "Ítélet: függőségőrző\n" : "Ítélet: nem függőségőrző\n")
          : (m.orzo ? "Verdict: preserving\n" : "Verdict: not preserving\n");
  const std::size_t elveszett = m.elveszettSzam();
  const std::size_t orzott = m.magyarazat.size() - elveszett;
  auto fuggosegSor = [&](std::size_t i) {
    return (hu ? "  " + std::to_string(m.elsoFuggosegSor + i) + ". sor: "
               : "  line " + std::to_string(m.elsoFuggosegSor + i) + ": ") +
           fuggosegSzovege(m.fuggosegek[i], m.utf8) + "\n";
  };
  // Each step names the line of the component it used and what it added, with at most kLatszoNevek
  // names shown.
  auto lepesek = [&](std::size_t i) {
    std::string t;
    for (const auto& l : m.magyarazat[i].levezetes) {
      t += (hu ? "      " + std::to_string(l.komponensSor) + ". sor komponense: +"
               : "      component on line " + std::to_string(l.komponensSor) + ": +") +
           lista(l.hozzaad, m.utf8, kLatszoNevek) + "\n";
    }
    return t;
  };
  // Lost dependencies are listed whenever there are any, with Z, the missing names and the steps
  // if any were made; preserved ones are listed only when minden is set.
  if (elveszett > 0) {
    s += (hu ? "Elveszett függőségek: " : "Lost dependencies: ") + std::to_string(elveszett) + "\n";
    for (std::size_t i = 0; i < m.magyarazat.size(); ++i) {
      const auto& f = m.magyarazat[i];
      if (f.orzott) continue;
      s += fuggosegSor(i);
      s += (hu ? "    Z: " : "    Z: ") + lista(f.elert, m.utf8, kLatszoNevek) + "\n";
      s += (hu ? "    hiányzik: " : "    missing: ") + lista(f.hianyzik, m.utf8, kLatszoNevek) +
           "\n";
      if (!f.levezetes.empty()) s += (hu ? "    lépések:\n" : "    steps:\n") + lepesek(i);
    }
  }
  s += (hu ? "Megőrzött függőségek: " : "Preserved dependencies: ") + std::to_string(orzott) +
       (hu ? " / " : " of ") + std::to_string(m.magyarazat.size()) + "\n";
  if (minden) {
    for (std::size_t i = 0; i < m.magyarazat.size(); ++i) {
      if (!m.magyarazat[i].orzott) continue;
      s += fuggosegSor(i);
      if (m.magyarazat[i].levezetes.empty()) {
        s += hu ? "    triviális: a jobb oldal a bal oldalon belül van\n"
                : "    trivial: the right side lies within the left side\n";
      } else {
        s += (hu ? "    lépések:\n" : "    steps:\n") + lepesek(i);
      }
    }
  }
  const vesztesegmentesEredmeny& v = m.vesztesegmentes;
  // There are three outcomes: undecided, yes with the row that became all distinguished, and no,
  // split by whether some attribute is in no component.
  if (!v.eldontve) {
    s += hu ? "Veszteségmentes: nem dőlt el (túl nagy a tábla)\n"
            : "Lossless join: not decided (the tableau is too large)\n";
  } else if (v.igen) {
    // v.komponens is 0-based and component i stands on line i + 1, so the yes case prints
    // v.komponens + 1.
    s += hu ? "Veszteségmentes: igen, a(z) " + std::to_string(v.komponens + 1) +
                  ". sor komponensének sora lett végig kitüntetett\n"
            : "Lossless join: yes, the row of the component on line " +
                  std::to_string(v.komponens + 1) + " became all distinguished\n";
  } else if (!v.kimarad.empty()) {
    s += (hu ? "Veszteségmentes: nem, egyik komponensben sincs: "
             : "Lossless join: no, in no component: ") +
         lista(v.kimarad, m.utf8, kLatszoNevek) + "\n";
  } else {
    s += hu ? "Veszteségmentes: nem, egyik sor sem lett végig kitüntetett\n"
            : "Lossless join: no, no row became all distinguished\n";
  }
  if (!m.javitas.javaslatok.empty()) {
    s +=
        hu ? "Javaslat: ezeket a komponenseket érdemes hozzáadni\n" : "Repair: components to add\n";
    for (const javaslat& j : m.javitas.javaslatok) {
      s += "  " + lista(j.komponens, m.utf8, kLatszoNevek);
      // kKulcs marks a proposal that adds a key for the lossless join; any other value is the
      // index of the dependency it serves, printed as its line.
      if (j.fuggoseg == javaslat::kKulcs) {
        s += hu ? "   (kulcs: ettől veszteségmentes)\n" : "   (a key: for the lossless join)\n";
      } else {
        const std::string sor = std::to_string(m.elsoFuggosegSor + j.fuggoseg);
        s += hu ? "   (a(z) " + sor + ". sor függőségéhez)\n" : "   (for line " + sor + ")\n";
      }
    }
  }
  if (!m.figyelmeztetesek.empty()) {
    s += (hu ? "Figyelmeztetések: " : "Warnings: ") + std::to_string(m.figyelmeztetesek.size()) +
         "\n";
    for (const auto& f : m.figyelmeztetesek) {
      s += "  ";
      // A warning with sor 0 belongs to no line and gets no line prefix.
      if (f.sor != 0)
        s += hu ? std::to_string(f.sor) + ". sor: " : "line " + std::to_string(f.sor) + ": ";
      // The code's name follows in brackets in both languages.
      s += figyelmeztetesSzovege(f, m.utf8, ny) + " [" + std::string(kodNeve(f.kod)) + "]\n";
    }
  }
  return s;
}

// Writes one tab-separated row per file after a header; a failed file shows its message in the
// verdict column and "-" in the other three.
std::string osszesitoTablazat(const std::vector<fajlMagyarazat>& mind, nyelv ny) {
  const bool hu = ny == nyelv::magyar;
  std::string s = hu ? "fájl\títélet\telveszett\tveszteségmentes\tfigyelmeztetés\n"
                     : "file\tverdict\tlost\tlossless\twarnings\n";
  for (const auto& m : mind) {
    // The file name's own bytes decide its utf8 flag, not the file's contents.
    s += utf8Kent(m.fajl, utf8_e(m.fajl)) + "\t";
    if (m.allapot != 0) {
      s += (hu ? "hiba: " : "error: ") + m.hiba + "\t-\t-\t-\n";
      continue;
    }
    // The lossless column shows "?" when the test was not decided.
    s += std::string(m.orzo ? (hu ? "őrző" : "preserving") : (hu ? "nem őrző" : "not preserving")) +
         "\t" + std::to_string(m.elveszettSzam()) + "\t" +
         (!m.vesztesegmentes.eldontve ? "?"
          : m.vesztesegmentes.igen    ? (hu ? "igen" : "yes")
                                      : (hu ? "nem" : "no")) +
         "\t" + std::to_string(m.figyelmeztetesek.size()) + "\n";
  }
  return s;
}

// Builds a JSON array with one object per file, each starting on its own line; an empty list gives
// "[\n]\n". A failed file's object holds only fajl, allapot and hiba, and hiba is null for every
// other file.
std::string magyarazatJson(const std::vector<fajlMagyarazat>& mind, nyelv ny) {
  std::string ki = "[";
  for (std::size_t k = 0; k < mind.size(); ++k) {
    const fajlMagyarazat& m = mind[k];
    ki += k ? ",\n{" : "\n{";
    ki += "\"fajl\":";
    jsonSzoveg(ki, utf8Kent(m.fajl, utf8_e(m.fajl)));
    ki += ",\"allapot\":" + std::to_string(m.allapot) + ",\"hiba\":";
    if (m.allapot != 0) {
      jsonSzoveg(ki, m.hiba);
      ki += "}";
      continue;
    }
    ki += std::string("null,\"orzo\":") + (m.orzo ? "true" : "false") + ",\"komponensek\":[";
    for (std::size_t i = 0; i < m.komponensek.size(); ++i) {
      if (i) ki += ",";
      jsonLista(ki, m.komponensek[i], m.utf8);
    }
    ki += "],\"fuggosegek\":[";
    for (std::size_t i = 0; i < m.magyarazat.size(); ++i) {
      const auto& f = m.magyarazat[i];
      ki += i ? ",{" : "{";
      // sor is the dependency's 1-based line in the file.
      ki += "\"sor\":" + std::to_string(m.elsoFuggosegSor + i) + ",\"bal\":";
      jsonLista(ki, m.fuggosegek[i].first, m.utf8);
      ki += ",\"jobb\":";
      jsonLista(ki, m.fuggosegek[i].second, m.utf8);
      ki += std::string(",\"orzott\":") + (f.orzott ? "true" : "false") + ",\"elert\":";
      // elert is the full Z, rebuilt by teljesZ for preserved dependencies from their steps.
      jsonLista(ki, teljesZ(m.fuggosegek[i], f), m.utf8);
      ki += ",\"hianyzik\":";
      jsonLista(ki, f.hianyzik, m.utf8);
      ki += ",\"levezetes\":[";
      for (std::size_t j = 0; j < f.levezetes.size(); ++j) {
        ki += j ? ",{" : "{";
        // komponens here is the line of the component the step used, not its index.
        ki += "\"komponens\":" + std::to_string(f.levezetes[j].komponensSor) + ",\"hozzaad\":";
        jsonLista(ki, f.levezetes[j].hozzaad, m.utf8);
        ki += "}";
      }
      ki += "]}";
    }
    const vesztesegmentesEredmeny& v = m.vesztesegmentes;
    ki += "],\"vesztesegmentes\":{\"igen\":";
    // igen is null when the test was undecided; komponens is a line number only when igen is true,
    // and null otherwise.
    ki += !v.eldontve ? "null" : v.igen ? "true" : "false";
    ki += ",\"komponens\":" + (v.igen ? std::to_string(v.komponens + 1) : std::string("null"));
    ki += ",\"kimarad\":";
    jsonLista(ki, v.kimarad, m.utf8);
    // The tableau appears only when the result has one; each row of szimbolumok holds one number
    // per column of oszlopok.
    if (v.vanTablazat) {
      // The chased tableau: per row, per column, 0 for the distinguished
      // symbol, else a number that rows share when the chase made them equal.
      ki += ",\"tabla\":{\"oszlopok\":";
      jsonLista(ki, v.oszlopok, m.utf8);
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
    ki += "},\"javaslat\":[";
    for (std::size_t i = 0; i < m.javitas.javaslatok.size(); ++i) {
      const javaslat& j = m.javitas.javaslatok[i];
      ki += i ? ",{\"komponens\":" : "{\"komponens\":";
      jsonLista(ki, j.komponens, m.utf8);
      // A key proposal has fuggoseg null; the others give the line of their dependency.
      ki += ",\"fuggoseg\":" + (j.fuggoseg == javaslat::kKulcs
                                    ? std::string("null")
                                    : std::to_string(m.elsoFuggosegSor + j.fuggoseg));
      ki += "}";
    }
    ki += "],\"figyelmeztetesek\":[";
    for (std::size_t i = 0; i < m.figyelmeztetesek.size(); ++i) {
      const auto& f = m.figyelmeztetesek[i];
      ki += i ? ",{" : "{";
      // sor is printed even when 0, a case the text form marks by leaving out the line prefix.
      ki += "\"sor\":" + std::to_string(f.sor) + ",\"kod\":";
      jsonSzoveg(ki, kodNeve(f.kod));
      ki += ",\"szoveg\":";
      jsonSzoveg(ki, figyelmeztetesSzovege(f, m.utf8, ny));
      ki += "}";
    }
    ki += "]}";
  }
  return ki + "\n]\n";
}
