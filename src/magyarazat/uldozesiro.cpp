/*
 * Renders the stored chase log of an explanation, the tableau test for a lossless join, in two
 * forms: text lines in Hungarian or English, and JSON members appended to a string. Both read the
 * same uldozesNaplo: either the starting tableau, the steps, the final tableau and the verdict, or
 * why the chase was not recorded. Tableau symbols are stored as numbers, 0 for the distinguished
 * symbol and r for a row's own symbol. The text writes them as a and br, and the JSON keeps the
 * numbers. Row indices are stored from 0 and shown from 1.
 */
#include "uldozesiro.h"

#include "jsoniro.h"
#include "nevelo.h"

namespace {

// 0 is the distinguished symbol; any other x is a row symbol, so 3 gives b3.
std::string szimbolum(std::size_t x) { return x == 0 ? "a" : "b" + std::to_string(x); }

std::string nevek(const attributumHalmaz& h, const nevAlak& nev) {
  std::string s;
  for (std::size_t i = 0; i < h.size(); ++i) s += (i ? "," : "") + std::string(nev(h[i]));
  return s;
}

// Row indices start at 0 but are shown from 1, so {0, 2} becomes "R1, R3".
std::string sorok(const std::vector<std::size_t>& h) {
  std::string s;
  for (std::size_t i = 0; i < h.size(); ++i) s += (i ? ", R" : "R") + std::to_string(h[i] + 1);
  return s;
}

std::string tabloSorai(const uldozesNaplo& n, const uldozesTablo& t, const nevAlak& nev) {
  // The label column fits the longest row label: with 12 rows, "R12" has 3 characters, 1 + 2.
  // Every label is padded to that width, so the | separators line up under the header, and szeles
  // - cimke.size() cannot wrap.
  const std::size_t szeles = 1 + std::to_string(t.size()).size();
  std::string s = "    " + std::string(szeles, ' ');
  for (const auto& a : n.oszlopok) s += " | " + std::string(nev(a));
  s += "\n";
  for (std::size_t r = 0; r < t.size(); ++r) {
    std::string cimke = "R" + std::to_string(r + 1);
    s += "    " + cimke + std::string(szeles - cimke.size(), ' ');
    for (std::size_t x : t[r]) s += " | " + szimbolum(x);
    s += "\n";
  }
  return s;
}

// Writes the raw symbol numbers as an array of rows, for example [[0,2],[0,0]].
void tabloJson(std::string& ki, const uldozesTablo& t) {
  ki += '[';
  for (std::size_t r = 0; r < t.size(); ++r) {
    ki += r ? ",[" : "[";
    for (std::size_t c = 0; c < t[r].size(); ++c) ki += (c ? "," : "") + std::to_string(t[r][c]);
    ki += ']';
  }
  ki += ']';
}

// Each name goes through jsonSzoveg, so it is quoted and escaped like any other JSON string.
void listaJson(std::string& ki, const attributumHalmaz& h, const nevAlak& nev) {
  ki += '[';
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i) ki += ',';
    jsonSzoveg(ki, nev(h[i]));
  }
  ki += ']';
}

}  // namespace

std::string uldozesSzovege(const fajlMagyarazat& m, const nevAlak& nev, bool hu) {
  if (!m.vanUldozes) return "";
  const uldozesNaplo& n = m.uldozes;
  // When the chase was not recorded, miert tells which limit stopped it: the table size (mennyi
  // against hatar) or, for any other reason, the comparison budget hatar.
  if (!n.van) {
    const std::string mennyi = std::to_string(n.mennyi), hatar = std::to_string(n.hatar);
    if (n.miert == uldozesNaplo::ok::tablaMerete) {
      return hu ? "Üldözés lépésenként: nincs megmutatva (" + mennyi +
                      " komponens vagy attribútum, legfeljebb " + hatar + " mutatható)\n"
                : "The chase step by step: not shown (" + mennyi +
                      " components or attributes, at most " + hatar + " are shown)\n";
    }
    return hu ? "Üldözés lépésenként: nincs megmutatva (túllépné a " + hatar +
                    " összevetéses keretet)\n"
              : "The chase step by step: not shown (it would pass its budget of " + hatar +
                    " comparisons)\n";
  }
  std::string s = hu ? "Üldözés lépésenként (a: kitüntetett; bN: az N. sor saját jele):\n"
                     : "The chase step by step (a: distinguished; bN: row N's own symbol):\n";
  s += (hu ? "  kezdő tábla:\n" : "  starting tableau:\n") + tabloSorai(n, n.kezdo, nev);
  // Only the first kLatszoLepesek steps are written; the count of the rest follows the loop.
  for (std::size_t i = 0; i < n.lepesek.size() && i < kLatszoLepesek; ++i) {
    const uldozesLepes& l = n.lepesek[i];
    const fuggoseg& f = m.l.fuggosegek[l.fuggoseg];
    const std::size_t sorSzam = m.l.elsoFuggosegSor() + l.fuggoseg;
    const std::string sor = std::to_string(sorSzam), r1 = "R" + std::to_string(l.sor1 + 1),
                      r2 = "R" + std::to_string(l.sor2 + 1), oszlop(nev(n.oszlopok[l.oszlop]));
    s += "  " + std::to_string(i + 1) + ". " + nevek(f.first, nev) + "->" + nevek(f.second, nev);
    s += hu ? " (" + std::string(nevelo(sorSzam)) + " " + sor + ". sor): " + r1 + " és " + r2 +
                  " egyezik a bal oldalon, így a jobb oldal " + oszlop + " oszlopában " +
                  szimbolum(l.regi) + " helyébe " + szimbolum(l.uj) +
                  " lép (változott: " + sorok(l.valtozott) + ")\n"
            : " (line " + sor + "): " + r1 + " and " + r2 +
                  " agree on the left side, so in column " + oszlop + ", " + szimbolum(l.uj) +
                  " replaces " + szimbolum(l.regi) + " (changed: " + sorok(l.valtozott) + ")\n";
  }
  if (n.lepesek.size() > kLatszoLepesek) {
    const std::string tobb = std::to_string(n.lepesek.size() - kLatszoLepesek);
    s += hu ? "  … (további " + tobb + " lépés; mindet a --json adja)\n"
            : "  … (+" + tobb + " steps; --json gives them all)\n";
  }
  // With no steps, this note stands in for the step list, and the final tableau is still printed
  // after it.
  if (n.lepesek.empty()) s += hu ? "  nincs lépés\n" : "  no steps\n";
  s += (hu ? "  végső tábla:\n" : "  final tableau:\n") + tabloSorai(n, n.vegso, nev);
  // igen means some row ended all distinguished; komponensHely is that row, shown from 1.
  if (n.igen) {
    const std::string r = "R" + std::to_string(n.komponensHely + 1);
    s += hu ? "  " + r + " csupa kitüntetett: veszteségmentes\n"
            : "  " + r + " is all distinguished: lossless join\n";
  } else {
    s += hu ? "  egyik sor sem csupa kitüntetett: nem veszteségmentes\n"
            : "  no row is all distinguished: not a lossless join\n";
  }
  return s;
}

// Unlike the text, the JSON lists every step and not just the first kLatszoLepesek.
void uldozesJson(std::string& ki, const fajlMagyarazat& m, const nevAlak& nev) {
  if (!m.vanUldozes) return;
  const uldozesNaplo& n = m.uldozes;
  ki += ",\"uldozes\":{\"mutatva\":";
  if (!n.van) {
    ki += "false,\"ok\":\"";
    // Any reason other than tablaMerete is written as munka.
    ki += n.miert == uldozesNaplo::ok::tablaMerete ? "tablaMerete" : "munka";
    ki +=
        "\",\"mennyi\":" + std::to_string(n.mennyi) + ",\"hatar\":" + std::to_string(n.hatar) + "}";
    return;
  }
  ki += "true,\"oszlopok\":";
  listaJson(ki, n.oszlopok, nev);
  ki += ",\"kezdo\":";
  tabloJson(ki, n.kezdo);
  ki += ",\"lepesek\":[";
  for (std::size_t i = 0; i < n.lepesek.size(); ++i) {
    const uldozesLepes& l = n.lepesek[i];
    const fuggoseg& f = m.l.fuggosegek[l.fuggoseg];
    ki += i ? ",{\"sor\":" : "{\"sor\":";
    ki += std::to_string(m.l.elsoFuggosegSor() + l.fuggoseg) + ",\"bal\":";
    listaJson(ki, f.first, nev);
    ki += ",\"jobb\":";
    listaJson(ki, f.second, nev);
    // The two agreeing rows are numbered from 1 as in the text, while regi and uj stay the raw
    // symbol numbers.
    ki += ",\"sorok\":[" + std::to_string(l.sor1 + 1) + "," + std::to_string(l.sor2 + 1) +
          "],\"oszlop\":";
    jsonSzoveg(ki, nev(n.oszlopok[l.oszlop]));
    ki += ",\"regi\":" + std::to_string(l.regi) + ",\"uj\":" + std::to_string(l.uj) +
          ",\"valtozott\":[";
    for (std::size_t k = 0; k < l.valtozott.size(); ++k) {
      ki += (k ? "," : "") + std::to_string(l.valtozott[k] + 1);
    }
    ki += "]}";
  }
  ki += "],\"vegso\":";
  tabloJson(ki, n.vegso);
  // null stands for a join that is not lossless.
  ki += ",\"komponens\":" + (n.igen ? std::to_string(n.komponensHely + 1) : std::string("null"));
  ki += "}";
}
