// The options of relsema-magyaraz: what they ask for, read from the command
// line, and its usage text.

#ifndef RELSEMA_MAGYARAZKAPCSOLOK_H_
#define RELSEMA_MAGYARAZKAPCSOLOK_H_

#include <string>
#include <vector>

#include "gyakorlat.h"
#include "kulcsok.h"
#include "magyarazat.h"

// What goes to standard output; the last option given wins.
enum class kimenetMod { szoveg, json, tabla, csv };

struct beallitasok {
  kimenetMod mod = kimenetMod::szoveg;
  bool minden = false, sugo = false, verzio = false;
  nyelv ny = nyelv::angol;
  std::vector<const char*> fajlok;
  std::string hibas;  // an option not understood
  bool bizonyit = false;
  std::string cel;  // the dependency that --bizonyit proves
  // --feladat: the task the operands are marked against, and the form asked.
  const char* feladat = nullptr;
  bool vanForma = false;
  normalForma forma = normalForma::haromNF;
  // --gyakorlat: the exercise asked for, and where its key goes. Each of its
  // options is kept as given, for the message when it is not understood.
  bool gyakorlat = false, vanMag = false;
  gyakorlatKeres keres;
  std::vector<std::string> gyakorlatKapcsolok;  // its options given without --gyakorlat
  std::string kulcs;
  std::string hibasErtek;  // "--option value" whose value is not understood
};

// Returns the options of the command line; the language is the locale's
// unless an option sets it. An option not understood is kept in hibas, a
// value not understood in hibasErtek.
beallitasok ertelmez(int argc, char* argv[]);

// Returns the usage text in the language.
const char* magyarazSugo(nyelv ny);

#endif  // RELSEMA_MAGYARAZKAPCSOLOK_H_
