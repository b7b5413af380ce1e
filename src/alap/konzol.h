// The console: whether the program has a window of its own, UTF-8 output,
// and on Windows the operands as UTF-8.

#ifndef RELSEMA_KONZOL_H_
#define RELSEMA_KONZOL_H_

#include <string>
#include <vector>

// Returns true when the program has a console window of its own, as it has
// when started from Explorer: the window closes as soon as it ends. Always
// false outside Windows.
bool sajatKonzol_e();

// Makes the console, when standard output is one, show UTF-8 until the
// program exits, when its code page is set back.
void utf8Konzol();

#ifdef _WIN32
// The operands of wmain as UTF-8, and an argv that points into them.
struct utf8Operandusok {
  utf8Operandusok(int argc, wchar_t* wargv[]);
  std::vector<std::string> szovegek;
  std::vector<char*> argv;
};
#endif

#endif  // RELSEMA_KONZOL_H_
