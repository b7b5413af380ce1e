// One marking run of relsema-magyaraz --feladat: the task read and checked,
// and each answer read and marked against it. Printing is left to the
// caller.

#ifndef RELSEMA_FELADATFUTTATAS_H_
#define RELSEMA_FELADATFUTTATAS_H_

#include <string>

#include "ertekeles.h"
#include "ertekelesiro.h"
#include "leiras.h"
#include "olvaso.h"

// Reads the task from what the reader gave. Returns false, with the reason
// in hiba (UTF-8, in the language), when it cannot be read, relsema would
// refuse it, or it cannot be marked against (feladatHibasSora).
bool feladatBeolvas(olvasas o, leiras& feladat, std::string& hiba, nyelv ny);

// Returns the marking of the answer that the reader gave for the file named
// fajl; allapot 1 and relsema's message when it cannot be read or relsema
// refuses it.
valaszErtekeles valasztErtekel(std::string fajl, olvasas o, const leiras& feladat, normalForma cel,
                               const ertekelesHangolas& h = {});

#endif  // RELSEMA_FELADATFUTTATAS_H_
