// Exercises made from a seed: a relation, its dependencies and a
// decomposition with a property asked for, written as a description. The
// same seed gives the same bytes on every platform: the choices come from
// veletlenSzam alone. A candidate is kept only when the analysis of its very
// text (magyaraz) confirms the property; candidates are drawn from the
// seed's stream until one is, within a budget.

#ifndef RELSEMA_GYAKORLAT_H_
#define RELSEMA_GYAKORLAT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "magyarazat.h"

enum class gyakorlatTulajdonsag {
  megorzo,         // lossless and dependency-preserving
  egyElveszett,    // exactly one dependency line lost
  veszteseges,     // the join is lossy
  harmadikNemBcnf  // the weakest component is in 3NF and not in BCNF
};

// The names of the attributes: letters A, B, C...; or words of one theme (a
// library, a course register, a shop's orders), Hungarian or English. The
// two word lists name the same things, so one seed gives the same exercise
// in either language, and with letters.
enum class gyakorlatNevek { betuk, magyar, angol };

// The attribute counts that an exercise can have.
inline constexpr std::size_t kGyakorlatLegkevesebb = 3, kGyakorlatLegtobb = 10;

// Returns the fewest attributes that an exercise with t can have: a
// component that is in 3NF and not in BCNF has three attributes at least,
// and a decomposition's components are smaller than the relation.
inline std::size_t legkevesebbAttributum(gyakorlatTulajdonsag t) {
  return t == gyakorlatTulajdonsag::harmadikNemBcnf ? 4 : kGyakorlatLegkevesebb;
}

struct gyakorlatKeres {
  std::uint64_t mag = 0;
  std::size_t attributumok = 5;
  gyakorlatTulajdonsag tulajdonsag = gyakorlatTulajdonsag::megorzo;
  gyakorlatNevek nevek = gyakorlatNevek::betuk;
};

struct gyakorlatHangolas {
  // Candidates drawn before giving up. With the sizes above one in a few
  // dozen is confirmed at worst, so the budget is not reached in practice.
  std::size_t probaKeret = 2000;
};

struct gyakorlat {
  bool van = false;        // a candidate was confirmed within the budget
  std::size_t probak = 0;  // candidates drawn, the confirmed one included
  // The description: components, an empty line, the dependencies, an empty
  // line, and the notes (the seed, the property and the command that makes
  // it again), which relsema does not read. Lines end in LF.
  std::string szoveg;
};

// Returns the exercise for k. Requires: k.attributumok within
// [legkevesebbAttributum(k.tulajdonsag), kGyakorlatLegtobb].
gyakorlat gyakorlatKeszit(const gyakorlatKeres& k, const gyakorlatHangolas& hangolas = {});

// Returns true when the analysis m confirms the property t: the file read
// without refusal and without any warning, every answer decided, and t
// holds.
bool tulajdonsagotMutat_e(const fajlMagyarazat& m, gyakorlatTulajdonsag t);

// The property's name, as the option takes it: "megorzo", "egyElveszett",
// "veszteseges", "harmadikNemBcnf".
const char* tulajdonsagNeve(gyakorlatTulajdonsag t);

// The names' mode as the option takes it: "betuk", "magyar", "angol".
const char* nevekNeve(gyakorlatNevek n);

// Each returns false, leaving ide alone, when s is not a value it takes.
// The property by its name; the names' mode by its name or the English one
// ("letters", "hungarian", "english"); a seed or a count in decimal digits,
// within 64 bits.
bool tulajdonsagbol(std::string_view s, gyakorlatTulajdonsag& ide);
bool nevekbol(std::string_view s, gyakorlatNevek& ide);
bool szambol(std::string_view s, std::uint64_t& ide);

#endif  // RELSEMA_GYAKORLAT_H_
