// A file written whole or not at all.
//
// When the target is a regular file, or does not exist yet, the bytes go to
// a new file beside it, which takes the target's place only once all of
// them are written and flushed (rename; MoveFileExW on Windows). A failure
// at any point leaves the target as it was, and writers that run at once
// leave one of their files whole. An existing target's permissions are
// kept. Any other target (a device, a pipe, a symbolic link) is written
// directly, flushed after every line, as a plain open for writing would.

#ifndef RELSEMA_EGESZFAJL_H_
#define RELSEMA_EGESZFAJL_H_

#include <cstdio>
#include <string>
#include <string_view>

class egeszFajl {
 public:
  egeszFajl() = default;
  egeszFajl(const egeszFajl&) = delete;
  egeszFajl& operator=(const egeszFajl&) = delete;
  // Drops the new file when befejez has not put it in place.
  ~egeszFajl();

  // Opens the file for writing. Returns false when it cannot.
  bool megnyit(const char* utvonal);

  // Returns true when megnyit(utvonal) would write a new file beside the
  // target (a regular file, or none yet): nothing then reaches the target
  // before befejez, so the writing may start before all of it is known.
  static bool ujFajlba_e(const char* utvonal);

  // Writes the bytes; sorVege ends a line with CR LF. A failure is kept and
  // returned by befejez.
  void ir(std::string_view bajtok);
  void sorVege();

  // Flushes and closes the file and puts it in place. Returns true when
  // every byte was written.
  bool befejez();

 private:
  std::FILE* f_ = nullptr;
  std::string cel_, ideiglenes_;  // the target; the new file beside it, or empty
  bool jo_ = true;
};

#endif  // RELSEMA_EGESZFAJL_H_
