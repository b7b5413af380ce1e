/*
 * Turns one file's explanation into the text the tool prints, in Hungarian or English, and turns
 * several files' results into a closing table or CSV. magyarazatSzovegetIr does the work: it
 * builds the report in a string and hands it to a callback in pieces, and magyarazatSzovege only
 * gathers those pieces into one string. Within one call, every name passes through a single
 * nevAlak that writes control bytes out, so each name is converted once. The lost and preserved
 * dependency lists come first, then the lossless line, chase, repair, designs, cover, goal,
 * warnings and analysis sections, always in that order. tablazatSorai builds the summary rows
 * once, for both the tab-separated form and the CSV form.
 */
#include "szovegiro.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>

#include "elemzesiro.h"
#include "fedesiro.h"
#include "kodolas.h"
#include "nevelo.h"
#include "terviro.h"
#include "uldozesiro.h"

namespace {

// Returns the names of h, at most legfeljebb of them, then how many more of
// the osszesen in the whole list (h may hold only the first ones).
template <class Nevek>
std::string lista(const Nevek& h, const nevAlak& nev, std::size_t legfeljebb = SIZE_MAX,
                  std::size_t osszesen = SIZE_MAX) {
  // Without a total the whole of h is the list. With a total, names are read only at indices below
  // legfeljebb, so h need hold just those first ones.
  if (osszesen == SIZE_MAX) osszesen = h.size();
  std::string s;
  for (std::size_t i = 0; i < osszesen; ++i) {
    // At the cut the rest is counted, not shown: h = {a,b,c}, legfeljebb 3 and osszesen 5 give "a,
    // b, c, … (+2)".
    if (i == legfeljebb) {
      s += ", … (+" + std::to_string(osszesen - i) + ")";
      break;
    }
    if (i) s += ", ";
    s += nev(h[i]);
  }
  return s;
}

// Writes a dependency as its left names, "->" and its right names, with bare commas and no blanks:
// {A,B} and {C} give "A,B->C"; empty sides leave only the arrow.
std::string fuggosegSzovege(const fuggoseg& f, const nevAlak& nev) {
  std::string s;
  for (std::size_t i = 0; i < f.first.size(); ++i) {
    if (i) s += ",";
    s += nev(f.first[i]);
  }
  s += "->";
  for (std::size_t i = 0; i < f.second.size(); ++i) {
    if (i) s += ",";
    s += nev(f.second[i]);
  }
  return s;
}

// Builds the single lossless-join line. An undecided result is handled first, and igen and kimarad
// are not read in that case.
std::string vesztesegmentesSora(const vesztesegmentesEredmeny& v, const nevAlak& nev, bool hu) {
  if (!v.eldontve) {
    using ok = vesztesegmentesEredmeny::ok;
    const std::string mennyi = std::to_string(v.nemEldontve.mennyi),
                      hatar = std::to_string(v.nemEldontve.hatar);
    // Any reason other than the tableau size or memory is reported as the chase's step budget
    // running out.
    switch (v.nemEldontve.miert) {
      case ok::tablaMerete:
        return hu ? "Veszteségmentes: nem dőlt el (a tábla " + mennyi + " cellája több a " + hatar +
                        " cellás korlátnál)\n"
                  : "Lossless join: not decided (the tableau's " + mennyi +
                        " cells are over the limit of " + hatar + ")\n";
      case ok::memoria:
        // nevelo picks the article from the limit as read aloud: 1000 is read "ezer", giving "az
        // 1000", while 2000 gives "a 2000".
        return hu ? "Veszteségmentes: nem dőlt el (az üldözésnek több kellene " +
                        std::string(nevelo(v.nemEldontve.hatar)) + " " + hatar +
                        " bájtos memóriakorlátnál)\n"
                  : "Lossless join: not decided (the chase would need more than its " + hatar +
                        " bytes of memory)\n";
      default:
        return hu ? "Veszteségmentes: nem dőlt el (az üldözés " + hatar +
                        " lépéses korlátja elfogyott)\n"
                  : "Lossless join: not decided (the chase's budget of " + hatar +
                        " steps ran out)\n";
    }
  }
  if (v.igen) {
    const std::string sor = std::to_string(v.komponensHely + 1);
    return hu ? "Veszteségmentes: igen, " + std::string(nevelo(v.komponensHely + 1)) + " " + sor +
                    ". sor komponensének sora lett végig kitüntetett\n"
              : "Lossless join: yes, the row of the component on line " + sor +
                    " became all distinguished\n";
  }
  // When some attributes lie in no component, they alone are given as the reason, cut at
  // kLatszoNevek names; otherwise the plain "no row" line follows.
  if (!v.kimarad.empty()) {
    return (hu ? "Veszteségmentes: nem, egyik komponensben sincs: "
               : "Lossless join: no, in no component: ") +
           lista(v.kimarad, nev, kLatszoNevek) + "\n";
  }
  return hu ? "Veszteségmentes: nem, egyik sor sem lett végig kitüntetett\n"
            : "Lossless join: no, no row became all distinguished\n";
}

std::string javitasSorai(const fajlMagyarazat& m, const nevAlak& nev, bool hu) {
  // When a slip makes the file read other than meant and the result is not both preserving and
  // lossless, no repair is listed at all. A preserving and lossless file falls through to its
  // usual list even then.
  if (m.elteroOlvasat_e() && (!m.orzo || !m.vesztesegmentes.igen)) {
    return hu ? "Javaslat: nincs, mert egy elcsúszás miatt a fájl mást jelent, mint amit szántak "
                "(lásd a figyelmeztetéseket)\n"
              : "Repair: none, as a slip makes the file say other than was meant (see the "
                "warnings)\n";
  }
  // With no suggestions the section is left out entirely, heading included.
  if (m.javitas.javaslatok.empty()) return "";
  std::string s =
      hu ? "Javaslat: ezeket a komponenseket érdemes hozzáadni\n" : "Repair: components to add\n";
  for (const javaslat& j : m.javitas.javaslatok) {
    s += "  " + lista(j.attributumok, nev, kLatszoNevek);
    if (j.fuggosegHely == javaslat::kKulcs) {
      s += hu ? "   (kulcs: ettől veszteségmentes)\n" : "   (a key: for the lossless join)\n";
    } else {
      const std::size_t sorSzam = m.l.elsoFuggosegSor() + j.fuggosegHely;
      const std::string sor = std::to_string(sorSzam);
      s += hu ? "   (" + std::string(nevelo(sorSzam)) + " " + sor + ". sor függőségéhez)\n"
              : "   (for line " + sor + ")\n";
    }
  }
  // An incomplete repair still lists what it found, followed by this caution.
  if (!m.javitas.teljes) {
    s += hu ? "  (a javaslat munkakerete elfogyott: lehet köztük fölösleges, és a kulcs lehet "
              "kisebb)\n"
            : "  (the repair's work budget ran out: a component may be needless, and the key "
              "larger than needed)\n";
  }
  return s;
}

}  // namespace

// Each warning code has its own sentence. The name is quoted after nevAlakja, so control bytes in
// it show as nevAlakja writes them. masik holds a line number for a repeated component and the
// other name for the case, accent and blank near-misses.
std::string figyelmeztetesSzovege(const figyelmeztetes& f, const nevAlak& nevAlakja, nyelv ny) {
  const bool hu = ny == nyelv::magyar;
  const std::string nev = "\"" + std::string(nevAlakja(f.nev)) + "\"";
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
    case figyelmeztetesKod::kisNagybetu: {
      const std::string masik = "\"" + std::string(nevAlakja(f.masik)) + "\"";
      return hu ? "a(z) " + nev + " és " + masik +
                      " csak kis- és nagybetűben tér el: két külön attribútum"
                : "the names " + nev + " and " + masik +
                      " differ only in letter case: they are two attributes";
    }
    case figyelmeztetesKod::nincsFuggoseg:
      return hu ? "nincs egyetlen függőség sem" : "there are no dependencies at all";
    case figyelmeztetesKod::crAVegen:
      return hu ? "a(z) " + nev + " név CR bájttal végződik (sorvég maradéka?), és az a név része"
                : "the name " + nev +
                      " ends in a CR byte (left of a line end?), which is part of it";
    case figyelmeztetesKod::pontosvesszo:
      return hu ? "a sorban \";\" áll: csak a vessző választ el neveket, a \";\" egy név része"
                : "the line holds \";\": only \",\" parts names, the \";\" is part of one";
    case figyelmeztetesKod::unicodeNyil:
      return hu ? "a sorban \"→\" áll: nyílnak csak a \"->\" számít"
                : "the line holds \"→\": only \"->\" is read as the arrow";
    case figyelmeztetesKod::csakEkezet:
    case figyelmeztetesKod::csakSzokoz: {
      const std::string masik = "\"" + std::string(nevAlakja(f.masik)) + "\"";
      const bool ekezet = f.kod == figyelmeztetesKod::csakEkezet;
      return hu ? "a(z) " + nev + " és " + masik +
                      (ekezet ? " csak ékezetben" : " csak szóközökben") +
                      " tér el: két külön attribútum"
                : "the names " + nev + " and " + masik +
                      (ekezet ? " differ only in accents" : " differ only in blanks") +
                      ": they are two attributes";
    }
    case figyelmeztetesKod::tablazatExport:
      return hu ? "a fájl táblázatból mentett CSV-nek látszik (\";\", tabulátor vagy idézőjel a "
                  "legtöbb sorban)"
                : "the file looks like a CSV or spreadsheet export (\";\", tabs or quotes on most "
                  "lines)";
    case figyelmeztetesKod::utf16:
      return hu ? "a fájl UTF-16 kódolásúnak látszik; UTF-8-ként vagy Windows-1250-ként mentse"
                : "the file looks like UTF-16; save it as UTF-8 or Windows-1250";
  }
  // Reached only for a code value outside the listed cases, which then gives an empty text.
  return "";
}

// Gathers every piece in order, so the result equals the streamed text joined together.
std::string magyarazatSzovege(const fajlMagyarazat& m, nyelv ny, bool minden,
                              const szovegHangolas& h) {
  std::string s;
  magyarazatSzovegetIr(
      m, ny, minden, [&s](std::string_view d) { s += d; }, h);
  return s;
}

void magyarazatSzovegetIr(const fajlMagyarazat& m, nyelv ny, bool minden,
                          const std::function<void(std::string_view)>& kiad,
                          const szovegHangolas& h) {
  const bool hu = ny == nyelv::magyar;
  std::string s;
  // A refused file gets only its error line, with no verdict and no sections.
  if (m.allapot != 0) {
    kiad(s + (hu ? "Hiba: " : "Error: ") + m.hiba + "\n");
    return;
  }
  // A piece goes out once it passes this many bytes.
  constexpr std::size_t kDarab = 1 << 16;
  // kiurit is called only after a whole dependency's text, so a piece breaks between dependencies;
  // below 65536 bytes, text keeps gathering.
  auto kiurit = [&] {
    if (s.size() < kDarab) return;
    kiad(s);
    s.clear();
  };
  // true makes nevAlak write control bytes out, because this text is for people.
  const nevAlak nev(m.utf8, true);
  s += hu ? (m.orzo ? "Ítélet: függőségőrző" : "Ítélet: nem függőségőrző")
          : (m.orzo ? "Verdict: preserving" : "Verdict: not preserving");
  // What is not decided is said where the verdict is read.
  if (!m.vesztesegmentes.eldontve) {
    s += hu ? "; a veszteségmentesség nem dőlt el" : "; the lossless join is not decided";
  }
  s += "\n";
  // The preserved count is derived as all explanations minus the lost ones, so the two always sum
  // to the total shown.
  const std::size_t elveszett = m.elveszettSzam();
  const std::size_t orzott = m.magyarazat.size() - elveszett;
  auto fuggosegSor = [&](std::size_t i) {
    const std::string sor = std::to_string(m.l.elsoFuggosegSor() + i);
    return (hu ? "  " + sor + ". sor: " : "  line " + sor + ": ") +
           fuggosegSzovege(m.l.fuggosegek[i], nev) + "\n";
  };
  auto lepesek = [&](const fuggosegMagyarazat& f) {
    std::string t;
    // At most kLatszoLepesek steps are shown. Each step's added names are cut at kLatszoNevek out
    // of l.db, so hozzaad may hold only the first ones.
    for (std::size_t k = 0; k < f.levezetes.size() && k < kLatszoLepesek; ++k) {
      const levezetesLepes& l = f.levezetes[k];
      const std::string sor = std::to_string(l.komponensHely + 1);
      t +=
          (hu ? "      " + sor + ". sor komponense: +" : "      component on line " + sor + ": +") +
          lista(l.hozzaad, nev, kLatszoNevek, l.db) + "\n";
    }
    // Steps past the cap are only counted, never listed.
    if (f.lepesSzam > kLatszoLepesek) t += tovabbiLepesek(6, f.lepesSzam - kLatszoLepesek, hu);
    return t;
  };
  auto orzottSzovege = [&](std::string& t, std::size_t i, const fuggosegMagyarazat& f) {
    t += fuggosegSor(i);
    // A preserved dependency with no steps is the trivial case, whose right side already lies in
    // its left side.
    if (f.levezetes.empty()) {
      t += hu ? "    triviális: a jobb oldal a bal oldalon belül van\n"
              : "    trivial: the right side lies within the left side\n";
    } else {
      t += (hu ? "    lépések:\n" : "    steps:\n") + lepesek(f);
    }
  };
  // The derivations made as they are written come in one order, all of
  // them in each run: the preserved ones' text is made in the lost ones' run
  // and held until its place, within the budget; past it, a second run makes
  // them again.
  const std::size_t tartottKeret = h.tartottAlap + h.tartottSzorzo * m.l.szoveg.size();
  // Holding is tried only with minden, and only when irasnal_e says the derivations are made as
  // written; otherwise the preserved ones come from their own run below.
  bool tartva = minden && irasnal_e(m.melyek);
  std::string tartott;
  if (elveszett > 0) {
    s += (hu ? "Elveszett függőségek: " : "Lost dependencies: ") + std::to_string(elveszett) + "\n";
    // Entries are taken with i rising from 0, in the order the run yields them; the walker gets
    // the larger of the two display caps.
    fuggosegBejaro bejaro(m, std::max(kLatszoNevek, kLatszoLepesek));
    for (std::size_t i = 0; i < m.magyarazat.size(); ++i) {
      const auto& f = bejaro[i];
      if (f.orzott) {
        if (!tartva) continue;
        orzottSzovege(tartott, i, f);
        // Once past the budget, holding stops for good. Swapping with an empty string frees
        // tartott's memory, which clear() would keep, and the second run below then writes every
        // preserved dependency.
        if (tartott.size() > tartottKeret) {
          tartva = false;
          std::string().swap(tartott);
        }
        continue;
      }
      s += fuggosegSor(i);
      s += "    Z: " + lista(f.elert, nev, kLatszoNevek, f.elertSzam) + "\n";
      s += (hu ? "    hiányzik: " : "    missing: ") + lista(f.hianyzik, nev, kLatszoNevek) + "\n";
      if (!f.levezetes.empty()) s += (hu ? "    lépések:\n" : "    steps:\n") + lepesek(f);
      // Flushing here lets a large lost list go out in pieces instead of waiting for the end.
      kiurit();
    }
  } else {
    // With no lost dependency there was no run to hold text in, so the preserved ones must come
    // from the second run.
    tartva = false;
  }
  s += (hu ? "Megőrzött függőségek: " : "Preserved dependencies: ") + std::to_string(orzott) +
       (hu ? " / " : " of ") + std::to_string(m.magyarazat.size()) + "\n";
  // s goes out before tartott, so the preserved count line precedes the held text exactly as it
  // does on the second-run path.
  if (tartva) {
    kiad(s);
    s.clear();
    kiad(tartott);
    std::string().swap(tartott);
  } else if (minden) {
    // Walks every explanation again from the start, writing only the preserved ones, in the same
    // order as the held text.
    fuggosegBejaro bejaro(m, std::max(kLatszoNevek, kLatszoLepesek));
    for (std::size_t i = 0; i < m.magyarazat.size(); ++i) {
      const auto& f = bejaro[i];
      if (!f.orzott) continue;
      orzottSzovege(s, i, f);
      kiurit();
    }
  }
  s += vesztesegmentesSora(m.vesztesegmentes, nev, hu);
  if (minden) s += uldozesSzovege(m, nev, hu);
  s += javitasSorai(m, nev, hu);
  // Designs of what the file was not meant to say would mislead, as a repair
  // would.
  if (!m.elteroOlvasat_e()) s += tervekSorai(m, nev, hu, minden);
  if (minden) s += fedesSzovege(m, nev, hu);
  s += celSzovege(m, nev, hu);
  if (!m.figyelmeztetesek.empty()) {
    s += (hu ? "Figyelmeztetések: " : "Warnings: ") + std::to_string(m.figyelmeztetesek.size()) +
         "\n";
    for (const auto& f : m.figyelmeztetesek) {
      s += "  ";
      // A warning with sor 0 belongs to no line and is shown without a line prefix.
      if (f.sor != 0) {
        s += hu ? std::to_string(f.sor) + ". sor: " : "line " + std::to_string(f.sor) + ": ";
      }
      s += figyelmeztetesSzovege(f, nev, ny) + " [" + std::string(kodNeve(f.kod)) + "]\n";
    }
  }
  s += elemzesSorai(m, nev, ny, minden);
  // The last piece goes out whatever its size.
  kiad(s);
}

namespace {

// Builds the summary rows: a header, then one row per file, each of seven cells, shared by the tab
// and CSV forms.
std::vector<std::vector<std::string>> tablazatSorai(const std::vector<fajlMagyarazat>& mind,
                                                    bool hu) {
  std::vector<std::vector<std::string>> sorok;
  sorok.push_back(hu ? std::vector<std::string>{"fájl", "ítélet", "megőrzött", "veszteségmentes",
                                                "figyelmeztetés", "jelzés", "normálforma"}
                     : std::vector<std::string>{"file", "verdict", "preserved", "lossless",
                                                "warnings", "flag", "normal form"});
  for (const auto& m : mind) {
    // The file name is decoded on its own, by whether the name itself is valid UTF-8.
    std::vector<std::string> sor{utf8Kent(m.fajl, utf8_e(m.fajl))};
    if (m.allapot != 0) {
      sor.push_back((hu ? "hiba: " : "error: ") + m.hiba);
      // A refused file fills the five columns after its error with "-", keeping seven cells.
      sor.insert(sor.end(), 5, "-");
      sorok.push_back(std::move(sor));
      continue;
    }
    sor.push_back(m.orzo ? (hu ? "őrző" : "preserving") : (hu ? "nem őrző" : "not preserving"));
    sor.push_back(std::to_string(m.magyarazat.size() - m.elveszettSzam()) + "/" +
                  std::to_string(m.magyarazat.size()));
    // "?" marks an undecided result, so a budget stop is not read as a no.
    sor.push_back(!m.vesztesegmentes.eldontve ? "?"
                  : m.vesztesegmentes.igen    ? (hu ? "igen" : "yes")
                                              : (hu ? "nem" : "no"));
    sor.push_back(std::to_string(m.figyelmeztetesek.size()));
    std::string jelzes;
    // The flag cell gathers a missing-dependency note and each reading-changing warning code, each
    // code once, however many warnings share it.
    if (m.l.fuggosegek.empty()) jelzes = hu ? "nem olvasott függőséget" : "no dependency read";
    for (const auto& f : m.figyelmeztetesek) {
      if (!olvasastValtoztat_e(f.kod)) continue;
      const std::string kod(kodNeve(f.kod));
      if (jelzes.find(kod) != std::string::npos) continue;
      jelzes += (jelzes.empty() ? "" : ", ") + kod;
    }
    sor.push_back(jelzes.empty() ? "-" : jelzes);
    sor.push_back(leggyengebbForma(m));
    sorok.push_back(std::move(sor));
  }
  return sorok;
}

}  // namespace

std::string osszesitoTablazat(const std::vector<fajlMagyarazat>& mind, nyelv ny) {
  const bool hu = ny == nyelv::magyar;
  std::string s;
  for (const auto& sor : tablazatSorai(mind, hu)) {
    // Each cell passes through lathatoAlak, so a tab or newline in a file name or error is written
    // as \t or \n and cannot shift columns or rows.
    for (std::size_t i = 0; i < sor.size(); ++i) s += (i ? "\t" : "") + lathatoAlak(sor[i]);
    s += "\n";
  }
  // A flagged file is counted only as flagged, so the four add up.
  std::size_t orzo = 0, nemOrzo = 0, jelzett = 0, elutasitott = 0;
  for (const auto& m : mind) {
    if (m.allapot != 0) {
      ++elutasitott;
    } else if (m.jelzett_e()) {
      ++jelzett;
    } else {
      ++(m.orzo ? orzo : nemOrzo);
    }
  }
  auto n = [](std::size_t k) { return std::to_string(k); };
  if (hu) {
    return s + n(mind.size()) + " fájl: " + n(orzo) + " őrző, " + n(nemOrzo) + " nem őrző, " +
           n(jelzett) + " jelzett, " + n(elutasitott) + " elutasított\n";
  }
  // English takes the singular "file" for exactly one file.
  return s + n(mind.size()) + (mind.size() == 1 ? " file: " : " files: ") + n(orzo) +
         " preserving, " + n(nemOrzo) + " not preserving, " + n(jelzett) + " flagged, " +
         n(elutasitott) + " refused\n";
}

std::string osszesitoCsv(const std::vector<fajlMagyarazat>& mind, nyelv ny) {
  // Uses the same rows without lathatoAlak, since CSV quoting carries control bytes as they are.
  return csvSorok(tablazatSorai(mind, ny == nyelv::magyar));
}

std::string csvSorok(const std::vector<std::vector<std::string>>& sorok) {
  std::string s;
  for (const auto& sor : sorok) {
    for (std::size_t i = 0; i < sor.size(); ++i) {
      if (i) s += ',';
      // A field is quoted only when it holds a comma, a quote, CR or LF. For example, a"b becomes
      // "a""b", and an empty field stays empty.
      if (sor[i].find_first_of(",\"\r\n") == std::string::npos) {
        s += sor[i];
        continue;
      }
      s += '"';
      for (char c : sor[i]) s += c == '"' ? std::string("\"\"") : std::string(1, c);
      s += '"';
    }
    s += "\r\n";
  }
  return s;
}
