// One run of relsema on one description, for every caller: the program, the
// explaining program, the browser page and the fuzzer. The run reads the
// description, refuses it as relsema does, and runs the test; printing is
// left to the caller.

#ifndef RELSEMA_FUTTATAS_H_
#define RELSEMA_FUTTATAS_H_

#include <cstddef>
#include <string>

#include "leiras.h"
#include "magyarazat.h"
#include "olvaso.h"

enum class futtatasMod {
  itelet,      // the verdict alone: the test stops at the first lost dependency
  szamolva,    // every dependency is tested, and the preserved ones counted
  magyarazva,  // the whole explanation
  // The explanation with the derivations of the lost dependencies alone,
  // for the text that shows no other.
  elveszettMagyarazva,
  // The same two, with the derivations made as they are written
  // (levezetesek::mindIrasnal, elveszettekIrasnal), for a program that
  // writes them out.
  magyarazvaIrasnal,
  elveszettMagyarazvaIrasnal,
};

struct futtatas {
  // relsema's exit status for the description: 1 when it refuses it, else 0
  // (the report still has to be written); and what relsema writes to
  // standard error then, in Windows-1250.
  int allapot = 0;
  std::string hiba;
  // The description; what was read before the refusal, when refused.
  leiras l;
  bool orzo = true;
  // With szamolva: the preserved dependencies, of fuggosegSzam.
  std::size_t megorzott = 0, fuggosegSzam = 0;
  // With the four ...Magyarazva...: the explanation, which then holds the description in
  // place of l.
  fajlMagyarazat magyarazat;
};

// Runs on what the reader gave for the file named fajl; an explanation holds
// of the two designs what t asks.
futtatas futtat(std::string fajl, olvasas o, futtatasMod mod, tervek t = tervek::mind);

// Runs on the file at utvonal.
futtatas fajlonFuttat(const char* utvonal, futtatasMod mod, tervek t = tervek::mind);

// Runs on the bytes of a description file.
futtatas bajtokonFuttat(std::string bajtok, futtatasMod mod, tervek t = tervek::mind);

#endif  // RELSEMA_FUTTATAS_H_
