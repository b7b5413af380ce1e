// One problem of relational design: a decomposition of a relation schema into
// components, a list of functional dependencies, and the test whether the
// decomposition preserves the dependencies.

#ifndef RELSEMA_RELSEMA_H_
#define RELSEMA_RELSEMA_H_

#include <cstddef>
#include <string>
#include <vector>

#include "adatszerk.h"

// Reads every byte of the file at utvonal into ide. Returns false when it
// cannot be opened or a read fails (a folder opens on some systems and fails
// on its first read).
bool bajtokBeolvas(const char* utvonal, std::string& ide);

// Turns the bytes of a file into the text that Windows text mode reads from
// it: everything from the first byte 1A on is dropped, and each CR LF pair
// becomes a single LF. A CR that no LF follows stays.
void szovegModra(std::string& bajtok);

// Returns the message for line sor of the dependency section, which holds
// no "->": "Hibás függőség (N. sor)!" in Windows-1250.
std::string hibasFuggosegUzenet(std::size_t sor);

// What the preservation test found for one dependency X -> Y.
struct fuggosegMagyarazat {
  bool orzott;
  // For a lost dependency: Z, every attribute that the projections derive
  // from X, X first, then in the order they were reached; and the
  // attributes of Y that Z lacks, in Y's order, each once. Both are empty
  // for a preserved dependency.
  attributumHalmaz elert, hianyzik;
  // How Z grew from X, for every dependency: each step the line of a
  // component and the attributes it added, which lie in
  // metszet(lezaras(metszet(Z, R)), R) for the Z before the step; up to Y
  // for a preserved dependency, to the end for a lost one.
  struct lepes {
    std::size_t komponensSor;
    attributumHalmaz hozzaad;
  };
  std::vector<lepes> levezetes;
};

// The description file has two sections: one component per line up to the
// first empty line, then one dependency per line up to the next empty line or
// the end. Lines after that are not read. Attributes are separated by ","
// and taken verbatim; a dependency line is split at its first "->".
class relsema {
 public:
  // Requires: fileNev outlives the object; it is neither copied nor owned.
  explicit relsema(const char* fileNev);

  // Reads the description file (see fileFeldolgoz) and returns true when the
  // components preserve every dependency: when for each X -> Y, Y lies in the
  // attributes that X reaches through closures taken inside the components.
  bool fuggosegOrzo_e();

  // Returns true when the components in semak preserve every dependency in
  // fuggosegek: when for each X -> Y, Y lies within the set Z that grows
  // from X by unio(Z, metszet(lezaras(metszet(Z, R)), R)) over the
  // components R until it stops growing. Reads nothing. The work is done by
  // megorzesVizsgalo (megorzes.h).
  bool megorzi_e() const;

  // Returns how many dependencies of fuggosegek are preserved, testing every
  // one where megorzi_e stops at the first lost one. Reads nothing.
  std::size_t megorzottSzam() const;

  // Returns what the test finds for every dependency of fuggosegek, in their
  // order, not stopping at the first lost one. Reads nothing.
  std::vector<fuggosegMagyarazat> magyaraz() const;

  // Returns the closure of X under fuggosegek: X as given, then the added
  // attributes in the order the passes add them (with the repetitions that
  // unio keeps).
  attributumHalmaz lezaras(const attributumHalmaz& X) const;

  // Reads the whole description file once, in text mode, and appends its
  // components and dependencies to the lists. Returns false after writing
  // "Hibás file!" to standard error when the file cannot be opened or read,
  // and after writing "Hibás függőség (N. sor)!" when the line N of the
  // dependency section holds no "->".
  bool fileFeldolgoz();

  // Appends the components and dependencies of a text in text-mode form
  // (lines end in LF); a UTF-8 byte-order mark at its start is skipped. Returns 0, or the 1-based
  // number of the first line of the dependency section that holds no "->"; reading stops there.
  std::size_t szovegFeldolgoz(const std::string& szoveg);

  // Returns the attributes of a list split at every ",": one more than the
  // list has commas, never none.
  static attributumHalmaz semaStringbol(std::string sor);

  // Returns the dependency of a line split at its first "->". Requires a
  // "->" in the line; without one, the whole line is the left side and the
  // right side is empty.
  static fuggoseg fuggosegStringbol(std::string sor);

  // The text read by fileFeldolgoz, in text-mode form; empty before.
  const std::string& szoveg() const { return szoveg_; }

  // Returns true once fileFeldolgoz has read the whole file.
  bool beolvasva_e() const { return beolvasva_; }

  // Returns the line number of the dependency line without "->" that
  // stopped fileFeldolgoz, or 0.
  std::size_t hibasFuggosegSor() const { return hibasFuggosegSor_; }

  const char* fileNev;
  std::vector<attributumHalmaz> semak;
  std::vector<fuggoseg> fuggosegek;

 private:
  std::string szoveg_;
  bool beolvasva_ = false;
  std::size_t hibasFuggosegSor_ = 0;
};

#endif  // RELSEMA_RELSEMA_H_
