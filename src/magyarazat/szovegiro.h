// The explanation as the text that relsema-magyaraz prints, UTF-8.

#ifndef RELSEMA_SZOVEGIRO_H_
#define RELSEMA_SZOVEGIRO_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "figyelmeztetes.h"
#include "magyarazat.h"
#include "nevalak.h"

// With minden and derivations made as they are written, the preserved
// dependencies' text is made in the same run of derivations as the lost
// ones' and held until its place, up to tartottAlap bytes plus tartottSzorzo
// times the description's size; past that, a second run makes them again.
// The text is the same either way.
struct szovegHangolas {
  std::size_t tartottAlap = std::size_t{1} << 22;
  std::size_t tartottSzorzo = 32;
};

// Returns the text for one file. With minden, every preserved dependency is
// shown with its steps too.
std::string magyarazatSzovege(const fajlMagyarazat& m, nyelv ny, bool minden,
                              const szovegHangolas& h = {});

// Gives the same text to kiad in pieces, in order: a piece once it passes
// some tens of kilobytes, at the latest after each dependency shown (with
// minden, the preserved ones' text held may go as one piece).
void magyarazatSzovegetIr(const fajlMagyarazat& m, nyelv ny, bool minden,
                          const std::function<void(std::string_view)>& kiad,
                          const szovegHangolas& h = {});

// Returns the closing table of several files, columns parted by tabs, and a
// line that counts them.
std::string osszesitoTablazat(const std::vector<fajlMagyarazat>& mind, nyelv ny);

// Returns the same table as CSV: a header row, fields quoted where they need
// it, lines ending in CR LF.
std::string osszesitoCsv(const std::vector<fajlMagyarazat>& mind, nyelv ny);

// Returns the rows as CSV: fields quoted where they need it (RFC 4180),
// lines ending in CR LF.
std::string csvSorok(const std::vector<std::vector<std::string>>& sorok);

// Returns the text of a warning in the language, its names shown by nev.
std::string figyelmeztetesSzovege(const figyelmeztetes& f, const nevAlak& nev, nyelv ny);

#endif  // RELSEMA_SZOVEGIRO_H_
