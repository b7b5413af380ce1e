// The minimal cover, the proofs and the counterexamples of an explanation:
// working them out, and writing them as text and as JSON.

#ifndef RELSEMA_FEDESIRO_H_
#define RELSEMA_FEDESIRO_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "jsoniro.h"
#include "magyarazat.h"
#include "nevalak.h"

// The two-row relations of the lost dependencies stop when their cells
// would pass this many in all, so the output is not the square of the input.
inline constexpr std::size_t kEllenpeldaCellak = 1 << 20;

// Returns the two rows over egesz's names that agree exactly on Z: 0 in both
// on Z, 0 and 1 elsewhere. Requires: egesz names every attribute of Z.
ellenpelda zEllenpeldaja(const egeszFuggosegek& egesz, const std::vector<std::string_view>& Z);

// Sets m's cover, its proofs and the counterexamples. teljesZ(i) returns the
// whole Z of lost dependency i; with it, those counterexamples past what the
// text shows are only marked as due (ellenpeldaIrasnal), and so are all of
// them over more than kLatszoNevek columns, whose rows the text does not
// print; without it, the Z that m holds is used where it is whole.
void fedesMagyarazata(
    fajlMagyarazat& m,
    const std::function<std::vector<std::string_view>(std::size_t)>& teljesZ = nullptr);

// Sets m's cel and its proof from the text "X->Y" (names separated by
// commas). Returns false when the text is no dependency.
bool celtBizonyit(fajlMagyarazat& m, const std::string& szoveg);

// The text that --minden adds: the cover with its steps, the
// counterexamples and the proofs; and the proof that --bizonyit asked.
std::string fedesSzovege(const fajlMagyarazat& m, const nevAlak& nev, bool hu);
std::string celSzovege(const fajlMagyarazat& m, const nevAlak& nev, bool hu);

// Append ,"fedes", ,"fedesLepesek", ,"bizonyitasok" and ,"bizonyit" as m has
// them (the proofs m does not keep made here), and ,"ellenpelda" of a relation
// over the columns. darab, when given, is called after each proof and may
// send ki's bytes on and clear it.
void fedesJson(std::string& ki, const fajlMagyarazat& m, const nevAlak& nev,
               const std::function<void(std::string&)>& darab = nullptr);

template <class Nevek>
void ellenpeldaJson(std::string& ki, const ellenpelda& e, const Nevek& oszlopok,
                    const nevAlak& nev) {
  if (!e.van) return;
  ki += ",\"ellenpelda\":{\"oszlopok\":[";
  for (std::size_t i = 0; i < oszlopok.size(); ++i) {
    if (i) ki += ',';
    jsonSzoveg(ki, nev(oszlopok[i]));
  }
  ki += "],\"sorok\":[";
  for (std::size_t r = 0; r < e.sorok.size(); ++r) {
    ki += r ? ",[" : "[";
    for (std::size_t c = 0; c < e.sorok[r].size(); ++c) {
      if (c) ki += ',';
      jsonSzoveg(ki, e.sorok[r][c]);
    }
    ki += ']';
  }
  ki += "]}";
}

#endif  // RELSEMA_FEDESIRO_H_
