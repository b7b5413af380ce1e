/*
 * On Windows, turns wide operands into UTF-8 strings with an argv over them and switches console
 * output to UTF-8 until exit; elsewhere the helpers do nothing.
 */
#include "konzol.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdlib>

utf8Operandusok::utf8Operandusok(int argc, wchar_t* wargv[]) {
  for (int i = 0; i < argc; ++i) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wargv[i], -1, nullptr, 0, nullptr, nullptr);
    std::string u(n > 0 ? n : 1, '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, wargv[i], -1, &u[0], n, nullptr, nullptr);
    // n counts the terminating null, which is dropped; a failed conversion leaves an empty string.
    u.resize(u.size() - 1);
    szovegek.push_back(std::move(u));
  }
  // Pointers are taken only once every string is stored, since growing szovegek could move them.
  for (std::string& o : szovegek) argv.push_back(&o[0]);
  argv.push_back(nullptr);
}

bool sajatKonzol_e() {
  DWORD folyamatok[2];
  return GetConsoleProcessList(folyamatok, 2) == 1;
}

namespace {

UINT regiKodlap = 0;

void kodlapotVisszaallit() { SetConsoleOutputCP(regiKodlap); }

}  // namespace

void utf8Konzol() {
  DWORD mod;
  if (!GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mod) || regiKodlap != 0) return;
  // The console is the user's: what "chcp 1250" set holds again after us.
  regiKodlap = GetConsoleOutputCP();
  if (SetConsoleOutputCP(CP_UTF8)) std::atexit(kodlapotVisszaallit);
}

#else

bool sajatKonzol_e() { return false; }

void utf8Konzol() {}

#endif
