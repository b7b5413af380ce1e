// One problem of relational design: a decomposition of a relation schema into
// components, a list of functional dependencies, and the test whether the
// decomposition preserves the dependencies. A face over the reader
// (olvaso.h) and the test (megorzes.h), with the names and the messages
// relsema has always had.

#ifndef RELSEMA_RELSEMA_H_
#define RELSEMA_RELSEMA_H_

#include <string>
#include <vector>

#include "adatszerk.h"

// Returns the closure of X under the dependencies F, literally as the
// textbook takes it: X as given, then the added attributes in the order the
// passes add them (with the repetitions that unio keeps).
attributumHalmaz lezaras(const std::vector<fuggoseg>& F, const attributumHalmaz& X);

class relsema {
 public:
  // Requires: fileNev outlives the object; it is neither copied nor owned.
  explicit relsema(const char* fileNev);

  // Reads the description file (see fileFeldolgoz) and returns true when the
  // components preserve every dependency: when for each X -> Y, Y lies in the
  // attributes that X reaches through closures taken inside the components.
  // A file that cannot be read leaves the lists empty, and gives true.
  bool fuggosegOrzo_e();

  // Returns the closure of X under fuggosegek (see ::lezaras).
  attributumHalmaz lezaras(const attributumHalmaz& X) const;

  // Reads the description file and appends its components and dependencies
  // to the lists. Returns false after writing "Hibás file!" to standard
  // error when the file cannot be opened or read, and after writing
  // "Hibás függőség (N. sor)!" when the line N of the dependency section
  // holds no "->" (what came before it is appended).
  bool fileFeldolgoz();

  // Returns the attributes of a list split at every ",": one more than the
  // list has commas, never none.
  static attributumHalmaz semaStringbol(std::string sor);

  // Returns the dependency of a line split at its first "->"; without one,
  // the whole line is the left side and the right side is empty.
  static fuggoseg fuggosegStringbol(std::string sor);

  const char* fileNev;
  std::vector<attributumHalmaz> semak;
  std::vector<fuggoseg> fuggosegek;
};

#endif  // RELSEMA_RELSEMA_H_
