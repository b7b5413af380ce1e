// relsema's usage in Hungarian, for a Hungarian locale, and the test of the
// locale that both programs make.

#ifndef RELSEMA_SUGO_H_
#define RELSEMA_SUGO_H_

#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Returns true when the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty starts with "hu", as gettext would choose.
inline bool magyarKornyezet_e() {
  for (const char* valtozo : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* ertek = std::getenv(valtozo);
    if (ertek != nullptr && *ertek != '\0') return std::strncmp(ertek, "hu", 2) == 0;
  }
  return false;
}

// The usage for --help, UTF-8. The messages stay as relsema gives them.
inline constexpr const char* kHasznalatMagyarul =
    "Használat: relsema LEÍRÁS JELENTÉS\n"
    "           relsema --help | --version\n\n"
    "Eldönti, hogy a LEÍRÁS felbontása megőrzi-e a funkcionális függőségeit, és\n"
    "megírja a JELENTÉS fájlt: a LEÍRÁS másolatát, egy üres sort és az ítéletet,\n"
    "\"függőségörző\" vagy \"nem függőségörző\". A JELENTÉS felülíródik; a második\n"
    "utáni operandusokat figyelmen kívül hagyja.\n\n"
    "Üzenetek, a szabványos hibakimeneten, Windows-1250 kódolással, mind 1-es\n"
    "kilépési értékkel:\n"
    "  Kevés argumentum!          kettőnél kevesebb operandus\n"
    "  Hibás file!Hibás fájl!     a LEÍRÁS nem nyitható meg vagy nem olvasható\n"
    "  Hibás függőség (N. sor)!   az N. sor függőség, de nincs benne ->\n"
    "  Hibás kimeneti fájl!       a JELENTÉS nem írható meg teljesen\n"
    "  Kevés memória!             elfogyott a memória\n"
    "A kilépési érték 0, ha a jelentés elkészült.\n"
    "A relsema-magyaraz LEÍRÁS megmagyarázza az ítéletet, a\n"
    "relsema-magyaraz --feladat FELADAT VÁLASZ... a feladathoz méri és pontozza\n"
    "a válaszokat.\n";

// Shown when a double-click opened the window, before it waits.
inline constexpr const char* kBezarasMagyarul = "\n\nAz ablak bezárásához nyomja meg az Entert.\n";

// Returns the usage in the locale's language: Hungarian, or angolul.
inline const char* hasznalat(const char* angolul) {
  return magyarKornyezet_e() ? kHasznalatMagyarul : angolul;
}

#endif  // RELSEMA_SUGO_H_
