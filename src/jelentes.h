// The report and the outcome of one run, shared by the program and the
// browser page.

#ifndef RELSEMA_JELENTES_H_
#define RELSEMA_JELENTES_H_

#include <string>
#include <string_view>

// The message when memory runs out, in Windows-1250.
inline constexpr std::string_view kKevesMemoria = "Kev\xe9s mem\xf3ria!";

// The verdict line of the report, in Windows-1250.
std::string_view itelet(bool orzo);

// Calls sort(line) for every line of the report, without its line end: the
// lines of masolat (the description in text-mode form; one line more than
// it has LFs, so the last may be empty), an empty line and the verdict.
template <class F>
void jelentesSorai(std::string_view masolat, bool orzo, F&& sort) {
  for (;;) {
    const std::size_t lf = masolat.find('\n');
    sort(masolat.substr(0, lf));
    if (lf == std::string_view::npos) break;
    masolat.remove_prefix(lf + 1);
  }
  sort(std::string_view(""));
  sort(itelet(orzo));
}

// What the program does with a description file of these bytes: its exit
// status, the bytes it writes to standard error, and the report, which
// exists only when vanJelentes is set (every line ends in CR LF). With
// szamolva, every dependency is tested, and with a report come how many
// are preserved, of how many.
struct futtatasEredmeny {
  int allapot = 0;
  std::string hiba;
  bool vanJelentes = false;
  std::string jelentes;
  std::size_t megorzott = 0;
  std::size_t fuggosegSzam = 0;
};
futtatasEredmeny bajtokonFuttat(std::string bajtok, bool szamolva = false);

#endif  // RELSEMA_JELENTES_H_
