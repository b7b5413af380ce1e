// The explanation of one description, for people and for scripts: the
// verdict, every dependency with its derivation, and the warnings; as the
// text that relsema-magyaraz prints and as JSON. Shared by that program and
// the browser page.

#ifndef RELSEMA_MAGYARAZAT_H_
#define RELSEMA_MAGYARAZAT_H_

#include <cstddef>
#include <string>
#include <vector>

#include "adatszerk.h"
#include "figyelmeztetes.h"
#include "javitas.h"
#include "relsema.h"
#include "vesztesegmentes.h"

enum class nyelv { magyar, angol };

struct fajlMagyarazat {
  std::string fajl;
  // The exit status and the message (UTF-8) that relsema would give; the
  // rest is set only when allapot is 0.
  int allapot = 0;
  std::string hiba;
  bool orzo = true;
  bool utf8 = true;  // names are shown as UTF-8 as they are, else read as Windows-1250
  std::size_t elsoFuggosegSor = 0;
  std::vector<attributumHalmaz> komponensek;
  std::vector<fuggoseg> fuggosegek;
  std::vector<fuggosegMagyarazat> magyarazat;  // per dependency
  std::vector<figyelmeztetes> figyelmeztetesek;
  vesztesegmentesEredmeny vesztesegmentes;
  javitasEredmeny javitas;  // empty when nothing needs mending

  std::size_t elveszettSzam() const;
};

// Returns the explanation of a description of these bytes (as read from the
// file; olvashato is false when the file could not be read).
fajlMagyarazat magyaraz(std::string fajl, std::string bajtok, bool olvashato);

// Returns the text that relsema-magyaraz prints for one file, UTF-8. With
// minden, every preserved dependency is shown with its steps too.
std::string magyarazatSzovege(const fajlMagyarazat& m, nyelv ny, bool minden);

// Returns the closing table of several files.
std::string osszesitoTablazat(const std::vector<fajlMagyarazat>& mind, nyelv ny);

// Returns one JSON document: an array with an object per file. The warnings'
// texts are in the language; relsema-magyaraz always writes them in Hungarian.
std::string magyarazatJson(const std::vector<fajlMagyarazat>& mind, nyelv ny = nyelv::magyar);

// Returns the text of a warning in the language.
std::string figyelmeztetesSzovege(const figyelmeztetes& f, bool utf8, nyelv ny);

#endif  // RELSEMA_MAGYARAZAT_H_
