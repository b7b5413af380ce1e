/*
 * Renders the keys and normal forms of an explanation in two shapes: elemzesSorai builds the human
 * text lines, and elemzesJson appends the matching JSON members to a string being built. Both read
 * the same fields of fajlMagyarazat and turn attribute numbers into names through m.nevek and the
 * nevAlak. formaJson is shared: elemzesJson calls it here, and it takes its list writer as a
 * callback so that another JSON writer can reuse it. Long lists are cut after kLatszoNevek names
 * or kLatszoLepesek dependencies, and the number left out is shown instead.
 */
#include "elemzesiro.h"

namespace {

// Names the form that the component fails to reach. A component found in haromNF (3NF) breaks
// BCNF, and one in ketNF breaks 3NF. Every other value yields "2NF".
const char* kovetkezoForma(normalForma f) {
  return f == normalForma::haromNF ? "BCNF" : f == normalForma::ketNF ? "3NF" : "2NF";
}

// The cover of the projection on one line, as many dependencies as the text
// shows of a list.
std::string vetuletSora(const komponensElemzes& k, const fajlMagyarazat& m, const nevAlak& nev,
                        bool hu) {
  std::string s = hu ? "    vetület:" : "    projection:";
  const std::uint32_t db = k.bal.sorokSzama();
  if (db == 0) s += hu ? " nincs nem triviális függősége" : " no nontrivial dependency";
  for (std::uint32_t d = 0; d < db; ++d) {
    // Stops after kLatszoLepesek dependencies and shows how many were left out. If db is three
    // more than the limit, the line ends with "… (+3)".
    if (d == kLatszoLepesek) {
      s += " … (+" + std::to_string(db - d) + ")";
      break;
    }
    s += (d ? "; " : " ") + oldalSzovege(k.bal.sor(d), m, nev) + "->" +
         oldalSzovege(k.jobb.sor(d), m, nev);
  }
  // k.teljes being false means the cover was cut short by the budget, so the list may be
  // incomplete.
  if (!k.teljes) s += hu ? " (részleges: a keret elfogyott)" : " (partial: the budget ran out)";
  return s + "\n";
}

}  // namespace

void formaJson(std::string& ki, const komponensElemzes& k,
               const std::function<void(const attributumLista&)>& lista) {
  ki += ",\"normalforma\":";
  // An undecided component gets JSON null rather than a form name.
  ki += k.eldontve ? "\"" + std::string(formaNeve(k.forma)) + "\"" : std::string("null");
  ki += ",\"serto\":";
  // With no witness, "serto" is null and the object stays open for the caller to close.
  if (!k.vanSerto) {
    ki += "null";
    return;
  }
  ki += "{\"bal\":";
  lista(k.sertoBal);
  ki += ",\"jobb\":";
  // sertoJobb is a single attribute number. It is wrapped in a one-element list so the same lista
  // callback can print it as an array.
  lista(attributumLista{k.sertoJobb});
  ki += "}";
}

std::string halmazokSzovege(const std::vector<attributumLista>& k, const fajlMagyarazat& m,
                            const nevAlak& nev) {
  std::string s;
  for (std::size_t i = 0; i < k.size(); ++i) {
    // Past kLatszoNevek sets, only the count of the rest is shown. For example, two sets over the
    // limit give ", … (+2)".
    if (i == kLatszoNevek) {
      s += ", … (+" + std::to_string(k.size() - i) + ")";
      break;
    }
    s += (i ? ", " : "") + halmazSzovege(k[i], m, nev);
  }
  return s;
}

std::string elemzesSorai(const fajlMagyarazat& m, const nevAlak& nev, nyelv ny, bool minden) {
  const bool hu = ny == nyelv::magyar;
  std::string s = (hu ? "Kulcsok: " : "Keys: ") + halmazokSzovege(m.kulcsok.lista, m, nev);
  if (!m.kulcsok.teljes) {
    s += hu ? " (a keret elfogyott: lehet több kulcs is)"
            : " (the budget ran out: there may be more)";
  }
  s += "\n";
  // With no component analyses, only the keys line is written, and the "Normal forms" heading is
  // left out.
  if (m.komponensElemzesek.empty()) return s;
  s += hu ? "Normálformák:\n" : "Normal forms:\n";
  for (std::size_t i = 0; i < m.komponensElemzesek.size(); ++i) {
    const komponensElemzes& k = m.komponensElemzesek[i];
    // Component lines are numbered from 1, matching the "sor" numbers in the JSON.
    const std::string sor = std::to_string(i + 1);
    s += hu ? "  " + sor + ". sor: " : "  line " + sor + ": ";
    s += k.eldontve ? formaNeve(k.forma) : (hu ? "nem dőlt el" : "not decided");
    s += (hu ? "; kulcsok: " : "; keys: ") + halmazokSzovege(k.kulcsok, m, nev);
    if (!k.teljes) s += hu ? " (a keret elfogyott)" : " (the budget ran out)";
    if (k.vanSerto) {
      std::string f;
      for (std::size_t j = 0; j < k.sertoBal.size(); ++j) {
        f += (j ? "," : "") + std::string(nev(m.nevek[k.sertoBal[j]]));
      }
      f += "->" + std::string(nev(m.nevek[k.sertoJobb]));
      s += (hu ? std::string("; a ") + kovetkezoForma(k.forma) + " feltételét sérti: "
               : std::string("; breaks ") + kovetkezoForma(k.forma) + ": ") +
           f;
    }
    s += "\n";
    // The projection's cover is only listed when every detail was asked for.
    if (minden) s += vetuletSora(k, m, nev, hu);
  }
  return s;
}

void elemzesJson(std::string& ki, const fajlMagyarazat& m, const nevAlak& nev,
                 const std::function<void(std::string&, std::string_view)>& szoveg) {
  // This is a generic lambda, so it accepts both attributumList values and the rows returned by
  // k.bal.sor(d). It also converts to the std::function that formaJson expects.
  auto lista = [&](const auto& l) {
    ki += '[';
    std::size_t i = 0;
    for (std::uint32_t a : l) {
      if (i++) ki += ',';
      szoveg(ki, nev(m.nevek[a]));
    }
    ki += ']';
  };
  auto listak = [&](const std::vector<attributumLista>& k) {
    ki += '[';
    for (std::size_t i = 0; i < k.size(); ++i) {
      if (i) ki += ',';
      lista(k[i]);
    }
    ki += ']';
  };
  // Writes a JSON boolean literal.
  auto teljes = [&](bool t) { ki += t ? "true" : "false"; };
  ki += ",\"kulcsok\":{\"lista\":";
  listak(m.kulcsok.lista);
  ki += ",\"teljes\":";
  teljes(m.kulcsok.teljes);
  ki += "},\"elsodlegesek\":{\"lista\":";
  lista(m.elsodlegesek);
  ki += ",\"teljes\":";
  teljes(m.kulcsok.teljes);
  ki += "},\"komponensElemzes\":[";
  for (std::size_t i = 0; i < m.komponensElemzesek.size(); ++i) {
    const komponensElemzes& k = m.komponensElemzesek[i];
    ki += (i ? ",{\"sor\":" : "{\"sor\":") + std::to_string(i + 1) + ",\"fuggosegek\":[";
    for (std::uint32_t d = 0; d < k.bal.sorokSzama(); ++d) {
      ki += d ? ",{\"bal\":" : "{\"bal\":";
      lista(k.bal.sor(d));
      ki += ",\"jobb\":";
      lista(k.jobb.sor(d));
      ki += "}";
    }
    ki += "],\"teljes\":";
    teljes(k.teljes);
    ki += ",\"kulcsok\":";
    listak(k.kulcsok);
    formaJson(ki, k, lista);
    ki += "}";
  }
  ki += "]";
}

std::string leggyengebbForma(const fajlMagyarazat& m) {
  if (m.komponensElemzesek.empty()) return "-";
  // Starts at BCNF and keeps the smallest value with std::min. This relies on the enumerators
  // being ordered from weaker to stronger forms.
  normalForma leg = normalForma::BCNF;
  for (const komponensElemzes& k : m.komponensElemzesek) {
    // A single undecided component makes the overall result "?", even if the others are known.
    if (!k.eldontve) return "?";
    leg = std::min(leg, k.forma);
  }
  return formaNeve(leg);
}
