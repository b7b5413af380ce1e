/*
 * Opens and inspects files by UTF-8 path: on Windows each path is converted to UTF-16 by szeles
 * for the wide-character C runtime, elsewhere it goes to the standard library unchanged.
 * utf8Operandusok converts wmain's operands the other way. The console helpers do nothing outside
 * Windows.
 */
#include "utvonal.h"

#ifdef _WIN32
#include <sys/stat.h>
#include <windows.h>
#else
#include <filesystem>
#include <system_error>
#endif

#ifdef _WIN32

namespace {

std::wstring szeles(const char* s) {
  // With length -1 the count includes the terminating null, which the resize drops; a failed
  // conversion gives 0 and an empty result.
  const int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
  std::wstring w(n > 0 ? n : 1, L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, s, -1, &w[0], n);
  w.resize(w.size() - 1);
  return w;
}

}  // namespace

utf8Operandusok::utf8Operandusok(int argc, wchar_t* wargv[]) {
  for (int i = 0; i < argc; ++i) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wargv[i], -1, nullptr, 0, nullptr, nullptr);
    std::string u(n > 0 ? n : 1, '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, wargv[i], -1, &u[0], n, nullptr, nullptr);
    u.resize(u.size() - 1);
    szovegek.push_back(std::move(u));
  }
  // Pointers are taken once every string is in place, so no later push_back moves them; the final
  // null ends argv as main's does.
  for (std::string& o : szovegek) argv.push_back(&o[0]);
  argv.push_back(nullptr);
}

std::FILE* fajlMegnyit(const char* utvonal, const char* mod) {
  return _wfopen(szeles(utvonal).c_str(), szeles(mod).c_str());
}

bool sajatKonzol_e() {
  DWORD folyamatok[2];
  // The list names every process attached to the console; this one alone means no shell shares it.
  return GetConsoleProcessList(folyamatok, 2) == 1;
}

void utf8Konzol() {
  DWORD mod;
  if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mod)) SetConsoleOutputCP(CP_UTF8);
}

bool szabalyosFajl_e(const char* utvonal, std::uint64_t* meret) {
  struct _stat64 st;
  if (_wstat64(szeles(utvonal).c_str(), &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) {
    return false;
  }
  *meret = static_cast<std::uint64_t>(st.st_size);
  return true;
}

#else

std::FILE* fajlMegnyit(const char* utvonal, const char* mod) { return std::fopen(utvonal, mod); }

bool sajatKonzol_e() { return false; }

void utf8Konzol() {}

bool szabalyosFajl_e(const char* utvonal, std::uint64_t* meret) {
  std::error_code hiba;
  if (!std::filesystem::is_regular_file(utvonal, hiba)) return false;
  *meret = static_cast<std::uint64_t>(std::filesystem::file_size(utvonal, hiba));
  return !hiba;
}

#endif
