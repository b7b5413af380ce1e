// The report: the description's text, an empty line and the verdict.

#ifndef RELSEMA_JELENTES_H_
#define RELSEMA_JELENTES_H_

#include <string>
#include <string_view>

// The verdict line of the report, in Windows-1250.
std::string_view itelet(bool orzo);

// Calls sort(line) for each line of the report's first part, without its
// line end: the lines of masolat (the description in text-mode form; one
// line more than it has LFs, so the last may be empty).
template <class F>
void masolatSorai(std::string_view masolat, F&& sort) {
  for (;;) {
    const std::size_t lf = masolat.find('\n');
    sort(masolat.substr(0, lf));
    if (lf == std::string_view::npos) break;
    masolat.remove_prefix(lf + 1);
  }
}

// Calls sort(line) for each line of the report's second part: an empty line
// and the verdict.
template <class F>
void iteletSorai(bool orzo, F&& sort) {
  sort(std::string_view(""));
  sort(itelet(orzo));
}

// Calls sort(line) for every line of the report, without its line end: the
// two parts above.
template <class F>
void jelentesSorai(std::string_view masolat, bool orzo, F&& sort) {
  masolatSorai(masolat, sort);
  iteletSorai(orzo, sort);
}

// Returns the report's bytes, every line ended by CR LF.
std::string jelentesSzovege(std::string_view masolat, bool orzo);

#endif  // RELSEMA_JELENTES_H_
