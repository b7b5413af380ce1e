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
  const int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
  std::wstring w(n > 0 ? n : 1, L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, s, -1, &w[0], n);
  w.resize(w.size() - 1);
  return w;
}

}  // namespace

std::FILE* fajlMegnyit(const char* utvonal, const char* mod) {
  return _wfopen(szeles(utvonal).c_str(), szeles(mod).c_str());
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

bool szabalyosFajl_e(const char* utvonal, std::uint64_t* meret) {
  std::error_code hiba;
  if (!std::filesystem::is_regular_file(utvonal, hiba)) return false;
  *meret = static_cast<std::uint64_t>(std::filesystem::file_size(utvonal, hiba));
  return !hiba;
}

#endif
