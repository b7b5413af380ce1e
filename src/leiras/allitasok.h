// The claims an answer can state, in the notes after its dependency section:
// lines that start with a word and a colon. relsema reads no line of the
// notes, so the claims change nothing it decides.
//
//   kulcs: A,B          (key:)   A,B is a key of the task's relation
//   kulcsok: A,B; C     (keys:)  these are all its keys; several lines add up
//   fedes: A->B; B->C   (fedés:, cover:)  these form a minimal cover of the
//                       task's dependencies; several lines add up
//
// The word is matched without regard to ASCII letter case and may follow
// blanks. Names are separated by "," and the keys and dependencies by ";";
// blanks and tabs around a name are dropped, so "A, B" names A and B. A
// dependency is split at its first "->". Any other note line is free text.

#ifndef RELSEMA_ALLITASOK_H_
#define RELSEMA_ALLITASOK_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "adatszerk.h"

enum class allitasFajta { kulcs, mindenKulcs, fedes };

struct allitas {
  allitasFajta fajta = allitasFajta::kulcs;
  // The 1-based line of the claim: its first line for those that add up.
  std::size_t sor = 0;
  // kulcs: one set; mindenKulcs: every key listed.
  std::vector<attributumHalmaz> kulcsok;
  // fedes: the dependencies, and the line of each.
  std::vector<fuggoseg> fuggosegek;
  std::vector<std::size_t> fuggosegSorok;
  // The first line of the claim that cannot be read (an empty name list, a
  // dependency without "->"), or 0.
  std::size_t hibasSor = 0;
};

// Returns the 1-based line where the notes begin in a description's text
// (text-mode form): the line after the empty line that ends the dependency
// section; past the last line when there are none.
std::size_t jegyzetekKezdete(std::string_view szoveg);

// Returns the claims of a description's text, in the order of their first
// lines. Lines before the notes are never looked at.
std::vector<allitas> allitasokOlvasasa(std::string_view szoveg);

#endif  // RELSEMA_ALLITASOK_H_
