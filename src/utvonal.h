// Files by path, where a path is UTF-8 on every system. Windows gets it
// through its wide-character interface, so any name it can hold works,
// whatever the system's code page.

#ifndef RELSEMA_UTVONAL_H_
#define RELSEMA_UTVONAL_H_

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Returns the file opened as std::fopen would, or null.
std::FILE* fajlMegnyit(const char* utvonal, const char* mod);

// Returns true when utvonal names a regular file; *meret gets its size.
bool szabalyosFajl_e(const char* utvonal, std::uint64_t* meret);

// Returns true when the program has a console window of its own, as it has
// when started from Explorer: the window closes as soon as it ends. Always
// false outside Windows.
bool sajatKonzol_e();

// Makes the console, when standard output is one, show UTF-8.
void utf8Konzol();

#ifdef _WIN32
// The operands of wmain as UTF-8, and an argv that points into them.
struct utf8Operandusok {
  utf8Operandusok(int argc, wchar_t* wargv[]);
  std::vector<std::string> szovegek;
  std::vector<char*> argv;
};
#endif

#endif  // RELSEMA_UTVONAL_H_
