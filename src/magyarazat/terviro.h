// The two designs of an explanation, the 3NF synthesis and the BCNF
// decomposition, as text lines and as JSON members, for szovegiro and
// jsoniro.

#ifndef RELSEMA_TERVIRO_H_
#define RELSEMA_TERVIRO_H_

#include <string>

#include "magyarazat.h"
#include "nevalak.h"

// Returns a line per design with its components (and, for the BCNF one,
// the lines of the dependencies it loses); with minden, each design's steps
// and checks after it.
std::string tervekSorai(const fajlMagyarazat& m, const nevAlak& nev, bool hu, bool minden);

// Appends ,"szintezis":{…},"bcnf":{…} to ki.
void tervekJson(std::string& ki, const fajlMagyarazat& m, const nevAlak& nev);

#endif  // RELSEMA_TERVIRO_H_
