/*
 * Opens, checks and lists files by UTF-8 path. On Windows each path is widened to UTF-16 by szeles
 * and given to the wide-character calls, and listed names are narrowed back to UTF-8 by nevbol;
 * elsewhere the bytes go to the standard library as they are.
 */
#include "utvonal.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <sys/stat.h>
#include <windows.h>
#endif

namespace {

// At least one byte must come before ".txt", so ".txt" alone fails; only ASCII letters are
// lowered, so "A.TXT" matches.
bool txtVegu_e(const std::string& nev) {
  if (nev.size() <= 4) return false;
  std::string vege = nev.substr(nev.size() - 4);
  for (char& c : vege) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return vege == ".txt";
}

}  // namespace

#ifdef _WIN32

namespace {

std::wstring szeles(const char* s) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
  // With length -1 the count includes the closing null: "ab" gives n = 3, and resize then drops
  // the null. On a failed conversion a lone null is kept and dropped, leaving an empty string.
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

namespace {

std::filesystem::path utvonalbol(const char* s) { return std::filesystem::path(szeles(s)); }

std::string nevbol(const std::filesystem::path& p) {
  const std::wstring w = p.wstring();
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                    nullptr, nullptr);
  // An explicit length counts no closing null, so nothing is trimmed here.
  std::string s(n > 0 ? n : 0, '\0');
  if (n > 0) {
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), &s[0], n, nullptr,
                        nullptr);
  }
  return s;
}

}  // namespace

#else

std::FILE* fajlMegnyit(const char* utvonal, const char* mod) { return std::fopen(utvonal, mod); }

bool szabalyosFajl_e(const char* utvonal, std::uint64_t* meret) {
  std::error_code hiba;
  if (!std::filesystem::is_regular_file(utvonal, hiba)) return false;
  *meret = static_cast<std::uint64_t>(std::filesystem::file_size(utvonal, hiba));
  // When file_size fails, *meret is still written, but hiba makes this return false.
  return !hiba;
}

namespace {

std::filesystem::path utvonalbol(const char* s) { return std::filesystem::path(s); }

std::string nevbol(const std::filesystem::path& p) { return p.string(); }

}  // namespace

#endif

bool mappa_e(const char* utvonal) {
  std::error_code hiba;
  return std::filesystem::is_directory(utvonalbol(utvonal), hiba);
}

bool txtFajlok(const char* mappa, std::vector<std::string>& nevek) {
  std::error_code hiba;
  std::filesystem::directory_iterator it(utvonalbol(mappa), hiba), vege;
  // A read error ends the loop; names found so far stay in nevek, and false is returned.
  for (; !hiba && it != vege; it.increment(hiba)) {
    const std::string nev = nevbol(it->path().filename());
    std::error_code h;
    if (txtVegu_e(nev) && it->is_regular_file(h)) nevek.push_back(nev);
  }
  // nevek is appended to, not cleared, so names it held before are sorted in as well.
  std::sort(nevek.begin(), nevek.end());
  return !hiba;
}
