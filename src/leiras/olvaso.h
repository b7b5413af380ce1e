// Reading a description: a file's bytes, their text-mode form, and the two
// sections of that text. Nothing here prints; the caller says what failed.
//
// The text has two sections: one component per line up to the first empty
// line, then one dependency per line up to the next empty line or the end.
// Lines after that are not read. Attributes are separated by "," and taken
// verbatim; a dependency line is split at its first "->".

#ifndef RELSEMA_OLVASO_H_
#define RELSEMA_OLVASO_H_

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
