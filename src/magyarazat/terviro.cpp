/*
 * Writes the two designs, the 3NF synthesis and the BCNF decomposition, both as text lines and as
 * JSON members. Each design gets a summary line; its steps and check line follow only with minden,
 * with steps capped at kLatszoLepesek and the rest counted. Design attributes are indices into
 * m.nevek, while lost dependencies point into m.l.fuggosegek, and every name goes through nev.
 * Both entry points do nothing when the design depth is tervek::nincs.
 */
#include "terviro.h"

#include "elemzesiro.h"
#include "jsoniro.h"

namespace {

// Undecided is reported before any yes or no. bontasbol tells a join found lossless by joining the
// splits back from one the chase found lossless; a decided no is shown as a fault.
std::string vesztesegmentesSzoveg(const tervEllenorzes& e, bool hu) {
  if (!e.vesztesegmentesEldontve) {
    return hu ? "a veszteségmentességet az üldözés nem döntötte el (keret)"
              : "the chase did not decide the lossless join (budget)";
  }
  if (e.vesztesegmentes && e.bontasbol) {
    return hu ? "veszteségmentes (a vágások visszaillesztve)"
              : "lossless join (the splits joined back)";
  }
  if (e.vesztesegmentes) return hu ? "veszteségmentes (üldözés)" : "lossless join (the chase)";
  return hu ? "HIBA: az üldözés szerint veszteséges" : "FAULT: the chase finds the join lossy";
}

std::string szintezisSorai(const fajlMagyarazat& m, const nevAlak& nev, bool hu, bool minden) {
  const szintezisEredmeny& sz = m.szintezis;
  std::string s =
      (hu ? "3NF-szintézis: " : "3NF synthesis: ") + halmazokSzovege(sz.komponensek, m, nev);
  // The synthesis preserves every dependency and its join is lossless; a
  // check that says otherwise is shown where it is read.
  if (!sz.ellenorzes.elveszett.empty()) {
    s += hu ? "; HIBA: elveszett függőség" : "; FAULT: a dependency is lost";
  }
  // Only a full check carries a lossless answer, and the summary line names it only when it is not
  // a plain yes.
  const bool ellenorizve = sz.ellenorzes.vizsgalat == tervVizsgalat::mind;
  if (ellenorizve && !sz.ellenorzes.vesztesegmentes) {
    s += "; " + vesztesegmentesSzoveg(sz.ellenorzes, hu);
  }
  s += "\n";
  // Without minden the design is a single line.
  if (!minden) return s;
  std::size_t i = 0;
  for (const szintezisLepes& l : sz.lepesek) {
    // i counts the steps already shown; on reaching kLatszoLepesek, the rest are counted instead.
    // With a cap of 20 and 25 steps, 20 are shown plus a note for 5.
    if (i++ == kLatszoLepesek) {
      s += tovabbiLepesek(2, sz.lepesek.size() - kLatszoLepesek, hu);
      break;
    }
    const std::string K = halmazSzovege(l.komponens, m, nev);
    switch (l.fajta) {
      case szintezisLepesFajta::komponens:
        s += hu ? "  " + K + ": a(z) " + oldalSzovege(l.bal, m, nev) + "->" +
                      oldalSzovege(l.jobb, m, nev) + " bal oldalához\n"
                : "  " + K + ": for the left side of " + oldalSzovege(l.bal, m, nev) + "->" +
                      oldalSzovege(l.jobb, m, nev) + "\n";
        break;
      case szintezisLepesFajta::kulcsVan:
        s += hu ? "  " + K + " kulcsot tartalmaz: nem kell kulcskomponens\n"
                : "  " + K + " holds a key: no key component needed\n";
        break;
      case szintezisLepesFajta::kulcs:
        s += hu ? "  " + K + ": kulcs, hozzáadva, mert egyik komponens sem tartalmaz kulcsot\n"
                : "  " + K + ": a key, added as no component holds one\n";
        break;
      case szintezisLepesFajta::elhagyva:
        s += hu ? "  " + K + " benne van ebben: " + halmazSzovege(l.tartalmazo, m, nev) +
                      "; elhagyva\n"
                : "  " + K + " lies in " + halmazSzovege(l.tartalmazo, m, nev) + ": dropped\n";
        break;
    }
  }
  // The check line appears only after a full check.
  if (!ellenorizve) return s;
  s += hu ? "  ellenőrzés: " : "  checks: ";
  s +=
      sz.ellenorzes.elveszett.empty()
          ? (hu ? "minden függőséget megőriz" : "every dependency preserved")
          : (hu ? "HIBA: nem őriz meg minden függőséget" : "FAULT: not every dependency preserved");
  s += "; " + vesztesegmentesSzoveg(sz.ellenorzes, hu) + "\n";
  return s;
}

std::string bcnfSorai(const fajlMagyarazat& m, const nevAlak& nev, bool hu, bool minden) {
  const bcnfEredmeny& b = m.bcnf;
  std::string s = hu ? "BCNF-felbontás" : "BCNF decomposition";
  if (b.modszer == bontasModszer::tsouFischer) {
    s += hu ? " (Tsou–Fischer-módszerrel)" : " (by Tsou and Fischer's method)";
  }
  // An unfinished decomposition has no components to show, so the line ends here even with minden,
  // and no steps or checks follow.
  if (!b.teljes) {
    return s + (hu ? ": nem készült el, a munkakerete elfogyott\n"
                   : ": not made, its work budget ran out\n");
  }
  s += ": " + halmazokSzovege(b.komponensek, m, nev);
  const auto& el = b.ellenorzes.elveszett;
  // Lost dependencies are named by their file lines, cut at kLatszoNevek like a name list.
  if (!el.empty()) {
    s += hu ? "; elveszett: " : "; lost: ";
    for (std::size_t i = 0; i < el.size(); ++i) {
      if (i == kLatszoNevek) {
        s += ", … (+" + std::to_string(el.size() - i) + ")";
        break;
      }
      const std::string sor = std::to_string(m.l.elsoFuggosegSor() + el[i]);
      s += (i ? ", " : "") + (hu ? sor + ". sor" : "line " + sor);
    }
  }
  const bool ellenorizve = b.ellenorzes.vizsgalat == tervVizsgalat::mind;
  if (ellenorizve && !b.ellenorzes.vesztesegmentes) {
    s += "; " + vesztesegmentesSzoveg(b.ellenorzes, hu);
  }
  s += "\n";
  if (!minden) return s;
  std::size_t i = 0;
  for (const bontasLepes& l : b.lepesek) {
    if (i++ == kLatszoLepesek) {
      s += tovabbiLepesek(2, b.lepesek.size() - kLatszoLepesek, hu);
      break;
    }
    const std::string K = halmazSzovege(l.komponens, m, nev);
    // A BCNF step's right side is the single attribute index l.jobb, so it is named straight from
    // m.nevek.
    const std::string f = oldalSzovege(l.bal, m, nev) + "->" + std::string(nev(m.nevek[l.jobb]));
    switch (l.fajta) {
      case bontasLepesFajta::bontas:
        s += hu ? "  " + K + ": " + f +
                      " sérti a BCNF-et; szétválasztva: " + halmazSzovege(l.resz1, m, nev) +
                      " és " + halmazSzovege(l.resz2, m, nev) + "\n"
                : "  " + K + ": " + f + " breaks BCNF; split into " +
                      halmazSzovege(l.resz1, m, nev) + " and " + halmazSzovege(l.resz2, m, nev) +
                      "\n";
        break;
      case bontasLepesFajta::bcnf:
        s += hu ? "  " + K + ": BCNF, marad\n" : "  " + K + ": in BCNF, kept\n";
        break;
      case bontasLepesFajta::levalasztas:
        s += hu ? "  " + K + ": BCNF, leválasztva a(z) " + f + " mentén; " +
                      std::string(nev(m.nevek[l.jobb])) + " kikerül a maradékból\n"
                : "  " + K + ": in BCNF, split off on " + f + "; " +
                      std::string(nev(m.nevek[l.jobb])) + " leaves the rest\n";
        break;
      case bontasLepesFajta::elhagyva:
        s += hu ? "  " + K + " benne van ebben: " + halmazSzovege(l.resz1, m, nev) + "; elhagyva\n"
                : "  " + K + " lies in " + halmazSzovege(l.resz1, m, nev) + ": dropped\n";
        break;
    }
  }
  if (!ellenorizve) return s;
  // bcnfIgazolt counts the components the witness search proved to be in BCNF, out of all
  // components; those it could not settle are added separately.
  const std::string igazolt = std::to_string(b.bcnfIgazolt),
                    mind = std::to_string(b.komponensek.size());
  s += (hu ? "  ellenőrzés: " : "  checks: ") + vesztesegmentesSzoveg(b.ellenorzes, hu) +
       (hu ? "; BCNF a tanúkeresés szerint: " + igazolt + " / " + mind
           : "; in BCNF by the witness search: " + igazolt + " of " + mind);
  if (b.bcnfEldontetlen > 0) {
    const std::string t = std::to_string(b.bcnfEldontetlen);
    s += hu ? " (" + t + " nem dőlt el)" : " (" + t + " not decided)";
  }
  return s + "\n";
}

// Writes a JSON array of names looked up by index in m.nevek; jsonSzoveg does the quoting and
// escaping.
void lista(std::string& ki, const attributumLista& l, const fajlMagyarazat& m, const nevAlak& nev) {
  ki += '[';
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i) ki += ',';
    jsonSzoveg(ki, nev(m.nevek[l[i]]));
  }
  ki += ']';
}

// Opens the design's object and its component array but leaves the object open: the caller appends
// steps, the check and the method, then closes it with "}".
void komponensekJson(std::string& ki, const std::vector<attributumLista>& k,
                     const fajlMagyarazat& m, const nevAlak& nev) {
  ki += "{\"komponensek\":[";
  for (std::size_t i = 0; i < k.size(); ++i) {
    if (i) ki += ',';
    lista(ki, k[i], m, nev);
  }
  ki += "]";
}

void ellenorzesJson(std::string& ki, const tervEllenorzes& e, const fajlMagyarazat& m,
                    const nevAlak& nev) {
  // Each lost dependency is written with its file line and both sides' names, taken straight from
  // the parsed dependency rather than from m.nevek indices.
  ki += ",\"elveszett\":[";
  for (std::size_t i = 0; i < e.elveszett.size(); ++i) {
    const std::uint32_t d = e.elveszett[i];
    ki +=
        (i ? ",{\"sor\":" : "{\"sor\":") + std::to_string(m.l.elsoFuggosegSor() + d) + ",\"bal\":[";
    const fuggoseg& f = m.l.fuggosegek[d];
    for (std::size_t j = 0; j < f.first.size(); ++j) {
      if (j) ki += ',';
      jsonSzoveg(ki, nev(f.first[j]));
    }
    ki += "],\"jobb\":[";
    for (std::size_t j = 0; j < f.second.size(); ++j) {
      if (j) ki += ',';
      jsonSzoveg(ki, nev(f.second[j]));
    }
    ki += "]}";
  }
  ki += "],\"vesztesegmentes\":";
  // null means no answer: either the check was not full or the chase did not decide.
  ki += e.vizsgalat != tervVizsgalat::mind || !e.vesztesegmentesEldontve ? "null"
        : e.vesztesegmentes                                              ? "true"
                                                                         : "false";
}

}  // namespace

std::string tervekSorai(const fajlMagyarazat& m, const nevAlak& nev, bool hu, bool minden) {
  // Synthesis lines always come before BCNF lines.
  if (m.tervMelyseg == tervek::nincs) return "";
  return szintezisSorai(m, nev, hu, minden) + bcnfSorai(m, nev, hu, minden);
}

// Appends two members, each led by a comma, so ki must already be inside an object that has at
// least one member written.
void tervekJson(std::string& ki, const fajlMagyarazat& m, const nevAlak& nev) {
  if (m.tervMelyseg == tervek::nincs) return;
  const szintezisEredmeny& sz = m.szintezis;
  ki += ",\"szintezis\":";
  komponensekJson(ki, sz.komponensek, m, nev);
  ki += ",\"lepesek\":[";
  for (std::size_t i = 0; i < sz.lepesek.size(); ++i) {
    const szintezisLepes& l = sz.lepesek[i];
    // kFajtak is indexed by the enum's value, so its order must follow the declaration order of
    // szintezisLepesFajta.
    static const char* const kFajtak[] = {"komponens", "kulcsVan", "kulcs", "elhagyva"};
    ki += std::string(i ? ",{" : "{") + "\"fajta\":\"" + kFajtak[static_cast<int>(l.fajta)] +
          "\",\"komponens\":";
    lista(ki, l.komponens, m, nev);
    if (l.fajta == szintezisLepesFajta::komponens) {
      ki += ",\"bal\":";
      lista(ki, l.bal, m, nev);
      ki += ",\"jobb\":";
      lista(ki, l.jobb, m, nev);
    } else if (l.fajta == szintezisLepesFajta::elhagyva) {
      ki += ",\"tartalmazo\":";
      lista(ki, l.tartalmazo, m, nev);
    }
    ki += "}";
  }
  ki += "]";
  ellenorzesJson(ki, sz.ellenorzes, m, nev);
  // The synthesis is always reported as Bernstein's method, and this closes the object
  // komponensekJson opened.
  ki += ",\"modszer\":\"bernstein\"}";
  const bcnfEredmeny& b = m.bcnf;
  ki += ",\"bcnf\":";
  komponensekJson(ki, b.komponensek, m, nev);
  ki += ",\"lepesek\":[";
  for (std::size_t i = 0; i < b.lepesek.size(); ++i) {
    const bontasLepes& l = b.lepesek[i];
    // This table too must follow its enum's declaration order, here bontasLepesFajta.
    static const char* const kFajtak[] = {"bontas", "bcnf", "levalasztas", "elhagyva"};
    ki += std::string(i ? ",{" : "{") + "\"fajta\":\"" + kFajtak[static_cast<int>(l.fajta)] +
          "\",\"komponens\":";
    lista(ki, l.komponens, m, nev);
    if (l.fajta == bontasLepesFajta::bontas || l.fajta == bontasLepesFajta::levalasztas) {
      ki += ",\"bal\":";
      lista(ki, l.bal, m, nev);
      ki += ",\"jobb\":";
      // {l.jobb} turns the single right attribute into a one-element list, so bal and jobb share
      // the array shape.
      lista(ki, {l.jobb}, m, nev);
    }
    if (l.fajta == bontasLepesFajta::bontas) {
      ki += ",\"reszek\":[";
      lista(ki, l.resz1, m, nev);
      ki += ',';
      lista(ki, l.resz2, m, nev);
      ki += "]";
    } else if (l.fajta == bontasLepesFajta::elhagyva) {
      ki += ",\"tartalmazo\":";
      lista(ki, l.resz1, m, nev);
    }
    ki += "}";
  }
  ki += "]";
  ellenorzesJson(ki, b.ellenorzes, m, nev);
  // modszer records which decomposition method was used, unlike the synthesis' fixed value.
  ki += std::string(",\"modszer\":\"") + modszerNeve(b.modszer) + "\"";
  ki += std::string(",\"teljes\":") + (b.teljes ? "true" : "false");
  ki += ",\"bcnfIgazolt\":" + std::to_string(b.bcnfIgazolt) +
        ",\"bcnfEldontetlen\":" + std::to_string(b.bcnfEldontetlen) + "}";
}
