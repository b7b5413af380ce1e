/*
 * Gives the verdict line and builds the whole report text.
 */
#include "jelentes.h"

std::string_view itelet(bool orzo) {
  constexpr std::string_view kNemOrzo = "nem f\xfcgg\xf5s\xe9g\xf6rz\xf5";
  // The preserving verdict is the same line with its first four bytes, "nem ", cut off.
  return orzo ? kNemOrzo.substr(4) : kNemOrzo;
}

std::string jelentesSzovege(std::string_view masolat, bool orzo) {
  std::string ki;
  jelentesSorai(masolat, orzo, [&](std::string_view sor) {
    ki += sor;
    ki += "\r\n";
  });
  return ki;
}
