// A verdict that the text gives before any set-up. Z grows from X only
// through a component that holds an attribute of Z, since no left side is
// empty (an empty piece is a name): when no component holds an attribute of
// X, Z stays X, and X -> Y is lost unless Y lies in X. One lost dependency
// makes the decomposition not preserving, so this look at the first one,
// which costs its names and at most one lookup per name of the components,
// saves the whole set-up wherever it answers.

#ifndef RELSEMA_GYORSITELET_H_
#define RELSEMA_GYORSITELET_H_

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "nevtar.h"
#include "olvaso.h"

// Returns true when the first dependency of t is lost because no component
// holds an attribute of its left side and its right side does not lie in
// it; false when it has none, or it may be preserved. Stops at the first
// name of a component that the left side holds.
inline bool elsoAzonnalElveszik_e(const tagoltSzoveg& t) {
  const std::string_view fuggosegek = t.fuggosegek();
  if (fuggosegek.empty()) return false;
  const std::string_view sor =
      fuggosegek.substr(0, std::min(fuggosegek.find('\n'), fuggosegek.size()));
  const std::size_t nyil = nyilHelye(sor);
  nevTar X;
  nevekre(sor.substr(0, nyil), [&](std::string_view a) { X.azonosit(a); });
  bool xben = true;
  nevekre(sor.substr(nyil + 2),
          [&](std::string_view b) { xben = xben && X.keres(b) != nevTar::kNincs; });
  if (xben) return false;
  const std::string_view k = t.komponensek();
  if (k.empty()) return true;
  std::size_t eleje = 0;
  for (std::size_t i = 0; i <= k.size(); ++i) {
    if (i < k.size() && k[i] != ',' && k[i] != '\n') continue;
    if (X.keres(k.substr(eleje, i - eleje)) != nevTar::kNincs) return false;
    eleje = i + 1;
  }
  return true;
}

#endif  // RELSEMA_GYORSITELET_H_
