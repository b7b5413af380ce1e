// The report: the description's text, an empty line and the verdict.

#ifndef RELSEMA_JELENTES_H_
#define RELSEMA_JELENTES_H_

#include <string>
#include <string_view>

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

// Returns the report's bytes, every line ended by CR LF.
std::string jelentesSzovege(std::string_view masolat, bool orzo);

#endif  // RELSEMA_JELENTES_H_
