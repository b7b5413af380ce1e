// Marking a student's decomposition against a task. The task is a
// description whose components are the relation(s) to decompose, U their
// union, and whose dependencies are F; the answer is a description of the
// decomposition, with F's equivalent or no dependencies at all (then F is
// meant). Every check works on one numbering of the names of both, U first,
// and is polynomial: closures by counting, the chase over U (its budget as
// vesztesegmentes.h gives it), the preservation test, and the normal forms
// of kulcsok.h within elemzesHangolas.
//
// The claims of allitasok.h are checked against U and F: a key by its
// closure and minimality; a list of all the keys by Lucchesi and Osborn's
// condition (JCSS 17, 1978): listed keys are all of them iff for every
// listed K and every X -> Y of F, X ∪ (K − Y) holds a listed key; a minimal
// cover by equivalence both ways, one attribute a right side, no extraneous
// left-side attribute and no redundant dependency.

#ifndef RELSEMA_ERTEKELES_H_
#define RELSEMA_ERTEKELES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "allitasok.h"
#include "kulcsok.h"
#include "leiras.h"

struct ertekelesHangolas {
  elemzesHangolas elemzes;
  std::uint64_t uldozesKeret = 0;  // the chase's steps; 0 for its default
};

// A dependency as its file has it: its line (from 1) and its sides, each
// numbered and without repetitions, in the order written.
struct sorosFuggoseg {
  std::size_t sor = 0;
  attributumLista bal, jobb;
};

enum class allitasHiba {
  nincs,
  olvashatatlan,         // hibasSor of the claim
  ismeretlenNev,         // attributum is not in U
  nemSzuperkulcs,        // the closure of kulcs lacks attributum
  nemMinimalis,          // kulcs without attributum is still a superkey
  hianyzoKulcs,          // kulcs (a key not listed) lies in X ∪ (K − Y) of fuggoseg and K
  ures,                  // no key or no dependency listed
  tobbJobb,              // fuggoseg has more than one attribute on the right
  fNemKovetkezik,        // fuggoseg of F does not follow from the cover
  gNemKovetkezik,        // fuggoseg of the cover does not follow from F
  foloslegesAttributum,  // attributum of fuggoseg's left side is extraneous
  redundans,             // fuggoseg follows from the rest of the cover
};

struct allitasEredmeny {
  allitasFajta fajta = allitasFajta::kulcs;
  std::size_t sor = 0;
  bool igaz = false;
  allitasHiba hiba = allitasHiba::nincs;
  // What the hiba names: the line read badly, an attribute, a set (the key
  // claimed, or the key missing from the list, with in masikKulcs the
  // listed key K it comes from), a dependency.
  std::size_t hibasSor = 0;
  std::uint32_t attributum = 0;
  attributumLista kulcs, masikKulcs;
  sorosFuggoseg fuggoseg;
};

struct ertekeles {
  // Every name of the task, the answer and its claims: U first, in the order
  // of the task's component lines, then the others in order of first mention.
  std::vector<std::string> nevek;
  std::uint32_t uMeret = 0;
  // The answer's components, each sorted.
  std::vector<attributumLista> komponensek;
  // Attributes of U in no component of the answer; attributes the answer
  // names (components, dependencies) outside U. In order of number.
  attributumLista hianyzo, folosleges;
  // False when the answer gave no dependencies: then F was used, and
  // egyenerteku means nothing.
  bool vanFuggoseg = false;
  bool egyenerteku = true;
  // The first dependency of F that the answer's do not imply (a line of the
  // task), and the first of the answer's that F does not imply.
  bool vanFNemKovetkezik = false, vanGNemKovetkezik = false;
  sorosFuggoseg fNemKovetkezik, gNemKovetkezik;
  // The chase of the components, cut to U, under F.
  bool vesztesegmentesEldontve = true, vesztesegmentes = false;
  // The lines of F that the components cut to U do not preserve.
  bool fuggosegorzo = true;
  std::vector<sorosFuggoseg> elveszett;
  // Per component of the answer, cut to U: its analysis under F.
  std::vector<komponensElemzes> formak;
  // The weakest form, known when there is a component and all are decided.
  bool vanLeggyengebb = false;
  normalForma leggyengebb = normalForma::egyNF;
  normalForma cel = normalForma::haromNF;
  bool celtEleri = false;
  // Pairs of lines (from 1) of the answer: a component, and one that holds
  // all its attributes (of equal ones, the later is the one contained).
  std::vector<std::pair<std::size_t, std::size_t>> tartalmazott;
  std::vector<allitasEredmeny> allitasok;
  // The checks that hold, of those counted: nothing missing, nothing
  // outside U, the dependencies equivalent or omitted, lossless, every
  // component meeting cel, none contained in another, and for 3NF
  // preserving.
  unsigned pont = 0, pontbol = 0;
  bool rendben = false;
};

// Returns 0 when the task can be marked against, else the 1-based line of
// its first fault: a dependency naming an attribute in none of its
// components (the chase runs over U, which they make), or line 1 when it
// has no component.
std::size_t feladatHibasSora(const leiras& feladat);

// Returns the marking of valasz against feladat for the form cel (haromNF or
// BCNF), with the claims checked. Requires: feladatHibasSora(feladat) is 0.
ertekeles ertekel(const leiras& feladat, const leiras& valasz, normalForma cel,
                  const std::vector<allitas>& allitasok, const ertekelesHangolas& h = {});

#endif  // RELSEMA_ERTEKELES_H_
