// Slips in a description that the program reads without complaint, but that
// its writer probably did not mean: each with the line it is on and a code.
// They never change the verdict or the report.

#ifndef RELSEMA_FIGYELMEZTETES_H_
#define RELSEMA_FIGYELMEZTETES_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class figyelmeztetesKod {
  szelenUres,         // a name begins or ends with a blank
  nyilKomponensben,   // a component line holds "->": the empty line before the dependencies is
                      // missing?
  nyilAVegeUtan,      // a line after the dependency section holds "->": it is not read
  nyilJobbOldalon,    // a right side holds "->"
  uresNev,            // an empty name
  komponensenKivul,   // an attribute of a dependency is in no component
  ismeteltNev,        // a name repeated in one line
  ismeteltKomponens,  // a component repeated
  kisNagybetu,        // two names differ only in letter case
  nincsFuggoseg,      // no dependencies at all
  utf16,              // the file looks like UTF-16
  crAVegen,           // a name ends in CR: a line end that a Windows read does not take away
  pontosvesszo,       // ";" in a line, meant as a separator
  unicodeNyil,        // the arrow U+2192 in place of "->"
  csakEkezet,         // two names differ only in Hungarian accents
  csakSzokoz,         // two names differ only in blanks inside them
  tablazatExport,     // the file looks like a CSV or spreadsheet export
};

// The code's name, as scripts see it: "szelen-ures", "nyil-komponensben", ...
std::string_view kodNeve(figyelmeztetesKod k);

// Returns true for a slip after which the file is read otherwise than its
// writer meant: a verdict on it says little.
bool olvasastValtoztat_e(figyelmeztetesKod k);

struct figyelmeztetes {
  std::size_t sor;  // 1-based; 0 for the whole file
  figyelmeztetesKod kod;
  std::string nev;    // the name concerned, if any
  std::string masik;  // the other name, for kisNagybetu, csakEkezet and csakSzokoz; the first
                      // line, for ismeteltKomponens
};

// Returns the warnings for a description in text-mode form (lines end in
// LF), in line order. Requires: the dependency section holds no line without
// "->" (the program refuses such a file first).
std::vector<figyelmeztetes> figyelmeztet(std::string_view szoveg);

#endif  // RELSEMA_FIGYELMEZTETES_H_
