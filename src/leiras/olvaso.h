// Reading a description: a file's bytes, their text-mode form, and the two
// sections of that text. Nothing here prints; the caller says what failed.
//
// The text has two sections: one component per line up to the first empty
// line, then one dependency per line up to the next empty line or the end.
// Lines after that are not read. Attributes are separated by "," and taken
// verbatim; a dependency line is split at its first "->".

#ifndef RELSEMA_OLVASO_H_
#define RELSEMA_OLVASO_H_

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "adatszerk.h"
#include "leiras.h"

// Reads every byte of the file at utvonal into ide. Returns false when it
// cannot be opened or a read fails (a folder opens on some systems and fails
// on its first read).
bool bajtokBeolvas(const char* utvonal, std::string& ide);

// Turns the bytes of a file into the text that Windows text mode reads from
// it: everything from the first byte 1A on is dropped, and each CR LF pair
// becomes a single LF. A CR that no LF follows stays.
void szovegModra(std::string& bajtok);

// Returns the attributes of a list split at every ",": one more than the
// list has commas, never none.
attributumHalmaz listaBont(std::string_view lista);

// Returns the dependency of a line split at its first "->"; without one, the
// whole line is the left side and the right side is empty.
fuggoseg fuggosegBont(std::string_view sor);

enum class olvasasAllapot {
  rendben,
  olvashatatlan,  // the file cannot be opened or read
  hibasFuggoseg,  // a line of the dependency section holds no "->"
};

// A description's text with its two sections found and checked but not split
// into names, for a test that turns the names into numbers at once: each
// name is then read where it stands, and no list of strings is made.
struct tagoltSzoveg {
  olvasasAllapot allapot = olvasasAllapot::rendben;
  // For hibasFuggoseg: the 1-based line; the dependency section ends
  // before it.
  std::size_t hibasSor = 0;
  std::string szoveg;
  // The lines of each section, each but the last ended by an LF (the last
  // by the section's end); an empty section holds no line.
  std::size_t komponensEleje = 0, komponensVege = 0, komponensSzam = 0;
  std::size_t fuggosegEleje = 0, fuggosegVege = 0, fuggosegSzam = 0;

  std::string_view komponensek() const {
    return std::string_view(szoveg).substr(komponensEleje, komponensVege - komponensEleje);
  }
  std::string_view fuggosegek() const {
    return std::string_view(szoveg).substr(fuggosegEleje, fuggosegVege - fuggosegEleje);
  }
};

// Returns the sections of a text in text-mode form, as szovegbolOlvas reads
// them; the text becomes szoveg.
tagoltSzoveg tagol(std::string szoveg);

// Returns the sections of the file at utvonal, read as text mode reads it.
tagoltSzoveg fajlbolTagol(const char* utvonal);

// Calls f(line) for each line of a section of tagoltSzoveg.
template <class F>
void sorokra(std::string_view szakasz, F&& f) {
  std::size_t poz = 0;
  while (poz < szakasz.size()) {
    const std::size_t lf = std::min(szakasz.find('\n', poz), szakasz.size());
    f(szakasz.substr(poz, lf - poz));
    poz = lf + 1;
  }
}

// Calls f(name) for each attribute of a list split at every ",", as
// listaBont splits it.
template <class F>
void nevekre(std::string_view lista, F&& f) {
  const char* eleje = lista.data();
  const char* const vege = eleje + lista.size();
  for (const char* p = eleje; p != vege; ++p) {
    if (*p == ',') {
      f(std::string_view(eleje, static_cast<std::size_t>(p - eleje)));
      eleje = p + 1;
    }
  }
  f(std::string_view(eleje, static_cast<std::size_t>(vege - eleje)));
}

// Returns where a dependency line of a tagoltSzoveg is split: its first
// "->", which it holds.
inline std::size_t nyilHelye(std::string_view sor) { return sor.find("->"); }

struct olvasas {
  olvasasAllapot allapot = olvasasAllapot::rendben;
  // For hibasFuggoseg: the 1-based line. Reading stopped there, and l holds
  // what came before it.
  std::size_t hibasSor = 0;
  leiras l;
};

// Returns the description of a text in text-mode form; a UTF-8 byte-order
// mark at its start is no part of the first name. The text becomes l.szoveg.
olvasas szovegbolOlvas(std::string szoveg);

// Returns the description of a file's bytes, read as text mode reads them.
olvasas bajtokbolOlvas(std::string bajtok);

// Returns the description in the file at utvonal.
olvasas fajlbolOlvas(const char* utvonal);

#endif  // RELSEMA_OLVASO_H_
