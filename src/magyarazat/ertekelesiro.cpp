/*
 * Reports how answers compare to a task, in three shapes. ertekelesSzovege writes the bilingual
 * text verdict for one answer. ertekelesJson writes a single JSON document covering all answers.
 * osztalyLista and osztalyListaCsv write a class table with one row per answer. The iro helper
 * binds an evaluation to a nevAlak, so each writer turns attribute numbers into names the same way
 * and cuts long lists after kLatszoNevek names. listaSorai builds the table rows once, and both
 * the tab-separated and the CSV outputs use them. An answer whose allapot is nonzero only carries
 * its error message; its ertekeles is never read.
 */
#include "ertekelesiro.h"

#include "elemzesiro.h"
#include "jsoniro.h"
#include "kodolas.h"
#include "nevalak.h"
#include "szovegiro.h"

namespace {

std::string n(std::size_t k) { return std::to_string(k); }

// Formats names and dependencies for one evaluation. It holds a reference to v.e, so it must not
// outlive the valaszErtekeles it was built from.
class iro {
 public:
  // The text report passes true for lathato. The JSON writer and the table pass false, since the
  // table applies lathatoAlak to each cell on its own.
  iro(const valaszErtekeles& v, bool lathato) : e(v.e), nev_(v.utf8, lathato) {}
  std::string_view operator()(std::uint32_t a) const { return nev_(e.nevek[a]); }
  std::string lista(const attributumLista& l, const char* elvalaszto = ", ") const {
    std::string s;
    for (std::size_t i = 0; i < l.size(); ++i) {
      // After kLatszoNevek names, the rest is summarised by count. With n names and limit k, the
      // result is k names, then the separator, then "… (+n−k)".
      if (i == kLatszoNevek) return s + elvalaszto + "… (+" + n(l.size() - i) + ")";
      s += (i ? elvalaszto : "") + std::string((*this)(l[i]));
    }
    return s;
  }
  std::string fuggoseg(const sorosFuggoseg& f) const {
    // Both sides are joined with a bare comma, as in "A,B->C", to tell them apart from the ", "
    // used between sets.
    return lista(f.bal, ",") + "->" + lista(f.jobb, ",");
  }
  const ertekeles& e;

 private:
  nevAlak nev_;
};

const char* kovetkezoForma(normalForma f) {
  return f == normalForma::haromNF ? "BCNF" : f == normalForma::ketNF ? "3NF" : "2NF";
}

// The names of the checks that fail, for the verdict line and the list.
std::vector<std::string> hibak(const ertekeles& e, bool hu) {
  std::vector<std::string> h;
  if (!e.hianyzo.empty()) h.push_back(hu ? "hiányzó attribútum" : "attributes missing");
  if (!e.folosleges.empty()) {
    h.push_back(hu ? "a feladatban nem szereplő attribútum" : "attributes not in the task");
  }
  if (!e.egyenerteku)
    h.push_back(hu ? "nem egyenértékű függőségek" : "dependencies not equivalent");
  if (!e.vesztesegmentes) {
    h.push_back(!e.vesztesegmentesEldontve
                    ? (hu ? "a veszteségmentesség nem dőlt el" : "lossless join not decided")
                    : (hu ? "veszteséges" : "lossy"));
  }
  // Losing dependencies only counts as a failure when the target is 3NF. With a BCNF target, the
  // text instead notes that preservation is not required.
  if (!e.fuggosegorzo && e.cel == normalForma::haromNF) {
    h.push_back(hu ? "nem függőségőrző" : "not preserving");
  }
  if (!e.celtEleri) {
    // The Hungarian form adds the suffix "-ben" after the form name, while the English form puts
    // "not in " before it.
    h.push_back(std::string(hu ? "nem " : "not in ") + formaNeve(e.cel) + (hu ? "-ben" : ""));
  }
  if (!e.tartalmazott.empty()) {
    h.push_back(hu ? "komponens egy másikban" : "a component inside another");
  }
  return h;
}

std::string allitasSzovege(const allitasEredmeny& a, const iro& ir, bool hu) {
  std::string s = "  " + (hu ? n(a.sor) + ". sor: " : "line " + n(a.sor) + ": ");
  switch (a.fajta) {
    case allitasFajta::kulcs:
      s += (hu ? "kulcs " : "key ") + ir.lista(a.kulcs, ",");
      break;
    case allitasFajta::mindenKulcs:
      s += hu ? "ezek mind a kulcsok" : "these are all the keys";
      break;
    case allitasFajta::fedes:
      s += hu ? "minimális fedés" : "minimal cover";
      break;
  }
  // A true claim ends here, so the error details below only appear for false claims.
  if (a.igaz) return s + (hu ? ": igaz\n" : ": true\n");
  s += hu ? ": hamis: " : ": false: ";
  // Built before the switch, because several error kinds quote the offending dependency with its
  // line number.
  const std::string f = hu ? "a(z) " + n(a.fuggoseg.sor) + ". sor: " + ir.fuggoseg(a.fuggoseg)
                           : "line " + n(a.fuggoseg.sor) + ": " + ir.fuggoseg(a.fuggoseg);
  const std::string attr(ir(a.attributum));
  switch (a.hiba) {
    case allitasHiba::nincs:
      break;
    case allitasHiba::olvashatatlan:
      s += hu ? "a(z) " + n(a.hibasSor) + ". sor nem olvasható"
              : "line " + n(a.hibasSor) + " cannot be read";
      break;
    case allitasHiba::ismeretlenNev:
      s += hu ? attr + " nem attribútuma a feladatnak" : attr + " is not an attribute of the task";
      break;
    case allitasHiba::nemSzuperkulcs:
      // nemSzuperkulcs names an attribute that the closure of the claimed key does not reach.
      s += hu ? "{" + ir.lista(a.kulcs) + "} lezártjából hiányzik " + attr
              : "the closure of {" + ir.lista(a.kulcs) + "} lacks " + attr;
      break;
    case allitasHiba::nemMinimalis:
      s += hu ? "{" + ir.lista(a.kulcs) + "} " + attr + " nélkül is szuperkulcs"
              : "{" + ir.lista(a.kulcs) + "} is a superkey without " + attr;
      break;
    case allitasHiba::hianyzoKulcs:
      // hianyzoKulcs shows which key was left unlisted, and how it follows from a listed key and
      // one dependency.
      s += hu ? "{" + ir.lista(a.kulcs) + "} is kulcs (a {" + ir.lista(a.masikKulcs) +
                    "} kulcsból és " + f + " függőségből)"
              : "{" + ir.lista(a.kulcs) + "} is a key not listed (from the key {" +
                    ir.lista(a.masikKulcs) + "} and " + f + ")";
      break;
    case allitasHiba::ures:
      s += hu ? "üres" : "it lists nothing";
      break;
    case allitasHiba::tobbJobb:
      s += hu ? f + ": a jobb oldal nem egy attribútum"
              : f + ": the right side is not one attribute";
      break;
    case allitasHiba::fNemKovetkezik:
      s += hu ? "a feladat " + f + " nem következik belőle"
              : "the task's " + f + " does not follow from it";
      break;
    case allitasHiba::gNemKovetkezik:
      s += hu ? f + " nem következik a feladat függőségeiből"
              : f + " does not follow from the task's dependencies";
      break;
    case allitasHiba::foloslegesAttributum:
      s += hu ? f + ": " + attr + " fölösleges a bal oldalon"
              : f + ": " + attr + " is extraneous on the left";
      break;
    case allitasHiba::redundans:
      s += hu ? f + " következik a többiből" : f + " follows from the others";
      break;
  }
  return s + "\n";
}

}  // namespace

std::string ertekelesSzovege(const valaszErtekeles& v, nyelv ny) {
  const bool hu = ny == nyelv::magyar;
  const ertekeles& e = v.e;
  const iro ir(v, true);
  // The score is the number of checks that hold out of those made. The two languages order the
  // numbers differently.
  const std::string pont = hu ? n(e.pontbol) + " ellenőrzésből " + n(e.pont) + " teljesül"
                              : n(e.pont) + " of " + n(e.pontbol) + " checks hold";
  std::string s = hu ? "Ítélet: " : "Verdict: ";
  if (e.rendben) {
    s += (hu ? "helyes, " : "correct, ") + pont + "\n";
  } else {
    s += (hu ? "hibás, " : "not correct, ") + pont + ":";
    const std::vector<std::string> h = hibak(e, hu);
    // The first reason follows the colon after a space, and later reasons are separated by commas.
    for (std::size_t i = 0; i < h.size(); ++i) s += (i ? ", " : " ") + h[i];
    s += "\n";
  }
  const std::string nincs = hu ? "nincs" : "none";
  s += (hu ? "Hiányzó attribútumok: " : "Missing attributes: ") +
       (e.hianyzo.empty() ? nincs : ir.lista(e.hianyzo)) + "\n";
  s += (hu ? "A feladatban nem szereplő attribútumok: " : "Attributes not in the task: ") +
       (e.folosleges.empty() ? nincs : ir.lista(e.folosleges)) + "\n";
  s += hu ? "Függőségek: " : "Dependencies: ";
  // If the answer gives no dependencies, the task's own dependencies are used, and equivalence is
  // not judged.
  if (!e.vanFuggoseg) {
    s += hu ? "nincsenek megadva, a feladatéi számítanak\n" : "omitted, the task's are used\n";
  } else if (e.egyenerteku) {
    s += hu ? "egyenértékűek a feladatéival\n" : "equivalent to the task's\n";
  } else {
    s += hu ? "nem egyenértékűek a feladatéival\n" : "not equivalent to the task's\n";
    if (e.vanFNemKovetkezik) {
      const std::string f = ir.fuggoseg(e.fNemKovetkezik), sor = n(e.fNemKovetkezik.sor);
      s += hu ? "  a feladat " + sor + ". sora: " + f + " nem következik a válaszéiból\n"
              : "  line " + sor + " of the task: " + f + " does not follow from the answer's\n";
    }
    if (e.vanGNemKovetkezik) {
      const std::string f = ir.fuggoseg(e.gNemKovetkezik), sor = n(e.gNemKovetkezik.sor);
      s += hu ? "  a válasz " + sor + ". sora: " + f + " nem következik a feladatéiból\n"
              : "  line " + sor + " of the answer: " + f + " does not follow from the task's\n";
    }
  }
  s += hu ? "Veszteségmentes: " : "Lossless join: ";
  // Whether the join is lossless is reported only once it has been decided. Otherwise the line
  // says "not decided", whatever vesztesegmentes holds.
  s += !e.vesztesegmentesEldontve ? (hu ? "nem dőlt el\n" : "not decided\n")
       : e.vesztesegmentes        ? (hu ? "igen\n" : "yes\n")
                                  : (hu ? "nem\n" : "no\n");
  s += hu ? "Függőségőrző: " : "Dependency-preserving: ";
  s += e.fuggosegorzo ? (hu ? "igen" : "yes") : (hu ? "nem" : "no");
  if (!e.fuggosegorzo && e.cel == normalForma::BCNF) {
    s += hu ? " (BCNF-nél nem követelmény)" : " (not required for BCNF)";
  }
  s += "\n";
  // At most kLatszoNevek lost dependencies are listed, each with its line in the task. The rest
  // are counted on the line after.
  for (std::size_t i = 0; i < e.elveszett.size() && i < kLatszoNevek; ++i) {
    const std::string sor = n(e.elveszett[i].sor), f = ir.fuggoseg(e.elveszett[i]);
    s += hu ? "  elvész: a feladat " + sor + ". sora: " + f + "\n"
            : "  lost: line " + sor + " of the task: " + f + "\n";
  }
  if (e.elveszett.size() > kLatszoNevek)
    s += "  … (+" + n(e.elveszett.size() - kLatszoNevek) + ")\n";
  s += std::string(hu ? "Normálformák (cél: " : "Normal forms (target ") + formaNeve(e.cel) + "): ";
  // With no components, or with an undecided weakest form, the target always counts as not met.
  if (e.formak.empty()) {
    s += hu ? "nincs komponens, a cél nem teljesül\n" : "no component, the target is not met\n";
  } else if (!e.vanLeggyengebb) {
    s += hu ? "nem dőlt el, a cél nem teljesül\n" : "not decided, the target is not met\n";
  } else {
    s += (hu ? "a leggyengébb " : "the weakest ") + std::string(formaNeve(e.leggyengebb)) +
         (e.celtEleri ? (hu ? ", a cél teljesül\n" : ", the target is met\n")
                      : (hu ? ", a cél nem teljesül\n" : ", the target is not met\n"));
  }
  for (std::size_t i = 0; i < e.formak.size() && i < kLatszoNevek; ++i) {
    const komponensElemzes& k = e.formak[i];
    s += hu ? "  " + n(i + 1) + ". sor: " : "  line " + n(i + 1) + ": ";
    s += k.eldontve ? formaNeve(k.forma) : (hu ? "nem dőlt el" : "not decided");
    if (k.vanSerto) {
      const std::string f = ir.lista(k.sertoBal, ",") + "->" + std::string(ir(k.sertoJobb));
      s += hu ? std::string("; a(z) ") + kovetkezoForma(k.forma) + " feltételét sérti: " + f
              : std::string("; breaks ") + kovetkezoForma(k.forma) + ": " + f;
    }
    s += "\n";
  }
  if (e.formak.size() > kLatszoNevek) s += "  … (+" + n(e.formak.size() - kLatszoNevek) + ")\n";
  s += hu ? "Másikban foglalt komponensek:" : "Components inside another:";
  // "none" stays on the heading line. Otherwise each contained component gets its own indented
  // line underneath.
  s += e.tartalmazott.empty() ? " " + nincs + "\n" : "\n";
  for (std::size_t i = 0; i < e.tartalmazott.size() && i < kLatszoNevek; ++i) {
    const std::string a = n(e.tartalmazott[i].first), b = n(e.tartalmazott[i].second);
    s += hu ? "  a(z) " + a + ". sor a(z) " + b + ". sorban\n"
            : "  line " + a + " in line " + b + "\n";
  }
  if (e.tartalmazott.size() > kLatszoNevek) {
    s += "  … (+" + n(e.tartalmazott.size() - kLatszoNevek) + ")\n";
  }
  if (!e.allitasok.empty()) {
    std::size_t igaz = 0;
    // Adds the bool to the count, so each true claim counts as 1.
    for (const allitasEredmeny& a : e.allitasok) igaz += a.igaz;
    s += hu ? "Állítások: " + n(e.allitasok.size()) + " közül " + n(igaz) + " igaz\n"
            : "Claims: " + n(igaz) + " of " + n(e.allitasok.size()) + " true\n";
    for (const allitasEredmeny& a : e.allitasok) s += allitasSzovege(a, ir, hu);
  }
  return s;
}

namespace {

const char* allitasFajtaNeve(allitasFajta f) {
  // Every kind other than kulcs and mindenKulcs maps to "fedes".
  return f == allitasFajta::kulcs ? "kulcs" : f == allitasFajta::mindenKulcs ? "kulcsok" : "fedes";
}

// These are stable identifiers for the JSON "hiba" field, not display text. nincs maps to the
// empty string.
const char* allitasHibaNeve(allitasHiba h) {
  switch (h) {
    case allitasHiba::nincs:
      return "";
    case allitasHiba::olvashatatlan:
      return "olvashatatlan";
    case allitasHiba::ismeretlenNev:
      return "ismeretlenNev";
    case allitasHiba::nemSzuperkulcs:
      return "nemSzuperkulcs";
    case allitasHiba::nemMinimalis:
      return "nemMinimalis";
    case allitasHiba::hianyzoKulcs:
      return "hianyzoKulcs";
    case allitasHiba::ures:
      return "ures";
    case allitasHiba::tobbJobb:
      return "tobbJobb";
    case allitasHiba::fNemKovetkezik:
      return "fNemKovetkezik";
    case allitasHiba::gNemKovetkezik:
      return "gNemKovetkezik";
    case allitasHiba::foloslegesAttributum:
      return "foloslegesAttributum";
    case allitasHiba::redundans:
      return "redundans";
  }
  return "";
}

void ertekelesObjektum(std::string& ki, const valaszErtekeles& v) {
  const ertekeles& e = v.e;
  const iro ir(v, false);
  // Writes names as JSON strings. The same lambda is passed to formaJson, so the witnesses in
  // "normalformak" use these names too.
  auto lista = [&](const attributumLista& l) {
    ki += '[';
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i) ki += ',';
      jsonSzoveg(ki, ir(l[i]));
    }
    ki += ']';
  };
  auto fuggoseg = [&](const sorosFuggoseg& f) {
    ki += "{\"sor\":" + n(f.sor) + ",\"bal\":";
    lista(f.bal);
    ki += ",\"jobb\":";
    lista(f.jobb);
    ki += '}';
  };
  auto igen = [&](bool b) { ki += b ? "true" : "false"; };
  ki += "{\"hianyzo\":";
  lista(e.hianyzo);
  ki += ",\"folosleges\":";
  lista(e.folosleges);
  ki += ",\"egyenerteku\":";
  // "egyenerteku" is null when the answer gave no dependencies, matching the text's "omitted".
  if (e.vanFuggoseg) {
    igen(e.egyenerteku);
  } else {
    ki += "null";
  }
  ki += ",\"fNemKovetkezik\":";
  if (e.vanFNemKovetkezik) {
    fuggoseg(e.fNemKovetkezik);
  } else {
    ki += "null";
  }
  ki += ",\"gNemKovetkezik\":";
  if (e.vanGNemKovetkezik) {
    fuggoseg(e.gNemKovetkezik);
  } else {
    ki += "null";
  }
  ki += ",\"vesztesegmentes\":";
  // An undecided lossless join is written as null, not false.
  if (e.vesztesegmentesEldontve) {
    igen(e.vesztesegmentes);
  } else {
    ki += "null";
  }
  ki += ",\"fuggosegorzo\":";
  igen(e.fuggosegorzo);
  ki += ",\"elveszett\":[";
  // "elveszett" holds only the task line numbers, and "elveszettFuggosegek" holds the full
  // dependencies, in the same order.
  for (std::size_t i = 0; i < e.elveszett.size(); ++i) ki += (i ? "," : "") + n(e.elveszett[i].sor);
  ki += "],\"elveszettFuggosegek\":[";
  for (std::size_t i = 0; i < e.elveszett.size(); ++i) {
    if (i) ki += ',';
    fuggoseg(e.elveszett[i]);
  }
  ki += "],\"normalformak\":[";
  for (std::size_t i = 0; i < e.formak.size(); ++i) {
    const komponensElemzes& k = e.formak[i];
    ki += (i ? ",{\"sor\":" : "{\"sor\":") + n(i + 1);
    formaJson(ki, k, lista);
    ki += '}';
  }
  ki += "],\"leggyengebb\":";
  if (e.vanLeggyengebb) {
    jsonSzoveg(ki, formaNeve(e.leggyengebb));
  } else {
    ki += "null";
  }
  ki += ",\"cel\":";
  jsonSzoveg(ki, formaNeve(e.cel));
  ki += ",\"celtEleri\":";
  igen(e.celtEleri);
  ki += ",\"tartalmazott\":[";
  for (std::size_t i = 0; i < e.tartalmazott.size(); ++i) {
    if (i) ki += ',';
    // tartalmazott holds 1-based line numbers, so each number is reduced by one to index
    // komponensek. For example, the pair (3, 1) prints komponensek[2].
    lista(e.komponensek[e.tartalmazott[i].first - 1]);
  }
  ki += "],\"tartalmazottSorok\":[";
  for (std::size_t i = 0; i < e.tartalmazott.size(); ++i) {
    ki += (i ? ",{\"sor\":" : "{\"sor\":") + n(e.tartalmazott[i].first) +
          ",\"ebben\":" + n(e.tartalmazott[i].second) + "}";
  }
  ki += "],\"allitasok\":[";
  for (std::size_t i = 0; i < e.allitasok.size(); ++i) {
    const allitasEredmeny& a = e.allitasok[i];
    ki += (i ? ",{\"sor\":" : "{\"sor\":") + n(a.sor) + ",\"fajta\":";
    jsonSzoveg(ki, allitasFajtaNeve(a.fajta));
    ki += ",\"igaz\":";
    igen(a.igaz);
    ki += ",\"hiba\":";
    // A true claim closes its object with "hiba": null right away. The continue skips the closing
    // brace at the end of the loop body.
    if (a.igaz) {
      ki += "null}";
      continue;
    }
    jsonSzoveg(ki, allitasHibaNeve(a.hiba));
    // Only the fields that each error kind fills in are added. ismeretlenNev carries just the
    // attribute, while nemSzuperkulcs and nemMinimalis also carry the key.
    switch (a.hiba) {
      case allitasHiba::olvashatatlan:
        ki += ",\"hibasSor\":" + n(a.hibasSor);
        break;
      case allitasHiba::ismeretlenNev:
      case allitasHiba::nemSzuperkulcs:
      case allitasHiba::nemMinimalis:
        ki += ",\"attributum\":";
        jsonSzoveg(ki, ir(a.attributum));
        if (a.hiba != allitasHiba::ismeretlenNev) {
          ki += ",\"kulcs\":";
          lista(a.kulcs);
        }
        break;
      case allitasHiba::hianyzoKulcs:
        ki += ",\"kulcs\":";
        lista(a.kulcs);
        ki += ",\"masikKulcs\":";
        lista(a.masikKulcs);
        ki += ",\"fuggoseg\":";
        fuggoseg(a.fuggoseg);
        break;
      case allitasHiba::foloslegesAttributum:
        ki += ",\"attributum\":";
        jsonSzoveg(ki, ir(a.attributum));
        ki += ",\"fuggoseg\":";
        fuggoseg(a.fuggoseg);
        break;
      case allitasHiba::tobbJobb:
      case allitasHiba::fNemKovetkezik:
      case allitasHiba::gNemKovetkezik:
      case allitasHiba::redundans:
        ki += ",\"fuggoseg\":";
        fuggoseg(a.fuggoseg);
        break;
      case allitasHiba::nincs:
      case allitasHiba::ures:
        break;
    }
    ki += '}';
  }
  ki += "],\"rendben\":";
  igen(e.rendben);
  ki += ",\"pont\":" + n(e.pont) + ",\"pontbol\":" + n(e.pontbol) + "}";
}

std::vector<std::vector<std::string>> listaSorai(const std::vector<valaszErtekeles>& mind,
                                                 bool hu) {
  std::vector<std::vector<std::string>> sorok;
  // The header has 12 columns, and every data row must have as many cells, in the same order.
  sorok.push_back(hu ? std::vector<std::string>{"fájl", "ítélet", "pont", "hiányzó", "fölösleges",
                                                "egyenértékű", "veszteségmentes", "függőségőrző",
                                                "leggyengébb", "cél", "foglalt", "állítások"}
                     : std::vector<std::string>{"file", "verdict", "score", "missing", "extra",
                                                "equivalent", "lossless", "preserving", "weakest",
                                                "target", "contained", "claims"});
  const std::string igen = hu ? "igen" : "yes", nem = hu ? "nem" : "no";
  for (const valaszErtekeles& v : mind) {
    std::vector<std::string> sor{utf8Kent(v.fajl, utf8_e(v.fajl))};
    if (v.allapot != 0) {
      sor.push_back((hu ? "hiba: " : "error: ") + v.hiba);
      // An unreadable answer has its file name and error message, then 10 dashes, which makes 12
      // cells to match the header.
      sor.insert(sor.end(), 10, "-");
      sorok.push_back(std::move(sor));
      continue;
    }
    const ertekeles& e = v.e;
    const iro ir(v, false);
    sor.push_back(e.rendben ? (hu ? "helyes" : "correct") : (hu ? "hibás" : "not correct"));
    sor.push_back(n(e.pont) + "/" + n(e.pontbol));
    sor.push_back(e.hianyzo.empty() ? "-" : ir.lista(e.hianyzo));
    sor.push_back(e.folosleges.empty() ? "-" : ir.lista(e.folosleges));
    // "-" means no dependencies were given, and "?" in the next cell means the lossless join was
    // not decided.
    sor.push_back(!e.vanFuggoseg ? "-" : e.egyenerteku ? igen : nem);
    sor.push_back(!e.vesztesegmentesEldontve ? "?" : e.vesztesegmentes ? igen : nem);
    sor.push_back(e.fuggosegorzo ? igen : nem);
    sor.push_back(e.vanLeggyengebb ? formaNeve(e.leggyengebb) : "?");
    sor.push_back(e.celtEleri ? igen : nem);
    sor.push_back(n(e.tartalmazott.size()));
    std::size_t igaz = 0;
    for (const allitasEredmeny& a : e.allitasok) igaz += a.igaz;
    // The claims cell shows true claims out of all claims, for example "2/3". It shows "-" when
    // the answer made no claims.
    sor.push_back(e.allitasok.empty() ? "-" : n(igaz) + "/" + n(e.allitasok.size()));
    sorok.push_back(std::move(sor));
  }
  return sorok;
}

}  // namespace

std::string ertekelesJson(const std::string& feladat, normalForma cel,
                          const std::vector<valaszErtekeles>& mind) {
  std::string ki = "{\"feladat\":";
  // File and task names go through utf8Kent with utf8_e's verdict on them, so they are encoded as
  // UTF-8 in the JSON.
  jsonSzoveg(ki, utf8Kent(feladat, utf8_e(feladat)));
  ki += ",\"cel\":";
  jsonSzoveg(ki, formaNeve(cel));
  ki += ",\"valaszok\":[";
  for (std::size_t i = 0; i < mind.size(); ++i) {
    const valaszErtekeles& v = mind[i];
    ki += i ? ",{\"fajl\":" : "{\"fajl\":";
    jsonSzoveg(ki, utf8Kent(v.fajl, utf8_e(v.fajl)));
    ki += ",\"allapot\":" + n(v.allapot);
    // A failed answer carries "hiba" and no "ertekeles" object; otherwise it is the other way
    // round.
    if (v.allapot != 0) {
      ki += ",\"hiba\":";
      jsonSzoveg(ki, v.hiba);
    } else {
      ki += ",\"ertekeles\":";
      ertekelesObjektum(ki, v);
    }
    ki += '}';
  }
  return ki + "]}\n";
}

std::string osztalyLista(const std::vector<valaszErtekeles>& mind, nyelv ny) {
  const bool hu = ny == nyelv::magyar;
  std::string s;
  for (const auto& sor : listaSorai(mind, hu)) {
    // Rows are separated by tabs, and each cell is passed through lathatoAlak first.
    for (std::size_t i = 0; i < sor.size(); ++i) s += (i ? "\t" : "") + lathatoAlak(sor[i]);
    s += "\n";
  }
  std::size_t helyes = 0, hibas = 0, olvashatatlan = 0;
  for (const valaszErtekeles& v : mind)
    ++(v.allapot != 0 ? olvashatatlan : v.e.rendben ? helyes : hibas);
  if (hu) {
    return s + n(mind.size()) + " válasz: " + n(helyes) + " helyes, " + n(hibas) + " hibás, " +
           n(olvashatatlan) + " nem olvasható\n";
  }
  // Only the English text switches between "answer" and "answers" by count.
  return s + n(mind.size()) + (mind.size() == 1 ? " answer: " : " answers: ") + n(helyes) +
         " correct, " + n(hibas) + " not correct, " + n(olvashatatlan) + " unreadable\n";
}

std::string osztalyListaCsv(const std::vector<valaszErtekeles>& mind, nyelv ny) {
  // Uses the same rows as osztalyLista, but without the totals line and without lathatoAlak.
  return csvSorok(listaSorai(mind, ny == nyelv::magyar));
}
