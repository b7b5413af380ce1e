/*
 * Works out an explanation's minimal cover, a proof for each cover member, two-row counterexamples
 * for lost dependencies and the chased tableau of a lossy join, keeps them in a fajlMagyarazat,
 * then writes them as text or JSON. fedesMagyarazata has to run before fedesSzovege and the cover
 * part of fedesJson, which read m.egesz, m.fedes and m.bizonyitasok. celtBizonyit reuses m.egesz
 * when the cover was made, and otherwise builds its own. The text cuts lists at kLatszoLepesek and
 * kLatszoNevek and says how many are left, while the JSON gives everything, proving here the cover
 * members whose proofs m does not hold.
 */
#include "fedesiro.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "nevelo.h"

namespace {

using nevLista = std::vector<std::string>;

// Joins the names of h's indices into nevek with commas, stopping at legfeljebb and adding the
// count left out; with five attributes and legfeljebb 3 it gives "A,B,C,… (+2)".
std::string nevekSzovege(const attributumLista& h, const nevLista& nevek, const nevAlak& nev,
                         std::size_t legfeljebb = kLatszoNevek) {
  std::string s;
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i == legfeljebb) {
      s += ",… (+" + std::to_string(h.size() - i) + ")";
      break;
    }
    if (i) s += ",";
    s += nev(nevek[h[i]]);
  }
  return s;
}

// Each side is cut as nevekSzovege cuts it, so a long side stays short in the text.
std::string fuggosegSzovege(const attributumLista& X, const attributumLista& Y,
                            const nevLista& nevek, const nevAlak& nev) {
  return nevekSzovege(X, nevek, nev) + "->" + nevekSzovege(Y, nevek, nev);
}

// Unlike nevekSzovege there is no limit here; every name goes in, escaped by jsonSzoveg.
void nevekJson(std::string& ki, const attributumLista& h, const nevLista& nevek,
               const nevAlak& nev) {
  ki += '[';
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i) ki += ',';
    jsonSzoveg(ki, nev(nevek[h[i]]));
  }
  ki += ']';
}

// The empty string is reached only for a value outside the four kinds.
const char* fajtaNeve(fedesLepesFajta f) {
  switch (f) {
    case fedesLepesFajta::felbontas:
      return "felbontas";
    case fedesLepesFajta::trivialis:
      return "trivialis";
    case fedesLepesFajta::foloslegesAttributum:
      return "foloslegesAttributum";
    case fedesLepesFajta::redundans:
      return "redundans";
  }
  return "";
}

// Used only by the text; the JSON writes szabalyNeve instead, so the two spell the rules
// differently.
std::string szabalySzovege(szabaly sz, bool hu) {
  switch (sz) {
    case szabaly::adott:
      return hu ? "adott" : "given";
    case szabaly::reflexivitas:
      return hu ? "reflexivitás" : "reflexivity";
    case szabaly::bovites:
      return hu ? "bővítés" : "augmentation";
    case szabaly::tranzitivitas:
      return hu ? "tranzitivitás" : "transitivity";
    case szabaly::unio:
      return hu ? "unió" : "union";
    case szabaly::felbontas:
      return hu ? "felbontás" : "decomposition";
  }
  return "";
}

// A given line has the file's line of its dependency as sor.
void bizonyitasJson(std::string& ki, const bizonyitas& b, const nevLista& nevek, const nevAlak& nev,
                    std::size_t elsoSor) {
  // Each proof line becomes an object; elsoSor plus s.fuggoseg turns a dependency's index into its
  // line in the file, so with elsoSor 4 and fuggoseg 2, sor is 6. Only given lines carry sor, and
  // hivatkozas is written as s holds it.
  ki += '[';
  for (std::size_t i = 0; i < b.sorok.size(); ++i) {
    const bizonyitasSor& s = b.sorok[i];
    ki += i ? ",{\"bal\":" : "{\"bal\":";
    nevekJson(ki, s.bal, nevek, nev);
    ki += ",\"jobb\":";
    nevekJson(ki, s.jobb, nevek, nev);
    ki += std::string(",\"szabaly\":\"") + szabalyNeve(s.sz) + "\"";
    if (s.sz == szabaly::adott) ki += ",\"sor\":" + std::to_string(elsoSor + s.fuggoseg);
    ki += ",\"hivatkozas\":[";
    for (std::size_t k = 0; k < s.hivatkozas.size(); ++k) {
      ki += (k ? "," : "") + std::to_string(s.hivatkozas[k]);
    }
    ki += "]}";
  }
  ki += ']';
}

// The lines of a proof, at most kLatszoLepesek of them.
std::string bizonyitasSorai(const bizonyitas& b, const nevLista& nevek, const nevAlak& nev, bool hu,
                            std::size_t elsoSor) {
  std::string t;
  // Lines are numbered from 1 here, and each shows its rule, its file line when it is given, and
  // its hivatkozas numbers in parentheses.
  for (std::size_t i = 0; i < b.sorok.size() && i < kLatszoLepesek; ++i) {
    const bizonyitasSor& s = b.sorok[i];
    t += "    " + std::to_string(i + 1) + ". " + fuggosegSzovege(s.bal, s.jobb, nevek, nev) + "  " +
         szabalySzovege(s.sz, hu);
    if (s.sz == szabaly::adott) {
      const std::string sor = std::to_string(elsoSor + s.fuggoseg);
      t += hu ? " (" + sor + ". sor)" : " (line " + sor + ")";
    }
    if (!s.hivatkozas.empty()) {
      t += " (";
      for (std::size_t k = 0; k < s.hivatkozas.size(); ++k) {
        t += (k ? ", " : "") + std::to_string(s.hivatkozas[k]);
      }
      t += ")";
    }
    t += "\n";
  }
  // With kLatszoLepesek + 3 lines, the note says 3 more and points to --json for the rest.
  if (b.sorok.size() > kLatszoLepesek) {
    const std::string tobb = std::to_string(b.sorok.size() - kLatszoLepesek);
    t += hu ? "    … (további " + tobb + " sor; mindet a --json adja)\n"
            : "    … (+" + tobb + " lines; --json gives them all)\n";
  }
  return t;
}

template <class Nevek>
std::string relacioSorai(const ellenpelda& e, const Nevek& oszlopok, const nevAlak& nev, bool hu) {
  // The template takes either egesz.nevek or the tableau's columns. Over kLatszoNevek columns only
  // their count is printed, never the rows.
  if (oszlopok.size() > kLatszoNevek) {
    return hu ? "    (" + std::to_string(oszlopok.size()) + " oszlop; a --json adja)\n"
              : "    (" + std::to_string(oszlopok.size()) + " columns; --json gives it)\n";
  }
  std::string t = "    ";
  for (std::size_t c = 0; c < oszlopok.size(); ++c)
    t += (c ? " | " : "") + std::string(nev(oszlopok[c]));
  t += "\n";
  // The cells are printed as they stand, not passed through nev.
  for (const auto& sor : e.sorok) {
    t += "    ";
    for (std::size_t c = 0; c < sor.size(); ++c) t += (c ? " | " : "") + sor[c];
    t += "\n";
  }
  return t;
}

}  // namespace

// zben marks Z's columns. Row 0 is all "0" and row 1 has "1" outside Z; for names A,B,C and Z={A}
// this gives 0|0|0 and 0|1|1. The rows agree on Z and differ everywhere else, so a dependency
// whose left side lies within Z and whose right side does not fails on them.
ellenpelda zEllenpeldaja(const egeszFuggosegek& egesz, const std::vector<std::string_view>& Z) {
  const std::size_t n = egesz.nevek.size();
  std::vector<char> zben(n);
  for (std::string_view a : Z) zben[egesz.szama(std::string(a))] = 1;
  ellenpelda e;
  e.van = true;
  e.sorok.assign(2, std::vector<std::string>(n, "0"));
  for (std::size_t c = 0; c < n; ++c) {
    if (!zben[c]) e.sorok[1][c] = "1";
  }
  return e;
}

void fedesMagyarazata(fajlMagyarazat& m,
                      const std::function<std::vector<std::string_view>(std::size_t)>& teljesZ) {
  m.vanFedes = true;
  m.egesz = egeszFuggosegekbe(m.l.semak, m.l.fuggosegek);
  const auto n = static_cast<std::uint32_t>(m.egesz.nevek.size());
  m.fedes = minimalisFedest(n, m.egesz.bal, m.egesz.jobb);
  bizonyito b(n, m.egesz.bal, m.egesz.jobb);
  // When irasnal_e(m.melyek) holds, only the first kLatszoLepesek members are proved here;
  // fedesJson proves the others as it writes them.
  const std::size_t bizonyitott =
      irasnal_e(m.melyek) ? std::min(m.fedes.bal.size(), kLatszoLepesek) : m.fedes.bal.size();
  for (std::size_t d = 0; d < bizonyitott; ++d) {
    m.bizonyitasok.push_back(b.bizonyit(m.fedes.bal[d], {m.fedes.jobb[d]}, m.fedes.honnan[d]));
  }
  // cellak adds 2n per counterexample and the loop stops at the first one that would pass
  // kEllenpeldaCellak, leaving it and every later one with neither rows nor a mark. With n = 1000,
  // 524 fit (1,048,000 cells) and the 525th breaks.
  std::size_t cellak = 0, tartott = 0;
  for (std::size_t i = 0; i < m.magyarazat.size(); ++i) {
    const fuggosegMagyarazat& g = m.magyarazat[i];
    // Preserved dependencies get nothing. Without teljesZ, a dependency whose held Z is cut (elert
    // shorter than elertSzam) is skipped too, because a cut Z would give rows that do not refute
    // it.
    if (g.orzott || (!teljesZ && g.elert.size() != g.elertSzam)) continue;
    if ((cellak += 2 * std::size_t{n}) > kEllenpeldaCellak) break;
    // Those the text does not show are made from Z as the JSON is written,
    // and so are those it shows without their rows, over more than
    // kLatszoNevek columns.
    if (teljesZ && (tartott++ >= kLatszoLepesek || n > kLatszoNevek)) {
      // tartott counts only the dependencies that reach this point, so the first kLatszoLepesek of
      // them are built now, unless the columns are too many to print.
      m.magyarazat.ellenpeldaIrasnal(i);
      continue;
    }
    ellenpelda e = zEllenpeldaja(m.egesz, teljesZ ? teljesZ(i) : g.elert);
    m.magyarazat.valtoztat(i).ellenpeldaja = std::move(e);
  }
  const vesztesegmentesEredmeny& v = m.vesztesegmentes;
  // Built only for a join that was decided lossy and has a tableau. Symbol 0 in column c becomes a
  // and c+1, any other value v becomes b and v; the row {0,3,0} reads a1, b3, a3.
  if (v.eldontve && !v.igen && v.vanTablazat) {
    m.vesztesegEllenpelda.van = true;
    for (const auto& sor : v.szimbolumok) {
      std::vector<std::string> r;
      for (std::size_t c = 0; c < sor.size(); ++c) {
        r.push_back(sor[c] == 0 ? "a" + std::to_string(c + 1) : "b" + std::to_string(sor[c]));
      }
      m.vesztesegEllenpelda.sorok.push_back(std::move(r));
    }
  }
}

bool celtBizonyit(fajlMagyarazat& m, const std::string& szoveg) {
  const std::size_t nyil = szoveg.find("->");
  // Without an arrow the text is no dependency and m is left unchanged.
  if (nyil == std::string::npos) return false;
  // Splits on commas, trims spaces and tabs, and drops empty pieces, so "A, ,B" gives {A,B}. The
  // loop runs to i == s.size() so that the last piece, which has no comma after it, is read.
  auto darabol = [](std::string_view s) {
    attributumHalmaz h;
    for (std::size_t i = 0; i <= s.size();) {
      std::size_t j = s.find(',', i);
      if (j == std::string_view::npos) j = s.size();
      std::string_view d = s.substr(i, j - i);
      while (!d.empty() && (d.front() == ' ' || d.front() == '\t')) d.remove_prefix(1);
      while (!d.empty() && (d.back() == ' ' || d.back() == '\t')) d.remove_suffix(1);
      if (!d.empty()) h.emplace_back(d);
      i = j + 1;
    }
    return h;
  };
  const std::string_view sz(szoveg);
  // The split is at the first "->", so any later arrow stays inside a name on the right.
  m.cel = {darabol(sz.substr(0, nyil)), darabol(sz.substr(nyil + 2))};
  // e stays empty when the cover's m.egesz can serve; g is whichever one is in use.
  egeszFuggosegek e = m.vanFedes ? egeszFuggosegek{} : egeszFuggosegekbe(m.l.semak, m.l.fuggosegek);
  const egeszFuggosegek& g = m.vanFedes ? m.egesz : e;
  m.celNevek = g.nevek;
  auto szamok = [&](const attributumHalmaz& h) {
    attributumLista l;
    for (const std::string& a : h) {
      std::uint32_t k = g.szama(a);
      // g.szama returns g.nevek.size() for a name it does not know. Such a name is appended to
      // celNevek after g's names, once, and a second use finds the same index, so no dependency
      // mentions it.
      if (k == g.nevek.size()) {
        k = static_cast<std::uint32_t>(std::find(m.celNevek.begin(), m.celNevek.end(), a) -
                                       m.celNevek.begin());
        if (k == m.celNevek.size()) m.celNevek.push_back(a);
      }
      l.push_back(k);
    }
    return l;
  };
  const attributumLista X = szamok(m.cel.first), Y = szamok(m.cel.second);
  // Sized by celNevek, not g.nevek, so that the indices of the new names are in range.
  bizonyito b(static_cast<std::uint32_t>(m.celNevek.size()), g.bal, g.jobb);
  m.celBizonyitasa = b.bizonyit(X, Y);
  m.vanCel = true;
  return true;
}

std::string fedesSzovege(const fajlMagyarazat& m, const nevAlak& nev, bool hu) {
  if (!m.vanFedes) return "";
  const nevLista& N = m.egesz.nevek;
  const minimalisFedes& f = m.fedes;
  // Only the English text chooses between singular and plural.
  std::string s = (hu ? "Minimális fedés: " : "Minimal cover: ") + std::to_string(f.bal.size()) +
                  (hu                  ? " függőség\n"
                   : f.bal.size() == 1 ? " dependency\n"
                                       : " dependencies\n");
  for (std::size_t d = 0; d < f.bal.size() && d < kLatszoLepesek; ++d) {
    s += "  " + fuggosegSzovege(f.bal[d], {f.jobb[d]}, N, nev) + "\n";
  }
  if (f.bal.size() > kLatszoLepesek) {
    s += "  … (+" + std::to_string(f.bal.size() - kLatszoLepesek) + ")\n";
  }
  if (!f.lepesek.empty()) s += hu ? "  lépések:\n" : "  steps:\n";
  for (std::size_t i = 0; i < f.lepesek.size() && i < kLatszoLepesek; ++i) {
    const fedesLepes& l = f.lepesek[i];
    // The step's line in the file, from the first dependency's line plus the step's index.
    const std::string sor = std::to_string(m.l.elsoFuggosegSor() + l.fuggoseg);
    s += (hu ? "    " + sor + ". sor: " : "    line " + sor + ": ") +
         fuggosegSzovege(l.bal, l.jobb, N, nev);
    // Only the trivialis and foloslegesAttributum texts use a.
    const std::string a(nev(N[l.attributum]));
    switch (l.fajta) {
      case fedesLepesFajta::felbontas:
        s += hu ? ": a jobb oldal attribútumonként szétválasztva\n"
                : ": the right side split, one attribute each\n";
        break;
      case fedesLepesFajta::trivialis:
        s += hu ? ": triviális (" + a + " a bal oldalon van), elhagyva\n"
                : ": trivial (" + a + " is on the left side), dropped\n";
        break;
      case fedesLepesFajta::foloslegesAttributum:
        s += hu ? ": " + a + " fölösleges a bal oldalon, elhagyva\n"
                : ": " + a + " is extraneous on the left side, removed\n";
        break;
      case fedesLepesFajta::redundans:
        s += hu ? ": a többiből következik, elhagyva\n"
                : ": redundant, it follows from the others; dropped\n";
        break;
    }
  }
  if (f.lepesek.size() > kLatszoLepesek)
    s += tovabbiLepesek(4, f.lepesek.size() - kLatszoLepesek, hu);
  std::size_t latott = 0;
  for (std::size_t i = 0; i < m.magyarazat.size(); ++i) {
    const fuggosegMagyarazat& e = m.magyarazat[i];
    // One made as the JSON is written is among the first shown only when
    // its rows are not printed.
    if (!(e.ellenpeldaja.van || e.ellenpeldaIrasnal) || latott++ >= kLatszoLepesek) continue;
    const std::size_t sorSzam = m.l.elsoFuggosegSor() + i;
    const std::string sor = std::to_string(sorSzam);
    s += (hu ? "Ellenpélda " + std::string(nevelo(sorSzam)) + " " + sor +
                   ". sor függőségére (két sor, Z-n egyeznek):\n"
             : "Counterexample to the dependency on line " + sor +
                   " (two rows that agree on Z):\n") +
         relacioSorai(e.ellenpeldaja, N, nev, hu);
  }
  if (m.vesztesegEllenpelda.van) {
    s += (hu ? "Ellenpélda a veszteségmentességre (az üldözött tábla):\n"
             : "Counterexample to the lossless join (the chased tableau):\n") +
         relacioSorai(m.vesztesegEllenpelda, m.vesztesegmentes.oszlopok, nev, hu);
  }
  // bizonyitasok[d] is paired with cover member d because fedesMagyarazata proves them in cover
  // order.
  for (std::size_t d = 0; d < m.bizonyitasok.size() && d < kLatszoLepesek; ++d) {
    s += (hu ? "Bizonyítás: " : "Proof: ") + fuggosegSzovege(f.bal[d], {f.jobb[d]}, N, nev) + "\n" +
         bizonyitasSorai(m.bizonyitasok[d], N, nev, hu, m.l.elsoFuggosegSor());
  }
  if (f.bal.size() > kLatszoLepesek) {
    const std::string tobb = std::to_string(f.bal.size() - kLatszoLepesek);
    s += hu ? "… (további " + tobb + " bizonyítás; mindet a --json adja)\n"
            : "… (+" + tobb + " proofs; --json gives them all)\n";
  }
  return s;
}

std::string celSzovege(const fajlMagyarazat& m, const nevAlak& nev, bool hu) {
  if (!m.vanCel) return "";
  // The sides are printed from the names as written in m.cel, not through celNevek.
  auto oldal = [&](const attributumHalmaz& h) {
    std::string t;
    for (std::size_t i = 0; i < h.size(); ++i) t += (i ? "," : "") + std::string(nev(h[i]));
    return t;
  };
  const std::string cel = oldal(m.cel.first) + "->" + oldal(m.cel.second);
  const bizonyitas& b = m.celBizonyitasa;
  // When the goal does not follow, the proof lines are not printed; only the left side's closure
  // is, cut as nevekSzovege cuts it.
  if (!b.kovetkezik) {
    return (hu ? "Bizonyítás: " + cel + " nem következik; a bal oldal lezártja: "
               : "Proof: " + cel + " does not follow; the closure of the left side: ") +
           nevekSzovege(b.lezaras, m.celNevek, nev) + "\n";
  }
  return (hu ? "Bizonyítás: " : "Proof: ") + cel + "\n" +
         bizonyitasSorai(b, m.celNevek, nev, hu, m.l.elsoFuggosegSor());
}

void fedesJson(std::string& ki, const fajlMagyarazat& m, const nevAlak& nev,
               const std::function<void(std::string&)>& darab) {
  if (m.vanFedes) {
    const nevLista& N = m.egesz.nevek;
    const minimalisFedes& f = m.fedes;
    ki += ",\"fedes\":[";
    for (std::size_t d = 0; d < f.bal.size(); ++d) {
      ki += d ? ",{\"bal\":" : "{\"bal\":";
      nevekJson(ki, f.bal[d], N, nev);
      ki += ",\"jobb\":";
      nevekJson(ki, {f.jobb[d]}, N, nev);
      ki += "}";
    }
    ki += "],\"fedesLepesek\":[";
    for (std::size_t i = 0; i < f.lepesek.size(); ++i) {
      const fedesLepes& l = f.lepesek[i];
      ki += std::string(i ? ",{" : "{") + "\"fajta\":\"" + fajtaNeve(l.fajta) +
            "\",\"sor\":" + std::to_string(m.l.elsoFuggosegSor() + l.fuggoseg) + ",\"bal\":";
      nevekJson(ki, l.bal, N, nev);
      ki += ",\"jobb\":";
      nevekJson(ki, l.jobb, N, nev);
      // Only these two kinds name a single attribute.
      if (l.fajta == fedesLepesFajta::trivialis ||
          l.fajta == fedesLepesFajta::foloslegesAttributum) {
        ki += ",\"attributum\":";
        jsonSzoveg(ki, nev(N[l.attributum]));
      }
      ki += "}";
    }
    ki += "],\"bizonyitasok\":[";
    // Built only on the first proof that m lacks, and then reused, so it costs nothing when m
    // holds every proof.
    std::unique_ptr<bizonyito> b;
    for (std::size_t d = 0; d < f.bal.size(); ++d) {
      ki += (d ? ",{\"fedes\":" : "{\"fedes\":") + std::to_string(d + 1) + ",\"lepesek\":";
      if (d < m.bizonyitasok.size()) {
        bizonyitasJson(ki, m.bizonyitasok[d], N, nev, m.l.elsoFuggosegSor());
      } else {
        if (!b) {
          b = std::make_unique<bizonyito>(static_cast<std::uint32_t>(N.size()), m.egesz.bal,
                                          m.egesz.jobb);
        }
        bizonyitasJson(ki, b->bizonyit(f.bal[d], {f.jobb[d]}, f.honnan[d]), N, nev,
                       m.l.elsoFuggosegSor());
      }
      ki += "}";
      if (darab) darab(ki);
    }
    ki += "]";
  }
  if (m.vanCel) {
    const bizonyitas& b = m.celBizonyitasa;
    ki += ",\"bizonyit\":{\"cel\":{\"bal\":";
    auto lista = [&](const attributumHalmaz& h) {
      ki += '[';
      for (std::size_t i = 0; i < h.size(); ++i) {
        if (i) ki += ',';
        jsonSzoveg(ki, nev(h[i]));
      }
      ki += ']';
    };
    lista(m.cel.first);
    ki += ",\"jobb\":";
    lista(m.cel.second);
    ki += std::string("},\"kovetkezik\":") + (b.kovetkezik ? "true" : "false") + ",\"lepesek\":";
    bizonyitasJson(ki, b, m.celNevek, nev, m.l.elsoFuggosegSor());
    // The closure is written only when the goal does not follow, as in the text.
    if (!b.kovetkezik) {
      ki += ",\"lezaras\":";
      nevekJson(ki, b.lezaras, m.celNevek, nev);
    }
    ki += "}";
  }
}
