// A proof by Armstrong's axioms replayed line by line, each by its rule, over
// bit masks of the attributes: the oracle of the proofs.

#ifndef RELSEMA_ARMSTRONG_H_
#define RELSEMA_ARMSTRONG_H_

#include <cstdint>
#include <string>
#include <vector>

namespace szoSzerint {

struct bizonyitasiSor {
  std::uint32_t bal = 0, jobb = 0;
  std::string szabaly;
  std::vector<std::uint32_t> hivatkozas;  // from 1
};

// Returns the empty string when every line follows by its rule from the
// lines it names (all before it) or is a dependency of F, else what is
// wrong with the first line that does not.
inline std::string visszajatszik(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& F,
                                 const std::vector<bizonyitasiSor>& sorok) {
  auto reszeE = [](std::uint32_t a, std::uint32_t b) { return (a & ~b) == 0; };
  for (std::size_t i = 0; i < sorok.size(); ++i) {
    const bizonyitasiSor& s = sorok[i];
    const std::string hiba = "line " + std::to_string(i + 1) + " (" + s.szabaly + ")";
    for (std::uint32_t h : s.hivatkozas) {
      if (h < 1 || h > i) return hiba + ": names a line not before it";
    }
    auto hiv = [&](std::size_t k) { return sorok[s.hivatkozas[k] - 1]; };
    bool jo = false;
    if (s.szabaly == "adott") {
      for (const auto& f : F) jo = jo || (f.first == s.bal && f.second == s.jobb);
      jo = jo && s.hivatkozas.empty();
    } else if (s.szabaly == "reflexivitas") {
      jo = s.hivatkozas.empty() && reszeE(s.jobb, s.bal);
    } else if (s.szabaly == "bovites") {
      // From V -> W, VZ -> WZ for some Z.
      if (s.hivatkozas.size() == 1) {
        const auto a = hiv(0);
        for (std::uint32_t Z = 0; Z <= (s.bal | s.jobb) && !jo; ++Z) {
          jo = (a.bal | Z) == s.bal && (a.jobb | Z) == s.jobb;
        }
      }
    } else if (s.szabaly == "tranzitivitas") {
      jo = s.hivatkozas.size() == 2 && hiv(0).jobb == hiv(1).bal && s.bal == hiv(0).bal &&
           s.jobb == hiv(1).jobb;
    } else if (s.szabaly == "unio") {
      jo = s.hivatkozas.size() == 2 && hiv(0).bal == s.bal && hiv(1).bal == s.bal &&
           (hiv(0).jobb | hiv(1).jobb) == s.jobb;
    } else if (s.szabaly == "felbontas") {
      jo = s.hivatkozas.size() == 1 && hiv(0).bal == s.bal && reszeE(s.jobb, hiv(0).jobb);
    }
    if (!jo) return hiba + ": does not follow";
  }
  return "";
}

}  // namespace szoSzerint

#endif  // RELSEMA_ARMSTRONG_H_
