#include "egeszfajl.h"

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>

#include "utvonal.h"

namespace {

// A buffer of its own: once the file is open, writing it asks for no
// memory, so a report is never cut short for the lack of it. Its pages are
// touched as the report fills it: small, it adds little to the verdict's
// peak, and writes of 16 KiB cost no more time than larger ones.
char puffer[1 << 14];

#ifdef _WIN32

std::wstring szeleskent(const std::string& s) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, nullptr, 0);
  std::wstring w(n > 0 ? n : 1, L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, &w[0], n);
  w.resize(w.size() - 1);
  return w;
}

// Returns true when the target is a regular file or is missing.
bool helyettesitheto_e(const std::string& cel) {
  const DWORD jegyek = GetFileAttributesW(szeleskent(cel).c_str());
  if (jegyek == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
  return (jegyek &
          (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) == 0;
}

std::FILE* ujFajl(const std::string& cel, std::string& nev) {
  static std::atomic<unsigned> sorszam{0};
  for (int proba = 0; proba < 100; ++proba) {
    nev = cel + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(sorszam++) +
          ".tmp";
    const int fd = _wopen(szeleskent(nev).c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY,
                          _S_IREAD | _S_IWRITE);
    if (fd >= 0) return _fdopen(fd, "wb");
    if (errno != EEXIST) break;
  }
  nev.clear();
  return nullptr;
}

bool helyere(const std::string& ideiglenes, const std::string& cel) {
  return MoveFileExW(szeleskent(ideiglenes).c_str(), szeleskent(cel).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void torol(const std::string& nev) { _wremove(szeleskent(nev).c_str()); }

#else

bool helyettesitheto_e(const std::string& cel) {
  struct stat st;
  if (lstat(cel.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode);
}

std::FILE* ujFajl(const std::string& cel, std::string& nev) {
  nev = cel + ".XXXXXX";
  const int fd = mkstemp(&nev[0]);
  if (fd < 0) {
    nev.clear();
    return nullptr;
  }
  // The report gets the permissions that opening it anew would give, or
  // those it has.
  struct stat st;
  mode_t mod;
  if (stat(cel.c_str(), &st) == 0) {
    mod = st.st_mode & 07777;
  } else {
    const mode_t maszk = umask(0);
    umask(maszk);
    mod = 0666 & ~maszk;
  }
  std::FILE* f = fchmod(fd, mod) == 0 ? fdopen(fd, "wb") : nullptr;
  if (f == nullptr) {
    close(fd);
    unlink(nev.c_str());
    nev.clear();
  }
  return f;
}

bool helyere(const std::string& ideiglenes, const std::string& cel) {
  return std::rename(ideiglenes.c_str(), cel.c_str()) == 0;
}

void torol(const std::string& nev) { unlink(nev.c_str()); }

#endif

}  // namespace

egeszFajl::~egeszFajl() {
  if (f_ != nullptr) std::fclose(f_);
  if (!ideiglenes_.empty()) torol(ideiglenes_);
}

bool egeszFajl::ujFajlba_e(const char* utvonal) { return helyettesitheto_e(utvonal); }

bool egeszFajl::megnyit(const char* utvonal) {
  cel_ = utvonal;
  if (helyettesitheto_e(cel_)) {
    f_ = ujFajl(cel_, ideiglenes_);
  } else {
    f_ = fajlMegnyit(utvonal, "wb");
  }
  if (f_ == nullptr) return false;
  jo_ = std::setvbuf(f_, puffer, _IOFBF, sizeof puffer) == 0;
  return true;
}

void egeszFajl::ir(std::string_view bajtok) {
  jo_ = jo_ && std::fwrite(bajtok.data(), 1, bajtok.size(), f_) == bajtok.size();
}

void egeszFajl::sorVege() {
  ir("\r\n");
  // Nobody sees the new file before it is in place, so only a target
  // written directly is flushed line by line.
  if (ideiglenes_.empty()) jo_ = jo_ && std::fflush(f_) == 0;
}

bool egeszFajl::befejez() {
  jo_ = std::fflush(f_) == 0 && jo_;
  jo_ = std::fclose(f_) == 0 && jo_;
  f_ = nullptr;
  if (ideiglenes_.empty()) return jo_;
  jo_ = jo_ && helyere(ideiglenes_, cel_);
  if (jo_) ideiglenes_.clear();
  return jo_;
}
