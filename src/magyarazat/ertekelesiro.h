// The marking of answers against a task, as text, as JSON and as the class
// list of a folder (tab-separated, or CSV for a spreadsheet). UTF-8.

#ifndef RELSEMA_ERTEKELESIRO_H_
#define RELSEMA_ERTEKELESIRO_H_

#include <string>
#include <vector>

#include "ertekeles.h"
#include "magyarazat.h"

// One answer: marked when allapot is 0; else it could not be read or
// relsema refuses it, and hiba (UTF-8) says why.
struct valaszErtekeles {
  std::string fajl;
  int allapot = 0;
  std::string hiba;
  bool utf8 = true;  // names are shown as UTF-8 as they are, else read as Windows-1250
  ertekeles e;
};

// Returns the text of one marked answer: the verdict line with the score,
// then each check and each claim.
std::string ertekelesSzovege(const valaszErtekeles& v, nyelv ny);

// Returns one JSON document: {"feladat", "cel", "valaszok": [{"fajl",
// "allapot", "hiba" or "ertekeles"}]}.
std::string ertekelesJson(const std::string& feladat, normalForma cel,
                          const std::vector<valaszErtekeles>& mind);

// Returns the class list, a row per answer, columns parted by tabs, and a
// line that counts them.
std::string osztalyLista(const std::vector<valaszErtekeles>& mind, nyelv ny);

// Returns the class list as CSV: a header row, fields quoted where they need
// it, lines ending in CR LF.
std::string osztalyListaCsv(const std::vector<valaszErtekeles>& mind, nyelv ny);

#endif  // RELSEMA_ERTEKELESIRO_H_
