/*
 * Reads the claims in a description's notes. The text is split into lines, and the notes are found
 * by skipping two sections, each ended by an empty line. Each note line of the form "word: value"
 * with a known word becomes an allitas. Every kulcs line starts its own claim, while all kulcsok
 * lines share one claim and all fedes lines share another, each placed where its first line fell.
 * A piece that cannot be read is still stored, and hibasSor keeps the first line where that
 * happened.
 */
#include "allitasok.h"

#include <cstdint>
#include <string>

namespace {

// Splits at LF only, and a final LF adds no empty line: "a\n\nb" gives "a", "", "b", and "a\n"
// gives just "a".
std::vector<std::string_view> sorokra(std::string_view szoveg) {
  std::vector<std::string_view> sorok;
  std::size_t eleje = 0;
  while (eleje < szoveg.size()) {
    const std::size_t vege = szoveg.find('\n', eleje);
    if (vege == std::string_view::npos) {
      sorok.push_back(szoveg.substr(eleje));
      break;
    }
    sorok.push_back(szoveg.substr(eleje, vege - eleje));
    eleje = vege + 1;
  }
  return sorok;
}

bool ures_e(char c) { return c == ' ' || c == '\t'; }

// Drops blanks and tabs at both ends but a CR only at the end, so a line that kept its CR LF end
// still reads the same.
std::string_view vagott(std::string_view s) {
  while (!s.empty() && ures_e(s.front())) s.remove_prefix(1);
  while (!s.empty() && (ures_e(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The pieces of s between the separator c, each trimmed.
std::vector<std::string_view> darabok(std::string_view s, char c) {
  std::vector<std::string_view> d;
  for (;;) {
    // There is always one more piece than separators: "A;" gives "A" and an empty piece, which
    // nevek then rejects.
    const std::size_t p = s.find(c);
    d.push_back(vagott(s.substr(0, p)));
    if (p == std::string_view::npos) return d;
    s.remove_prefix(p + 1);
  }
}

// The names of a list; false when a name is empty. An empty list is empty
// only when ures is allowed.
bool nevek(std::string_view lista, bool ures, attributumHalmaz& ide) {
  lista = vagott(lista);
  // A blank list adds no name and is accepted only when ures is true, which the left side of a
  // dependency uses, as in "->A".
  if (lista.empty()) return ures;
  for (std::string_view n : darabok(lista, ',')) {
    if (n.empty()) return false;
    ide.emplace_back(n);
  }
  return true;
}

// Folds only ASCII capitals, and only in s; szo must already be lower-case, so an accented letter
// matches only as written.
bool kisbetuvel_egyezik(std::string_view s, std::string_view szo) {
  if (s.size() != szo.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != szo[i]) return false;
  }
  return true;
}

// The kind of claim the word names, or false for free text.
bool fajtaja(std::string_view szo, allitasFajta& f) {
  for (const char* k : {"kulcs", "key"}) {
    // The comma operator stores the kind and then returns true.
    if (kisbetuvel_egyezik(szo, k)) return f = allitasFajta::kulcs, true;
  }
  for (const char* k : {"kulcsok", "keys"}) {
    if (kisbetuvel_egyezik(szo, k)) return f = allitasFajta::mindenKulcs, true;
  }
  // fedés as UTF-8 and as Windows-1250.
  for (const char* k : {"fedes", "fed\xc3\xa9s", "fed\xe9s", "cover"}) {
    if (kisbetuvel_egyezik(szo, k)) return f = allitasFajta::fedes, true;
  }
  return false;
}

}  // namespace

std::size_t jegyzetekKezdete(std::string_view szoveg) {
  const std::vector<std::string_view> sorok = sorokra(szoveg);
  std::size_t i = 0;
  // Each pass skips a section's non-empty lines and then the one empty line that ends it: first
  // the components, then the dependencies.
  for (int szakasz = 0; szakasz < 2; ++szakasz) {
    while (i < sorok.size() && !sorok[i].empty()) ++i;
    if (i < sorok.size()) ++i;
  }
  // i is the 0-based index of the first note line; adding one makes it 1-based.
  return i + 1;
}

std::vector<allitas> allitasokOlvasasa(std::string_view szoveg) {
  const std::vector<std::string_view> sorok = sorokra(szoveg);
  std::vector<allitas> e;
  // Where the claims that add up stand in e.
  std::size_t mindenHely = SIZE_MAX, fedesHely = SIZE_MAX;
  // The 1-based start is turned back into an index into sorok.
  for (std::size_t i = jegyzetekKezdete(szoveg) - 1; i < sorok.size(); ++i) {
    const std::string_view sor = vagott(sorok[i]);
    const std::size_t kettospont = sor.find(':');
    allitasFajta f;
    // A line without a colon, or whose word before the first colon names no kind, is skipped.
    if (kettospont == std::string_view::npos || !fajtaja(vagott(sor.substr(0, kettospont)), f)) {
      continue;
    }
    const std::string_view ertek = sor.substr(kettospont + 1);
    // kulcsok and fedes lines gather into one claim each, whose place is kept in mindenHely or
    // fedesHely; a kulcs line, with hely null, always starts a new claim.
    std::size_t* hely = f == allitasFajta::mindenKulcs ? &mindenHely
                        : f == allitasFajta::fedes     ? &fedesHely
                                                       : nullptr;
    if (hely == nullptr || *hely == SIZE_MAX) {
      if (hely != nullptr) *hely = e.size();
      e.emplace_back();
      e.back().fajta = f;
      e.back().sor = i + 1;
    }
    allitas& a = e[hely != nullptr ? *hely : e.size() - 1];
    bool jo = true;
    if (f == allitasFajta::kulcs) {
      a.kulcsok.emplace_back();
      jo = nevek(ertek, false, a.kulcsok.back());
    } else if (f == allitasFajta::mindenKulcs) {
      for (std::string_view k : darabok(ertek, ';')) {
        a.kulcsok.emplace_back();
        // Once jo is false, the && skips nevek, so the later keys of that line stay empty sets.
        jo = jo && nevek(k, false, a.kulcsok.back());
      }
    } else {
      for (std::string_view d : darabok(ertek, ';')) {
        const std::size_t nyil = d.find("->");
        // A piece without "->" adds no dependency but marks the line as unreadable.
        if (nyil == std::string_view::npos) {
          jo = false;
          continue;
        }
        fuggoseg g;
        jo = jo && nevek(d.substr(0, nyil), true, g.first) &&
             nevek(d.substr(nyil + 2), false, g.second);
        // The dependency and its line are pushed even when a side failed, so fuggosegek and
        // fuggosegSorok keep the same length.
        a.fuggosegek.push_back(std::move(g));
        a.fuggosegSorok.push_back(i + 1);
      }
    }
    // Only the first bad line is kept; for a gathered claim it may come after sor.
    if (!jo && a.hibasSor == 0) a.hibasSor = i + 1;
  }
  return e;
}
