// The messages that relsema writes to standard error, in Windows-1250, each
// without a line end.

#ifndef RELSEMA_UZENETEK_H_
#define RELSEMA_UZENETEK_H_

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::string_view kKevesArgumentum = "Kev\xe9s argumentum!";
// The reader's, when the description cannot be opened or read...
inline constexpr std::string_view kHibasFile = "Hib\xe1s file!";
// ...and the driver's, which follows it at once.
inline constexpr std::string_view kHibasFajl = "Hib\xe1s f\xe1jl!";
inline constexpr std::string_view kHibasKimenetiFajl = "Hib\xe1s kimeneti f\xe1jl!";
inline constexpr std::string_view kKevesMemoria = "Kev\xe9s mem\xf3ria!";

// Returns the message for line sor of the dependency section, which holds
// no "->": "Hibás függőség (N. sor)!".
inline std::string hibasFuggosegUzenet(std::size_t sor) {
  return "Hib\xe1s f\xfcgg\xf5s\xe9g (" + std::to_string(sor) + ". sor)!";
}

#endif  // RELSEMA_UZENETEK_H_
