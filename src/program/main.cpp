// relsema DESCRIPTION REPORT
//
// Decides whether the decomposition in DESCRIPTION preserves its functional
// dependencies and writes REPORT: a copy of DESCRIPTION, an empty line and
// the verdict. Further operands are ignored.

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "egeszfajl.h"
#include "egeszleiras.h"
#include "gyorsitelet.h"
#include "jelentes.h"
#include "konzol.h"
#include "megorzes.h"
#include "nevtar.h"
#include "olvaso.h"
#include "sugo.h"
#include "utvonal.h"
#include "uzenetek.h"

#ifndef RELSEMA_VERZIO
#define RELSEMA_VERZIO "1.0.0"
#endif

#ifdef __MINGW32__
// Windows programs expand * and ? in their operands at start-up.
int _dowildcard = -1;
#endif

namespace {

void uzen(std::string_view szoveg) {
  std::fwrite(szoveg.data(), 1, szoveg.size(), stderr);
  std::fflush(stderr);
}

// Writes the report to utvonal whole, or leaves what was there (egeszfajl.h).
// Returns false when the file cannot be opened or not all of it is written.
bool jelentestIr(const char* utvonal, std::string_view masolat, bool orzo) {
  egeszFajl f;
  if (!f.megnyit(utvonal)) return false;
  jelentesSorai(masolat, orzo, [&](std::string_view sor) {
    f.ir(sor);
    f.sorVege();
  });
  return f.befejez();
}

// Tests t and writes its report to utvonal; returns false as jelentestIr
// does. Where the report goes to a new file beside its target, its copy of
// the description is written first and the text freed before the test is
// set up: the test's tables then never meet the text in memory. A failure
// still leaves the target as it was.
bool vizsgalEsIr(tagoltSzoveg& t, const char* utvonal) {
  if (elsoAzonnalElveszik_e(t)) return jelentestIr(utvonal, t.szoveg, false);
  egeszForma e = egeszFormaba(t, egeszForma::szamozas::fuggosegekben);
  e.tar = nevTar();  // its names point into the text; the verdict shows none
  if (!egeszFajl::ujFajlba_e(utvonal)) {
    return jelentestIr(utvonal, t.szoveg, megorzi_e(std::move(e)));
  }
  egeszFajl f;
  if (!f.megnyit(utvonal)) return false;
  auto sort = [&](std::string_view sor) {
    f.ir(sor);
    f.sorVege();
  };
  masolatSorai(t.szoveg, sort);
  std::string().swap(t.szoveg);  // freed: assigning an empty one keeps the room
  iteletSorai(megorzi_e(std::move(e)), sort);
  return f.befejez();
}

// Printed for --help, the only operand: UTF-8, on standard output.
constexpr const char* kHasznalat =
    "Usage: relsema DESCRIPTION REPORT\n"
    "       relsema --help | --version\n\n"
    "Decides whether the decomposition in DESCRIPTION preserves its functional\n"
    "dependencies and writes REPORT: a copy of DESCRIPTION, an empty line and the\n"
    "verdict, \"f\xc3\xbcgg\xc5\x91s\xc3\xa9g\xc3\xb6rz\xc5\x91\" or \"nem "
    "f\xc3\xbcgg\xc5\x91s\xc3\xa9g\xc3\xb6rz\xc5\x91\". REPORT is overwritten; operands\n"
    "after the second are ignored.\n\n"
    "Messages, on standard error in Windows-1250, each with exit status 1:\n"
    "  Kev\xc3\xa9s argumentum!          fewer than two operands\n"
    "  Hib\xc3\xa1s file!Hib\xc3\xa1s f\xc3\xa1jl!     DESCRIPTION cannot be opened or read\n"
    "  Hib\xc3\xa1s f\xc3\xbcgg\xc5\x91s\xc3\xa9g (N. sor)!   line N is a dependency without ->\n"
    "  Hib\xc3\xa1s kimeneti f\xc3\xa1jl!       REPORT cannot be written completely\n"
    "  Kev\xc3\xa9s mem\xc3\xb3ria!             memory ran out\n"
    "The exit status is 0 when the report was written.\n"
    "relsema-magyaraz DESCRIPTION explains the verdict;\n"
    "relsema-magyaraz --feladat TASK ANSWER... marks answers against a task.\n";

int futtat(int argc, char* argv[]) {
  // As the only operand; anywhere else they are file names.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(hasznalat(kHasznalat), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::fputs("relsema " RELSEMA_VERZIO "\n", stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (argc < 3) {
    // Double-clicked, the window would close before anyone reads it.
    const bool varjon = argc == 1 && sajatKonzol_e();
    if (varjon) {
      utf8Konzol();
      std::fputs(hasznalat(kHasznalat), stdout);
      std::fflush(stdout);
    }
    uzen(kKevesArgumentum);
    if (varjon) {
      std::fputs(magyarKornyezet_e() ? kBezarasMagyarul : "\n\nPress Enter to close this window.\n",
                 stdout);
      std::fflush(stdout);
      std::getchar();
    }
    return 1;
  }
  // The description is read and tested before the report is opened, so a
  // refused one leaves the report as it was. The names are numbered where
  // they stand in the text: the verdict needs no list of them.
  tagoltSzoveg t = fajlbolTagol(argv[1]);
  if (t.allapot != olvasasAllapot::rendben) {
    uzen(t.allapot == olvasasAllapot::olvashatatlan
             ? std::string(kHibasFile) + std::string(kHibasFajl)
             : hibasFuggosegUzenet(t.hibasSor));
    return 1;
  }
  if (!vizsgalEsIr(t, argv[2])) {
    uzen(kHibasKimenetiFajl);
    return 1;
  }
  return 0;
}

}  // namespace

#ifdef _WIN32
// The operands come as wide characters, so that any file name works
// whatever the code page; inside they are UTF-8.
int wmain(int argc, wchar_t* wargv[]) {
  try {
    utf8Operandusok o(argc, wargv);
    return futtat(argc, o.argv.data());
  } catch (const std::bad_alloc&) {
    uzen(kKevesMemoria);
    return 1;
  }
}
#else
int main(int argc, char* argv[]) {
  // Memory can run out anywhere in reading or testing; the report is opened
  // only after both, so it is left as it was.
  try {
    return futtat(argc, argv);
  } catch (const std::bad_alloc&) {
    uzen(kKevesMemoria);
    return 1;
  }
}
#endif
